/*
 * Drives the card casino dialog through whole hands with a scripted deck. NextCards turns the
 * wanted cards into queued random draws, ClickPlace and the dialog's buttons play them, and
 * Settled tells when a hand lies finished on the table. Each test gives player 0 20000 Taler and
 * bets kStake, so every net result is a multiple of the stake. The tests check points, outcome
 * texts, the net carried across hands, refused leaving, the bank's paced turn, the sounds, the
 * keyboard route, booking only after a visit through the main window, and the layout in both
 * languages.
 */
#include "ui/casino/KartenDlg.h"

#include "DialogCheck.h"
#include "KasinoTest.h"
#include "TestWindow.h"
#include "core/Katalog.h"
#include "core/Texte.h"
#include "core/texts/Brett.h"
#include "core/texts/Kasino.h"
#include "ui/board/Bilder.h"
#include "ui/casino/EinsatzDlg.h"
#include "ui/casino/KasinoTeile.h"
#include "ui/dialogs/NachrichtDlg.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <numeric>

namespace {

// Suits in the order of their blocks of eight in the card number.
enum { kKaro, kHerz, kPik, kKreuz };
// Ranks within a suit. The hands below imply these points: seven 7, eight 8, nine 9, jack 2 (nine,
// nine and jack make the row named PlayerTwenty...) and king 4 (nine, nine and king show "Augen:
// 22").
enum { kSieben, kAcht, kNeun, kZehn, kBube, kDame, kKoenig, kAss };

// Packs suit and rank into the card number the model uses. The heart nine, for example, is 1 * 8 +
// 2 = 10.
constexpr int Card(int suit, int rank) {
    return suit * 8 + rank;
}

// The one stake of most tests, so the outcomes read as multiples of it: ±2000 is twice the stake,
// ±3000 three times.
constexpr int kStake = 1000;

// The draws that deal these cards next from the deck as it lies.
void NextCards(CKontorixDoc& doc, std::vector<int> deck, const std::vector<int>& cards) {
    // The deck must be passed as it lies when the first of these cards is drawn. FullDeck fits
    // only while every card already dealt lies after the wanted ones.
    for (int card : cards) {
        // Each queued draw is an index into the remaining deck. The diamond nine (2) sits at index
        // 2 of the full deck. Once it is erased, the heart nine (10) sits at index 9, not 10.
        const auto it = std::find(deck.begin(), deck.end(), card);
        // A card asked for twice, or one already dealt, ends this helper with a fatal failure
        // before it can queue a wrong draw.
        ASSERT_NE(it, deck.end()) << "card " << card << " is no longer in the deck";
        doc.random.QueueDraws({static_cast<int>(it - deck.begin())});
        // Erasing keeps the local copy in step with the model's deck, so the indexes of the later
        // cards stay right.
        deck.erase(it);
    }
}

// Card numbers 0 to kCardCount - 1 in ascending order, the order in which these tests take an
// untouched deck to lie.
std::vector<int> FullDeck() {
    std::vector<int> deck(CKarten::kCardCount);
    std::iota(deck.begin(), deck.end(), 0);
    return deck;
}

// A left click at the centre of the place's rectangle on the table widget, as a player turns that
// place's card.
void ClickPlace(CKartenDlg& dialog, int place) {
    QTest::mouseClick(dialog.Table(), Qt::LeftButton, {}, CKartenDlg::PlaceRect(place).center());
}

// The hand is over and lies on the table with its outcome.
bool Settled(const CKartenDlg& game) {
    // An outcome alone is not enough. The bank may still be adding cards, so its turn must be over
    // as well.
    return game.Model().SettledOutcome() && !game.BankPlaying();
}

// A card dialog on the test window.
class KartenDlgTest : public ::testing::Test {
protected:
    // The tests compare the cash against this sum to show that the dialog itself books nothing.
    KartenDlgTest() { w.doc.players[0].cash = 20000; }

