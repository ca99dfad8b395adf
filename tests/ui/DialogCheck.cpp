/*
 * Checks a dialog's layout, texts and keyboard access for the UI tests. ExpectLayoutFits is the
 * main pass. It lays the dialog out at the application font for the small screen, then inside a
 * CLargerFont at the larger font for the small screen and at the largest for the large screen.
 * Back at the base font it checks mnemonics and accessible names. Each layout check walks the
 * shown widgets: they must lie inside their parent, hold their text, show read-only values and
 * list lines whole, and not overlap. Since CLargerFont changes the whole application's font, a
 * dialog must be laid out anew after one ends.
 */
#include "DialogCheck.h"

#include "TestPaths.h"
#include "core/KontorixDoc.h"
#include "core/Texte.h"
#include "ui/app/Fensterplatz.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTextDocument>
#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <tuple>

namespace {

// The offsets the string tables use, with room for texts added later (new texts from 1000 on).
constexpr int kHighestOffset = 1999;

// Shows the dialog if needed so its widgets get real geometry, activates the layout and runs
// pending events so sizes are settled before they are measured.
void LayOut(QWidget& dialog) {
    if (!dialog.isVisible())
        dialog.show();
    if (dialog.layout())
        dialog.layout()->activate();
    QApplication::processEvents();
}

// The application's font grown by a factor while it lives, as a larger font setting of the
// desktop gives it: every widget without a font of its own follows.
class CLargerFont {
public:
    // Scales the point size, so a 10 point font with factor 1.5 becomes 15 points.
    explicit CLargerFont(double factor) : m_before(QApplication::font()) {
        QFont larger = m_before;
        larger.setPointSizeF(m_before.pointSizeF() * factor);
        QApplication::setFont(larger);
    }
    // Puts back the font saved at construction, so nested or later checks start from the
    // application's own font.
    ~CLargerFont() { QApplication::setFont(m_before); }
    // A copy would restore the same saved font a second time when it is destroyed.
    CLargerFont(const CLargerFont&) = delete;
    CLargerFont& operator=(const CLargerFont&) = delete;

private:
    QFont m_before;
};

// Laid out afresh at the size it would open with.
void LayOutAnew(QWidget& dialog) {
    // Pending events go first so the font change reaches the widgets. Invalidating drops cached
    // size hints, and adjustSize sizes the dialog to the new hint.
    QApplication::processEvents();
    if (dialog.layout())
        dialog.layout()->invalidate();
    dialog.adjustSize();
    LayOut(dialog);
}

// Class name and shown text for failure messages; widgets that are neither label, button nor group
// box get empty quotes.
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

// Top-level windows and zero-sized widgets are left out, since they take no room inside the
// dialog.
bool Shown(const QWidget* w) {
    return w->isVisible() && !w->isWindow() && w->width() > 0 && w->height() > 0;
}

// Widgets that draw their own parts on top of each other by design.
bool ComposedInside(const QWidget* w) {
    return qobject_cast<const QAbstractScrollArea*>(w) ||
           qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w) ||
           qobject_cast<const QTabBar*>(w);
}

// Labels and buttons must get their full size hint, not only the minimum. A word-wrapped label can
// reflow, so for it only the height it needs at its current width counts.
void ExpectTextFits(const QWidget* w) {
    QSize needed = w->minimumSizeHint();
    if (qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w))
        needed = needed.expandedTo(w->sizeHint());
    if (auto* label = qobject_cast<const QLabel*>(w); label && label->wordWrap())
        needed = QSize(0, label->heightForWidth(label->width()));
    EXPECT_LE(needed.width(), w->width()) << Describe(w) << " is cut off at the side";
    EXPECT_LE(needed.height(), w->height()) << Describe(w) << " is cut off at the bottom";
}

// A read-only field shows its whole value: nobody can scroll it into view.
void ExpectValueFits(const QLineEdit* field) {
    // An editable field can be scrolled, and an empty one has nothing to cut, so both are skipped.
    if (!field->isReadOnly() || field->text().isEmpty())
        return;
    QStyleOptionFrame frame;
    frame.initFrom(field);
    frame.lineWidth = field->hasFrame()
                          ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, field)
                          : 0;
    const QRect contents =
        field->style()->subElementRect(QStyle::SE_LineEditContents, &frame, field);
    // QLineEdit keeps two pixels free on either side of its text.
    constexpr int kTextMargin = 2;
    const QMargins margins = field->textMargins();
    // The width left for text inside the frame, e.g. contents 200 wide with no text margins leaves
    // 196.
    const int room = contents.width() - margins.left() - margins.right() - 2 * kTextMargin;
    EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), room)
        << "QLineEdit \"" << field->text().toStdString() << "\" is cut off at the side";
}

