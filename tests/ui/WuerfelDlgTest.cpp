/*
 * Drives the dice-casino dialog CWuerfelDlg through a CTestWindow whose random source is
 * preloaded, so every throw lands on known faces. NextThrow queues the draws for one throw, and
 * Throw presses "&Würfeln" and waits until the rolling animation is over. The tests then read the
 * dice, hold boxes, points and buttons to check the opening state, whole games against the bank,
 * sounds, refusing to leave, the booking after a visit from the board, and the layout in both
 * languages. The draws must be queued in the order the dialog consumes them: the player's throws
 * first, then every throw of the bank.
 */
#include "ui/casino/WuerfelDlg.h"

#include "DialogCheck.h"
#include "KasinoTest.h"
#include "TestWindow.h"
#include "core/Katalog.h"
#include "core/Texte.h"
#include "core/texts/Brett.h"
#include "core/texts/Kasino.h"
#include "ui/casino/EinsatzDlg.h"
#include "ui/casino/KasinoTeile.h"
#include "ui/dialogs/NachrichtDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

constexpr int kStake = 500;
constexpr int kRollingFace = 6; // what the unheld dice show before the last pass

// The faces the next throw leaves on the unheld dice, in die order.
void NextThrow(CKontorixDoc& doc, const std::vector<int>& unheld) {
    // Draws are queued pass by pass. Every pass but the last takes one kRollingFace per unheld
    // die, and the last pass takes the real faces. With two unheld dice this gives 2 × (kPasses −
    // 1) sixes, then the two faces in die order.
    for (int pass = 1; pass < CWurf::kPasses; ++pass)
        for (std::size_t i = 0; i < unheld.size(); ++i)
            doc.random.QueueDraws({kRollingFace});
    for (int face : unheld)
        doc.random.QueueDraws({face});
}

// Dice 0 to kSideDice−1 are the player's and the following kSideDice are the bank's, so only the
// start index depends on the side. A die still showing its question mark reads 0.
std::vector<int> ShownDice(const CWuerfelDlg& dialog, ETischseite side) {
    std::vector<int> dice;
    const int first = side == ETischseite::Player ? 0 : CWuerfel::kSideDice;
    for (int i = 0; i < CWuerfel::kSideDice; ++i)
        dice.push_back(dialog.Shown(first + i));
    return dice;
}

// The result runs from kSideDice up to kDiceCount, so it holds one entry per bank die and compares
// directly with the six-entry kNoHolds and kAllHeld rows.
std::vector<bool> BankHolds(const CWuerfelDlg& dialog) {
    std::vector<bool> holds;
    for (int i = CWuerfel::kSideDice; i < CWuerfel::kDiceCount; ++i)
        holds.push_back(dialog.HoldBox(i)->isChecked());
    return holds;
}

// The game is over and lies on the table with its outcome.
bool Settled(const CWuerfelDlg& game) {
    return game.Model().SettledOutcome() && !game.Busy();
}

class WuerfelDlgTest : public ::testing::Test {
protected:
    // The cash is set so every stake in these tests is affordable. VisitThroughTheWindow checks
    // its booking against this sum.
    WuerfelDlgTest() { w.doc.players[0].cash = 20000; }

    // Reads a text from the game's text table at the given offset, in the language in force.
    QString Text(int offset) const { return QString::fromStdString(w.doc.LoadText(offset)); }

    // "&Würfeln" and the dice rolling to a stop.
    void Throw(CWuerfelDlg& game, const std::vector<int>& unheld) {
        // The draws must be queued before the click, because the throw consumes them as soon as it
        // starts.
        NextThrow(w.doc, unheld);
        ASSERT_TRUE(game.ThrowButton()->isEnabled());
        game.ThrowButton()->click();
        // Without this wait the dice may still be rolling, and the next assertion would see the
        // rolling faces instead of the thrown ones.
        WaitUntil([&] { return !game.Busy(); });
    }

    CTestWindow w;
};

