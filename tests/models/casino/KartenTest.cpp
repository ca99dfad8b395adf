/*
 * Tests the casino card game CKarten: 32 cards, player places from 0 to kPlayerPlaces - 1 and bank
 * places after them. The fixture fixes which cards come by queuing random draws, each an index
 * into the deck as it stands at that draw. A hand runs through ClickPlace for the player,
 * HandOver, BankDrawsNext until it returns nothing, then PendingOutcome; SettleHand books the
 * outcome's stakes times the game's stake into NetResult. The tests cover the bank's stopping
 * rules, when leaving is refused, what stays on the table after settling, how a new hand begins
 * and the picture of each card.
 */
#include "models/casino/Karten.h"

#include "core/texts/Kasino.h"
#include "files/Konfiguration.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <numeric>
#include <set>
#include <vector>

namespace {

// Suits and ranks as the card numbers count them.
enum { kKaro, kHerz, kPik, kKreuz };
enum { kSieben, kAcht, kNeun, kZehn, kBube, kDame, kKoenig, kAss };

// Cards are numbered 0..31; e.g. Card(kHerz, kNeun) = 1 × 8 + 2 = 10.
constexpr int Card(int suit, int rank) {
    return suit * 8 + rank;
}

constexpr int kStake = 1000;

class KartenTest : public ::testing::Test {
protected:
    KartenTest() : doc(CDokumentStart{{}, {}, kGerman, true, 7}) { OpenDocument(doc); }

    // The next cards taken from the deck, in this order.
    void NextCards(const CKarten& game, const std::vector<int>& cards) {
        // A copy of the deck, thinned as each card is queued, because every draw removes a card
        // and shifts the later indices: if the deck lists cards 0..31 in order, asking for 5 then
        // 6 queues 5 then 5.
        std::vector<int> deck = game.Deck();
        for (int card : cards) {
            const auto it = std::find(deck.begin(), deck.end(), card);
            ASSERT_NE(it, deck.end()) << "card " << card << " is no longer in the deck";
            // Only the draw is queued; the game's own deck is unchanged until a card is dealt.
            doc.random.QueueDraws({static_cast<int>(it - deck.begin())});
            deck.erase(it);
        }
    }

    // The player turns these cards on places 0, 1, 2…
    void PlayerTakes(CKarten& game, const std::vector<int>& cards) {
        NextCards(game, cards);
        // Places are clicked 0, 1, 2… and each click takes the next queued draw.
        for (int place = 0; place < static_cast<int>(cards.size()); ++place)
            ASSERT_TRUE(game.ClickPlace(place));
    }

    // "Abgeben" and the bank's whole turn; the number of cards the bank took.
    int BankPlays(CKarten& game) {
        // Each bank card must land on the next bank place in turn, counting from kPlayerPlaces,
        // and make the card sound.
        EXPECT_TRUE(game.HandOver());
        int cards = 0;
        // The bank's turn ends when BankDrawsNext returns nothing.
        while (const auto dealt = game.BankDrawsNext()) {
            EXPECT_EQ(dealt->place, CKarten::kPlayerPlaces + cards);
            EXPECT_EQ(dealt->sound, EKlang::Card);
            ++cards;
        }
        return cards;
    }

