/*
 * Tests the high-score list dialog, opened either by the high-scores command or at the end of a
 * game. It reads the rows the dialog's tree widget shows and compares them with the list file on
 * disk. The fixture names four players and hooks every dialog the test window opens: the hook
 * first copies the shown rows, then runs the optional act, which lets a test click inside the open
 * list. WriteAList must run before the command when a test needs an existing file, because the
 * path is fixed when the fixture is built.
 */
#include "TestWindow.h"
#include "files/Rangliste.h"
#include "ui/scores/RanglisteDlg.h"

#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// This message is expected whenever no list file exists yet, as in the tests that never call
// WriteAList.
const QString kNoListYet =
    QStringLiteral("Es ist noch keine Rangliste vorhanden, deshalb wird eine neue Liste erstellt.");
const QString kDeleteQuestion =
    QStringLiteral("Sind Sie sicher, dass Sie die Rangliste löschen möchten?");

using CRow = std::vector<QString>; // marker, name, date, amount

// A slot with no entry shows four empty columns; WithEmptyRows pads the expected rows with it.
const CRow kEmptyRow = {"", "", "", ""};

class HighScoreTest : public ::testing::Test {
protected:
    HighScoreTest() {
        const char* names[] = {"Anna", "Bert", "Cleo", "Dirk"};
        // Dirk is player 3; the game-end test switches him out of the game.
        for (int p = 0; p < kPlayerCount; ++p)
            w.doc.players[p].name = names[p];
        // Whatever dialog opens is the list: its rows are kept, then the test may act in it.
        w.answers.onDialog = [this](QDialog* dialog) {
            EXPECT_TRUE(dynamic_cast<CRanglisteDlg*>(dialog));
            // The rows are taken before act runs, so they show the list as it first appeared, not
            // after a deletion.
            rows = Rows(dialog);
            // Whatever act returns goes back to the test window's hook. Without an act, the hook
            // returns false.
            return act && act(dialog);
        };
    }

    // Reads each top-level item column by column, so the second entry of WriteAList becomes {"",
    // "Otto", "05.03.1998", "10000 Taler"}. A dialog without a tree widget gives no rows.
    static std::vector<CRow> Rows(QDialog* dialog) {
        std::vector<CRow> shown;
        const auto* list = dialog->findChild<QTreeWidget*>();
        for (int i = 0; list && i < list->topLevelItemCount(); ++i) {
            CRow row;
            for (int c = 0; c < list->columnCount(); ++c)
                row.push_back(list->topLevelItem(i)->text(c));
            shown.push_back(row);
        }
        return shown;
    }

    // Linda with 40000 on 12 May 1998 and Otto with 10000 on 5 March 1998.
    void WriteAList() {
        // Only the first two slots are filled; the others keep what a new CRangliste holds, which
        // the tests read as the empty-name marker.
        CRangliste list;
        // The date is day, month, year, so it shows as "12.05.1998" in German and "05/12/1998" in
        // English.
        list.entries[0] = {"Linda", 40000, {12, 5, 1998}};
        list.entries[1] = {"Otto", 10000, {5, 3, 1998}};
        // An ASSERT in a helper only leaves the helper, so the calling test goes on even when
        // saving fails.
        ASSERT_TRUE(list.SaveList(path));
    }

    // Matches the button text including its mnemonic ampersand and clicks the first match only. A
    // missing button is recorded as a failure rather than stopping the test.
    static void ClickDelete(QDialog* dialog) {
        for (auto* button : dialog->findChildren<QPushButton*>())
            if (button->text() == QStringLiteral("&Löschen"))
                return button->click();
        ADD_FAILURE() << "no delete button";
    }

    CTestWindow w;
    // This is computed when the fixture is built, which works only because w is declared before it
    // and so is constructed first.
    std::filesystem::path path = HighScorePath(w.doc);
    std::vector<CRow> rows;
    // Empty unless a test sets it, in which case the hook just records rows.
    std::function<bool(QDialog*)> act;
};

// Takes the rows by value so a braced list can be passed, then pads it to the ten slots the dialog
// always shows.
std::vector<CRow> WithEmptyRows(std::vector<CRow> rows) {
    rows.resize(10, kEmptyRow);
    return rows;
}

TEST_F(HighScoreTest, ViewingWithoutAFileShowsTenEmptyRowsAndWritesNothing) {
    w.Frame().Run(EBefehl::HighScores);
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{kNoListYet});
    EXPECT_EQ(w.answers.Count<CRanglisteDlg>(), 1);
    EXPECT_EQ(rows, WithEmptyRows({}));
    // Viewing alone must not create a list file.
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(HighScoreTest, ViewingShowsTheListUnmarked) {
    WriteAList();
    w.Frame().Run(EBefehl::HighScores);
    EXPECT_TRUE(w.answers.Messages().empty());
    EXPECT_EQ(rows, WithEmptyRows({{"", "Linda", "12.05.1998", "40000 Taler"},
                                   {"", "Otto", "05.03.1998", "10000 Taler"}}));
}