// helpContext is zeroed first, so the two checks below show that the dialog sets 111 while it
// lives and puts the previous value back when it is destroyed.
TEST_F(WuerfelDlgTest, OpensBetweenGamesWithWhatEachScorePays) {
    w.doc.helpContext = 0;
    {
        CWuerfelDlg game(w.doc, kStake, w.ui);
        EXPECT_EQ(game.windowTitle(), QStringLiteral("Kasino"));
        for (int die = 0; die < CWuerfel::kDiceCount; ++die) {
            EXPECT_EQ(game.Shown(die), 0) << "the question-mark die";
            EXPECT_FALSE(game.HoldBox(die)->isChecked());
            // Only the player's hold boxes can be used. The bank's boxes are disabled and merely
            // show what the bank keeps.
            EXPECT_EQ(game.HoldBox(die)->isEnabled(), die < CWuerfel::kSideDice);
        }
        EXPECT_TRUE(game.ThrowButton()->isEnabled());
        EXPECT_TRUE(game.ThrowButton()->isDefault());
        EXPECT_TRUE(game.HandOverButton()->isEnabled());
        EXPECT_TRUE(game.LeaveButton()->isEnabled());
        EXPECT_EQ(game.PointsEdit(ETischseite::Player)->text(), QStringLiteral("Punkte: 0"));
        EXPECT_EQ(game.PointsEdit(ETischseite::Bank)->text(), QStringLiteral("Punkte: 0"));
        EXPECT_EQ(game.NetResultEdit()->text(), QStringLiteral("Gewonnen: 0 Taler"));
        EXPECT_EQ(game.ThrowsLeftLabel()->text(), QStringLiteral("Würfe übrig: 3"));
        QStringList shown;
        for (auto* field : game.findChildren<QLineEdit*>())
            shown << field->text();
        // The payout table is found among all line edits without caring where it sits: the stake
        // itself and each gain and loss of one, two or three stakes.
        for (const char* amount : {"500 Taler", "+500 Taler", "+1000 Taler", "+1500 Taler",
                                   "-500 Taler", "-1000 Taler", "-1500 Taler"})
            EXPECT_TRUE(shown.contains(QString::fromUtf8(amount))) << amount;
        QStringList labels;
        for (auto* label : game.findChildren<QLabel*>())
            labels << label->text();
        EXPECT_TRUE(labels.contains(QStringLiteral("Würfel von ") +
                                    QString::fromStdString(w.doc.players[0].name)));
        EXPECT_TRUE(labels.contains(QStringLiteral("Würfel der Bank")));
        EXPECT_EQ(w.doc.helpContext, 111);
    }
    EXPECT_EQ(w.doc.helpContext, 0);
}

// One throw of the player. The hold indices are clicked before the throw, and faces holds one
// entry per die left unheld.
struct CThrow {
    std::vector<int> hold;  // the player's dice held before this throw
    std::vector<int> faces; // the faces of the dice not held
};

struct CGameRow {
    const char* name;
    std::vector<CThrow> player;
    std::vector<std::vector<int>> bank; // the faces of the bank's unheld dice, throw by throw
    const char* playerPoints;
    // The offset of the outcome message in the text table. It is compared with Result().Message().
    int textOffset;
    std::vector<int> bankDice;
    std::vector<bool> bankHolds;
    int net;
    const char* netText;
};

// Runs WholeGame once per CGameRow in the Games instantiation. The row's name becomes the test
// name.
class WuerfelGameTest : public WuerfelDlgTest, public ::testing::WithParamInterface<CGameRow> {};