    CKontorixDoc doc;
};

struct CHand {
    const char* name;
    std::vector<int> player;
    std::vector<int> bank; // exactly the cards the bank is expected to take
    int textOffset;
    int stakes;
};

class KartenHandTest : public KartenTest, public ::testing::WithParamInterface<CHand> {};

TEST_P(KartenHandTest, BankPlaysAndTheHandIsDecided) {
    const CHand& hand = GetParam();
    CKarten game(doc, kStake);
    PlayerTakes(game, hand.player);
    NextCards(game, hand.bank);

    EXPECT_EQ(BankPlays(game), static_cast<int>(hand.bank.size()));
    // No queued draw may be left over, so the bank took exactly the listed cards and later tests
    // start clean.
    EXPECT_FALSE(doc.random.HasQueuedDraws());
    for (int i = 0; i < static_cast<int>(hand.bank.size()); ++i)
        EXPECT_EQ(game.CardAt(CKarten::kPlayerPlaces + i), hand.bank[i]);

    ASSERT_TRUE(game.PendingOutcome());
    const CKasinoAusgang outcome = *game.PendingOutcome();
    EXPECT_EQ(outcome.textOffset, hand.textOffset);
    EXPECT_EQ(outcome.stakes, hand.stakes);
    // mies is set exactly for losing hands; a win sounds Winner, a loss Loss and a draw nothing.
    EXPECT_EQ(outcome.mies, hand.stakes < 0);
    const std::optional<EKlang> sound = hand.stakes > 0   ? std::optional(EKlang::Winner)
                                        : hand.stakes < 0 ? std::optional(EKlang::Loss)
                                                          : std::nullopt;
    EXPECT_EQ(outcome.sound, sound);

    // The pay table shown before the hand says what this outcome pays.
    const std::map<int, int> payLine{{114, kOffsetPayBankBust},
                                     {116, kOffsetPayMorePips},
                                     {115, kOffsetPaySamePips},
                                     {117, kOffsetPayFewerPips}};
    const auto pays = CKarten::PayTable();
    const auto line = std::find_if(pays.begin(), pays.end(), [&](const CAuszahlung& p) {
        return p.labelOffset == payLine.at(outcome.textOffset);
    });
    ASSERT_NE(line, pays.end());
    EXPECT_EQ(line->stakes, hand.stakes);

    // The net result changes only when the hand is settled.
    EXPECT_EQ(game.NetResult(), 0);
    game.SettleHand();
    EXPECT_EQ(game.NetResult(), hand.stakes * kStake);
}

// The bank's cards are listed exactly, so a bank that draws once too often or stops too early
// fails the count check.
INSTANTIATE_TEST_SUITE_P(
    Hands, KartenHandTest,
    ::testing::Values(
        // Player 17: the bank stops at 17 and more.
        CHand{"Player17Bank17Draws",
              {Card(kKaro, kAcht), Card(kKaro, kNeun)},
              {Card(kHerz, kAcht), Card(kHerz, kNeun)},
              115,
              0},
        CHand{"Player17Bank18Wins",
              {Card(kKaro, kAcht), Card(kKaro, kNeun)},
              {Card(kHerz, kAcht), Card(kPik, kAcht), Card(kHerz, kBube)},
              117,
              -2},
        CHand{"Player17BankBust",
              {Card(kKaro, kAcht), Card(kKaro, kNeun)},
              {Card(kHerz, kAcht), Card(kPik, kAcht), Card(kPik, kSieben)},
              114,
              3},
        // Player 20: the bank draws on at 17 and stops at 19.
        CHand{"Player20Bank19",
              {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kBube)},
              {Card(kPik, kAcht), Card(kPik, kNeun), Card(kHerz, kBube)},
              116,
              2},
        // 21 is still in the game for the bank.
        CHand{"Player20Bank21Wins",
              {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kBube)},
              {Card(kPik, kAcht), Card(kPik, kNeun), Card(kHerz, kKoenig)},
              117,
              -2},
        // 18 is enough for the bank even when the player has more.
        CHand{"Player21Bank18Stops",
              {Card(kKaro, kSieben), Card(kHerz, kSieben), Card(kPik, kSieben)},
              {Card(kKaro, kNeun), Card(kHerz, kNeun)},
              116,
              2},
        // Below 18 the bank stops as soon as it is level with or ahead of the player.
        CHand{"Player5BankLevels",
              {Card(kKaro, kKoenig), Card(kKaro, kAss)},
              {Card(kHerz, kDame), Card(kHerz, kBube)},
              115,
              0},
        CHand{"Player5BankAhead",
              {Card(kKaro, kKoenig), Card(kKaro, kAss)},
              {Card(kHerz, kSieben)},
              117,
              -2},
        // Tens are worth nothing by default: the player stays at 0 and the bank draws nothing.
        CHand{"TensOnly", {Card(kKaro, kZehn), Card(kHerz, kZehn)}, {}, 115, 0},
        CHand{"NoCardAtAll", {}, {}, 115, 0}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(KartenTest, PassingTwentyOneEndsTheHandWithoutTheBank) {
    CKarten game(doc, kStake);
    // Three cards bring the player to 22, past 21, which decides the hand at once without any bank
    // turn.
    PlayerTakes(game, {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kKoenig)});
    EXPECT_EQ(game.PlayerPoints(), 22);

