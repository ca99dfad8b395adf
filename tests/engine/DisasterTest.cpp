/*
 * Tests the engine's disaster records. A record counts down only on turns of the player who owns
 * its whole chain, and at zero it strikes that owner with a payment, optional sitting out and
 * optional loss of stages, unless the chain's last field is insured against its kind. The fixture
 * parks every record on an unowned chain, Aim points one record at a chain, and PlaysATurn runs a
 * full engine turn with queued draws that redraw a struck record. Parameterized suites cover the
 * countdown, the strike effects, insurance and the warnings list. Single tests cover computer
 * refunds, bankruptcy and held strikes.
 */
#include "Skript.h"
#include "ai/Rechner.h"

namespace {

// Fixture whose records start out of reach, so only a record a test aims can count down or strike.
class DisasterTest : public CSpielTest {
protected:
    DisasterTest() {
        // Every record far off and aimed at a chain nobody owns, unless a test aims it.
        for (auto& d : doc.disasters) {
            d.chain = 9;
            // 40 is far from striking, and CountdownTest checks that an unaimed record still holds
            // it after a turn.
            d.countdown = 40;
            d.amount = 7500;
            d.roundsToSitOut = 0;
            d.destroysExpansion = false;
        }
    }

    // Overwrites every field of one record, so a test starts from a known strike no matter what
    // the constructor set.
    void Aim(int kind, int chain, int countdown, int amount = 7500, int rounds = 0,
             bool destroys = false) {
        CKatastrophe& d = doc.disasters[kind];
        d.chain = chain;
        d.countdown = countdown;
        d.amount = amount;
        d.roundsToSitOut = rounds;
        d.destroysExpansion = destroys;
    }

    // The player rolls from field 17 onto the ignorance field, where nothing happens with an
    // empty pot; the draws after the dice redraw a record that struck.
    void PlaysATurn(int player, std::initializer_list<int> draws = {}) {
        doc.current = player;
        Stand(player, 17);
        NextRoll(1, 2);
        // Queued after the dice are set, so these values are left for the redraw of a struck
        // record; one test checks that none remain afterwards.
        doc.random.QueueDraws(draws);
        engine.PlayTurn();
    }