// A whole game through the dialog: throws with held dice, the bank's turn, the outcome beside
// the table with the bank's dice and holds still on show, the booking and the next game.
TEST_P(WuerfelGameTest, WholeGame) {
    const CGameRow& row = GetParam();
    CWuerfelDlg game(w.doc, kStake, w.ui);
    game.show();
    for (const CThrow& t : row.player) {
        for (int die : t.hold)
            game.HoldBox(die)->click();
        Throw(game, t.faces);
        // Right after the first throw a game is running, so leaving must already be blocked.
        EXPECT_FALSE(game.LeaveButton()->isEnabled()) << "a game runs";
    }
    EXPECT_EQ(game.PointsEdit(ETischseite::Player)->text(), QString::fromUtf8(row.playerPoints));
    // The bank's throws are queued only after all of the player's throws, because the random draws
    // are consumed in order.
    for (const auto& faces : row.bank)
        NextThrow(w.doc, faces);
    // Handing over starts the bank's turn. Every button stays disabled until the outcome is
    // settled.
    game.HandOverButton()->click();
    EXPECT_FALSE(game.ThrowButton()->isEnabled());
    EXPECT_FALSE(game.HandOverButton()->isEnabled());
    EXPECT_FALSE(game.LeaveButton()->isEnabled());
    // Settled also waits for the animation, so the bank's last dice have landed before anything is
    // read.
    WaitUntil([&] { return Settled(game); });

    // An empty queue proves the bank threw exactly as often as the row planned. With kOnes three
    // times, the bank used all three throws.
    EXPECT_FALSE(w.doc.random.HasQueuedDraws());
    EXPECT_EQ(w.answers.Count<CNachrichtDlg>(), 0) << "nothing covers the table";
    EXPECT_EQ(game.Result().Message()->text(), Text(row.textOffset));
    // The amount is rebuilt from the number of stakes. For example, −1000 / 500 gives −2 stakes.
    EXPECT_EQ(game.Result().Amount()->text(),
              QString::fromStdString(kasino::StakesText(w.doc, row.net / kStake, kStake)));
    // The bank's dice and holds stay on show after the outcome, so they are checked here and not
    // during the turn.
    EXPECT_EQ(ShownDice(game, ETischseite::Bank), row.bankDice);
    EXPECT_EQ(BankHolds(game), row.bankHolds);
    EXPECT_EQ(game.PointsEdit(ETischseite::Player)->text(), QString::fromUtf8(row.playerPoints));
    EXPECT_EQ(game.NetResult(), row.net);
    EXPECT_EQ(game.NetResultEdit()->text(), QString::fromUtf8(row.netText));
    EXPECT_TRUE(game.ThrowButton()->isEnabled());

    // A hold box begins the next game on a cleared table, the net result kept.
    game.HoldBox(5)->click();
    EXPECT_TRUE(game.Result().Message()->text().isEmpty());
    EXPECT_EQ(game.NetResult(), row.net);
    for (int die = 0; die < CWuerfel::kDiceCount; ++die) {
        EXPECT_EQ(game.Shown(die), 0);
        EXPECT_EQ(game.HoldBox(die)->isChecked(), die == 5);
    }
    EXPECT_EQ(game.PointsEdit(ETischseite::Player)->text(), QStringLiteral("Punkte: 0"));
    EXPECT_EQ(game.ThrowsLeftLabel()->text(), QStringLiteral("Würfe übrig: 3"));
    EXPECT_TRUE(game.ThrowButton()->isEnabled());
    ASSERT_TRUE(game.LeaveButton()->isEnabled());
    game.LeaveButton()->click();
    EXPECT_FALSE(game.isVisible());
    EXPECT_EQ(w.doc.players[0].cash, 20000) << "the dialog books nothing itself";
}

// These rows have one entry per bank die. kOnes serves both as the faces of a full throw and as
// the bank's expected dice.
const std::vector<bool> kNoHolds(6, false);
const std::vector<bool> kAllHeld(6, true);
const std::vector<int> kOnes{1, 1, 1, 1, 1, 1};