// A list shows its lines whole, without scrolling sideways to reach their ends.
void ExpectNoSidewaysScrolling(QAbstractItemView* view) {
    const QAbstractItemModel* model = view->model();
    if (!model)
        return;
    // A view lays its items out on a timer; now is when they are looked at.
    view->doItemsLayout();
    const int width = view->viewport()->width();
    // A scroll bar that already has a range counts as too wide: width + 1 makes the check below
    // fail even if no item reaches past the edge.
    int widest = view->horizontalScrollBar()->maximum() > 0 ? width + 1 : 0;
    for (int row = 0; row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            widest = std::max(widest, view->visualRect(model->index(row, column)).right() + 1);
    EXPECT_LE(widest, width) << view->metaObject()->className()
                             << " needs scrolling sideways to show its lines";
}

// Every shown child lies inside its parent: nothing is pushed out of sight.
void ExpectInsideParent(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    // Children of a scroll area, such as its viewport and scroll bars, and children of widgets
    // that compose their parts, are placed by those widgets themselves.
    if (!parent || ComposedInside(parent) || qobject_cast<const QAbstractScrollArea*>(w->parent()))
        return;
    EXPECT_TRUE(parent->rect().contains(w->geometry()))
        << Describe(w) << " lies partly outside its parent";
}

// Compares each pair of shown direct children, then recurses into each of them, so only siblings
// are ever tested against each other.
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

// Call only where CarriesText holds: anything that is neither label nor button is taken as a group
// box.
QString ShownText(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    return qobject_cast<const QGroupBox*>(w)->title();
}

// Children of composed widgets are skipped, as in the overlap check. An item view is cast to
// non-const because laying out its items changes it.
void ExpectLayoutFitsAtFont(QWidget& dialog, QSize screen) {
    ExpectFitsScreen(dialog, screen);
    for (const QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!Shown(w) || ComposedInside(w->parentWidget()))
            continue;
        ExpectInsideParent(w);
        if (CarriesText(w))
            ExpectTextFits(w);
        if (auto* field = qobject_cast<const QLineEdit*>(w))
            ExpectValueFits(field);
        if (auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(w)))
            ExpectNoSidewaysScrolling(view);
    }
    ExpectNoOverlap(&dialog);
}

// Loads every offset from 0 to kHighestOffset; duplicates and unused offsets fold into the set.
QSet<QString> TableTexts(const CKontorixDoc& doc) {
    QSet<QString> texts;
    for (int offset = 0; offset <= kHighestOffset; ++offset)
        texts.insert(QString::fromStdString(doc.LoadText(offset)));
    return texts;
}

} // namespace

void ExpectFitsScreen(const QWidget& window, QSize screen) {
    // The window's size plus the frame the desktop adds must fit the screen on both axes.
    const QSize framed = window.size() + kWindowFrame;
    EXPECT_LE(framed.width(), screen.width())
        << window.metaObject()->className() << " is " << window.width()
        << " pixels wide: with its frame it does not fit a screen " << screen.width() << " wide";
    EXPECT_LE(framed.height(), screen.height())
        << window.metaObject()->className() << " is " << window.height()
        << " pixels high: with its frame it does not fit a screen " << screen.height() << " high";
}

void ExpectLayoutFits(QWidget& dialog) {
    LayOut(dialog);
    ExpectLayoutFitsAtFont(dialog, kSmallScreen);
    for (const auto& [factor, screen, trace] :
         {std::tuple{kLargerFont, kSmallScreen, "at the larger font"},
          {kLargestFont, kLargeScreen, "at the largest font"}}) {
        SCOPED_TRACE(trace);
        const CLargerFont larger(factor);
        LayOutAnew(dialog);
        // For the large screen the dialog grows to its own size hint. The height it needs at that
        // width is taken too where it has one, and it is never shrunk below its current size.
        if (screen != kSmallScreen) {
            // adjustSize keeps a window within two thirds of the test platform's small screen;
            // the larger screen has room for the dialog's own size.
            QSize own = dialog.sizeHint();
            if (dialog.hasHeightForWidth())
                own.setHeight(std::max(own.height(), dialog.heightForWidth(own.width())));
            dialog.resize(own.expandedTo(dialog.size()));
            LayOut(dialog);
        }
        ExpectLayoutFitsAtFont(dialog, screen);
    }
    // The font is back to normal here, so mnemonics and names are checked at the size the dialog
    // opens with.
    LayOutAnew(dialog);
    ExpectDistinctMnemonics(dialog);
    ExpectNamedControls(dialog);
}

void ExpectNamedControls(QWidget& dialog) {
    LayOut(dialog);
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // Uses visibility relative to the dialog, so the check does not depend on the dialog being
        // on screen at that moment.
        if (!w->isVisibleTo(&dialog) || ComposedInside(w->parentWidget()))
            continue;
        if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLineEdit*>(w) &&
            !qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QComboBox*>(w) &&
            !qobject_cast<QAbstractItemView*>(w))
            continue;
        const QAccessibleInterface* control = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(control, nullptr) << Describe(w);
        EXPECT_FALSE(control->text(QAccessible::Name).trimmed().isEmpty())
            << Describe(w) << " has no name for a screen reader in "
            << dialog.windowTitle().toStdString();
    }
}

// Returns the lower-cased character after the first single '&'. For "Salt && &Pepper" the pair is
// skipped and 'p' is returned. A trailing '&' or none at all gives a null QChar.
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

// Each key maps to the first text that took it, so a later text with the same key is reported
// together with that one.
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

// The empty string is allowed, so unnamed titles and blank labels pass. Hidden widgets are skipped
// by their own flag, not by visibility on screen.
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

// Saves two pictures, first at the larger font and then, laid out anew at the base font, the
// normal one, whose path is returned. Any language other than German is filed as "en".
QString SaveScreenshot(QWidget& dialog, const QString& name, const CKontorixDoc& doc) {
    const QDir folder(QStringLiteral(KONTORIX_SCREENSHOT_DIR));
    folder.mkpath(QStringLiteral("."));
    const QString language = doc.languageBase == kGerman ? "de" : "en";
    const QString larger = folder.filePath(QStringLiteral("%1-%2-larger.png").arg(name, language));
    {
        const CLargerFont font(kLargerFont);
        LayOutAnew(dialog);
        EXPECT_TRUE(dialog.grab().save(larger)) << larger.toStdString();
    }
    LayOutAnew(dialog);
    const QString path = folder.filePath(QStringLiteral("%1-%2.png").arg(name, language));
    EXPECT_TRUE(dialog.grab().save(path)) << path.toStdString();
    return path;
}

// Names parameterised tests by their language: German for kGerman, English for any other value.
std::string LanguageName(const ::testing::TestParamInfo<int>& language) {
    return language.param == kGerman ? "German" : "English";
}
