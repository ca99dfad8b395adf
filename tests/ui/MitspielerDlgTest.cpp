/*
 * Tests the players dialog, both built directly over the test window's document and opened through
 * the frame's Players command. Each test builds a CMitspielerDlg from w.doc and w.ui, edits its
 * row widgets through Row(i), and then checks the widgets, the messages the test window collected,
 * the document and the written configuration files. An accepted OK writes the rows into the
 * document. A refused cash entry, a cancelled file choice or a rejected dialog leave the document
 * as it was. The language suite builds the dialog in each language and checks that its layout
 * fits, checks its texts and saves a screenshot.
 */
#include "ui/settings/MitspielerDlg.h"

#include "DialogCheck.h"
#include "TestPaths.h"
#include "TestWindow.h"
#include "files/Textdatei.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The test window's players: 1 a person, 2 a computer, 3 and 4 out of the game.
class MitspielerDlgTest : public ::testing::Test {
protected:
    // Each TEST_F builds a new fixture, so document changes made by one test never reach the next.
    CTestWindow w;
};

// The cash of -400 and the strength Stark are set before the dialog is constructed, so the dialog
// must read them from the document when it is built. helpContext is cleared first, so the 118
// checked afterwards has to come from the dialog.
TEST_F(MitspielerDlgTest, OpensWithThePlayersAndOnlyTheChoicesTheRulesLeave) {
    w.doc.players[2].cash = -400;
    w.doc.players[1].strength = EStaerke::Stark;
    w.doc.helpContext = 0;
    CMitspielerDlg dialog(w.doc, w.ui);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Mitspieler festlegen"));
    EXPECT_EQ(w.doc.helpContext, 118);
    // Row i belongs to player i+1. Row 0 has no computer box, and rows 0 and 1 have no takes-part
    // box; the null checks pin this down for all four rows.
    for (int i = 0; i < kPlayerCount; ++i) {
        SCOPED_TRACE(i);
        const auto& row = dialog.Row(i);
        EXPECT_EQ(row.name->text().toStdString(), w.doc.players[i].name);
        EXPECT_EQ(row.questionFile->text().toStdString(), w.doc.players[i].questionFile);
        EXPECT_TRUE(row.cash->alignment() & Qt::AlignRight);
        EXPECT_EQ(row.computer != nullptr, i > 0) << "player 1 is always a person";
        EXPECT_EQ(row.takesPart != nullptr, i > 1) << "players 1 and 2 always play";
    }
    EXPECT_EQ(dialog.Row(2).cash->text(), QStringLiteral("-400"));
    EXPECT_TRUE(dialog.Row(1).computer->isChecked());
    EXPECT_FALSE(dialog.Row(2).takesPart->isChecked());
    EXPECT_EQ(dialog.Row(1).strength->currentText(), QStringLiteral("Stark"));
    EXPECT_TRUE(dialog.Row(1).strength->isEnabled());
    // Player 3 starts out of the game, so its strength box is disabled. Ticking both takes part
    // and computer must enable it, which shows that the enabled state follows these boxes.
    EXPECT_FALSE(dialog.Row(2).strength->isEnabled()) << "player 3 does not play";
    dialog.Row(2).takesPart->setChecked(true);
    dialog.Row(2).computer->setChecked(true);
    EXPECT_TRUE(dialog.Row(2).strength->isEnabled());
    EXPECT_EQ(dialog.focusWidget(), dialog.Row(0).name);
}

// One cash entry the dialog must refuse: the case name shown in the test list, the row it is typed
// into, and the typed text.
struct CRefusal {
    const char* name;
    int player;
    const char* cash;
};

class MitspielerRefusalTest : public MitspielerDlgTest,
                              public ::testing::WithParamInterface<CRefusal> {};