// In the player column, {{0, 1}, {...}} means dice 0 and 1 are held before that throw. So the
// second throw of HeldPairAndAnotherPair leaves 1, 6 on dice 0 and 1 and lands 2, 5, 3, 3 on dice
// 2 to 5. NoThrowNothingScores hands over without a single throw.
INSTANTIATE_TEST_SUITE_P(Games, WuerfelGameTest,
                         ::testing::Values(
                             // The pair kept from the first throw counts with the second.
                             CGameRow{"HeldPairAndAnotherPair",
                                      {{{}, {1, 6, 2, 2, 2, 2}}, {{0, 1}, {2, 5, 3, 3}}},
                                      {kOnes, kOnes, kOnes},
                                      "Punkte: 20",
                                      124,
                                      kOnes,
                                      kNoHolds,
                                      500,
                                      "Gewonnen: 500 Taler"},
                             CGameRow{"BankThreeSevensStopsAtOnce",
                                      {{{}, {6, 6, 1, 2, 5, 3}}},
                                      {{1, 6, 2, 5, 3, 4}},
                                      "Punkte: 23",
                                      128,
                                      {1, 6, 2, 5, 3, 4},
                                      kAllHeld,
                                      -1000,
                                      "Verloren: 1000 Taler"},
                             // The bank keeps its pair and throws the rest again.
                             CGameRow{"BankKeepsItsPair",
                                      {{{}, {3, 4, 1, 1, 1, 1}}},
                                      {{3, 4, 1, 1, 1, 1}, {2, 5, 2, 2}},
                                      "Punkte: 7",
                                      125,
                                      {3, 4, 2, 5, 2, 2},
                                      {true, true, true, true, false, false},
                                      -500,
                                      "Verloren: 500 Taler"},
                             CGameRow{"PlayerTwoOnes",
                                      {{{}, {1, 1, 2, 5, 3, 4}}},
                                      {kOnes, kOnes, kOnes},
                                      "Punkte: 116",
                                      127,
                                      kOnes,
                                      kNoHolds,
                                      1500,
                                      "Gewonnen: 1500 Taler"},
                             CGameRow{"NoThrowNothingScores",
                                      {},
                                      {kOnes, kOnes, kOnes},
                                      "Punkte: 0",
                                      123,
                                      kOnes,
                                      kNoHolds,
                                      0,
                                      "Gewonnen: 0 Taler"}),
                         [](const auto& row) { return std::string(row.param.name); });

// Each Throw checks first that the throw button is enabled, so three successful throws prove it
// stays open until the third.
TEST_F(WuerfelDlgTest, ThirdThrowIsTheLast) {
    CWuerfelDlg game(w.doc, kStake, w.ui);
    game.show();
    for (const char* left : {"Würfe übrig: 2", "Würfe übrig: 1", "Würfe übrig: 0"}) {
        Throw(game, kOnes);
        EXPECT_EQ(game.ThrowsLeftLabel()->text(), QString::fromUtf8(left));
    }
    // Once no throws are left, the only way on is to hand over to the bank.
    EXPECT_FALSE(game.ThrowButton()->isEnabled());
    EXPECT_TRUE(game.HandOverButton()->isEnabled());
    EXPECT_FALSE(game.LeaveButton()->isEnabled());
}

// A die held before the first throw keeps its question mark; the box counts at the throw.
TEST_F(WuerfelDlgTest, HoldBoxesCountAtTheNextThrow) {
    CWuerfelDlg game(w.doc, kStake, w.ui);
    game.show();
    // Holding takes effect in the model at once, although the die has not been thrown yet.
    game.HoldBox(2)->click();
    EXPECT_TRUE(game.Model().Held(2));
    // Only five faces are queued, because die 2 is held. They land on dice 0, 1, 3, 4 and 5, and
    // die 2 keeps its 0.
    Throw(game, {1, 6, 5, 5, 5});
    EXPECT_EQ(ShownDice(game, ETischseite::Player), (std::vector<int>{1, 6, 0, 5, 5, 5}));
    EXPECT_EQ(game.PointsEdit(ETischseite::Player)->text(), QStringLiteral("Punkte: 7"));
    // Releasing die 2 and holding die 0 leaves dice 1 to 5 unheld for the five twos. Die 0 keeps
    // its 1.
    game.HoldBox(2)->click();
    game.HoldBox(0)->click();
    EXPECT_FALSE(game.Model().Held(2));
    Throw(game, {2, 2, 2, 2, 2});
    EXPECT_EQ(ShownDice(game, ETischseite::Player), (std::vector<int>{1, 2, 2, 2, 2, 2}));
    EXPECT_EQ(game.PointsEdit(ETischseite::Player)->text(), QStringLiteral("Punkte: 0"));
}

