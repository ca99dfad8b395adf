/*
 * Tests the board's special fields through turns the engine plays: the price rise, casinos for a
 * person and for a computer, the ignorance pot, the question fields and the newspaper stand. The
 * fixture points the document at the source tree's data folder so question files and texts load.
 * RollFrom and RollFromThenDraw place a player, fix the dice and, in the second, queue the random
 * draws the turn uses after the dice. Each parameterised suite runs one case per table row and
 * checks cash, pot, notices and sounds recorded by the scripted interface.
 */
#include "Skript.h"
#include "TestPaths.h"
#include "files/Konfiguration.h"

namespace {

class SpecialFieldsTest : public CSpielTest {
protected:
    // The question files are looked up in this folder; the missing-file test relies on a name that
    // is not there.
    SpecialFieldsTest() { doc.dataDirs = {std::filesystem::path(KONTORIX_SOURCE_DIR) / "data"}; }

    // The player stands on from, rolls these faces, and the next draws after the dice are these.
    void RollFromThenDraw(int player, int from, int faceA, int faceB,
                          std::initializer_list<int> draws) {
        doc.current = player;
        Stand(player, from);
        NextRoll(faceA, faceB);
        // Queued after the dice, so these draws serve the computer's own choices; tests then check
        // HasQueuedDraws to prove that exactly these draws were taken.
        doc.random.QueueDraws(draws);
        engine.PlayTurn();
    }
};

// ---- Price rise ------------------------------------------------------------------------

TEST_F(SpecialFieldsTest, ThePriceRiseLiftsTheOwnersYieldsByFivePercent) {
    Own(0, {1, 3});
    Field(3).level = 4;
    Own(1, {4});
    // From field 4 the roll 2 + 4 reaches field 10, where the price rise applies to the player's
    // own shops.
    RollFrom(0, 4, 2, 4);
    EXPECT_EQ(Player(0).position, 10);
    // Each yield of Vezuv's shops rises by five percent (600 to 630, 1000 to 1050, 900 to 945),
    // but the last entry (6000, 1800) stays; Frank's field 4 is untouched, and the level of field
    // 3 plays no part.
    EXPECT_EQ(Field(1).yields, (std::array<int, 6>{630, 1050, 840, 420, 1050, 6000}));
    EXPECT_EQ(Field(3).yields, (std::array<int, 6>{525, 525, 630, 630, 945, 1800}));
    EXPECT_EQ(Field(4).yields, (std::array<int, 6>{500, 700, 900, 1100, 1300, 2100}));
    // The level-0 visit fee reads the risen table.
    EXPECT_EQ(Field(1).VisitFee(0), 630);

    const auto notices = ui.NoticesTitled(Text(105));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Nachricht an alle:\r\n\r\nDie Preise in den Geschäften von Vezuv "
                               "sind wieder mal um 5% gestiegen!");
    EXPECT_EQ(notices[0].picture, "Spieler1.bmp");
    EXPECT_TRUE(ui.Played("Geld2.wav"));
}

// A second rise works on the risen values and drops the fraction: 630 × 1.05 = 661.5 becomes 661,
// 1050 gives 1102, 525 gives 551.
TEST_F(SpecialFieldsTest, EveryPriceRiseCompoundsAndCutsTheFractions) {
    Own(0, {1, 3});
    RollFrom(0, 4, 2, 4);
    RollFrom(0, 4, 2, 4);
    EXPECT_EQ(Field(1).yields, (std::array<int, 6>{661, 1102, 882, 441, 1102, 6000}));
    EXPECT_EQ(Field(3).yields[0], 551);
    EXPECT_EQ(Field(3).yields[2], 661);
}

TEST_F(SpecialFieldsTest, ThePriceRiseIsAnnouncedInEnglishInTheEnglishGame) {
    // A separate English document shares the fixture's interface; field 12 is given to Vezuv so
    // the rise has a shop to announce, and PriceRise is called without a roll.
    CKontorixDoc english({{}, {}, kEnglish, true, 1});
    OpenDocument(english);
    CSpielleitung game(english, ui);
    english.fields[12].owner = 0;
    english.players[0].position = 10;
    game.PriceRise();
    ASSERT_EQ(ui.notices.size(), 1u);
    EXPECT_EQ(ui.notices[0].text, "Attention, everyone:\r\n\r\nPrices in the shops of Vezuv have "
                                  "gone up by 5% once again!");
}