    // Loads the table text at this offset in the document's language in force.
    QString Text(int offset) const { return QString::fromStdString(w.doc.LoadText(offset)); }

    CTestWindow w;
};

TEST_F(KartenDlgTest, OpensBetweenHandsWithWhatEachOutcomePays) {
    // Cleared first, so that 110 can only have come from the dialog.
    w.doc.helpContext = 0;
    {
        // Built in an inner scope, so the help context can be checked again once the destructor
        // has run.
        CKartenDlg game(w.doc, kStake, w.ui);
        EXPECT_EQ(game.windowTitle(), QStringLiteral("Kasino"));
        EXPECT_TRUE(game.HandOverButton()->isEnabled());
        EXPECT_TRUE(game.HandOverButton()->isDefault());
        EXPECT_TRUE(game.LeaveButton()->isEnabled());
        EXPECT_EQ(game.PlayerPointsEdit()->text(), QStringLiteral("Augen: 0"));
        EXPECT_EQ(game.BankPointsEdit()->text(), QStringLiteral("Augen: 0"));
        EXPECT_EQ(game.NetResultEdit()->text(), QStringLiteral("Gewonnen: 0 Taler"));
        QStringList shown;
        for (auto* field : game.findChildren<QLineEdit*>())
            shown << field->text();
        // The stake, then what each of the five outcomes pays at a stake of 1000.
        for (const char* amount :
             {"1000 Taler", "+3000 Taler", "+2000 Taler", "0 Taler", "-2000 Taler", "-3000 Taler"})
            EXPECT_TRUE(shown.contains(QString::fromUtf8(amount))) << amount;
        EXPECT_TRUE(shown.contains(QString::fromStdString(w.doc.players[0].name)));
        EXPECT_TRUE(shown.contains(QStringLiteral("Bank")));
        EXPECT_EQ(w.doc.helpContext, 110);
    }
    // The dialog puts back the help context it found when it opened.
    EXPECT_EQ(w.doc.helpContext, 0);
}

// One hand: the player's cards in place order, the bank's cards in drawing order, the outcome's
// text offset, the bank's points as shown, and the net in Taler with its text.
struct CHandRow {
    const char* name;
    std::vector<int> player;
    std::vector<int> bank;
    int textOffset;
    const char* bankPoints;
    int net;
    const char* netText;
};

class KartenHandTest : public KartenDlgTest, public ::testing::WithParamInterface<CHandRow> {};

// A whole hand through the dialog: the player's clicks, the bank's turn, the outcome beside
// the table with every card still on it, and the booking.
TEST_P(KartenHandTest, WholeHand) {
    const CHandRow& row = GetParam();
    CKartenDlg game(w.doc, kStake, w.ui);
    game.show();
    NextCards(w.doc, FullDeck(), row.player);
    for (int place = 0; place < static_cast<int>(row.player.size()); ++place) {
        ClickPlace(game, place);
        EXPECT_EQ(game.Model().CardAt(place), row.player[place]);
        // A player over 21 settles at once and the bank never plays, so the loop can stop before
        // the row runs out.
        if (Settled(game))
            break;
        EXPECT_FALSE(game.LeaveButton()->isEnabled()) << "a hand runs";
        EXPECT_TRUE(game.Result().Message()->text().isEmpty());
    }
    if (!Settled(game)) {
        // The bank's draws index the deck left after the player's cards, so those are erased
        // first.
        std::vector<int> deck = FullDeck();
        for (int card : row.player)
            std::erase(deck, card);
        NextCards(w.doc, deck, row.bank);
        game.HandOverButton()->click();
        WaitUntil([&] { return Settled(game); });
    }
    // A draw still queued would mean the bank took fewer cards than the row lists.
    EXPECT_FALSE(w.doc.random.HasQueuedDraws());
    EXPECT_EQ(w.answers.Count<CNachrichtDlg>(), 0) << "nothing covers the table";
    EXPECT_EQ(game.Result().Message()->text(), Text(row.textOffset));
    // row.net / kStake gives the multiple that StakesText formats, e.g. 2000 / 1000 = 2.
    EXPECT_EQ(game.Result().Amount()->text(),
              QString::fromStdString(kasino::StakesText(w.doc, row.net / kStake, kStake)));
    EXPECT_EQ(game.BankPointsEdit()->text(), QString::fromUtf8(row.bankPoints));
    for (int i = 0; i < static_cast<int>(row.player.size()); ++i)
        EXPECT_EQ(game.Model().CardAt(i), row.player[i]) << "place " << i;
    for (int i = 0; i < static_cast<int>(row.bank.size()); ++i)
        EXPECT_EQ(game.Model().CardAt(CKarten::kPlayerPlaces + i), row.bank[i]) << "bank " << i;

    EXPECT_EQ(game.NetResult(), row.net);
    EXPECT_EQ(game.NetResultEdit()->text(), QString::fromUtf8(row.netText));
    EXPECT_TRUE(game.HandOverButton()->isEnabled());
    ASSERT_TRUE(game.LeaveButton()->isEnabled());
    // Leaving is only possible once the hand is settled, hence the ASSERT just above.
    game.LeaveButton()->click();
    EXPECT_FALSE(game.isVisible());
    EXPECT_EQ(w.doc.players[0].cash, 20000) << "the dialog books nothing itself";
}

// BankOverTwentyOne, for example: the player holds 8 + 9 = 17 and the bank reaches 8 + 8 + 7 = 23,
// so three times the stake is won. HandOverWithoutACard: handing over an empty hand lets the bank
// play no card, and it counts as a draw.
INSTANTIATE_TEST_SUITE_P(
    Hands, KartenHandTest,
    ::testing::Values(CHandRow{"PlayerTwentyBeatsNineteen",
                               {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kBube)},
                               {Card(kPik, kAcht), Card(kPik, kNeun), Card(kHerz, kBube)},
                               116,
                               "Augen: 19",
                               2000,
                               "Gewonnen: 2000 Taler"},
                      CHandRow{"BankOverTwentyOne",
                               {Card(kKaro, kAcht), Card(kKaro, kNeun)},
                               {Card(kHerz, kAcht), Card(kPik, kAcht), Card(kPik, kSieben)},
                               114,
                               "Augen: 23",
                               3000,
                               "Gewonnen: 3000 Taler"},
                      CHandRow{"Draw",
                               {Card(kKaro, kAcht), Card(kKaro, kNeun)},
                               {Card(kHerz, kAcht), Card(kHerz, kNeun)},
                               115,
                               "Augen: 17",
                               0,
                               "Gewonnen: 0 Taler"},
                      CHandRow{"BankAhead",
                               {Card(kKaro, kKoenig), Card(kKaro, kAss)},
                               {Card(kHerz, kSieben)},
                               117,
                               "Augen: 7",
                               -2000,
                               "Verloren: 2000 Taler"},
                      CHandRow{"PlayerOverTwentyOne",
                               {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kKoenig)},
                               {},
                               112,
                               "Augen: 0",
                               -3000,
                               "Verloren: 3000 Taler"},
                      CHandRow{
                          "HandOverWithoutACard", {}, {}, 115, "Augen: 0", 0, "Gewonnen: 0 Taler"}),
    [](const auto& row) { return std::string(row.param.name); });