    // The computer tests insure all four fields of a chain, so the chain's last field is covered
    // whichever it is.
    void Insure(int kind, std::initializer_list<int> fields) {
        for (int f : fields)
            Field(f).insured[kind] = true;
    }
};

// A fresh record: countdown 20, the music shops, no sitting out, 750 x 12, nothing destroyed.
constexpr std::initializer_list<int> kRedraw = {20, 7, 0, 12, 0};

// ---- The countdown ---------------------------------------------------------------------

struct CZaehlung {
    const char* what;
    std::vector<std::pair<int, int>> owners; // field, player
    int player;
    // Above zero, the player sits this turn out instead of moving.
    int roundsToSitOut;
    // False switches the whole mechanism off, so even a turn of the whole chain's owner leaves the
    // countdown alone.
    bool disastersOn;
    // Aim sets 5, so 4 means one point was taken and 5 means none.
    int countdownAfter;
};

class CountdownTest : public DisasterTest, public ::testing::WithParamInterface<CZaehlung> {};

// Record 0 is aimed at chain 4 (fields 11 and 12) with countdown 5, which one turn cannot bring to
// zero, so no strike is ever shown; record 1 must keep the fixture's 40.
TEST_P(CountdownTest, OnlyTheTurnsOfTheWholeChainsOwnerCount) {
    const CZaehlung& row = GetParam();
    for (auto [field, player] : row.owners)
        Own(player, {field});
    doc.disastersOn = row.disastersOn;
    Aim(0, 4, 5);
    doc.current = row.player;
    // A sitting-out player is not stood on field 17, so only the sitting out decides whether the
    // countdown moves.
    if (row.roundsToSitOut > 0) {
        Player(row.player).roundsToSitOut = row.roundsToSitOut;
        NextRoll(1, 2);
        engine.PlayTurn();
    } else {
        PlaysATurn(row.player);
    }
    EXPECT_EQ(doc.disasters[0].countdown, row.countdownAfter);
    EXPECT_EQ(doc.disasters[1].countdown, 40);
    EXPECT_TRUE(ui.disasters.empty());
}

// Only the first row, the whole chain's owner playing his own turn with disasters on, takes the
// countdown from 5 to 4.
INSTANTIATE_TEST_SUITE_P(
    Disasters, CountdownTest,
    ::testing::Values(CZaehlung{"OwnerOfTheWholeChain", {{11, 0}, {12, 0}}, 0, 0, true, 4},
                      CZaehlung{"OwnerOfPartOfTheChain", {{11, 0}}, 0, 0, true, 5},
                      CZaehlung{"SomebodyElsesTurn", {{11, 1}, {12, 1}}, 0, 0, true, 5},
                      CZaehlung{"ChainSplit", {{11, 0}, {12, 1}}, 0, 0, true, 5},
                      CZaehlung{"OwnerSitsOut", {{11, 0}, {12, 0}}, 0, 2, true, 5},
                      CZaehlung{"DisastersSwitchedOff", {{11, 0}, {12, 0}}, 0, 0, false, 5}),
    [](const auto& row) { return std::string(row.param.what); });

// Every record on the chain loses a point in the same turn, whatever its countdown: 7 becomes 6
// and 30 becomes 29.
TEST_F(DisasterTest, TwoRecordsOnOneChainBothCountDown) {
    Own(0, {11, 12});
    Aim(3, 4, 7);
    Aim(8, 4, 30);
    PlaysATurn(0);
    EXPECT_EQ(doc.disasters[3].countdown, 6);
    EXPECT_EQ(doc.disasters[8].countdown, 29);
}

// With chain 4 split between two players, neither turn strikes, the countdown stays at 0 without
// going below it, and player 0 keeps the starting 30000.
TEST_F(DisasterTest, ADisasterOnAChainNobodyOwnsWaits) {
    Own(0, {11});
    Own(1, {12});
    Aim(0, 4, 0);
    PlaysATurn(0);
    PlaysATurn(1);
    EXPECT_TRUE(ui.disasters.empty());
    EXPECT_EQ(doc.disasters[0].countdown, 0);
    EXPECT_EQ(Player(0).cash, 30000);
}

// ---- The strike ------------------------------------------------------------------------

TEST_F(DisasterTest, AnUninsuredStrikePaysSitsOutAndDestroysTheStages) {
    Own(0, {11, 12});
    Field(11).level = 3;
    Field(12).level = 2;
    Aim(0, 4, 0, 7500, 5, true);
    PlaysATurn(0, kRedraw);

    // ui.disasters holds one pair per strike shown: the kind and whether it was covered.
    EXPECT_EQ(ui.disasters, (std::vector<std::pair<int, bool>>{{0, false}}));
    // Cash drops by the amount only; the destroyed stages cost no cash.
    EXPECT_EQ(Player(0).cash, 30000 - 7500);
    // Each shop loses its stages; wealth drops by the price of the former top stage only.
    EXPECT_EQ(Player(0).wealth, 30000 - 7500 - 2200 - 1200);
    EXPECT_EQ(Field(11).level, 0);
    EXPECT_EQ(Field(12).level, 0);
    EXPECT_TRUE(ui.Logged("InvalidateLevelStrip 11"));
    EXPECT_TRUE(ui.Logged("InvalidateLevelStrip 12"));
    // Sent home for six rounds without a notice; this turn already took one off.
    EXPECT_EQ(Player(0).position, kHome);
    // The piece leaves field 20, where the roll landed: 17 + 1 + 2.
    EXPECT_EQ(doc.PiecesOn(20), 0);
    EXPECT_EQ(Player(0).roundsToSitOut, 5);
    EXPECT_TRUE(Player(0).miesFace);
    EXPECT_TRUE(ui.NoticesTitled(Text(63) + " Vezuv").empty());
    // The turn still passes on to player 1 after the strike.
    EXPECT_EQ(doc.current, 1);
    // The record is drawn anew and loses its first point at once.
    const CKatastrophe& d = doc.disasters[0];
    EXPECT_EQ(d.countdown, 19);
    EXPECT_EQ(d.chain, 7);
    EXPECT_EQ(d.roundsToSitOut, 0);
    // 750 times 12 gives 9000.
    EXPECT_EQ(d.amount, 9000);
    EXPECT_FALSE(d.destroysExpansion);
    // The redraw used all five queued draws.
    EXPECT_FALSE(doc.random.HasQueuedDraws());
    ExpectConsistent();
}

struct CSchaden {
    const char* what;
    int rounds;
    bool destroys;
    int wealth;
    int sitOutAfter;
    int level11After;
    // Worked: 30000 - 3000 = 27000, and 27000 - 1950 when stage 4 is destroyed. From a wealth of
    // 4000 the result is 1000, so the stage price is not taken there.
    int wealthAfter;
};

class StrikeTest : public DisasterTest, public ::testing::WithParamInterface<CSchaden> {};

// Every row pays 3000 from 30000 cash. Only the record's rounds decide whether the piece leaves
// the board, and only its flag decides whether field 11 loses stage 4.
TEST_P(StrikeTest, WhatTheRecordSaysHappens) {
    const CSchaden& row = GetParam();
    Own(0, {11, 12});
    Field(11).level = 4;
    Player(0).wealth = row.wealth;
    Aim(0, 4, 0, 3000, row.rounds, row.destroys);
    PlaysATurn(0, kRedraw);
    EXPECT_EQ(Player(0).cash, 27000);
    EXPECT_EQ(Player(0).roundsToSitOut, row.sitOutAfter);
    // A player with rounds to sit out is off the board, and one with none stays on it.
    EXPECT_EQ(Player(0).OnBoard(), row.sitOutAfter == 0);
    EXPECT_EQ(Field(11).level, row.level11After);
    EXPECT_EQ(Player(0).wealth, row.wealthAfter);
}

// Stage 4 of field 11 costs 1950.
INSTANTIATE_TEST_SUITE_P(
    Disasters, StrikeTest,
    ::testing::Values(CSchaden{"OnlyMoney", 0, false, 30000, 0, 4, 27000},
                      CSchaden{"MoneyAndRest", 5, false, 30000, 5, 4, 27000},
                      CSchaden{"MoneyAndStages", 0, true, 30000, 0, 0, 27000 - 1950},
                      CSchaden{"WealthTooSmallToLower", 0, true, 4000, 0, 0, 1000}),
    [](const auto& row) { return std::string(row.param.what); });

struct CVersichert {
    const char* what;
    int kind;
    std::vector<int> fields; // insured against kind
    // Covered means the strike is shown but costs no money, no stages and no sitting out.
    bool covered;
};

class InsuredTest : public DisasterTest, public ::testing::WithParamInterface<CVersichert> {};

TEST_P(InsuredTest, TheChainsLastFieldTellsWhetherAPersonIsCovered) {
    const CVersichert& row = GetParam();
    Own(0, {11, 12});
    // Only field 12 gets stages, so its level shows whether the destruction went ahead.
    Field(12).level = 3;
    for (int f : row.fields)
        Field(f).insured[row.kind] = true;
    Aim(0, 4, 0, 7500, 5, true);
    PlaysATurn(0, kRedraw);

    EXPECT_EQ(ui.disasters, (std::vector<std::pair<int, bool>>{{0, row.covered}}));
    // Uncovered, 7500 is paid from 30000, leaving 22500.
    EXPECT_EQ(Player(0).cash, row.covered ? 30000 : 22500);
    EXPECT_EQ(Field(12).level, row.covered ? 3 : 0);
    EXPECT_EQ(Player(0).OnBoard(), row.covered);
    // A person keeps the insurance.
    for (int f : row.fields)
        EXPECT_TRUE(Field(f).insured[row.kind]);
    // Covered or not, the record is redrawn with 20 and takes its first point at once, leaving 19.
    EXPECT_EQ(doc.disasters[0].countdown, 19);
}

// The middle two rows show that field 12, not field 11, decides cover; the last row shows that
// insurance counts only against its own kind.
INSTANTIATE_TEST_SUITE_P(Disasters, InsuredTest,
                         ::testing::Values(CVersichert{"Insured", 0, {11, 12}, true},
                                           CVersichert{"LastFieldInsured", 0, {12}, true},
                                           CVersichert{"OnlyFirstFieldInsured", 0, {11}, false},
                                           CVersichert{"AnotherKindInsured", 1, {11, 12}, false}),
                         [](const auto& row) { return std::string(row.param.what); });

// A computer owns all four fields of chain 3 and is insured against kinds 4 and 6. When kind 4
// strikes, the 90000 is not paid, the premium comes back as cash, and only the insurance against
// kind 4 is cancelled.
TEST_F(DisasterTest, AnInsuredComputerIsRefundedAndLosesTheInsurance) {
    Player(1).computer = true;
    Own(1, {5, 16, 25, 35});
    Insure(4, {5, 16, 25, 35});
    Insure(6, {5, 16, 25, 35});
    Player(1).wealth = 50000;
    Aim(4, 3, 0, 90000, 5, true);
    PlaysATurn(1, kRedraw);

    EXPECT_EQ(ui.disasters, (std::vector<std::pair<int, bool>>{{4, true}}));
    EXPECT_EQ(Player(1).cash, 30000 + 2 * 6800); // the premium back, no damage paid
    // The refund raises cash but leaves wealth unchanged.
    EXPECT_EQ(Player(1).wealth, 50000);
    EXPECT_TRUE(Player(1).OnBoard());
    for (int f : {5, 16, 25, 35}) {
        EXPECT_FALSE(Field(f).insured[4]);
        EXPECT_TRUE(Field(f).insured[6]);
    }
    const auto notices = ui.NoticesTitled(Text(186));
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].text, "Frank kündigt folgende Versicherung: 'Flugzeugabsturz für die "
                               "Geschäftskette Krankenhäuser'.");
    EXPECT_EQ(notices[0].picture, "Spieler2.bmp");
    EXPECT_EQ(doc.disasters[4].countdown, 19);
}