    ASSERT_TRUE(game.PendingOutcome());
    EXPECT_EQ(game.PendingOutcome()->textOffset, 112);
    EXPECT_EQ(game.PendingOutcome()->stakes, -3);
    const auto pays = CKarten::PayTable();
    EXPECT_EQ(
        std::find_if(pays.begin(), pays.end(),
                     [](const CAuszahlung& p) { return p.labelOffset == kOffsetPayPlayerBust; })
            ->stakes,
        -3);
    EXPECT_TRUE(game.PendingOutcome()->mies);
    EXPECT_EQ(game.PendingOutcome()->sound, EKlang::Loss);
    // Until the message is closed nothing more happens in this hand.
    EXPECT_FALSE(game.ClickPlace(3));
    EXPECT_FALSE(game.HandOver());
    EXPECT_FALSE(game.BankDrawsNext());
    EXPECT_EQ(game.BankPoints(), 0);
    EXPECT_EQ(game.CloseRefusal(), 152);

    game.SettleHand();
    EXPECT_EQ(game.NetResult(), -3000);
    EXPECT_EQ(game.NetResultText(), "Verloren: 3000 Taler");
}

TEST_F(KartenTest, BankTakesAtMostSixCards) {
    // Values are indexed by rank, so only an ace is worth 1 and every other card 0.
    doc.cardValues = {0, 0, 0, 0, 0, 0, 0, 1};
    CKarten game(doc, kStake);
    PlayerTakes(game, {Card(kKaro, kAss)});
    NextCards(game, {Card(kKaro, kSieben), Card(kKaro, kAcht), Card(kKaro, kNeun),
                     Card(kKaro, kZehn), Card(kKaro, kBube), Card(kKaro, kDame)});
    // The bank stays at 0 behind the player's 1 but stops after six cards; its lower total pays
    // the player 2 stakes.
    EXPECT_EQ(BankPlays(game), 6);
    EXPECT_EQ(game.BankPoints(), 0);
    ASSERT_TRUE(game.PendingOutcome());
    EXPECT_EQ(game.PendingOutcome()->textOffset, 116);
    EXPECT_EQ(game.PendingOutcome()->stakes, 2);
}

TEST_F(KartenTest, CardValuesAreTakenWhenTheGameOpens) {
    // These values are read when the game opens, so the later change has no effect: a seven counts
    // 21 and an eight 0, giving 21 instead of 7 + 8.
    doc.cardValues = {21, 0, 0, 0, 0, 0, 0, 0};
    CKarten game(doc, kStake);
    doc.cardValues = {7, 8, 9, 0, 2, 3, 4, 1};
    PlayerTakes(game, {Card(kPik, kSieben), Card(kPik, kAcht)});
    EXPECT_EQ(game.PlayerPoints(), 21);
    EXPECT_EQ(game.PlayerPointsText(), "Augen: 21");
    EXPECT_EQ(game.BankPointsText(), "Augen: 0");
}