// Vezuv owns nothing, so no notice and no sound; Frank's shop keeps its 600.
TEST_F(SpecialFieldsTest, APriceRiseForSomebodyWithoutShopsIsSilent) {
    Own(1, {1});
    RollFrom(0, 4, 2, 4);
    EXPECT_TRUE(ui.notices.empty());
    EXPECT_FALSE(ui.Played("Geld2.wav"));
    EXPECT_EQ(Field(1).yields[0], 600);
}

// ---- Casinos: a person -----------------------------------------------------------------

struct CKasino {
    // One casino outcome per row: field 13 plays dice, field 36 cards; result is the net win or
    // loss the interface reports, with no value for a declined stake.
    const char* what;
    int field;
    std::optional<int> result;
    int cashAfter;
    bool bankrupt;
    bool winner;
};

class PersonCasinoTest : public SpecialFieldsTest, public ::testing::WithParamInterface<CKasino> {};

TEST_P(PersonCasinoTest, TheNetResultIsSettled) {
    const CKasino& row = GetParam();
    const bool dice = row.field == 13;
    ui.casinoResults = {row.result};
    // With a cap of 34999, a win of 5000 on 30000 cash passes it and the game is won; the row
    // expects cash to stay at 30000.
    if (row.winner)
        Player(0).wealthCap = 34999;
    // Starting three fields before the casino, the roll 1 + 2 lands on it.
    RollFrom(0, row.field - 3, 1, 2);

    EXPECT_TRUE(ui.Logged(dice ? "PlayCasino dice" : "PlayCasino cards"));
    EXPECT_TRUE(ui.Played(dice ? "Wuerfeln.wav" : "Karten.wav"));
    EXPECT_EQ(Player(0).inGame, !row.bankrupt);
    EXPECT_EQ(Player(0).cash, row.cashAfter);
    EXPECT_EQ(ui.NoticesTitled(Text(137)).size(), row.bankrupt ? 1u : 0u);
    EXPECT_EQ(ui.NoticesTitled(Text(139)).size(), row.winner ? 1u : 0u);
    EXPECT_TRUE(ui.NoticesTitled(Text(154)).empty()); // no partial payment here
}

INSTANTIATE_TEST_SUITE_P(
    Casino, PersonCasinoTest,
    ::testing::Values(CKasino{"DiceWin", 13, 1500, 31500, false, false},
                      CKasino{"DiceLoss", 13, -2000, 28000, false, false},
                      CKasino{"DiceStakeDeclined", 13, std::nullopt, 30000, false, false},
                      CKasino{"CardsEven", 36, 0, 30000, false, false},
                      CKasino{"CardsLossOfAllCash", 36, -30000, 0, false, false},
                      CKasino{"CardsLossBeyondTheMeans", 36, -30001, 0, true, false},
                      CKasino{"CardsWinBeyondTheCap", 36, 5000, 30000, false, true}),
    [](const auto& row) { return std::string(row.param.what); });

// ---- Casinos: a computer ---------------------------------------------------------------

struct CRechnerKasino {
    // One computer game per row: shareDraw picks the share of cash staked and luckDraw the
    // outcome; result is the expected net change.
    const char* what;
    int field;
    int shareDraw;
    int luckDraw;
    int result;
};

class ComputerCasinoTest : public SpecialFieldsTest,
                           public ::testing::WithParamInterface<CRechnerKasino> {};