// The switch for a computer's insurance notices covers the cancellation as well.
TEST_F(DisasterTest, AComputersCancellationIsSilentWithItsMessageSwitchOff) {
    Player(1).computer = true;
    doc.messages[static_cast<size_t>(EMeldung::ComputerInsurance)] = false;
    Own(1, {5, 16, 25, 35});
    Insure(4, {5, 16, 25, 35});
    Aim(4, 3, 0, 90000, 5, true);
    PlaysATurn(1, kRedraw);
    // The cancellation itself still happens; only the notice is dropped.
    EXPECT_FALSE(Field(5).insured[4]);
    EXPECT_TRUE(ui.NoticesTitled(Text(186)).empty());
}

// The premium was the last field's price times the factor; that is what comes back.
TEST_F(DisasterTest, TheComputersRefundIsWhatTheInsuranceCost) {
    Player(1).computer = true;
    Own(1, {5, 16, 25, 35});
    Insure(4, {5, 16, 25, 35});
    // This strike uses the default amount and no sitting out, yet the refund is the same 2 * 6800,
    // so it depends on neither the damage nor the rounds.
    Aim(4, 3, 0);
    PlaysATurn(1, kRedraw);
    EXPECT_EQ(Player(1).cash, 30000 + 2 * 6800);
}