TEST_F(KartenTest, OnlyFreePlayerPlacesTakeACard) {
    CKarten game(doc, kStake);
    PlayerTakes(game, {Card(kKaro, kBube)});
    // Place 0 is taken, and -1 and 6 and above are not free player places; refused clicks draw
    // nothing, so 31 cards remain.
    for (int place : {-1, 0, 6, 11, 12})
        EXPECT_FALSE(game.ClickPlace(place)) << place;
    EXPECT_EQ(game.Deck().size(), 31u);

    NextCards(game, {Card(kHerz, kBube)});
    // Player places need not be filled in order: place 5 takes a card while place 4 stays empty.
    const auto dealt = game.ClickPlace(5);
    ASSERT_TRUE(dealt);
    EXPECT_EQ(dealt->place, 5);
    EXPECT_EQ(dealt->card, Card(kHerz, kBube));
    EXPECT_EQ(dealt->sound, EKlang::Card);
    EXPECT_EQ(game.CardAt(5), Card(kHerz, kBube));
    EXPECT_FALSE(game.CardAt(4));
}

TEST_F(KartenTest, PlayerPlacesAreLockedDuringTheBanksTurn) {
    CKarten game(doc, kStake);
    PlayerTakes(game, {Card(kKaro, kNeun)});
    // Once the hand is handed over, neither another handover nor a player card is allowed, and the
    // player's 9 points stay.
    ASSERT_TRUE(game.HandOver());
    EXPECT_FALSE(game.CanHandOver());
    EXPECT_FALSE(game.HandOver());
    EXPECT_FALSE(game.ClickPlace(1));
    EXPECT_EQ(game.PlayerPoints(), 9);
}

TEST_F(KartenTest, LeavingIsRefusedWhileAHandRuns) {
    CKarten game(doc, kStake);
    // Leaving is free before the first card and again only after SettleHand, even though the bank
    // finished earlier.
    EXPECT_TRUE(game.CanLeave());
    EXPECT_FALSE(game.CloseRefusal());

    PlayerTakes(game, {Card(kKaro, kKoenig)});
    EXPECT_TRUE(game.HandRunning());
    EXPECT_FALSE(game.CanLeave());
    EXPECT_TRUE(game.CanHandOver());
    EXPECT_EQ(game.CloseRefusal(), 152);

    NextCards(game, {Card(kHerz, kSieben)});
    BankPlays(game);
    EXPECT_EQ(game.CloseRefusal(), 152);
    game.SettleHand();
    EXPECT_TRUE(game.CanLeave());
    EXPECT_FALSE(game.CloseRefusal());
}

TEST_F(KartenTest, HandOverWithoutCardsCannotBeLeftBeforeItsMessage) {
    CKarten game(doc, kStake);
    // Handing over without a card still starts a hand; the bank draws nothing against 0 points,
    // and the pending outcome keeps closing refused until settled.
    ASSERT_TRUE(game.HandOver());
    EXPECT_EQ(game.CloseRefusal(), 152);
    EXPECT_FALSE(game.BankDrawsNext());
    EXPECT_EQ(game.CloseRefusal(), 152);
    game.SettleHand();
    EXPECT_FALSE(game.CloseRefusal());
}