// The first name is changed before the refused OK. The name left unchanged in the document then
// shows that nothing at all is written when a single cash field fails.
TEST_P(MitspielerRefusalTest, KeepsTheDialogOpenOnTheCash) {
    const CRefusal& r = GetParam();
    const std::string oldName = w.doc.players[0].name;
    CMitspielerDlg dialog(w.doc, w.ui);
    dialog.show();
    dialog.Row(0).name->setText(QStringLiteral("Neu"));
    QLineEdit* cash = dialog.Row(r.player).cash;
    cash->setText(QString::fromUtf8(r.cash));
    Button(dialog, QStringLiteral("&OK"))->click();
    // Every refused entry gives the same single message, whatever the reason: letters, empty text,
    // a space, a decimal comma or a number beyond the 32-bit range.
    EXPECT_EQ(w.answers.Messages(),
              std::vector<QString>{QStringLiteral("Geben Sie bitte eine ganze Zahl ein.")});
    EXPECT_TRUE(dialog.isVisible());
    // After the message the offending cash field holds the focus with all its text selected, so
    // the user can type straight over it.
    EXPECT_EQ(dialog.focusWidget(), cash);
    EXPECT_EQ(cash->selectedText(), cash->text());
    EXPECT_EQ(w.doc.players[0].name, oldName);
}

