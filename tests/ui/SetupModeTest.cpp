/*
 * Checks the setup-mode command of the main window. Switching it on asks first and leaves the game
 * as it is. Switching it off asks first and, on Yes, starts a new game. Rolling is refused while
 * the mode is on, and clicks on the board open the composing dialog only on shops. A composed
 * position survives saving and loading. Each test queues its replies in answers.replies before it
 * triggers the command, and records the size of answers.seen so that Messages(before) holds only
 * what that trigger showed.
 */
#include "TestWindow.h"
#include "core/Brett.h"
#include "core/texts/Kauf.h"
#include "core/texts/Spielzug.h"
#include "core/texts/Zusammenstellen.h"
#include "ui/board/KontorixView.h"
#include "ui/dialogs/KasseDlg.h"
#include "ui/dialogs/PreiseDlg.h"
#include "ui/dialogs/SpielerInfoDlg.h"
#include "ui/dialogs/ZusammenstellenDlg.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

class SetupModeTest : public ::testing::Test {
protected:
    // The menu entry and the tool-bar button both belong to this one action, so its checked state
    // is what both of them show.
    QAction* Command() { return w.Frame().Action(EBefehl::SetupMode); }

    // Searches every tool bar for the button Qt made for the action; it uses ADD_FAILURE instead
    // of an ASSERT because gtest allows fatal assertions only in functions returning void.
    QToolButton* ToolButton() {
        for (auto* bar : w.Frame().findChildren<QToolBar*>())
            if (auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(Command())))
                return button;
        ADD_FAILURE() << "no tool-bar button";
        return nullptr;
    }

    // Loads from the document's text table, so the expected texts follow whatever language the
    // document is set to.
    QString TableText(int offset) const { return QString::fromStdString(w.doc.LoadText(offset)); }

    // The menu's check mark and the pressed button show the mode.
    void ExpectMode(bool on) {
        EXPECT_EQ(w.engine.status.setupMode, on);
        EXPECT_EQ(Command()->isChecked(), on);
        EXPECT_EQ(ToolButton()->isChecked(), on);
        // No rolling while a position is composed; during a turn the turn owns the button.
        if (!w.engine.Busy()) {
            EXPECT_EQ(w.View().RollButton()->isEnabled(), !on);
        }
    }

    // Queues Ok for the confirmation; the ASSERT ends only this helper on failure, and the test
    // itself goes on.
    void Enter() {
        w.answers.replies = {QMessageBox::Ok};
        Command()->trigger();
        ASSERT_TRUE(w.engine.status.setupMode);
    }

    // The click lands on the field's centre as the test window computes it, so it reaches the
    // view's own hit test.
    void Click(int field) {
        QTest::mouseClick(&w.View(), Qt::LeftButton, {}, w.FieldCentre(field));
    }

    CTestWindow w;
};

// A rolled game is used so that switching the mode on can be seen to keep a started game
// untouched.
TEST_F(SetupModeTest, CancelKeepsTheModeOffAndOkSwitchesItOnLeavingTheGameAlone) {
    w.Roll();
    const auto rolled = w.GameState();
    ExpectMode(false);

    const size_t before = w.answers.seen.size();
    w.answers.replies = {QMessageBox::Cancel};
    Command()->trigger();
    EXPECT_EQ(w.answers.Messages(before), std::vector<QString>{TableText(kOffsetSetupModeOn)});
    ExpectMode(false);

    w.answers.replies = {QMessageBox::Ok};
    Command()->trigger();
    // Counting from before + 1 skips the question answered with Cancel and compares only the
    // second one.
    EXPECT_EQ(w.answers.Messages(before + 1), std::vector<QString>{TableText(kOffsetSetupModeOn)});
    ExpectMode(true);
    EXPECT_EQ(w.GameState(), rolled);
    EXPECT_TRUE(w.engine.status.gameStarted);
}