// Two busts of 9 + 9 + 4 = 22 at −3000 each add up to −6000, so the net is carried across hands
// within one dialog.
TEST_F(KartenDlgTest, HandsAddUpUntilTheVisitEnds) {
    CKartenDlg game(w.doc, kStake, w.ui);
    game.show();
    for (int hand = 0; hand < 2; ++hand) {
        // FullDeck fits the second hand too, so a new hand is expected to start from all the cards
        // again.
        NextCards(w.doc, FullDeck(),
                  {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kKoenig)});
        for (int place : {0, 1, 2})
            ClickPlace(game, place);
        EXPECT_TRUE(Settled(game)) << "hand " << hand;
    }
    EXPECT_EQ(game.NetResult(), -6000);
    EXPECT_EQ(game.NetResultEdit()->text(), QStringLiteral("Verloren: 6000 Taler"));
}

// Only the player's own free places take a card: a click beside the cards, on a bank place or
// on a card already turned does nothing.
TEST_F(KartenDlgTest, OnlyFreePlayerPlacesTakeACard) {
    CKartenDlg game(w.doc, kStake, w.ui);
    game.show();
    const QRect first = CKartenDlg::PlaceRect(0);
    NextCards(w.doc, FullDeck(), {Card(kKaro, kAcht)});
    // Three pixels past the bottom-right corner of the first place, which is outside it.
    QTest::mouseClick(game.Table(), Qt::LeftButton, {}, first.bottomRight() + QPoint(3, 3));
    // The centre of place 7, which is one of the bank's places.
    QTest::mouseClick(game.Table(), Qt::LeftButton, {}, CKartenDlg::PlaceRect(7).center());
    QTest::mouseClick(game.Table(), Qt::RightButton, {}, first.center());
    // None of the three clicks started a hand.
    EXPECT_FALSE(game.Model().HandRunning());
    // The corner of a place belongs to it.
    QTest::mouseClick(game.Table(), Qt::LeftButton, {}, first.topLeft());
    EXPECT_EQ(game.Model().CardAt(0), Card(kKaro, kAcht));
    // A second click on the card already turned draws nothing: the points stay 8 and the deck
    // keeps 31 cards.
    ClickPlace(game, 0);
    EXPECT_EQ(game.Model().PlayerPoints(), 8);
    EXPECT_EQ(game.PlayerPointsEdit()->text(), QStringLiteral("Augen: 8"));
    EXPECT_EQ(game.Model().Deck().size(), 31U);
}

