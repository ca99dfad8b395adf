// The program started as a user starts it, under whatever system locale CTest gives it (C,
// de_DE.UTF-8 and en_US.UTF-8 each run this file once), with a configuration in German or in
// English: every text of the window and of the dialogs a turn shows comes from the configured
// language, from the first frame on, after a switch of language and after loading a game.

#include "TestPaths.h"
#include "TestWindow.h"
#include "ai/Rechner.h"
#include "core/Layout.h"
#include "core/Texte.h"
#include "core/texts/Brett.h"
#include "core/texts/Fenster.h"
#include "core/texts/Spielzug.h"
#include "files/Konfiguration.h"
#include "files/Spielstand.h"
#include "ui/app/Befehle.h"
#include "ui/app/SpracheDlg.h"
#include "ui/app/Start.h"
#include "ui/board/KontorixView.h"
#include "ui/dialogs/BesuchDlg.h"
#include "ui/dialogs/KatastropheDlg.h"
#include "ui/dialogs/UrkundeDlg.h"
#include "ui/dialogs/VerhandelnDlg.h"
#include "ui/dialogs/ZeitungDlg.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QRadioButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Every text a person can read in the widget and its children.
QStringList VisibleTexts(const QWidget& top) {
    QStringList texts{top.windowTitle()};
    QList<const QWidget*> widgets{&top};
    for (const QWidget* w : top.findChildren<QWidget*>())
        widgets.push_back(w);
    for (const QWidget* w : widgets) {
        if (w != &top && w->isHidden())
            continue;
        if (auto* label = qobject_cast<const QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<const QAbstractButton*>(w))
            texts << button->text();
        else if (auto* box = qobject_cast<const QGroupBox*>(w))
            texts << box->title();
        else if (auto* edit = qobject_cast<const QLineEdit*>(w))
            texts << edit->text();
        else if (auto* combo = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        else if (auto* list = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->item(i)->text();
        else if (auto* tree = qobject_cast<const QTreeWidget*>(w)) {
            for (int c = 0; c < tree->columnCount(); ++c)
                texts << tree->headerItem()->text(c);
            for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it)
                for (int c = 0; c < tree->columnCount(); ++c)
                    texts << (*it)->text(c);
        }
    }
    texts.removeAll(QString());
    return texts;
}

// What of the other language's table must never be seen: its texts that this table does not
// have, as whole texts, and its names (shops, chains, disasters, stages, the currency) inside
// any text.
class CFremdeTexte {
public:
    explicit CFremdeTexte(int languageBase) {
        std::set<std::string> own;
        for (int offset = 0; offset < 2000; ++offset)
            own.insert(LoadText(languageBase, offset));
        const int other = languageBase == kGerman ? kEnglish : kGerman;
        for (int offset = 0; offset < 2000; ++offset)
            if (const std::string& text = LoadText(other, offset); !own.count(text))
                m_whole.insert(Q(text));
        std::vector<int> names{kOffsetCurrency};
        for (int f = 0; f < kFieldCount; ++f)
            names.push_back(FieldNameOffset(f));
        for (int k = 0; k < kDisasterCount; ++k)
            names.push_back(DisasterNameOffset(k));
        for (int c = 1; c <= kChainCount; ++c)
            names.push_back(ChainNameOffset(c));
        for (int level = 0; level < kLevelCount; ++level)
            names.push_back(LevelNameOffset(level));
        for (int offset : names) {
            const std::string& name = LoadText(other, offset);
            if (name != LoadText(languageBase, offset))
                m_names.push_back(Q(name));
        }
    }

    // The texts that belong to the other language, each with what gave it away.
    QStringList Foreign(const QStringList& texts) const {
        QStringList found;
        for (const QString& text : texts) {
            if (m_whole.count(text))
                found << text;
            for (const QString& name : m_names)
                if (text.contains(name))
                    found << text + QStringLiteral(" [") + name + QLatin1Char(']');
        }
        return found;
    }

private:
    std::set<QString> m_whole;
    QStringList m_names;
};

struct CStartFall {
    int configured;
    int switchedTo; // the language chosen with the menu command once the window is up
};

class LanguageStartTest : public ::testing::TestWithParam<CStartFall> {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_config.isValid());
        qputenv("KONTORIX_CONFIG_DIR", m_config.path().toUtf8());
        qputenv("KONTORIX_DATA_DIR", KONTORIX_DATA_DIR);
        // The game the turns keep goes to a folder of the test, not the user's.
        qputenv("XDG_DATA_HOME", m_config.filePath(QStringLiteral("data")).toUtf8());
        CKontorixDoc doc({m_config.path().toStdString(), {KONTORIX_DATA_DIR}, kGerman});
        OpenDocument(doc);
        doc.soundOn = false;
        doc.backgroundMusic = false;
        doc.players[1].computer = true;
        doc.players[2].takesPart = doc.players[3].takesPart = false;
        ASSERT_TRUE(CreateFirstConfiguration(doc, GetParam().configured));
    }
    void TearDown() override {
        qunsetenv("KONTORIX_CONFIG_DIR");
        qunsetenv("KONTORIX_DATA_DIR");
        qunsetenv("XDG_DATA_HOME");
    }

    // Every text of the window and of the dialogs of a turn, each dialog answered at once.
    void ExpectOneLanguage(CMainFrame& frame, CKontorixDoc& doc, const QString& when,
                           const QString& title) {
        const int language = doc.languageBase;
        const bool english = language == kEnglish;
        SCOPED_TRACE(when.toStdString() + (english ? ", English" : ", German") +
                     ", system locale " + QLocale::system().name().toStdString());
        const CFremdeTexte foreign(language);

        // The window: title, menus, tool bar, board, roll button and status bar.
        QStringList window = VisibleTexts(frame);
        for (QAction* menu : frame.menuBar()->actions()) {
            window << menu->text();
            for (QAction* item : menu->menu()->actions()) {
                window << item->text() << item->toolTip() << item->statusTip();
                if (item->menu())
                    for (QAction* sub : item->menu()->actions())
                        window << sub->text();
            }
        }
        EXPECT_EQ(foreign.Foreign(window), QStringList());
        EXPECT_EQ(frame.windowTitle(), title + " - Kontorix");
        for (const auto& c : Commands())
            EXPECT_EQ(frame.Action(c.command)->text(), CommandText(c.command, english));
        EXPECT_EQ(frame.menuBar()->actions().value(0)->text(),
                  QString::fromUtf8(english ? Menus()[0].englishTitle : Menus()[0].germanTitle));
        EXPECT_EQ(frame.View().RollButton()->text(), Q(LoadText(language, kOffsetRoll)));
        // The dialogs of a turn: player 1 owns the pharmacies and is warned of a fire there,
        // visits player 2's sports shop, gets a proposal and is struck by a disaster.
        CDialogAnswerer answers;
        std::vector<std::pair<std::string, QStringList>> dialogs;
        answers.onDialog = [&](QDialog* dialog) {
            dialogs.emplace_back(typeid(*dialog).name(), VisibleTexts(*dialog));
            return false;
        };
        for (int f : doc.ChainFields(1))
            doc.fields[f].owner = 0;
        doc.fields[6].owner = doc.fields[8].owner = 1;
        doc.current = 0;
        doc.disasters[2].chain = 1;
        doc.disasters[2].countdown = 1;
        // The board's tips on a shop of player 2 and on player 2's row, a computer's.
        CKontorixView& view = frame.View();
        const QStringList tips = {
            view.ToolTipAt(ToQRect(FieldRect(6, doc.largeLayout)).center()).first,
            view.ToolTipAt(view.PanelRow(1).center()).first};
        EXPECT_FALSE(tips.contains(QString()));
        EXPECT_EQ(foreign.Foreign(tips), QStringList());
        CFensterOberflaeche& ui = frame.Ui();
        ui.OfferShop(12);
        ui.ShowVisit(6);
        ui.ShowProposal(CHandel{1, 0, {8}, {3}, 500, 0}, EVorschlagsantwort::PersonDecides);
        ui.ShowProposal(CHandel{1, 0, {8}, {3}, 500, 0}, EVorschlagsantwort::Declined);
        ui.ShowDisaster(doc.disasters[2], false);
        ui.ShowNewspaper(WarningsList(doc));
        const std::set<std::string> expected = {
            typeid(CUrkundeDlg).name(), typeid(CBesuchDlg).name(), typeid(CVerhandelnDlg).name(),
            typeid(CKatastropheDlg).name(), typeid(CZeitungDlg).name()};
        std::set<std::string> seen;
        for (const auto& [type, texts] : dialogs) {
            seen.insert(type);
            EXPECT_EQ(foreign.Foreign(texts), QStringList()) << type;
        }
        EXPECT_EQ(seen, expected);
        // The names themselves, in this language, where the dialogs show them.
        const auto shows = [&](const std::string& type, const std::string& text) {
            for (const auto& [t, texts] : dialogs)
                if (t == type)
                    for (const QString& shown : texts)
                        if (shown.contains(Q(text)))
                            return true;
            return false;
        };
        EXPECT_TRUE(shows(typeid(CUrkundeDlg).name(), doc.FieldName(12)));
        EXPECT_TRUE(shows(typeid(CBesuchDlg).name(), doc.FieldName(6)));
        EXPECT_TRUE(shows(typeid(CVerhandelnDlg).name(), doc.FieldName(8)));
        EXPECT_TRUE(
            shows(typeid(CKatastropheDlg).name(), LoadText(language, DisasterNameOffset(2))));
        EXPECT_TRUE(shows(typeid(CZeitungDlg).name(), LoadText(language, DisasterNameOffset(2))));
        for (auto& f : doc.fields)
            f.owner = kNobody;
    }

    QTemporaryDir m_config;
};