// Without insurance, the 4500 comes out of the computer's cash and no cancellation notice appears.
TEST_F(DisasterTest, AnUninsuredComputerPaysLikeAPerson) {
    Player(1).computer = true;
    Own(1, {11, 12});
    Aim(2, 4, 0, 4500);
    PlaysATurn(1, kRedraw);
    EXPECT_EQ(Player(1).cash, 30000 - 4500);
    EXPECT_TRUE(ui.NoticesTitled(Text(186)).empty());
}

// The 50000 damage exceeds the 30000 cash. The 40000 fixed deposit does not prevent bankruptcy:
// the player is out, his fields go back to nobody, and the turn moves on.
TEST_F(DisasterTest, WhoCannotPayTheDamageGoesBankruptDespiteTheDeposit) {
    Own(0, {11, 12});
    Player(0).fixedDeposit = 40000;
    Aim(0, 4, 0, 50000, 5, true);
    PlaysATurn(0, kRedraw);
    EXPECT_EQ(ui.disasters.size(), 1u);
    EXPECT_FALSE(Player(0).inGame);
    EXPECT_EQ(Field(11).owner, kNobody);
    EXPECT_TRUE(ui.NoticesTitled(Text(154)).empty()); // no partial payment
    EXPECT_EQ(ui.NoticesTitled(Text(137)).size(), 1u);
    EXPECT_EQ(doc.current, 1);
    ExpectConsistent();
}