// The dice roll through their passes at normal speed; nothing can be pressed meanwhile and the
// points follow once they have settled.
TEST_F(WuerfelDlgTest, DiceRollBeforeTheySettle) {
    // The other tests run at the test window's tempo. At Normal the intermediate rolling passes
    // can be seen.
    w.ui.SetTempo(ETempo::Normal);
    CWuerfelDlg game(w.doc, kStake, w.ui);
    game.show();
    NextThrow(w.doc, {1, 6, 2, 5, 3, 4});
    game.ThrowButton()->click();
    // The first non-zero face is a rolling pass, which NextThrow filled with kRollingFace, and not
    // the final 1.
    WaitUntil([&] { return game.Shown(0) != 0; });
    EXPECT_EQ(game.Shown(0), kRollingFace);
    EXPECT_TRUE(game.Busy());
    EXPECT_FALSE(game.ThrowButton()->isEnabled());
    EXPECT_FALSE(game.HandOverButton()->isEnabled());
    EXPECT_EQ(game.PointsEdit(ETischseite::Player)->text(), QStringLiteral("Punkte: 0"));
    WaitUntil([&] { return !game.Busy(); });
    EXPECT_EQ(ShownDice(game, ETischseite::Player), (std::vector<int>{1, 6, 2, 5, 3, 4}));
    // The points for the throw appear only after the dice settle. Before that they still read 0.
    EXPECT_EQ(game.PointsEdit(ETischseite::Player)->text(), QStringLiteral("Punkte: 77"));
    EXPECT_TRUE(game.ThrowButton()->isEnabled());
}

TEST_F(WuerfelDlgTest, LeavingIsRefusedWhileAGameRuns) {
    CWuerfelDlg game(w.doc, kStake, w.ui);
    game.show();
    Throw(game, kOnes);
    EXPECT_FALSE(game.LeaveButton()->isEnabled());
    // Both the close request and Escape bring up the running-away message. That is two messages,
    // and the dialog stays open.
    game.close();
    QTest::keyClick(&game, Qt::Key_Escape);
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>(2, Text(kOffsetRunningAway)));
    EXPECT_TRUE(game.isVisible());
    // The counter still shows one throw made, so refusing to leave did not end or reset the game.
    EXPECT_EQ(game.Model().ThrowCounter(), 2);
}

// A hold box pops, every throw of either side rattles, and the end of a game cheers or sighs.
TEST_F(WuerfelDlgTest, SoundsOfTheDiceAndTheOutcome) {
    // A separate CRecordingUi with sound on records which files are played, at Instant tempo so no
    // waiting on rolling passes is needed.
    w.doc.soundOn = true;
    CRecordingUi ui(w.doc, w.sound);
    ui.SetTempo(ETempo::Instant);
    CWuerfelDlg game(w.doc, kStake, ui);
    game.show();
    // The hold click plays Pop.wav and the throw plays Wuerfel.wav. Die 3 is held, so the throw
    // takes five faces.
    game.HoldBox(3)->click();
    NextThrow(w.doc, {3, 4, 1, 1, 1});
    game.ThrowButton()->click();
    WaitUntil([&] { return !game.Busy(); });
    EXPECT_EQ(ui.played, (std::vector<std::string>{"Pop.wav", "Wuerfel.wav"}));

    ui.played.clear();
    // The bank's two throws, with the same faces as the BankKeepsItsPair row. Each rattles once,
    // and the loss ends with Leider.wav.
    NextThrow(w.doc, {3, 4, 1, 1, 1, 1});
    NextThrow(w.doc, {2, 5, 2, 2});
    game.HandOverButton()->click();
    WaitUntil([&] { return Settled(game); });
    EXPECT_EQ(ui.played, (std::vector<std::string>{"Wuerfel.wav", "Wuerfel.wav", "Leider.wav"}));
}