// The settled hand stays on the table with its outcome, so the player sees what the bank
// drew; the next hand begins with the next click or "Abgeben".
TEST_F(KartenTest, ASettledHandStaysOnTheTableUntilTheNextBegins) {
    CKarten game(doc, kStake);
    PlayerTakes(game, {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kKaro, kBube)});
    NextCards(game, {Card(kPik, kAcht), Card(kPik, kNeun), Card(kHerz, kBube)});
    BankPlays(game);
    ASSERT_TRUE(game.PendingOutcome());
    const CKasinoAusgang outcome = *game.PendingOutcome();
    const int playerPoints = game.PlayerPoints();
    const int bankPoints = game.BankPoints();
    game.SettleHand();

    EXPECT_EQ(game.NetResult(), 2 * kStake);
    ASSERT_TRUE(game.SettledOutcome());
    EXPECT_EQ(game.SettledOutcome()->textOffset, outcome.textOffset);
    EXPECT_EQ(game.SettledOutcome()->stakes, 2);
    EXPECT_FALSE(game.PendingOutcome());
    // Settling leaves both hands, their points and the outcome visible.
    EXPECT_EQ(game.CardAt(2), Card(kKaro, kBube));
    EXPECT_EQ(game.CardAt(CKarten::kPlayerPlaces), Card(kPik, kAcht));
    EXPECT_EQ(game.CardAt(CKarten::kPlayerPlaces + 2), Card(kHerz, kBube));
    EXPECT_EQ(game.PlayerPoints(), playerPoints);
    EXPECT_EQ(game.BankPoints(), bankPoints);
    EXPECT_FALSE(game.BankTurn());
    EXPECT_FALSE(game.HandRunning());
    EXPECT_TRUE(game.CanLeave());
    EXPECT_TRUE(game.CanHandOver());
    // Settling twice books nothing more.
    game.SettleHand();
    EXPECT_EQ(game.NetResult(), 2 * kStake);

    // A click, even on a place the last hand used, gathers the cards and deals anew.
    doc.random.QueueDraws({0});
    // A click after settling gathers every card back and draws anew; the full deck is in order
    // again, so draw index 0 gives card 0 and leaves 31 sorted cards.
    const auto dealt = game.ClickPlace(0);
    ASSERT_TRUE(dealt);
    EXPECT_EQ(dealt->card, 0);
    EXPECT_FALSE(game.SettledOutcome());
    EXPECT_EQ(game.CardAt(0), 0);
    for (int place = 1; place < CKarten::kPlaceCount; ++place)
        EXPECT_FALSE(game.CardAt(place)) << place;
    EXPECT_EQ(game.Deck().size(), 31u);
    EXPECT_TRUE(std::is_sorted(game.Deck().begin(), game.Deck().end()));
    EXPECT_EQ(game.PlayerPoints(), game.CardValue(0));
    EXPECT_EQ(game.BankPoints(), 0);
    // Starting the new hand does not touch the result already booked.
    EXPECT_EQ(game.NetResult(), 2 * kStake);
}

TEST_F(KartenTest, HandingOverAfterASettledHandPlaysANewOne) {
    CKarten game(doc, kStake);
    // Three nines pass 21, so the hand is decided without HandOver and settles at -3 stakes.
    PlayerTakes(game, {Card(kKaro, kNeun), Card(kHerz, kNeun), Card(kPik, kNeun)});
    game.SettleHand();
    EXPECT_EQ(game.NetResult(), -3 * kStake);
    // HandOver after a settled hand starts a new, empty hand straight into the bank's turn with
    // all 32 cards back in the deck.
    ASSERT_TRUE(game.HandOver());
    EXPECT_FALSE(game.SettledOutcome());
    EXPECT_TRUE(game.BankTurn());
    EXPECT_EQ(game.PlayerPoints(), 0);
    EXPECT_EQ(game.Deck().size(), 32u);
    for (int place = 0; place < CKarten::kPlaceCount; ++place)
        EXPECT_FALSE(game.CardAt(place)) << place;
    EXPECT_FALSE(game.BankDrawsNext());
    ASSERT_TRUE(game.PendingOutcome());
    EXPECT_EQ(game.PendingOutcome()->textOffset, 115);
    // The empty hand is a draw, so the net result stays at -3000.
    game.SettleHand();
    EXPECT_EQ(game.NetResult(), -3 * kStake);
}

TEST_F(KartenTest, DealsEachCardOnceFromTheGamesGenerator) {
    doc.cardValues = {};
    CKarten game(doc, kStake);
    std::set<int> dealt;
    // No draws are queued, so the six cards come from the document's generator and must all
    // differ.
    for (int place = 0; place < CKarten::kPlayerPlaces; ++place)
        dealt.insert(game.ClickPlace(place)->card);
    EXPECT_EQ(dealt.size(), 6u);
    std::set<int> all(game.Deck().begin(), game.Deck().end());
    all.insert(dealt.begin(), dealt.end());
    // Dealt cards plus the rest of the deck cover exactly the numbers 0..31.
    EXPECT_EQ(all.size(), 32u);
    EXPECT_EQ(*all.rbegin(), 31);
}