// Leaving is refused with the game's message while a hand runs, by the frame and by Escape.
TEST_F(KartenDlgTest, LeavingIsRefusedWhileAHandRuns) {
    CKartenDlg game(w.doc, kStake, w.ui);
    game.show();
    NextCards(w.doc, FullDeck(), {Card(kKaro, kAcht)});
    ClickPlace(game, 0);
    game.close();
    QTest::keyClick(&game, Qt::Key_Escape);
    // The close by the frame and the Escape key are each refused with a message, hence two copies.
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>(2, Text(kOffsetRunningAway)));
    EXPECT_TRUE(game.isVisible());
}

// The bank takes a card, then pauses a second at normal speed; meanwhile nothing the player
// does changes the hand, and a refused close holds the bank still.
TEST_F(KartenDlgTest, BankPausesBetweenCards) {
    // Normal tempo, so the bank's pause really happens.
    w.ui.SetTempo(ETempo::Normal);
    CKartenDlg game(w.doc, kStake, w.ui);
    game.show();
    NextCards(w.doc, FullDeck(), {Card(kKaro, kNeun), Card(kHerz, kNeun)});
    ClickPlace(game, 0);
    ClickPlace(game, 1);
    std::vector<int> deck = FullDeck();
    std::erase(deck, Card(kKaro, kNeun));
    std::erase(deck, Card(kHerz, kNeun));
    NextCards(w.doc, deck, {Card(kPik, kAcht), Card(kPik, kNeun), Card(kHerz, kBube)});
    game.HandOverButton()->click();
    EXPECT_FALSE(game.HandOverButton()->isEnabled());
    EXPECT_FALSE(game.LeaveButton()->isEnabled());
    // Waits for the bank's first card, then gives it another 100 ms in which a second card must
    // not appear.
    WaitUntil([&] { return game.Model().BankPoints() > 0; });
    QTest::qWait(100);
    EXPECT_EQ(game.Model().BankPoints(), 8) << "one card, then the pause";
    // A click on a free player place during the bank's turn turns nothing.
    ClickPlace(game, 2);
    EXPECT_FALSE(game.Model().CardAt(2));
    game.close();
    EXPECT_EQ(w.answers.Messages(), std::vector<QString>{Text(kOffsetRunningAway)});
    EXPECT_TRUE(game.isVisible());
    // Instant tempo lets the rest of the bank's turn run without the pause.
    w.ui.SetTempo(ETempo::Instant);
    WaitUntil([&] { return Settled(game); });
    EXPECT_EQ(game.BankPointsEdit()->text(), QStringLiteral("Augen: 19"));
    EXPECT_EQ(game.NetResult(), -2000) << "18 against the bank's 19";
}

