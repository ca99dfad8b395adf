/*
 * Checks the game state apart from whole turns: how a player's money may move, the starting values
 * of players and of the document, the board's chain helpers, the German and English text tables
 * with money formatting and rounding, the seeded random source and its queue of forced draws, the
 * drawing of disaster records, and how arguments off the board or the player table are turned
 * away. Table-driven cases are gtest value-parameterized suites whose rows carry their own case
 * name. Fixtures built on CSpielTest reach a document `doc`, an `engine` and a `ui` whose lists
 * record notices, sounds and log lines.
 */
#include "Skript.h"
#include "ai/Rechner.h"
#include "files/Konfiguration.h"

#include <climits>
#include <tuple>

namespace {

// ---- Money: Pay and Receive --------------------------------------------------------------

struct CZahlung {
    // Becomes the case name through the lambda given to INSTANTIATE_TEST_SUITE_P, so it must be
    // unique and made only of letters, digits and underscores, as gtest requires.
    const char* what;
    int cash;
    // Only passed to Pay; Receive takes no credit, so every receive row keeps it at 0.
    int credit;
    int wealth;
    int cap;
    bool pay; // else receive
    int amount;
    // The expected return value; every row with false also expects cash and wealth exactly as they
    // started.
    bool ok;
    int cashAfter;
    int wealthAfter;
};

class PaymentTest : public ::testing::TestWithParam<CZahlung> {};

TEST_P(PaymentTest, MoneyMovesOnlyWithinCreditAndCap) {
    const CZahlung& row = GetParam();
    // A default player; only cash, wealth and cap are overwritten, and the credit travels as an
    // argument, so each row fully describes the money involved.
    CSpieler p;
    p.cash = row.cash;
    p.wealth = row.wealth;
    p.wealthCap = row.cap;
    // Pay is bounded by cash and the credit it is given: 100 - 600 = -500 with credit 500 is
    // accepted and takes wealth from 600 to 0, while 601 would leave -501 and is refused.
    const bool ok = row.pay ? p.Pay(row.amount, row.credit) : p.Receive(row.amount);
    EXPECT_EQ(ok, row.ok);
    EXPECT_EQ(p.cash, row.cashAfter);
    EXPECT_EQ(p.wealth, row.wealthAfter);
}

// Receive is bounded by wealth, not cash: 30000 + 20000 reaches the cap 50000 exactly and is
// accepted, one more is refused. A negative amount may take wealth to 0 but not below, yet a
// player already in debt may still receive and move toward 0. In ReceiveBeyondTheLargestCap,
// INT_MAX - 999 plus 1000 would pass INT_MAX, and the row expects a refusal with nothing changed;
// ReceiveAtTheBottom expects INT_MIN plus 1 to be accepted.
INSTANTIATE_TEST_SUITE_P(
    Player, PaymentTest,
    ::testing::Values(
        CZahlung{"PayDownToMinusTheCreditLimit", 100, 500, 600, INT_MAX, true, 600, true, -500, 0},
        CZahlung{"PayOneMoreIsRefused", 100, 500, 600, INT_MAX, true, 601, false, 100, 600},
        CZahlung{"PayNothingWithNothing", 0, 0, 0, INT_MAX, true, 0, true, 0, 0},
        CZahlung{"PayAtTheLimitIsRefused", -500, 500, 0, INT_MAX, true, 1, false, -500, 0},
        CZahlung{"ReceiveUpToTheCap", 30000, 0, 30000, 50000, false, 20000, true, 50000, 50000},
        CZahlung{"ReceiveBeyondTheCap", 30000, 0, 30000, 50000, false, 20001, false, 30000, 30000},
        CZahlung{"ReceiveBeyondTheLargestCap", 0, 0, INT_MAX - 999, INT_MAX, false, 1000, false, 0,
                 INT_MAX - 999},
        CZahlung{"NegativeReceiveDownToZero", 1000, 0, 1000, INT_MAX, false, -1000, true, 0, 0},
        CZahlung{"NegativeReceiveBelowZero", 1000, 0, 1000, INT_MAX, false, -1001, false, 1000,
                 1000},
        // A player in debt receives: the debt shrinks, and nobody passes the cap.
        CZahlung{"ReceiveInDebt", -10000, 0, -10000, 50000, false, 4000, true, -6000, -6000},
        CZahlung{"ReceiveOutOfDebt", -10000, 0, -10000, 50000, false, 60000, true, 50000, 50000},
        CZahlung{"ReceiveFromDebtBeyondTheCap", -10000, 0, -10000, 50000, false, 60001, false,
                 -10000, -10000},
        CZahlung{"ReceiveAtTheBottom", INT_MIN, 0, INT_MIN, 50000, false, 1, true, INT_MIN + 1,
                 INT_MIN + 1}),
    [](const auto& row) { return std::string(row.param.what); });

// Property money moves cash only: a 2000 shop takes a fresh player's cash from 30000 to 28000 and
// selling it brings it back, with wealth at 30000 throughout.
TEST(PropertyMoneyTest, BuyingAndSellingPropertyLeavesWealthAlone) {
    CSpieler p;
    ASSERT_TRUE(p.PayForProperty(2000, 0));
    EXPECT_EQ(p.cash, 28000);
    EXPECT_EQ(p.wealth, 30000);
    ASSERT_TRUE(p.ReceiveFromProperty(2000));
    EXPECT_EQ(p.cash, 30000);
    EXPECT_EQ(p.wealth, 30000);
}

// With cash 1000 and credit 0, a 1001 purchase is refused and neither cash nor wealth moves, the
// same cash-minus-credit bound the Pay rows show.
TEST(PropertyMoneyTest, PropertyBeyondTheMeansIsNotBought) {
    CSpieler p;
    p.cash = 1000;
    EXPECT_FALSE(p.PayForProperty(1001, 0));
    EXPECT_EQ(p.cash, 1000);
    EXPECT_EQ(p.wealth, 30000);
}

// ---- Players -------------------------------------------------------------------------------

class StateTest : public CSpielTest {};

TEST_F(StateTest, PlayersStartWithTheirNamesPicturesAndMoney) {
    const char* names[] = {"Vezuv", "Frank", "Tina", "Linda"};
    for (int i = 0; i < kPlayerCount; ++i) {
        // Tags each failure with the player index, since every player runs through the same
        // expectations.
        SCOPED_TRACE(i);
        const CSpieler& p = Player(i);
        EXPECT_EQ(p.index, i);
        EXPECT_EQ(p.name, names[i]);
        // File numbers are the index plus one, so player 0 shows Spieler1.bmp and Mies1.bmp.
        EXPECT_EQ(p.pictureFile, "Spieler" + std::to_string(i + 1) + ".bmp");
        EXPECT_EQ(p.miesPictureFile, "Mies" + std::to_string(i + 1) + ".bmp");
        EXPECT_EQ(p.questionFile, "fragen.kxf");
        EXPECT_EQ(p.position, kHome);
        EXPECT_EQ(p.cash, 30000);
        EXPECT_EQ(p.wealth, 30000);
        // The credit limit is read from the document by player index, and it starts at 0 for
        // everyone.
        EXPECT_EQ(doc.CreditLimit(i), 0);
        EXPECT_EQ(p.fixedDeposit, 0);
        // The same INT_MAX cap the ReceiveBeyondTheLargestCap row uses.
        EXPECT_EQ(p.wealthCap, INT_MAX);
        EXPECT_EQ(p.insurancePause, 15);
        EXPECT_TRUE(p.inGame);
        EXPECT_TRUE(p.takesPart);
        EXPECT_FALSE(p.computer);
    }
}

TEST(SmallLayoutTest, PlayersUseTheSmallPicturesAndEnglishQuestions) {
    // Built in English with the fourth value false, the document gives player i the pictures
    // numbered i + 5 (Spieler5.bmp for player 0), and the question file and title switch to
    // English.
    CKontorixDoc doc({{}, {}, kEnglish, false, 1});
    OpenDocument(doc);
    for (int i = 0; i < kPlayerCount; ++i) {
        EXPECT_EQ(doc.players[i].pictureFile, "Spieler" + std::to_string(i + 5) + ".bmp");
        EXPECT_EQ(doc.players[i].miesPictureFile, "Mies" + std::to_string(i + 5) + ".bmp");
        EXPECT_EQ(doc.players[i].questionFile, "questions.kxf");
    }
    EXPECT_EQ(doc.title, "New game");
}

TEST_F(StateTest, ANewGameResetsThePlayerButKeepsNameComputerAndCap) {
    CSpieler& p = Player(2);
    p.name = "Ute";
    p.computer = true;
    p.wealthCap = 90000;
    p.inGame = false;
    p.takesPart = false;
    p.position = 17;
    p.cash = -400;
    p.wealth = 5;
    p.fixedDeposit = 12000;
    p.roundsToSitOut = 3;
    p.doublesInARow = 2;
    p.insurancePause = 4;
    p.questionFile = "eigene.kxf";
    // Marked before the reset so that clearing the marks can be seen.
    p.MarkTradeAttempted(12);
    // Keeps name, computer flag and wealth cap and resets the rest, trade marks and sit-out counts
    // included; the question file follows the language passed in, so the custom eigene.kxf becomes
    // questions.kxf for kEnglish.
    p.ResetForNewGame(kEnglish);
    EXPECT_TRUE(p.inGame);
    EXPECT_TRUE(p.takesPart);
    EXPECT_EQ(p.position, kHome);
    EXPECT_EQ(p.cash, 30000);
    EXPECT_EQ(p.wealth, 30000);
    EXPECT_EQ(p.fixedDeposit, 0);
    EXPECT_EQ(p.roundsToSitOut, 0);
    EXPECT_EQ(p.doublesInARow, 0);
    EXPECT_EQ(p.insurancePause, 15);
    EXPECT_EQ(p.questionFile, "questions.kxf");
    EXPECT_FALSE(p.TradeAttempted(12));
    EXPECT_EQ(p.name, "Ute");
    EXPECT_TRUE(p.computer);
    EXPECT_EQ(p.wealthCap, 90000);
}

// Marks are kept per player and per field: player 1's mark on 12 says nothing of field 11 or of
// player 2.
TEST_F(StateTest, TradeAttemptsAreRememberedPerField) {
    Player(1).MarkTradeAttempted(12);
    EXPECT_TRUE(Player(1).TradeAttempted(12));
    EXPECT_FALSE(Player(1).TradeAttempted(11));
    EXPECT_FALSE(Player(2).TradeAttempted(12));
}

// ---- The document ------------------------------------------------------------------------

TEST_F(StateTest, ANewDocumentStartsFromTheRuleDefaults) {
    // The fixture's document before any turn: these are the rule values a new game starts from.
    EXPECT_EQ(doc.current, 0);
    EXPECT_EQ(doc.roundsAfterTripleDoubles, 3);
    EXPECT_EQ(doc.shopsSoldBeforeBuilding, 0);
    EXPECT_EQ(doc.knowledgeBonus, 3000);
    EXPECT_EQ(doc.ignorancePot, 0);
    EXPECT_EQ(doc.warningsPrice, 5000);
    EXPECT_EQ(doc.largestDisasterAmount, 100000);
    EXPECT_EQ(doc.defaultStake, 2000);
    EXPECT_EQ(doc.depositInterest, 6);
    EXPECT_EQ(doc.insuranceFactor, 2);
    EXPECT_EQ(doc.diceBankSetting, 4);
    // The eight card values are compared as a whole array, so their order counts.
    EXPECT_EQ(doc.cardValues, (std::array<int, 8>{7, 8, 9, 0, 2, 3, 4, 1}));
    // messages is indexed by EMeldung cast to int, and every switch starts on.
    for (bool m : doc.messages)
        EXPECT_TRUE(m);
    EXPECT_TRUE(doc.computerNegotiatesEagerly);
    EXPECT_FALSE(doc.soundPlayFully);
    EXPECT_FALSE(doc.soundOnlyWhenBuying);
    EXPECT_TRUE(doc.backgroundMusic);
    EXPECT_TRUE(doc.soundOn);
    EXPECT_TRUE(doc.depositsOn);
    EXPECT_TRUE(doc.insuranceOn);
    EXPECT_TRUE(doc.disastersOn);
    EXPECT_FALSE(doc.incomeOnVacation);
    EXPECT_FALSE(doc.negotiationOnVacation);
    EXPECT_TRUE(doc.computersBuyFromPlayers);
    EXPECT_TRUE(doc.stakeLimitedToCash);
    // For this German document MailFile() gives the German name, while the English one is kept in
    // englishMailFile.
    EXPECT_EQ(doc.MailFile(), "Post.txt");
    EXPECT_EQ(doc.englishMailFile, "Mail.txt");
    EXPECT_EQ(doc.title, "Neues Spiel");
    // Each EKlang maps to its own sound file name.
    EXPECT_EQ(doc.SoundFile(EKlang::Roll), "Wuerfel.wav");
    EXPECT_EQ(doc.SoundFile(EKlang::Bankrupt), "Verlierer.wav");
    EXPECT_EQ(doc.SoundFile(EKlang::LandOnStart), "Geld4.wav");
    EXPECT_EQ(doc.SoundFile(EKlang::Winner), "Jipee.wav");
    EXPECT_EQ(doc.SoundFile(EKlang::Loss), "Leider.wav");
}

// One ownership setup: the (field, player) pairs to hand out, then the chain and player asked
// about and the expected answer.
struct CKette {
    const char* what;
    std::vector<std::pair<int, int>> owners; // field, player
    int chain;
    int player;
    bool whole;
};

class WholeChainTest : public CSpielTest, public ::testing::WithParamInterface<CKette> {};

TEST_P(WholeChainTest, OwnsWholeChain) {
    for (auto [field, player] : GetParam().owners)
        Own(player, {field});
    // The fields were handed out by Own before this question is asked.
    EXPECT_EQ(doc.OwnsWholeChain(GetParam().chain, GetParam().player), GetParam().whole);
}

// As the rows use it, chain 4 is fields 11 and 12 and chain 3 is fields 5, 16, 25 and 35. Chains 0
// and 12 have no fields, so none of theirs can belong to anyone else and the answer is true for
// any player, here player 3.
INSTANTIATE_TEST_SUITE_P(
    Chains, WholeChainTest,
    ::testing::Values(CKette{"BothPetShops", {{11, 0}, {12, 0}}, 4, 0, true},
                      CKette{"SomebodyElsesChain", {{11, 0}, {12, 0}}, 4, 1, false},
                      CKette{"TwoOwners", {{11, 0}, {12, 1}}, 4, 0, false},
                      CKette{"OneShopUnsold", {{11, 0}}, 4, 0, false},
                      CKette{"FourHospitals", {{5, 2}, {16, 2}, {25, 2}, {35, 2}}, 3, 2, true},
                      CKette{"ThreeOfFourHospitals", {{5, 2}, {16, 2}, {25, 2}}, 3, 2, false},
                      CKette{"ChainZeroHasNoFields", {}, 0, 3, true},
                      CKette{"ChainTwelveHasNoFields", {}, 12, 3, true}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(StateTest, ChainHelpersReadTheBoard) {
    EXPECT_FALSE(doc.ChainHasExpansion(4));
    // One field of chain 4 at level 1 is enough for ChainHasExpansion; chain 5 stays false.
    Field(12).level = 1;
    EXPECT_TRUE(doc.ChainHasExpansion(4));
    EXPECT_FALSE(doc.ChainHasExpansion(5));

    // SoldShopCount counts owned fields across all chains: 11, 19 and 32 give 3.
    Own(1, {11, 19, 32});
    EXPECT_EQ(doc.SoldShopCount(), 3);

    // SameChainAsPosition(player, field) asks whether the field shares a chain with the player's
    // position: standing on 11, field 12 and field 11 itself answer true, field 14 false.
    Stand(2, 11);
    EXPECT_TRUE(doc.SameChainAsPosition(2, 12));
    EXPECT_TRUE(doc.SameChainAsPosition(2, 11));
    EXPECT_FALSE(doc.SameChainAsPosition(2, 14));
    EXPECT_FALSE(doc.SameChainAsPosition(3, 12)); // at home

    // The last field of chain 3 is 35, the highest of its four; chain 1 ends on field 4.
    EXPECT_EQ(doc.LastFieldOfChain(3), 35);
    EXPECT_EQ(doc.LastFieldOfChain(1), 4);
    // The insurance of a chain costs its last field's purchase price times the factor.
    EXPECT_EQ(doc.InsurancePrice(1), 4000);
    // 13600 with factor 2 means field 35 costs 6800, as chain 1's 4000 means field 4 costs 2000.
    EXPECT_EQ(doc.InsurancePrice(3), 13600);
    doc.insuranceFactor = 5;
    // With factor 5, chain 9's 50000 means its last field costs 10000.
    EXPECT_EQ(doc.InsurancePrice(9), 50000);
}

// ---- Texts and numbers -------------------------------------------------------------------

struct CText {
    // The same offset is looked up in both tables, so a text and its translation must sit at one
    // index.
    int offset;
    const char* german;
    const char* english;
};

class TextTest : public ::testing::TestWithParam<CText> {};

TEST_P(TextTest, BothTablesShareTheOffsets) {
    EXPECT_EQ(LoadText(kGerman, GetParam().offset), GetParam().german);
    EXPECT_EQ(LoadText(kEnglish, GetParam().offset), GetParam().english);
}

// Offsets are checked sparsely and out of order; each row fixes one index in both languages, such
// as 142, the first disaster name, which DisasterRecordTest reaches as 142 plus kind.
INSTANTIATE_TEST_SUITE_P(
    Strings, TextTest,
    ::testing::Values(
        CText{0, "Würfeln", "Roll"}, CText{41, "Keiner", "Nobody"}, CText{42, "Taler", "W$"},
        CText{43, "Leeres Geschäft", "Empty shop"}, CText{48, "Nutzungsvertrag", "Long-term lease"},
        CText{63, "Nachricht für", "Message for"}, CText{73, "Neues Spiel", "New game"},
        CText{49, "Sorry, aber für diesen Kauf reicht Ihr Kreditlimit leider nicht aus.",
              "Sorry, but your credit limit is not enough for this purchase."},
        CText{104, "Unwissenheitskasse geknackt", "Ignorance pot cracked"},
        CText{142, "Hochwasser", "Flood"}, CText{151, "Wildgewordene Mieter", "Tenants gone wild"},
        CText{167, "Apotheken", "Pharmacies"}, CText{177, "Sanitärwaren", "Bathroom supplies"},
        CText{185, "musste aus finanziellen Gründen einige Versicherungen kündigen.",
              "had to cancel some insurance policies for financial reasons."}));

// These English texts are checked on their own, and 233 is shown to differ from the German, so
// each table keeps its own wording at a shared offset.
TEST(TextTableTest, EnglishOwnWordsAtTheListedOffsets) {
    EXPECT_EQ(LoadText(kEnglish, 70), "&Cancel");
    EXPECT_EQ(LoadText(kEnglish, 71), "&Help");
    EXPECT_EQ(LoadText(kEnglish, 233), "Board pattern:");
    EXPECT_NE(LoadText(kGerman, 233), LoadText(kEnglish, 233));
    EXPECT_EQ(LoadText(kEnglish, 258), "&Roll");
    EXPECT_EQ(LoadText(kEnglish, 268), "Ace:");
    EXPECT_EQ(LoadText(kEnglish, 363), "Cash");
    EXPECT_EQ(LoadText(kEnglish, 364), "Credit limit");
    // An offset past the table gives an empty string rather than a text.
    EXPECT_TRUE(LoadText(kGerman, 99999).empty());
}

TEST(TextTableTest, MoneyIsWrittenInTheGameCurrency) {
    // German puts the number first with " Taler" after it, sign included; English prefixes W$ with
    // no space.
    EXPECT_EQ(FormatMoney(kGerman, 1500), "1500 Taler");
    EXPECT_EQ(FormatMoney(kGerman, -300), "-300 Taler");
    EXPECT_EQ(FormatMoney(kEnglish, 1500), "W$1500");
    EXPECT_EQ(FormatMoney(kEnglish, 0), "W$0");
}

TEST(TextTableTest, RoundHalfUp) {
    const std::pair<double, int> rows[] = {{212.4, 212}, {212.5, 213}, {212.9999, 213},
                                           {600.0, 600}, {0.49, 0},    {-0.5, 0},
                                           {-1.6, -2},   {-1.5, -1}};
    for (auto [x, rounded] : rows)
        EXPECT_EQ(RoundHalfUp(x), rounded) << x;
}

// The rows expect German for deu, DEU, de and de_DE.UTF-8, and English for every other value
// shown, including C, a French locale and an empty string.
TEST(TextTableTest, TheSystemLanguageChoosesTheTable) {
    const std::pair<const char*, int> rows[] = {
        {"deu", kGerman}, {"DEU", kGerman},          {"de_DE.UTF-8", kGerman},
        {"de", kGerman},  {"ENU", kEnglish},         {"en_US.UTF-8", kEnglish},
        {"C", kEnglish},  {"fr_FR.UTF-8", kEnglish}, {"", kEnglish}};
    for (auto [locale, base] : rows)
        EXPECT_EQ(LanguageBaseFromLocale(locale), base) << locale;
}

// ---- Randomness and disaster records -----------------------------------------------------

TEST(RandomTest, DrawsStayInTheirRangeAndCoverIt) {
    // A fixed seed keeps the run repeatable.
    CZufall random(7);
    std::array<int, 6> seen{};
    // 3000 draws over six faces average 500 each; demanding more than 400 per face shows every
    // value is reached without requiring an exact spread.
    for (int i = 0; i < 3000; ++i) {
        const int v = random.RandomRange(1, 6);
        ASSERT_GE(v, 1);
        ASSERT_LE(v, 6);
        ++seen[v - 1];
    }
    for (int count : seen)
        EXPECT_GT(count, 400);
    // A range of one value returns that value.
    EXPECT_EQ(random.RandomRange(5, 5), 5);
}

TEST(RandomTest, TheSameSeedPlaysTheSameGame) {
    CZufall a(99);
    CZufall b(99);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.RandomRange(0, 1000000), b.RandomRange(0, 1000000));

    // The last constructor value is the seed; two documents with the same seed must open with
    // identical disaster records.
    CKontorixDoc first({{}, {}, kGerman, true, 4711});
    CKontorixDoc second({{}, {}, kGerman, true, 4711});
    OpenDocument(first);
    OpenDocument(second);
    for (int i = 0; i < kDisasterCount; ++i) {
        EXPECT_EQ(first.disasters[i].countdown, second.disasters[i].countdown);
        EXPECT_EQ(first.disasters[i].chain, second.disasters[i].chain);
        EXPECT_EQ(first.disasters[i].amount, second.disasters[i].amount);
    }
}

TEST(RandomTest, QueuedDrawsComeFirst) {
    CZufall random(1);
    // Queued values are handed out in order before any random draw, each used once.
    random.QueueDraws({3, 9});
    EXPECT_EQ(random.RandomRange(1, 6), 3);
    EXPECT_EQ(random.RandomRange(1, 12), 9);
    // The two draws used up both queued values.
    EXPECT_FALSE(random.HasQueuedDraws());
}

TEST(DisasterRecordTest, NewRecordsStayInTheirRanges) {
    // Forty seeds widen the sample of drawn records.
    for (std::uint32_t seed = 1; seed <= 40; ++seed) {
        CKontorixDoc doc({{}, {}, kGerman, true, seed});
        OpenDocument(doc);
        for (int i = 0; i < kDisasterCount; ++i) {
            const CKatastrophe& d = doc.disasters[i];
            SCOPED_TRACE(i);
            EXPECT_EQ(d.kind, i);
            // The name of kind i is text 142 + i, so kind 0 is text 142, Hochwasser in German.
            EXPECT_EQ(doc.DisasterName(d.kind), doc.LoadText(142 + i));
            EXPECT_GE(d.countdown, 15);
            EXPECT_LE(d.countdown, 50);
            EXPECT_GE(d.chain, 1);
            EXPECT_LE(d.chain, 11);
            EXPECT_TRUE(d.roundsToSitOut == 0 || d.roundsToSitOut == 5);
            // A multiple of 750 from 7500 to 99750, that is 750 times 10 to 133; 133 × 750 stays
            // under the default largest amount of 100000, 134 × 750 would not.
            EXPECT_EQ(d.amount % 750, 0);
            EXPECT_GE(d.amount, 7500);
            EXPECT_LE(d.amount, 99750);
        }
    }
}

// Five values queued as draws, the largest amount passed to Draw, then the expected record.
struct CZiehung {
    int countdown, chain, rounds, factor, destroys, largest;
    int expectRounds, expectAmount;
    bool expectDestroys;
};

class DisasterDrawTest : public ::testing::TestWithParam<CZiehung> {};

// Draw takes exactly five draws, in the order countdown, chain, rounds, factor, destroys;
// countdown and chain are kept as drawn, the other three are turned into values.
TEST_P(DisasterDrawTest, ARecordIsDrawnFromFiveDraws) {
    const CZiehung& row = GetParam();
    CZufall random(1);
    random.QueueDraws({row.countdown, row.chain, row.rounds, row.factor, row.destroys});
    CKatastrophe d;
    // Init sets the kind, which Draw leaves alone.
    d.Init(2);
    d.Draw(random, row.largest);
    EXPECT_EQ(d.countdown, row.countdown);
    EXPECT_EQ(d.chain, row.chain);
    EXPECT_EQ(d.roundsToSitOut, row.expectRounds);
    EXPECT_EQ(d.amount, row.expectAmount);
    EXPECT_EQ(d.destroysExpansion, row.expectDestroys);
    EXPECT_EQ(d.kind, 2);
    EXPECT_FALSE(random.HasQueuedDraws());
}

// Rounds: a draw of 4 or 5 gives 5 rounds to sit out, 0 or 3 gives none. Amount is the factor
// times 750: 11 × 750 = 8250, and 1333 × 750 = 999750 fits under the larger cap 999999. A destroys
// draw of 8 or 10 destroys an expansion, 0 or 7 does not.
INSTANTIATE_TEST_SUITE_P(Records, DisasterDrawTest,
                         ::testing::Values(CZiehung{20, 4, 4, 11, 8, 100000, 5, 8250, true},
                                           CZiehung{15, 1, 3, 10, 7, 100000, 0, 7500, false},
                                           CZiehung{50, 11, 5, 133, 10, 100000, 5, 99750, true},
                                           CZiehung{30, 2, 0, 1333, 0, 999999, 0, 999750, false}));

// ---- Indices out of range ----------------------------------------------------------------

TEST_F(StateTest, IndicesOutsideTheBoardAreRejected) {
    // Chains -1, 0, 12 and 1000 lie outside 1 to 11, the range disaster records draw from, and
    // every chain helper answers with its empty value.
    for (int chain : {-1, 0, 12, 1000}) {
        EXPECT_TRUE(doc.ChainFields(chain).empty()) << chain;
        EXPECT_EQ(doc.LastFieldOfChain(chain), -1) << chain;
        EXPECT_EQ(doc.InsurancePrice(chain), 0) << chain;
        EXPECT_FALSE(ChainBlocked(doc, chain)) << chain;
        EXPECT_EQ(ChainValue(doc, chain), 0) << chain;
    }
    Stand(0, 11);
    // Player 4 and -1 are outside the table, field 40 and -1 outside the board; each answer is
    // false.
    EXPECT_FALSE(doc.SameChainAsPosition(4, 12));
    EXPECT_FALSE(doc.SameChainAsPosition(-1, 12));
    EXPECT_FALSE(doc.SameChainAsPosition(0, 40));
    EXPECT_FALSE(doc.SameChainAsPosition(0, -1));
    EXPECT_FALSE(CompletesChain(doc, 40, 0));
    EXPECT_FALSE(CompletesChain(doc, -1, 0));
    EXPECT_FALSE(ComputerWantsToBuy(doc, 40));
    EXPECT_EQ(VisitRisk(doc, 7), 0);

    // Marks for fields off the board are dropped, and the loop after shows they did not land on
    // any real field either.
    Player(1).MarkTradeAttempted(40);
    Player(1).MarkTradeAttempted(-1);
    EXPECT_FALSE(Player(1).TradeAttempted(40));
    EXPECT_FALSE(Player(1).TradeAttempted(-1));
    for (int f = 0; f < kFieldCount; ++f)
        EXPECT_FALSE(Player(1).TradeAttempted(f));
}

TEST_F(StateTest, TheEngineRejectsIndicesOutsideTheBoard) {
    // Each player's cash also differs from every other's, so money moved between two players would
    // show too.
    for (auto& p : doc.players)
        p.cash = 11111 * (p.index + 1); // not the starting cash, so a reset would show
    Stand(0, 5);
    // Each engine entry is called once past the top and once below zero.
    engine.LandOnShop(40);
    engine.LandOnShop(-1);
    engine.BuyShop(40);
    engine.BuyShop(-1);
    engine.MovePieceTo(40);
    engine.MovePieceTo(-2);
    engine.DeclareWinner(4);
    engine.DeclareWinner(-1);
    engine.DisasterStrike(10);
    engine.DisasterStrike(-1);
    engine.SendHome(4);
    engine.SendHome(-1);
    // The first deal names player 4 as partner, the second player -1 as the first party; both
    // carry money so a booking would show in cash.
    engine.BookDeal(CHandel{0, 4, {}, {}, 1000, 0});
    engine.BookDeal(CHandel{-1, 1, {}, {}, 0, 1000});

    // Player 0 is still on field 5 and is the only piece there.
    EXPECT_EQ(Player(0).position, 5);
    EXPECT_EQ(doc.PiecesOn(5), 1);
    for (const auto& p : doc.players) {
        EXPECT_EQ(p.cash, 11111 * (p.index + 1));
        EXPECT_TRUE(p.inGame);
    }
    // No notice, disaster or high score table came from any of the calls.
    EXPECT_TRUE(ui.notices.empty());
    EXPECT_TRUE(ui.disasters.empty());
    EXPECT_EQ(ui.highScores, 0);
    // The fixture's check of the whole state.
    ExpectConsistent();
}

TEST_F(StateTest, ADealNamingShopsOutsideTheBoardMovesOnlyTheRealOnes) {
    Own(0, {11});
    Own(1, {12});
    // Player 0 offers 11, 40 and -3, player 1 offers 12 and 55; only 11 and 12 change hands.
    engine.BookDeal(CHandel{0, 1, {11, 40, -3}, {12, 55}, 0, 0});
    EXPECT_EQ(Field(11).owner, 1);
    EXPECT_EQ(Field(12).owner, 0);
    ExpectConsistent();
    // A deal whose only shop is off the board is not accepted by the computer.
    EXPECT_FALSE(ComputerAcceptsTrade(doc, CHandel{0, 1, {40}, {}, 500, 0}));
}

// Every value of a field or player, to see that nothing changed.
auto FieldState(const CFeld& f) {
    // std::tie builds a tuple of references, so comparing two of them compares every listed member
    // of the two fields; a member left off this list would go unchecked.
    return std::tie(f.index, f.prices, f.yields, f.owner, f.level, f.kind, f.chain, f.marked,
                    f.insured);
}
auto PlayerState(const CSpieler& p) {
    // Includes tradeAttempts and miesFace, so a rejected Init that cleared trade marks or the face
    // would fail too.
    return std::tie(p.position, p.roundsToSitOut, p.doublesInARow, p.index, p.name, p.pictureFile,
                    p.miesPictureFile, p.questionFile, p.inGame, p.takesPart, p.computer,
                    p.insurancePause, p.cash, p.wealth, p.fixedDeposit, p.wealthCap,
                    p.tradeAttempts, p.miesFace);
}

// A field set up and played on keeps every value when asked to become one off the board.
TEST(RejectedInitTest, AFieldOffTheBoardLeavesTheFieldAsItWas) {
    CFeld field;
    // Set up as field 11, then given play state so any re-init would show.
    field.InitField(11);
    field.owner = 2;
    field.level = 3;
    field.marked = true;
    field.insured[4] = true;
    // A copy to compare against, since FieldState(field) keeps reading the live field.
    const CFeld before = field;
    // The first index past the board, minus one and the smallest int must all leave the field
    // untouched.
    for (int index : {kFieldCount, -1, INT_MIN}) {
        field.InitField(index);
        EXPECT_EQ(FieldState(field), FieldState(before)) << index;
    }
}

// The same for a player in the middle of a game.
TEST(RejectedInitTest, APlayerOffTheTableLeavesThePlayerAsHeWas) {
    CSpieler player;
    // A valid Init first, then a mid-game state.
    player.Init(2, true, kGerman);
    player.position = 17;
    player.cash = 1234;
    player.wealth = 45678;
    player.fixedDeposit = 9000;
    player.computer = true;
    player.MarkTradeAttempted(12);
    const CSpieler before = player;
    // The rejected calls also pass another flag and language, so even a partial init would change
    // the question file or other values.
    for (int index : {kPlayerCount, -1, INT_MAX}) {
        player.Init(index, false, kEnglish);
        EXPECT_EQ(PlayerState(player), PlayerState(before)) << index;
    }
}

} // namespace