// The cases are: letters, empty text, a space used as a thousands separator, a decimal comma,
// 2147483648 (one above the largest 32-bit int), and a 20-digit negative number. The lambda names
// each case by its name field.
INSTANTIATE_TEST_SUITE_P(Entries, MitspielerRefusalTest,
                         ::testing::Values(CRefusal{"PastedText", 0, "dreißig Taler"},
                                           CRefusal{"Empty", 1, ""},
                                           CRefusal{"SpaceInside", 2, "30 000"},
                                           CRefusal{"Decimal", 3, "2,5"},
                                           CRefusal{"Beyond32Bits", 1, "2147483648"},
                                           CRefusal{"FarBeyond", 2, "-99999999999999999999"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Choosing a question file keeps what was typed elsewhere; a cancelled choice changes nothing.
TEST_F(MitspielerDlgTest, WahlShowsTheChosenFileAndKeepsTheTyping) {
    // The path the stub chooser returns for the first choice.
    const QString hard = QStringLiteral(KONTORIX_DATA_DIR "/Fragen-schwer.kxf");
    CMitspielerDlg dialog(w.doc, w.ui);
    std::vector<std::pair<QString, int>> asked;
    QString answer = hard;
    // The stub records the start path and filter it is called with and returns answer. The test
    // can then check the request and also choose the reply.
    dialog.SetFileChooser([&](const QString& current, int filter) {
        asked.emplace_back(current, filter);
        return answer;
    });
    dialog.show();
    dialog.Row(1).name->setText(QStringLiteral("Bettina"));
    // The third argument picks which of the Wahl buttons is clicked; index 0 fills row 0's
    // question file, as the check after it shows.
    Button(dialog, QStringLiteral("Wahl"), 0)->click();
    EXPECT_EQ(dialog.Row(0).questionFile->text(), hard);
    EXPECT_EQ(dialog.Row(1).name->text(), QStringLiteral("Bettina"));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].first.toStdString(), w.doc.players[0].questionFile);
    // The filter is an offset into the document's text table, and the text at that offset must be
    // the question-file pattern.
    EXPECT_EQ(QString::fromStdString(w.doc.LoadText(asked[0].second)),
              QStringLiteral("Kontorix-Fragedatei (*.kxf)"));

    // An empty answer means a cancelled choice, so row 1's field must still show the document's
    // file.
    answer.clear();
    Button(dialog, QStringLiteral("Wahl"), 1)->click();
    EXPECT_EQ(dialog.Row(1).questionFile->text().toStdString(), w.doc.players[1].questionFile);

    // OK then writes both the chosen file and the name that was typed before the choice.
    Button(dialog, QStringLiteral("&OK"))->click();
    EXPECT_EQ(w.doc.players[0].questionFile, hard.toStdString());
    EXPECT_EQ(w.doc.players[1].name, "Bettina");
}

TEST_F(MitspielerDlgTest, OkThroughTheWindowBringsPlayerFourInAndWritesTheConfiguration) {
    EXPECT_TRUE(w.Frame().Action(EBefehl::Players)->isEnabled());
    // The handler acts only on a CMitspielerDlg and returns false for any other dialog. It edits
    // row 3 and player 1's cash, then accepts.
    w.answers.onDialog = [&](QDialog* d) {
        auto* dialog = dynamic_cast<CMitspielerDlg*>(d);
        if (!dialog)
            return false;
        dialog->Row(3).takesPart->setChecked(true);
        dialog->Row(3).computer->setChecked(true);
        dialog->Row(3).name->setText(QStringLiteral("Dagobert"));
        // The strength box's index equals the EStaerke value, so casting Stark selects that entry.
        dialog->Row(3).strength->setCurrentIndex(static_cast<int>(EStaerke::Stark));
        dialog->Row(3).cash->setText(QStringLiteral("999999"));
        dialog->Row(0).cash->setText(QStringLiteral("0"));
        dialog->accept();
        return true;
    };
    w.Frame().Run(EBefehl::Players);
    ASSERT_EQ(w.answers.Count<CMitspielerDlg>(), 1);
    const CSpieler& dagobert = w.doc.players[3];
    EXPECT_TRUE(dagobert.Active());
    EXPECT_TRUE(dagobert.computer);
    // The 999999 typed into row 3's cash box is checked as the player's wealth, while player 1's
    // typed 0 is checked as cash.
    EXPECT_EQ(dagobert.wealth, 999999);
    EXPECT_EQ(w.doc.players[0].cash, 0);
    EXPECT_EQ(dagobert.strength, EStaerke::Stark);
    // The computer strength also goes into the program settings file; a fresh
    // CProgrammeinstellungen loads that file back to check it.
    CProgrammeinstellungen stored;
    stored.Load(w.doc.ConfigPath(CProgrammeinstellungen::kFileName));
    EXPECT_EQ(stored.ComputerStrength(3), EStaerke::Stark);
    EXPECT_TRUE(w.StatusText().text().contains(QStringLiteral("Dagobert")));
    // The game configuration is reread as text lines. Player 4's block starts at index 19, and the
    // test needs more than 25 lines.
    const auto read = ReadTextLines(w.doc.ConfigPath(w.doc.configFile), kConfigurationBytes);
    ASSERT_TRUE(read) << read.error;
    const auto& lines = read.lines;
    ASSERT_GT(lines.size(), 25u);
    // Player 4's lines: name, in the game, takes part, computer, cash, question file.
    EXPECT_EQ(lines[19], "Dagobert");
    EXPECT_EQ(lines[20], "1");
    EXPECT_EQ(lines[21], "1");
    EXPECT_EQ(lines[22], "1");
    EXPECT_EQ(lines[23], "999999");
}

TEST_F(MitspielerDlgTest, CancelThroughTheWindowKeepsThePlayers) {
    // The roll starts a game, so the command first asks the abort question. The queued Yes answer
    // lets the dialog open.
    w.Roll();
    w.answers.replies = {QMessageBox::Yes};
    w.answers.onDialog = [&](QDialog* d) {
        auto* dialog = dynamic_cast<CMitspielerDlg*>(d);
        if (!dialog)
            return false;
        dialog->Row(3).takesPart->setChecked(true);
        dialog->Row(0).name->setText(QStringLiteral("Niemand"));
        // Rejecting the dialog after these edits must drop both the new takes-part tick and the
        // new name.
        dialog->reject();
        return true;
    };
    const std::string name = w.doc.players[0].name;
    w.Frame().Run(EBefehl::Players);
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{kAbortQuestion});
    EXPECT_EQ(w.answers.Count<CMitspielerDlg>(), 1);
    EXPECT_EQ(w.doc.players[0].name, name);
    EXPECT_FALSE(w.doc.players[3].Active());
}

class MitspielerLanguageTest : public ::testing::TestWithParam<int> {
protected:
    // The language base is set before each test body, so the dialog built in the test uses the
    // parameter's language.
    void SetUp() override { w.doc.languageBase = GetParam(); }

    CTestWindow w;
};

TEST_P(MitspielerLanguageTest, FitsInItsLanguage) {
    CMitspielerDlg dialog(w.doc, w.ui);
    ExpectLayoutFits(dialog);
    QStringList values;
    for (const auto& p : w.doc.players)
        values << QString::fromStdString(p.name);
    ExpectTextsFromTable(dialog, w.doc, values);
    SaveScreenshot(dialog, QStringLiteral("players"), w.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, MitspielerLanguageTest, kBothLanguages, LanguageName);

} // namespace