// Every card turned makes its sound, the end of a hand the winner's or the loser's.
TEST_F(KartenDlgTest, SoundsOfTheCardsAndTheOutcome) {
    w.doc.soundOn = true;
    // A recording interface of its own, so the sounds asked for collect in ui.played instead of
    // playing.
    CRecordingUi ui(w.doc, w.sound);
    ui.SetTempo(ETempo::Instant);
    CKartenDlg game(w.doc, kStake, ui);
    game.show();
    NextCards(w.doc, FullDeck(), {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kBube)});
    for (int place : {0, 1, 2})
        ClickPlace(game, place);
    std::vector<int> deck = FullDeck();
    for (int card : {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kBube)})
        std::erase(deck, card);
    NextCards(w.doc, deck, {Card(kPik, kAcht), Card(kPik, kNeun), Card(kHerz, kBube)});
    game.HandOverButton()->click();
    WaitUntil([&] { return Settled(game); });
    // Three card sounds for the player and three for the bank, then the winner's sound for 20
    // against 19.
    std::vector<std::string> expected(6, "Karte.wav");
    expected.push_back("Jipee.wav");
    EXPECT_EQ(ui.played, expected);

    // The third click busts the hand, which then ends without the bank: three card sounds and the
    // loser's.
    ui.played.clear();
    NextCards(w.doc, FullDeck(), {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kKoenig)});
    for (int place : {0, 1, 2})
        ClickPlace(game, place);
    EXPECT_EQ(ui.played,
              (std::vector<std::string>{"Karte.wav", "Karte.wav", "Karte.wav", "Leider.wav"}));
}

// Landing on the card casino: the stake, a hand, and the net result booked after the visit.
TEST_F(KartenDlgTest, VisitThroughTheWindow) {
    w.engine.SendHome(0);
    w.doc.players[0].position = 32;
    for (int frame = 0; frame < 5; ++frame)
        w.doc.random.QueueDraws({1, 1}); // a double of twos: field 36, and no one else's turn
    NextCards(w.doc, FullDeck(), {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kBube)});
    std::vector<int> deck = FullDeck();
    for (int card : {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kBube)})
        std::erase(deck, card);
    // The bank's draws again index the deck left after the player's three cards.
    NextCards(w.doc, deck, {Card(kPik, kAcht), Card(kPik, kNeun), Card(kHerz, kBube)});
    int cashDuringTheGame = 0;
    // Answers the stake dialog with 1000, then plays the same 20 against 19 hand as the first row
    // and leaves.
    w.answers.onDialog = [&](QDialog* d) {
        if (auto* stake = dynamic_cast<CEinsatzDlg*>(d)) {
            stake->StakeEdit()->setText(QStringLiteral("1000"));
            stake->OkButton()->click();
            return true;
        }
        if (auto* game = dynamic_cast<CKartenDlg*>(d)) {
            for (int place : {0, 1, 2})
                ClickPlace(*game, place);
            game->HandOverButton()->click();
            WaitUntil([&] { return !game->Model().HandRunning() && !game->BankPlaying(); });
            // Read before leaving, while the dialog is still open.
            cashDuringTheGame = w.doc.players[0].cash;
            game->LeaveButton()->click();
            return true;
        }
        return false;
    };
    w.Roll();
    EXPECT_EQ(w.doc.players[0].position, feld::kCardCasino);
    EXPECT_EQ(w.answers.Count<CEinsatzDlg>(), 1);
    EXPECT_EQ(w.answers.Count<CKartenDlg>(), 1);
    EXPECT_EQ(w.answers.Count<CNachrichtDlg>(), 0);
    EXPECT_EQ(cashDuringTheGame, 20000);
    // 20000 plus the net of 2000, booked once the visit has ended.
    EXPECT_EQ(w.doc.players[0].cash, 22000);
}