// Leaving starts a new game: what was composed is gone unless it was saved.
TEST_F(SetupModeTest, NoStaysInTheModeAndYesGivesUpThePosition) {
    // Changes an owner and a price so that leaving the mode can be seen to throw them away.
    Enter();
    w.doc.fields[39].owner = 0;
    w.doc.fields[1].prices[0] = 2600;
    const auto composed = w.GameState();
    const size_t before = w.answers.seen.size();

    w.answers.replies = {QMessageBox::No};
    Command()->trigger();
    EXPECT_EQ(w.answers.Messages(before), std::vector<QString>{TableText(kOffsetSetupModeOff)});
    ExpectMode(true);
    EXPECT_EQ(w.GameState(), composed);

    w.answers.replies = {QMessageBox::Yes};
    Command()->trigger();
    // Two entries are expected: the question answered No and the one answered Yes; starting the
    // new game adds nothing.
    EXPECT_EQ(w.answers.seen.size(), before + 2) << "only the question";
    ExpectMode(false);
    EXPECT_EQ(w.doc.fields[39].owner, kNobody);
    // The price goes back from the 2600 set above to 2000 with the new game.
    EXPECT_EQ(w.doc.fields[1].prices[0], 2000);
    EXPECT_EQ(w.doc.CreditLimit(0), 0);
    EXPECT_EQ(w.Frame().windowTitle(), "Neues Spiel - Kontorix");
}

TEST_F(SetupModeTest, TheDiceCannotBeRolledInTheMode) {
    Enter();
    const auto composed = w.GameState();
    const size_t before = w.answers.seen.size();
    // Rolling is tried twice, by the roll helper and by the space key, so two identical refusals
    // are expected.
    w.Roll();
    w.Activate();
    QTest::keyClick(&w.Frame(), Qt::Key_Space);
    EXPECT_EQ(w.answers.Messages(before),
              std::vector<QString>(2, TableText(kOffsetNoRollInSetupMode)));
    EXPECT_EQ(w.GameState(), composed);
    // The refused rolls leave the game unstarted, because entering the mode began from a fresh
    // window.
    EXPECT_FALSE(w.engine.status.gameStarted);
    ExpectMode(true);
}

// A turn is never changed under itself: the command is off and refused while one runs.
TEST_F(SetupModeTest, RefusedWhileATurnRuns) {
    bool ran = false;
    // At normal tempo the roll takes long enough for the zero-delay timer to fire while the engine
    // is still busy.
    w.ui.SetTempo(ETempo::Normal);
    QTimer::singleShot(0, &w.Frame(), [&] {
        ran = true;
        EXPECT_FALSE(Command()->isEnabled());
        const size_t before = w.answers.seen.size();
        w.answers.replies = {QMessageBox::Ok};
        // Run bypasses the disabled action, so it checks that the command itself refuses with
        // kWaitForTurn.
        w.Frame().Run(EBefehl::SetupMode);
        EXPECT_EQ(w.answers.Messages(before), std::vector<QString>{kWaitForTurn});
        ExpectMode(false);
        w.answers.replies.clear();
        // Going back to instant tempo lets the rest of the turn finish at once inside w.Roll().
        w.ui.SetTempo(ETempo::Instant);
    });
    w.Roll();
    // Without this, a callback that never ran would pass silently.
    ASSERT_TRUE(ran);
    ExpectMode(false);
    EXPECT_TRUE(Command()->isEnabled());
}

struct CClickRow {
    const char* name;
    int field;
    bool shop;
};

// Lets gtest print a row by its name in failure output instead of as raw bytes.
void PrintTo(const CClickRow& row, std::ostream* out) {
    *out << row.name;
}

class SetupClickTest : public SetupModeTest, public ::testing::WithParamInterface<CClickRow> {};