TEST_F(KartenTest, SilentWithoutSoundEffects) {
    doc.soundOn = false;
    CKarten game(doc, kStake);
    NextCards(game, {Card(kKaro, kSieben), Card(kHerz, kSieben), Card(kPik, kSieben),
                     Card(kKreuz, kSieben)});
    // With sound effects off, neither the dealt cards nor the outcome carry a sound.
    for (int place = 0; place < 4; ++place)
        EXPECT_FALSE(game.ClickPlace(place)->sound);
    // In this game the fourth card already decides the hand, so an outcome is pending without
    // HandOver.
    ASSERT_TRUE(game.PendingOutcome());
    EXPECT_FALSE(game.PendingOutcome()->sound);
}

struct CBild {
    int card;
    int german;
    int english;
};

class KartenbildTest : public ::testing::TestWithParam<CBild> {};

TEST_P(KartenbildTest, PictureOfEachCard) {
    // In these rows only the jacks and queens have a different picture for the English base.
    EXPECT_EQ(CKarten::CardPicture(GetParam().card, kGerman), GetParam().german);
    EXPECT_EQ(CKarten::CardPicture(GetParam().card, kEnglish), GetParam().english);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, KartenbildTest,
    ::testing::Values(CBild{Card(kKaro, kSieben), 234, 234}, CBild{Card(kKaro, kAcht), 227, 227},
                      CBild{Card(kKaro, kNeun), 226, 226}, CBild{Card(kKaro, kZehn), 225, 225},
                      CBild{Card(kKaro, kBube), 151, 219}, CBild{Card(kKaro, kDame), 150, 220},
                      CBild{Card(kKaro, kKoenig), 149, 149}, CBild{Card(kKaro, kAss), 148, 148},
                      CBild{Card(kHerz, kSieben), 147, 147}, CBild{Card(kHerz, kAcht), 233, 233},
                      CBild{Card(kHerz, kNeun), 232, 232}, CBild{Card(kHerz, kZehn), 231, 231},
                      CBild{Card(kHerz, kBube), 230, 217}, CBild{Card(kHerz, kDame), 229, 218},
                      CBild{Card(kHerz, kKoenig), 228, 228}, CBild{Card(kHerz, kAss), 152, 152},
                      CBild{Card(kPik, kSieben), 153, 153}, CBild{Card(kPik, kAcht), 154, 154},
                      CBild{Card(kPik, kNeun), 155, 155}, CBild{Card(kPik, kZehn), 156, 156},
                      CBild{Card(kPik, kBube), 157, 221}, CBild{Card(kPik, kDame), 158, 222},
                      CBild{Card(kPik, kKoenig), 159, 159}, CBild{Card(kPik, kAss), 160, 160},
                      CBild{Card(kKreuz, kSieben), 161, 161}, CBild{Card(kKreuz, kAcht), 162, 162},
                      CBild{Card(kKreuz, kNeun), 163, 163}, CBild{Card(kKreuz, kZehn), 164, 164},
                      CBild{Card(kKreuz, kBube), 165, 223}, CBild{Card(kKreuz, kDame), 166, 224},
                      CBild{Card(kKreuz, kKoenig), 167, 167}, CBild{Card(kKreuz, kAss), 168, 168}));

TEST(KartenbildTabelle, EveryCardHasItsOwnPictureInBothLanguages) {
    for (int base : {kGerman, kEnglish}) {
        std::set<int> pictures;
        for (int card = 0; card < CKarten::kCardCount; ++card)
            pictures.insert(CKarten::CardPicture(card, base));
        // Pictures must differ for all 32 cards in each language and never be the card back.
        EXPECT_EQ(pictures.size(), 32u);
        EXPECT_FALSE(pictures.count(CKarten::kCardBackPicture));
    }
}

} // namespace