// With only two players, player 1's bankruptcy ends the game: the high scores are shown once and
// the turn goes back to player 0.
TEST_F(DisasterTest, ABankruptcyByDisasterCanEndTheGame) {
    OnlyPlayers(2);
    Own(1, {11, 12});
    Aim(0, 4, 0, 90000);
    PlaysATurn(1, kRedraw);
    EXPECT_EQ(ui.highScores, 1);
    EXPECT_EQ(doc.current, 0);
    EXPECT_TRUE(Player(1).inGame);
}

// Record 0 sends the owner away, so record 1, also due on chain 4, neither strikes nor is redrawn;
// it keeps countdown 0, chain 4 and amount 2000.
TEST_F(DisasterTest, AStrikeThatSendsThePlayerAwayHoldsTheNextOneBack) {
    Own(0, {11, 12});
    Aim(0, 4, 0, 1000, 5);
    Aim(1, 4, 0, 2000);
    PlaysATurn(0, kRedraw);
    EXPECT_EQ(ui.disasters, (std::vector<std::pair<int, bool>>{{0, false}}));
    EXPECT_EQ(Player(0).cash, 29000);
    EXPECT_EQ(doc.disasters[1].countdown, 0);
    EXPECT_EQ(doc.disasters[1].chain, 4);
    EXPECT_EQ(doc.disasters[1].amount, 2000);

    // Back in the game, the held record strikes at the owner's next check.
    Player(0).roundsToSitOut = 0;
    doc.current = 0;
    doc.random.QueueDraws(kRedraw);
    engine.DisasterCheck();
    EXPECT_EQ(ui.disasters.size(), 2u);
    EXPECT_EQ(ui.disasters[1].first, 1);
    EXPECT_EQ(Player(0).cash, 27000);
}

// DisasterCheck does nothing for a current player who sits out, even when a record at 0 is aimed
// at his whole chain.
TEST_F(DisasterTest, NoCheckWhileSittingOut) {
    Own(0, {11, 12});
    Aim(0, 4, 0);
    Player(0).roundsToSitOut = 1;
    engine.DisasterCheck();
    EXPECT_TRUE(ui.disasters.empty());
    EXPECT_EQ(Player(0).cash, 30000);
}

// ---- Warnings --------------------------------------------------------------------------

struct CWarnliste {
    const char* what;
    std::vector<std::tuple<int, int, int>> records; // kind, chain, countdown
    bool disastersOn;
    std::vector<std::string> lines; // empty: the all-clear
};

class WarningsListTest : public DisasterTest, public ::testing::WithParamInterface<CWarnliste> {};

// Player 0 owns 1, 3, 4, 11, 12 and 14, and player 1 owns 15. Only a record at countdown 9 or
// below warns, as the rows at 10 and at 9 show.
TEST_P(WarningsListTest, OnlyNearDisastersOnTheViewersWholeChains) {
    const CWarnliste& row = GetParam();
    Own(0, {1, 3, 4, 11, 12, 14});
    Own(1, {15});
    for (auto [kind, chain, countdown] : row.records)
        Aim(kind, chain, countdown);
    doc.disastersOn = row.disastersOn;
    doc.current = 0;
    const auto expected = row.lines.empty() ? std::vector<std::string>{Text(189)} : row.lines;
    EXPECT_EQ(WarningsList(doc), expected);
}

// In InRecordOrder, the kind-1 record on chain 1 comes first although it is listed second, because
// the lines follow the record index.
INSTANTIATE_TEST_SUITE_P(
    Disasters, WarningsListTest,
    ::testing::Values(CWarnliste{"NothingNear", {{0, 4, 10}}, true, {}},
                      CWarnliste{"NearDisaster", {{0, 4, 9}}, true, {"Tierhandlungen: Hochwasser"}},
                      CWarnliste{"InRecordOrder",
                                 {{3, 4, 2}, {1, 1, 0}},
                                 true,
                                 {"Apotheken: Sturmschaden", "Tierhandlungen: Einbruch"}},
                      CWarnliste{"NotTheViewersChain", {{0, 5, 1}}, true, {}},
                      CWarnliste{"DisastersSwitchedOff", {{0, 4, 1}}, false, {}}),
    [](const auto& row) { return std::string(row.param.what); });

} // namespace