// Landing on the dice casino: the stake, a game, and the net result booked after the visit.
TEST_F(WuerfelDlgTest, VisitThroughTheWindow) {
    // The player is sent home and placed on field 9. The queued double moves them four fields onto
    // the dice casino.
    w.engine.SendHome(0);
    w.doc.players[0].position = 9;
    for (int frame = 0; frame < 5; ++frame)
        w.doc.random.QueueDraws({1, 1}); // a double of twos: field 13, and no one else's turn
    // The player's one throw is queued first and the bank's single throw second, in the order the
    // game consumes them.
    NextThrow(w.doc, {6, 6, 1, 2, 5, 3});
    NextThrow(w.doc, {1, 6, 2, 5, 3, 4});
    int cashDuringTheGame = 0;
    // The stake dialog gets 700 Taler. The game dialog throws once, hands over, waits until the
    // game is over and records the cash before leaving.
    w.answers.onDialog = [&](QDialog* d) {
        if (auto* stake = dynamic_cast<CEinsatzDlg*>(d)) {
            stake->StakeEdit()->setText(QStringLiteral("700"));
            stake->OkButton()->click();
            return true;
        }
        if (auto* game = dynamic_cast<CWuerfelDlg*>(d)) {
            game->ThrowButton()->click();
            WaitUntil([&] { return !game->Busy(); });
            game->HandOverButton()->click();
            WaitUntil([&] { return !game->Model().GameRunning() && !game->Busy(); });
            // Cash is read while the dialog is still open, to show that nothing is booked before
            // leaving.
            cashDuringTheGame = w.doc.players[0].cash;
            game->LeaveButton()->click();
            return true;
        }
        return false;
    };
    w.Roll();
    EXPECT_EQ(w.doc.players[0].position, feld::kDiceCasino);
    EXPECT_EQ(w.answers.Count<CEinsatzDlg>(), 1);
    EXPECT_EQ(w.answers.Count<CWuerfelDlg>(), 1);
    EXPECT_EQ(w.answers.Count<CNachrichtDlg>(), 0);
    EXPECT_EQ(cashDuringTheGame, 20000);
    // A stake of 700 and two stakes lost: 20000 − 2 × 700 = 18600.
    EXPECT_EQ(w.doc.players[0].cash, 18600) << "three sevens of the bank: two stakes";
}

class WuerfelLayoutTest : public ::testing::TestWithParam<int> {
protected:
    // The parameter is a language base from kBothLanguages. It is set before any dialog is built,
    // so all texts come from that language.
    void SetUp() override { w.doc.languageBase = GetParam(); }

    CTestWindow w;
};

// A game under way: dice thrown, two of them held.
TEST_P(WuerfelLayoutTest, FitsInBothLanguages) {
    // A stake of 2500 gives wider amount texts than kStake for the fit check.
    CWuerfelDlg game(w.doc, 2500, w.ui);
    game.show();
    NextThrow(w.doc, {1, 6, 4, 2, 5, 3});
    game.ThrowButton()->click();
    WaitUntil([&] { return !game.Busy(); });
    // The holds are clicked after the throw, so they are only marked for the next throw and the
    // shown faces stay.
    game.HoldBox(0)->click();
    game.HoldBox(1)->click();
    ExpectLayoutFits(game);
    // The dice label and throws-left text are composed at run time, so they are passed to the
    // check as extra permitted texts.
    ExpectTextsFromTable(game, w.doc,
                         {QString::fromStdString(game.Model().PlayerDiceLabel()),
                          QString::fromStdString(game.Model().ThrowsLeftText())});
    SaveScreenshot(game, QStringLiteral("casino-dice"), w.doc);
}

// The longest outcome beside the table, the bank's dice still on it.
TEST_P(WuerfelLayoutTest, TheOutcomeFitsBesideTheTable) {
    CWuerfelDlg game(w.doc, 2500, w.ui);
    game.show();
    // The player throws once and then hands over. The bank's single throw is queued just before
    // the handover.
    NextThrow(w.doc, {1, 2, 2, 3, 3, 4});
    game.ThrowButton()->click();
    WaitUntil([&] { return !game.Busy(); });
    NextThrow(w.doc, {1, 1, 2, 5, 3, 4});
    game.HandOverButton()->click();
    WaitUntil([&] { return Settled(game); });
    // Offset 129 is the outcome whose text is expected here. The layout check below needs it to
    // fit beside the table.
    EXPECT_EQ(game.Result().Message()->text(), QString::fromStdString(w.doc.LoadText(129)));
    ExpectLayoutFits(game);
    // The amount is composed: it must carry the currency of the language in force.
    const QString amount = game.Result().Amount()->text();
    // The currency text of the language base in force must appear inside the composed amount.
    EXPECT_TRUE(amount.contains(QString::fromStdString(w.doc.LoadText(kOffsetCurrency))))
        << amount.toStdString();
    ExpectTextsFromTable(game, w.doc,
                         {QString::fromStdString(game.Model().PlayerDiceLabel()),
                          QString::fromStdString(game.Model().ThrowsLeftText()), amount});
    SaveScreenshot(game, QStringLiteral("casino-dice-outcome"), w.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, WuerfelLayoutTest, kBothLanguages, LanguageName);

} // namespace