// The settled hand stays until the player begins the next: a click gathers the cards and
// clears the outcome, and so does "Abgeben".
TEST_F(KartenDlgTest, TheNextHandClearsTheTableAndTheOutcome) {
    CKartenDlg game(w.doc, kStake, w.ui);
    game.show();
    NextCards(w.doc, FullDeck(), {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kKoenig)});
    for (int place : {0, 1, 2})
        ClickPlace(game, place);
    // 9 + 9 + 4 = 22 settles the hand with the cards still on the table.
    ASSERT_TRUE(Settled(game));
    EXPECT_EQ(game.PlayerPointsEdit()->text(), QStringLiteral("Augen: 22"));
    EXPECT_TRUE(game.LeaveButton()->isEnabled());

    NextCards(w.doc, FullDeck(), {Card(kPik, kAcht)});
    // A click on a settled table starts a new hand, which gathers the old cards and outcome and
    // turns the place clicked.
    ClickPlace(game, 1);
    EXPECT_FALSE(game.Model().SettledOutcome());
    EXPECT_TRUE(game.Result().Message()->text().isEmpty());
    EXPECT_TRUE(game.Result().Amount()->text().isEmpty());
    EXPECT_EQ(game.Model().CardAt(1), Card(kPik, kAcht));
    EXPECT_FALSE(game.Model().CardAt(0));
    EXPECT_FALSE(game.Model().CardAt(2));
    EXPECT_EQ(game.PlayerPointsEdit()->text(), QStringLiteral("Augen: 8"));

    // Eight and two nines pass 21; the eight is no longer in the deck, and both nines lie
    // before it.
    NextCards(w.doc, FullDeck(), {Card(kKaro, kNeun), Card(kHerz, kNeun)});
    ClickPlace(game, 0);
    ClickPlace(game, 2);
    ASSERT_TRUE(Settled(game));
    // Hand over on a settled table starts a new, empty hand and passes it straight to the bank,
    // which plays nothing against nothing.
    game.HandOverButton()->click();
    WaitUntil([&] { return Settled(game); });
    EXPECT_EQ(game.Result().Message()->text(), Text(115)) << "no card against no card";
    EXPECT_FALSE(game.Model().CardAt(0));
    EXPECT_EQ(game.PlayerPointsEdit()->text(), QStringLiteral("Augen: 0"));
}

// Without a mouse: "Karte aufdecken" turns the player's next free place over, in a new
// hand after a settled one, and rests while the hand's outcome is decided.
TEST_F(KartenDlgTest, TheKeyboardTurnsTheNextCard) {
    CKartenDlg game(w.doc, kStake, w.ui);
    game.show();
    QPushButton* turn = game.TurnCardButton();
    EXPECT_EQ(turn->text(), QStringLiteral("&Karte aufdecken"));
    NextCards(w.doc, FullDeck(), {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kKoenig)});
    turn->click();
    EXPECT_EQ(game.Model().CardAt(0), Card(kKaro, kNeun));
    // The mouse takes place 2, so the button's next free place is 1.
    ClickPlace(game, 2); // the mouse may take any place; the keyboard fills the gap
    turn->click();
    EXPECT_EQ(game.Model().CardAt(1), Card(kKaro, kKoenig));
    ASSERT_TRUE(Settled(game));
    EXPECT_EQ(game.PlayerPointsEdit()->text(), QStringLiteral("Augen: 22"));

    // After a settled hand the button starts a new one. It turns place 0 with an unqueued, random
    // card, so only that a card lies there is checked.
    turn->click();
    EXPECT_FALSE(game.Model().SettledOutcome());
    EXPECT_TRUE(game.Model().CardAt(0));
    EXPECT_FALSE(game.Model().CardAt(1));
    game.HandOverButton()->click();
    EXPECT_FALSE(turn->isEnabled()) << "the bank plays";
    WaitUntil([&] { return Settled(game); });
    EXPECT_TRUE(turn->isEnabled());
}

