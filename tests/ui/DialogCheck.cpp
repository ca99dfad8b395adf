#include "DialogCheck.h"

#include "core/KontorixDoc.h"
#include "core/Texte.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QSet>
#include <QTabBar>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <map>

namespace {

// The offsets the string tables use, with room for texts added later.
constexpr int kHighestOffset = 1999;

void LayOut(QWidget& dialog) {
    if (!dialog.isVisible())
        dialog.show();
    if (dialog.layout())
        dialog.layout()->activate();
    QApplication::processEvents();
}

std::string Describe(const QWidget* w) {
    QString text;
    if (auto* label = qobject_cast<const QLabel*>(w))
        text = label->text();
    else if (auto* button = qobject_cast<const QAbstractButton*>(w))
        text = button->text();
    else if (auto* box = qobject_cast<const QGroupBox*>(w))
        text = box->title();
    return std::string(w->metaObject()->className()) + " \"" + text.toStdString() + '"';
}

bool Shown(const QWidget* w) {
    return w->isVisible() && !w->isWindow() && w->width() > 0 && w->height() > 0;
}

// Widgets that draw their own parts on top of each other by design.
bool ComposedInside(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

void ExpectTextFits(const QWidget* w) {
    QSize needed = w->minimumSizeHint();
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w))
        needed = needed.expandedTo(w->sizeHint());
    if (auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap())
        needed = QSize(0, label->heightForWidth(label->width()));
    EXPECT_LE(needed.width(), w->width()) << Describe(w) << " is cut off at the side";
    EXPECT_LE(needed.height(), w->height()) << Describe(w) << " is cut off at the bottom";
}

void ExpectNoOverlap(const QWidget* parent) {
    if (ComposedInside(parent))
        return;
    QList<const QWidget*> shown;
    for (const QObject* child : parent->children())
        if (auto* w = qobject_cast<const QWidget*>(child); w && Shown(w))
            shown.push_back(w);
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j)
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << Describe(shown[i]) << " overlaps " << Describe(shown[j]);
    for (const QWidget* w : shown)
        ExpectNoOverlap(w);
}

bool CarriesText(const QWidget* w) {
    return qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
           qobject_cast<const QGroupBox*>(w);
}

QString ShownText(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return qobject_cast<const QGroupBox*>(w)->title();
}

QSet<QString> TableTexts(const CKontorixDoc& doc) {
    QSet<QString> texts;
    for (int offset = 0; offset <= kHighestOffset; ++offset)
        texts.insert(QString::fromStdString(doc.LoadText(offset)));
    return texts;
}

} // namespace

void ExpectLayoutFits(QWidget& dialog) {
    LayOut(dialog);
    for (const QWidget* w : dialog.findChildren<QWidget*>())
        if (Shown(w) && CarriesText(w) && !ComposedInside(w->parentWidget()))
            ExpectTextFits(w);
    ExpectNoOverlap(&dialog);
    ExpectDistinctMnemonics(dialog);
}

QChar Mnemonic(const QString& text) {
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != '&')
            continue;
        if (text[i + 1] != '&')
            return text[i + 1].toLower();
        ++i; // "&&" shows one '&'
    }
    return {};
}

void ExpectDistinctMnemonics(QWidget& dialog) {
    LayOut(dialog);
    std::map<QChar, QString> taken;
    auto take = [&](const QString& text) {
        const QChar key = Mnemonic(text);
        if (key.isNull())
            return;
        const auto [it, fresh] = taken.emplace(key, text);
        EXPECT_TRUE(fresh) << "\"" << text.toStdString() << "\" and \"" << it->second.toStdString()
                           << "\" share Alt+" << QString(key).toStdString() << " in "
                           << dialog.windowTitle().toStdString();
    };
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog))
            continue;
        if (auto* tabs = qobject_cast<const QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i)
                take(tabs->tabText(i));
        } else if (auto* label = qobject_cast<const QLabel*>(w);
                   label &&
                   (label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))) {
            continue; // rich text has no mnemonics
        } else if (CarriesText(w)) {
            take(ShownText(w));
        }
    }
}

void ExpectTextsFromTable(const QWidget& dialog, const CKontorixDoc& doc,
                          const QStringList& values) {
    QSet<QString> allowed = TableTexts(doc);
    for (const QString& value : values)
        allowed.insert(value);
    allowed.insert(QString());
    EXPECT_TRUE(allowed.contains(dialog.windowTitle()))
        << "title \"" << dialog.windowTitle().toStdString() << '"';
    for (const QWidget* w : dialog.findChildren<QWidget*>())
        if (CarriesText(w) && !w->isHidden() && !ComposedInside(w->parentWidget())) {
            EXPECT_TRUE(allowed.contains(ShownText(w)))
                << Describe(w) << " is no text of the table in force";
        }
}

QString SaveScreenshot(QWidget& dialog, const QString& name, const CKontorixDoc& doc) {
    LayOut(dialog);
    const QDir folder(QStringLiteral(KONTORIX_SCREENSHOT_DIR));
    folder.mkpath(QStringLiteral("."));
    const QString path = folder.filePath(
        QStringLiteral("%1-%2.png").arg(name, doc.languageBase == kGerman ? "de" : "en"));
    EXPECT_TRUE(dialog.grab().save(path)) << path.toStdString();
    return path;
}

std::string LanguageName(const ::testing::TestParamInfo<int>& language) {
    return language.param == kGerman ? "German" : "English";
}