// In the mode every click goes to the composing: a shop opens its dialog, any other field is
// refused, also the fields that otherwise show the players or the pot.
TEST_P(SetupClickTest, AShopOpensItsDialogAnyOtherFieldIsRefused) {
    const CClickRow& row = GetParam();
    Enter();
    const size_t before = w.answers.seen.size();
    Click(row.field);
    // A click leaves exactly one record: either the dialog or a refusal message.
    ASSERT_EQ(w.answers.seen.size(), before + 1);
    if (row.shop) {
        EXPECT_EQ(w.answers.seen.back().type, typeid(CZusammenstellenDlg).name());
        EXPECT_EQ(w.answers.seen.back().text, TableText(kOffsetSetupTitle));
    } else {
        EXPECT_EQ(w.answers.Messages(before), std::vector<QString>{TableText(kOffsetNotAShop)});
    }
}

// Fields 3 and 39 are shops; every other row is a special field that has its own click behaviour
// outside the mode.
INSTANTIATE_TEST_SUITE_P(Fields, SetupClickTest,
                         ::testing::Values(CClickRow{"Shop", 3, true},
                                           CClickRow{"LastShop", 39, true},
                                           CClickRow{"PriceRise", feld::kPriceRise, false},
                                           CClickRow{"Ignorance", feld::kIgnorance, false},
                                           CClickRow{"Start", feld::kStart, false},
                                           CClickRow{"Question", feld::kQuestion1, false}),
                         [](const auto& row) { return std::string(row.param.name); });

// A position composed on the board, with a price changed, is saved, survives leaving the mode
// and comes back on loading.
TEST_F(SetupModeTest, AComposedPositionIsSavedAndLoadedBack) {
    const std::filesystem::path file = w.Folder() / "Aufbau.kxs";
    // The chooser always returns the same path, so Save and Load later need no file dialog.
    w.Frame().SetFileChooser([&](bool) { return file; });
    Enter();
    bool editPrices = false;
    // Returning true marks a dialog as handled; the price dialog's entry kLevelCount + 4 turns out
    // as yields[4], as checked after loading.
    w.answers.onDialog = [&](QDialog* d) {
        if (auto* prices = dynamic_cast<CPreiseDlg*>(d)) {
            prices->Entry(0)->setText(QStringLiteral("2600"));
            prices->Entry(kLevelCount + 4)->setText(QStringLiteral("700"));
            prices->accept();
            return true;
        }
        if (auto* shop = dynamic_cast<CZusammenstellenDlg*>(d)) {
            if (editPrices)
                shop->PricesButton()->click();
            shop->OwnerRadio(0)->click();
            shop->accept();
            return true;
        }
        return false;
    };
    // Field 39 is composed without touching prices, then field 1 with the price dialog, so that
    // dialog opens exactly once.
    Click(39);
    editPrices = true;
    Click(1);
    EXPECT_EQ(w.answers.Count<CPreiseDlg>(), 1);
    EXPECT_EQ(w.doc.fields[39].owner, 0);
    EXPECT_EQ(w.doc.fields[1].owner, 0);
    // Player 0 owns both shops, and the limit is the sum of their first prices, for example 2600
    // plus field 39's unchanged price.
    EXPECT_EQ(w.doc.CreditLimit(0), 2600 + w.doc.fields[39].prices[0]);
    EXPECT_EQ(w.doc.players[0].cash, 30000);
    EXPECT_EQ(w.doc.helpContext, 0);
    const auto composed = w.GameState();

    w.Frame().Run(EBefehl::Save);
    // After saving, the title takes the file's stem.
    EXPECT_EQ(w.Frame().windowTitle(), "Aufbau - Kontorix");
    ExpectMode(true);
    w.answers.replies = {QMessageBox::Yes};
    Command()->trigger();
    ExpectMode(false);
    // Leaving with Yes starts a new game, so the state must differ before loading can prove
    // anything.
    ASSERT_NE(w.GameState(), composed);

    // Loading restores the composed position but does not turn the mode back on.
    w.Frame().Run(EBefehl::Load);
    EXPECT_EQ(w.GameState(), composed);
    EXPECT_EQ(w.doc.fields[1].prices[0], 2600);
    EXPECT_EQ(w.doc.fields[1].yields[4], 700);
    ExpectMode(false);
}

} // namespace