// No answer is given to the stake dialog. The card dialog never opens and the cash stays
// unchanged.
TEST_F(KartenDlgTest, CancelledStakeIsNoVisit) {
    w.engine.SendHome(0);
    w.doc.players[0].position = 32;
    for (int frame = 0; frame < 5; ++frame)
        w.doc.random.QueueDraws({1, 1});
    w.Roll();
    EXPECT_EQ(w.answers.Count<CEinsatzDlg>(), 1);
    EXPECT_EQ(w.answers.Count<CKartenDlg>(), 0);
    EXPECT_EQ(w.doc.players[0].cash, 20000);
}

class KartenLayoutTest : public ::testing::TestWithParam<int> {
protected:
    // The parameter is the language base, set before any dialog is built.
    void SetUp() override { w.doc.languageBase = GetParam(); }

    CTestWindow w;
};

// A hand under way, the jack and queen with the letters of the language.
TEST_P(KartenLayoutTest, FitsInBothLanguages) {
    CKartenDlg game(w.doc, 2500, w.ui);
    game.show();
    NextCards(w.doc, FullDeck(), {Card(kHerz, kBube), Card(kPik, kDame), Card(kKaro, kAss)});
    for (int place : {0, 1, 2})
        ClickPlace(game, place);
    ExpectLayoutFits(game);
    ExpectTextsFromTable(game, w.doc);
    SaveScreenshot(game, QStringLiteral("casino-cards"), w.doc);
    // The jack on the table is the one of the language in force: B in German, J in English.
    const QRect inner = QRect(QPoint(0, 0), CKartenDlg::PlaceRect(0).size()).adjusted(6, 6, -6, -6);
    const QImage shown = game.Table()
                             ->grab(CKartenDlg::PlaceRect(0))
                             .toImage()
                             .copy(inner)
                             .convertToFormat(QImage::Format_RGB32);
    const QImage jack = ResourceBitmap(GetParam() == kGerman ? 230 : 217)
                            .toImage()
                            .copy(inner)
                            .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(shown, jack);
}

// The longest outcome beside the table, with the cards of the hand still on it.
TEST_P(KartenLayoutTest, TheOutcomeFitsBesideTheTable) {
    CKartenDlg game(w.doc, 2500, w.ui);
    game.show();
    // The player's bust at 22, the outcome these tests treat as the longest.
    NextCards(w.doc, FullDeck(), {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kKoenig)});
    for (int place : {0, 1, 2})
        ClickPlace(game, place);
    ASSERT_TRUE(Settled(game));
    EXPECT_TRUE(game.Result().Message()->isVisible());
    ExpectLayoutFits(game);
    // The amount is composed: it must carry the currency of the language in force.
    const QString amount = game.Result().Amount()->text();
    EXPECT_TRUE(amount.contains(QString::fromStdString(w.doc.LoadText(kOffsetCurrency))))
        << amount.toStdString();
    // The composed amount is no table text, so it is passed as an allowed extra.
    ExpectTextsFromTable(game, w.doc, {amount});
    SaveScreenshot(game, QStringLiteral("casino-cards-outcome"), w.doc);
}

INSTANTIATE_TEST_SUITE_P(Languages, KartenLayoutTest, kBothLanguages, LanguageName);

} // namespace