// English changes only what is shown: dates become month/day/year and amounts take the "W$"
// prefix. The file still has the empty-name marker in the third slot.
TEST_F(HighScoreTest, TheEnglishListWritesEnglishDatesAndMoneyWhileTheFileKeepsItsMarker) {
    WriteAList();
    w.doc.languageBase = kEnglish;
    w.Frame().Run(EBefehl::HighScores);
    EXPECT_EQ(rows, WithEmptyRows({{"", "Linda", "05/12/1998", "W$40000"},
                                   {"", "Otto", "03/05/1998", "W$10000"}}));
    CRangliste stored;
    stored.LoadList(path);
    EXPECT_EQ(stored.entries[2].name, CRangEintrag::kEmptyName);
}

// At the end of a game: Anna, Bert and Cleo are still in it, Dirk went bankrupt. Cleo's 40000
// equal Linda's and come first.
TEST_F(HighScoreTest, EnteringAddsThePlayersStillInTheGameMarkedAndWritesTheList) {
    // Only Cleo and Dirk are switched on here, yet Anna and Bert are expected in the list as well.
    // Dirk is then taken out of the game.
    WriteAList();
    w.doc.players[2].takesPart = w.doc.players[3].takesPart = true;
    w.doc.players[3].inGame = false;
    // Dirk's 90000 would top the list, so his absence shows that only players still in the game
    // are entered.
    const int wealth[] = {45000, 30000, 40000, 90000};
    for (int p = 0; p < kPlayerCount; ++p)
        w.doc.players[p].wealth = wealth[p];
    w.ui.ShowHighScores();

    // New entries carry today's date in the same text form the dialog uses.
    const QString today = QString::fromStdString(CDatum::Today().ToText());
    // The sorted result is Anna 45000, then Cleo 40000 ahead of Linda's equal 40000, then Bert
    // 30000 and Otto 10000. The ">>" marker flags only this game's entries.
    EXPECT_EQ(rows, WithEmptyRows({{">>", "Anna", today, "45000 Taler"},
                                   {">>", "Cleo", today, "40000 Taler"},
                                   {"", "Linda", "12.05.1998", "40000 Taler"},
                                   {">>", "Bert", today, "30000 Taler"},
                                   {"", "Otto", "05.03.1998", "10000 Taler"}}));
    CRangliste written;
    // The saved list reads back complete, and no entry keeps the new flag, so the ">>" marking
    // exists only on screen.
    EXPECT_EQ(written.LoadList(path).state, EListeGelesen::Complete);
    std::vector<std::string> names;
    for (const auto& entry : written.entries) {
        names.push_back(entry.name);
        EXPECT_FALSE(entry.isNew);
    }
    // Five of the ten slots are filled, and the other five remain empty markers.
    EXPECT_EQ(names, (std::vector<std::string>{"Anna", "Cleo", "Linda", "Bert", "Otto",
                                               CRangEintrag::kEmptyName, CRangEintrag::kEmptyName,
                                               CRangEintrag::kEmptyName, CRangEintrag::kEmptyName,
                                               CRangEintrag::kEmptyName}));
}

TEST_F(HighScoreTest, DeletingAsksAndNoKeepsTheListOpen) {
    WriteAList();
    bool stillOpen = false;
    bool existsAfterNo = false;
    act = [&](QDialog* dialog) {
        // The reply is queued before the click, so the question the click raises finds its answer
        // waiting.
        w.answers.replies = {QMessageBox::No};
        ClickDelete(dialog);
        // Both are checked right after the No, while the dialog is still open.
        stillOpen = dialog->isVisible();
        existsAfterNo = std::filesystem::exists(path);
        // The second click gets Yes, which deletes the file and closes the list.
        w.answers.replies = {QMessageBox::Yes};
        ClickDelete(dialog);
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        return true;
    };
    w.Frame().Run(EBefehl::HighScores);
    EXPECT_TRUE(stillOpen);
    EXPECT_TRUE(existsAfterNo);
    // Each of the two clicks asks once, and no other message appears.
    EXPECT_EQ(w.answers.Messages(), (std::vector<QString>{kDeleteQuestion, kDeleteQuestion}));
    EXPECT_FALSE(std::filesystem::exists(path));
}

// With no file there is nothing to confirm: the delete button closes the list at once, and the
// only message is the notice that no list exists yet.
TEST_F(HighScoreTest, DeletingWithoutAFileClosesWithoutAsking) {
    act = [&](QDialog* dialog) {
        ClickDelete(dialog);
        EXPECT_FALSE(dialog->isVisible());
        return true;
    };
    w.Frame().Run(EBefehl::HighScores);
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{kNoListYet});
}

} // namespace