TEST_P(LanguageStartTest, EveryTextSpeaksTheConfiguredLanguage) {
    const CStartFall& row = GetParam();
    CKontorixDoc* doc = nullptr;
    bool checked = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        CMainFrame* frame = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* f = qobject_cast<CMainFrame*>(w); f && f->isVisible())
                frame = f;
        if (!frame || QApplication::activeModalWidget())
            return;
        poll.stop();
        EXPECT_EQ(doc->languageBase, row.configured);
        ExpectOneLanguage(*frame, *doc, QStringLiteral("first frame"),
                          Q(LoadText(row.configured, kOffsetNewGame)));

        {
            CDialogAnswerer answers;
            answers.onDialog = [&](QDialog* dialog) {
                if (!dynamic_cast<CSpracheDlg*>(dialog))
                    return false;
                const auto choices = dialog->findChildren<QRadioButton*>();
                choices[row.switchedTo == kGerman ? 0 : 1]->setChecked(true);
                dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
                return true;
            };
            frame->Run(EBefehl::Language);
            EXPECT_EQ(doc->languageBase, row.switchedTo);
            EXPECT_TRUE(answers.Messages().empty()) << "the switch needs no restart";
        }
        ExpectOneLanguage(*frame, *doc, QStringLiteral("after the switch"),
                          Q(LoadText(row.switchedTo, kOffsetNewGame)));

        const std::filesystem::path saved =
            std::filesystem::path(m_config.path().toStdString()) / "game.kxs";
        EXPECT_TRUE(SaveGame(*doc, saved));
        frame->SetFileChooser([&](bool) { return saved; });
        {
            CDialogAnswerer answers;
            answers.replies = {QMessageBox::Yes}; // should the game in the window be given up
            frame->Run(EBefehl::Load);
        }
        ExpectOneLanguage(*frame, *doc, QStringLiteral("after loading"), QStringLiteral("game"));
        checked = true;
        frame->close();
        QCoreApplication::exit(0);
    });
    poll.start();
    const int code = RunKontorix([&](CKontorixDoc& d, CSpielleitung&) { doc = &d; });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(checked);
}

INSTANTIATE_TEST_SUITE_P(Languages, LanguageStartTest,
                         ::testing::Values(CStartFall{kGerman, kEnglish},
                                           CStartFall{kEnglish, kGerman}),
                         [](const auto& row) {
                             return std::string(row.param.configured == kGerman
                                                    ? "GermanThenEnglish"
                                                    : "EnglishThenGerman");
                         });

} // namespace