TEST_P(ComputerCasinoTest, TheComputerStakesAShareOfItsCash) {
    const CRechnerKasino& row = GetParam();
    Player(1).computer = true;
    RollFromThenDraw(1, row.field - 3, 1, 2, {row.shareDraw, row.luckDraw});

    // Both queued draws must be used up, so the computer drew its share and its luck.
    EXPECT_FALSE(doc.random.HasQueuedDraws());
    EXPECT_FALSE(ui.Logged("PlayCasino dice"));
    EXPECT_FALSE(ui.Logged("PlayCasino cards"));
    EXPECT_EQ(Player(1).cash, 30000 + row.result);
    const auto notices = ui.NoticesTitled(Text(113));
    ASSERT_EQ(notices.size(), 1u);
    if (row.result > 0) {
        EXPECT_EQ(notices[0].text, "Frank " + Text(118) + " " + Money(row.result));
        EXPECT_EQ(notices[0].picture, "Spieler2.bmp");
        EXPECT_TRUE(ui.Played("Jipee.wav"));
    } else {
        EXPECT_EQ(notices[0].text, "Frank " + Text(119) + " " + Money(-row.result));
        EXPECT_EQ(notices[0].picture, "Mies2.bmp");
        EXPECT_TRUE(ui.Played("Leider.wav"));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Casino, ComputerCasinoTest,
    ::testing::Values(CRechnerKasino{"TenPercentTripled", 13, 1, 1, 9000},
                      CRechnerKasino{"TripledUpToThree", 13, 1, 3, 9000},
                      CRechnerKasino{"DoubledFromFour", 13, 1, 4, 6000},
                      CRechnerKasino{"FivePercentDoubled", 13, 2, 6, 3000},
                      CRechnerKasino{"EightPercentLostTwice", 13, 3, 7, -4800},
                      CRechnerKasino{"LostTwiceUpToNine", 36, 3, 9, -4800},
                      CRechnerKasino{"LostThreeTimesFromTen", 36, 1, 10, -9000},
                      CRechnerKasino{"FivePercentLostThreeTimes", 36, 2, 12, -4500}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(SpecialFieldsTest, AComputerInDebtStaysOutOfTheCasino) {
    Player(1).computer = true;
    Player(1).cash = -1;
    doc.current = 1;
    // Two draws are queued but none is taken: in debt the computer stakes nothing and draws
    // nothing.
    doc.random.QueueDraws({1, 1});
    EXPECT_EQ(Computer().Casino().stake, 0);
    EXPECT_TRUE(doc.random.HasQueuedDraws());
    EXPECT_TRUE(ui.notices.empty());
}

TEST_F(SpecialFieldsTest, AStakeOfAtMost99IsNotPlayed) {
    Player(1).computer = true;
    doc.current = 1;
    Player(1).cash = 1999; // five percent: 99.95, cut to 99
    doc.random.QueueDraws({2});
    EXPECT_EQ(Computer().Casino().stake, 0);
    EXPECT_TRUE(ui.notices.empty());
    // The share draw is used up even though the stake of 99 is then not played.
    EXPECT_FALSE(doc.random.HasQueuedDraws());

    Player(1).cash = 2000; // five percent: 100
    // Draw 2 stakes five percent of 2000, that is 100; luck 1 triples it to 300.
    doc.random.QueueDraws({2, 1});
    const CCasinoGame game = Computer().Casino();
    EXPECT_EQ(game.stake, 100);
    EXPECT_EQ(game.result, 300);
    EXPECT_EQ(ui.notices.size(), 1u);
}

// ---- The ignorance pot -----------------------------------------------------------------

TEST_F(SpecialFieldsTest, WhoStopsOnTheIgnoranceFieldCracksThePot) {
    doc.ignorancePot = 3000;
    // From 17 the roll 1 + 2 stops on the ignorance field, and the whole pot of 3000 goes to the
    // player.
    RollFrom(0, 17, 1, 2);
    EXPECT_EQ(Player(0).cash, 33000);
    EXPECT_EQ(doc.ignorancePot, 0);
    const auto notices = ui.NoticesTitled(Text(104));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Vezuv " + Text(103) + " " + Money(3000));
    EXPECT_EQ(notices[0].picture, "Spieler1.bmp");
    EXPECT_TRUE(ui.Played("Geld3.wav"));
}

TEST_F(SpecialFieldsTest, APotBeyondTheCapWinsTheGame) {
    doc.ignorancePot = 3000;
    // 30000 + 3000 passes a cap of 32999, so the game is won, a high score is entered and the pot
    // is still emptied.
    Player(0).wealthCap = 32999;
    RollFrom(0, 17, 1, 2);
    EXPECT_EQ(engine.lastWinner, 0);
    EXPECT_EQ(ui.highScores, 1);
    EXPECT_EQ(doc.ignorancePot, 0);
}

// ---- Question fields -------------------------------------------------------------------

struct CFrageFall {
    // A person answers with answerOrDraw; a computer instead uses draw, right for 1 to 5 and wrong
    // for 6 to 10.
    const char* what;
    bool computer;
    bool answerOrDraw; // a person's answer
    int draw;          // the computer's draw 1..10
    int cash;
    int cashAfter;
    int potAfter;
    bool bankrupt;
};

class QuestionTest : public SpecialFieldsTest, public ::testing::WithParamInterface<CFrageFall> {};

TEST_P(QuestionTest, RightEarnsTheBonusWrongFeedsThePot) {
    const CFrageFall& row = GetParam();
    Player(1).computer = row.computer;
    Player(1).cash = row.cash;
    ui.quizAnswers = {row.answerOrDraw};
    // Frank starts on 19 and the roll 1 + 2 lands him on the question field at 22.
    RollFromThenDraw(1, 19, 1, 2, {row.draw});

    EXPECT_EQ(Player(1).inGame, !row.bankrupt);
    EXPECT_EQ(Player(1).cash, row.cashAfter);
    EXPECT_EQ(doc.ignorancePot, row.potAfter);
    EXPECT_TRUE(ui.NoticesTitled(Text(154)).empty());
    if (row.computer) {
        EXPECT_TRUE(ui.quiz.empty());
        const bool right = row.draw <= 5;
        EXPECT_EQ(ui.computerAnswers, std::vector<std::string>{Text(right ? 95 : 96)});
        EXPECT_TRUE(ui.Played(right ? "Richtig.wav" : "Falsch.wav"));
        EXPECT_FALSE(ui.Played("Frage.wav"));
    } else {
        ASSERT_EQ(ui.quiz.size(), 1u);
        EXPECT_FALSE(ui.quiz[0].statement.empty());
        EXPECT_TRUE(ui.computerAnswers.empty());
        EXPECT_TRUE(ui.Played("Frage.wav"));
        EXPECT_TRUE(ui.messages.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Quiz, QuestionTest,
    ::testing::Values(CFrageFall{"PersonRight", false, true, 1, 30000, 33000, 0, false},
                      CFrageFall{"PersonWrong", false, false, 1, 30000, 27000, 3000, false},
                      CFrageFall{"PersonWrongDownToZero", false, false, 1, 3000, 0, 3000, false},
                      CFrageFall{"PersonCannotPay", false, false, 1, 2999, 0, 0, true},
                      CFrageFall{"ComputerDrawsOne", true, false, 1, 30000, 33000, 0, false},
                      CFrageFall{"ComputerDrawsFive", true, false, 5, 30000, 33000, 0, false},
                      CFrageFall{"ComputerDrawsSix", true, false, 6, 30000, 27000, 3000, false},
                      CFrageFall{"ComputerDrawsTen", true, false, 10, 30000, 27000, 3000, false}),
    [](const auto& row) { return std::string(row.param.what); });

TEST_F(SpecialFieldsTest, TheKnowledgeBonusIsARuleValue) {
    // The bonus is read from the document: 500 is won for a right answer and the same 500 is paid
    // into the pot for a wrong one.
    doc.knowledgeBonus = 500;
    ui.quizAnswers = {true, false};
    RollFrom(0, 19, 1, 2);
    EXPECT_EQ(Player(0).cash, 30500);
    RollFrom(0, 19, 1, 2);
    EXPECT_EQ(Player(0).cash, 30000);
    EXPECT_EQ(doc.ignorancePot, 500);
}

TEST_F(SpecialFieldsTest, AWrongAnswerFillsThePotForTheNextOnTheIgnoranceField) {
    ui.quizAnswers = {false};
    RollFrom(0, 19, 1, 2);
    EXPECT_EQ(Player(0).cash, 27000);
    EXPECT_EQ(doc.ignorancePot, 3000);
    // Frank then stops on the ignorance field and takes the 3000 Vezuv paid in.
    RollFrom(1, 17, 1, 2);
    EXPECT_EQ(Player(1).cash, 33000);
    EXPECT_EQ(doc.ignorancePot, 0);
}

TEST_F(SpecialFieldsTest, BothQuestionFieldsAsk) {
    ui.quizAnswers = {true, true};
    NextRoll(1, 1); // from home onto field 2
    engine.PlayTurn();
    EXPECT_EQ(Player(0).position, 2);
    // Field 22 is the second question field; both players answered right, so each gains 3000.
    RollFrom(1, 19, 1, 2);
    EXPECT_EQ(ui.quiz.size(), 2u);
    EXPECT_EQ(Player(0).cash, 33000);
    EXPECT_EQ(Player(1).cash, 33000);
}

TEST_F(SpecialFieldsTest, AMissingQuestionFileIsReportedAndTheQuestionIsEmpty) {
    // A file name not in the data folder: the question is still asked with an empty statement held
    // as true, so the answer true earns the bonus.
    Player(0).questionFile = "gibtsnicht.kxf";
    ui.quizAnswers = {true};
    RollFrom(0, 19, 1, 2);
    EXPECT_EQ(ui.messages, std::vector<std::string>{Text(75)});
    ASSERT_EQ(ui.quiz.size(), 1u);
    EXPECT_TRUE(ui.quiz[0].statement.empty());
    EXPECT_TRUE(ui.quiz[0].truth);
    EXPECT_EQ(Player(0).cash, 33000);
}

// ---- The newspaper stand ---------------------------------------------------------------

class NewspaperTest : public SpecialFieldsTest {
protected:
    void SetUp() override {
        // Every disaster is put on chain 9 far off; then the first one is moved onto chain 4 with
        // five turns to go, so only it concerns owners of that chain.
        for (auto& d : doc.disasters) {
            d.chain = 9;
            d.countdown = 40;
        }
        doc.disasters[0].chain = 4;
        doc.disasters[0].countdown = 5;
    }
};

TEST_F(NewspaperTest, APersonReadsTheWarningsFreeOfCharge) {
    Own(0, {11, 12});
    // From 28 the roll 2 + 3 reaches the newspaper stand at 33.
    RollFrom(0, 28, 2, 3);
    EXPECT_EQ(Player(0).position, 33);
    ASSERT_EQ(ui.newspapers.size(), 1u);
    EXPECT_EQ(ui.newspapers[0], std::vector<std::string>{"Tierhandlungen: Hochwasser"});
    EXPECT_EQ(Player(0).cash, 30000);
    for (const auto& sound : ui.sounds)
        EXPECT_FALSE(sound.empty());
}

TEST_F(NewspaperTest, WithoutAWholeChainThereIsNothingToFear) {
    // Owning only field 11 of its chain, the player is told there is nothing to fear.
    Own(0, {11});
    RollFrom(0, 28, 2, 3);
    ASSERT_EQ(ui.newspapers.size(), 1u);
    EXPECT_EQ(ui.newspapers[0], std::vector<std::string>{Text(189)});
}

TEST_F(NewspaperTest, AComputerInsuresItsChainsButBuysNoWarnings) {
    Player(1).computer = true;
    // The insurance pause starts at 7 and must read 15 after buying.
    Player(1).insurancePause = 7;
    Own(1, {11, 12});
    RollFrom(1, 28, 2, 3);
    EXPECT_TRUE(ui.newspapers.empty());
    EXPECT_TRUE(Field(11).insured[0]);
    EXPECT_TRUE(Field(12).insured[0]);
    EXPECT_FALSE(Field(12).insured[1]);
    // 6000 for the insurance comes off cash while wealth stays at 30000.
    EXPECT_EQ(Player(1).cash, 30000 - 6000);
    EXPECT_EQ(Player(1).wealth, 30000);
    EXPECT_EQ(Player(1).insurancePause, 15);
    EXPECT_TRUE(ui.NoticesTitled(Text(101)).empty());
    const auto notices = ui.NoticesTitled(Text(187));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Frank schließt folgende Versicherung ab: 'Hochwasser für die "
                               "Geschäftskette Tierhandlungen'.");
    EXPECT_EQ(notices[0].picture, "Spieler2.bmp");
}

struct CSchalter {
    // The two document switches; a computer insures only when both are on.
    const char* what;
    bool insuranceOn;
    bool disastersOn;
};

class NewspaperSwitchTest : public NewspaperTest,
                            public ::testing::WithParamInterface<CSchalter> {};

TEST_P(NewspaperSwitchTest, AComputerInsuresOnlyWithBothFunctionsOn) {
    Player(1).computer = true;
    Player(1).insurancePause = 7;
    doc.insuranceOn = GetParam().insuranceOn;
    doc.disastersOn = GetParam().disastersOn;
    Own(1, {11, 12});
    RollFrom(1, 28, 2, 3);
    // With either switch off nothing is bought: cash stays and the pause keeps its 7.
    EXPECT_FALSE(Field(12).insured[0]);
    EXPECT_EQ(Player(1).cash, 30000);
    EXPECT_EQ(Player(1).insurancePause, 7);
}

INSTANTIATE_TEST_SUITE_P(Newspaper, NewspaperSwitchTest,
                         ::testing::Values(CSchalter{"InsuranceOff", false, true},
                                           CSchalter{"DisastersOff", true, false},
                                           CSchalter{"BothOff", false, false}),
                         [](const auto& row) { return std::string(row.param.what); });

} // namespace
