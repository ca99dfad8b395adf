/*
 * Tests the engine's undo history: a decision a person takes between BeginDecision and EndDecision
 * becomes a step that Undo takes back and Redo makes again, as long as nothing else has changed
 * the game. CGameImage captures the saved-game lines, the random stream, the log and the whole
 * CSpiel, so comparing two images shows an exact restore. UndoLimit and RedoLimit report why no
 * step can be taken, such as a roll, a computer's answer, a random draw, an outside change, a new
 * game or a computer on turn, and the prompt functions give the matching text in the game's
 * language.
 */
#include "core/texts/Undo.h"

#include "Skript.h"
#include "files/Spielstand.h"
#include "models/Ausbau.h"
#include "models/Festgeld.h"
#include "models/Urkunde.h"
#include "models/Verhandeln.h"
#include "models/Versicherung.h"
#include "models/Zusammenstellen.h"

#include <functional>
#include <string>
#include <vector>

namespace {

// The game as a file keeps it, the random stream and the log: what undo and redo must restore;
// and what no file keeps, such as the marks on the board.
struct CGameImage {
    std::vector<std::string> lines;
    CZufall random;
    std::vector<CEreignis> log;
    CSpiel game;

    // Member-wise equality: all four parts must match.
    bool operator==(const CGameImage&) const = default;
};

// Player 0 (a person, to move) owns the whole pharmacy chain (1, 3, 4) and stands on field 5
// with 30000 in cash and 10000 on deposit; player 1, a person too, owns the sports shops 6
// and 8. The log is on.
class UndoTest : public CSpielTest {
protected:
    UndoTest() {
        Own(0, {1, 3, 4});
        Own(1, {6, 8});
        Stand(0, 5);
        Player(0).fixedDeposit = 10000;
        // 40000 is the 30000 cash plus the 10000 deposit.
        Player(0).wealth = 40000;
        // The log must be on, as the images compare log records too.
        doc.log.SwitchOn(true);
    }

    // The last part copies doc as a CSpiel.
    CGameImage Image() const { return {SavedGameLines(doc), doc.random, doc.log.Records(), doc}; }

    // One decision through the engine's history, as the window makes it.
    void Decide(EDecision decision, const std::function<void()>& decide) {
        // The start from BeginDecision must reach EndDecision; what changes between the two calls
        // makes up the step.
        const CUndoHistory::CStart start = engine.BeginDecision(decision);
        decide();
        engine.EndDecision(start);
    }

    void Deposit(int amount) {
        // Book(amount, 0) pays amount into the deposit; an ASSERT inside the lambda returns only
        // from the lambda.
        Decide(EDecision::Deposit, [&] { ASSERT_TRUE(CFestgeld(doc).Book(amount, 0)); });
    }

    void Trade(int partner, std::initializer_list<int> shops, int proposerCash, int partnerCash,
               bool accepted = true) {
        Decide(EDecision::Trade, [&] {
            // The negotiation is set up from the marked shops, so they are marked first.
            for (int shop : shops)
                Field(shop).marked = true;
            CVerhandeln negotiation(doc);
            ASSERT_FALSE(negotiation.Refusal());
            ASSERT_EQ(negotiation.Deal().partner, partner);
            ASSERT_FALSE(negotiation.Propose(proposerCash, partnerCash));
            negotiation.Conclude(engine, accepted);
        });
    }
};

// arrange runs before the before image is taken, so its changes are not part of the step; decide
// runs inside Decide.
struct CDecisionRow {
    const char* name;
    EDecision decision;
    std::function<void(CKontorixDoc&, CSpielleitung&)> arrange; // before the decision
    std::function<void(CKontorixDoc&, CSpielleitung&)> decide;
};

class UndoRoundTripTest : public UndoTest, public ::testing::WithParamInterface<CDecisionRow> {};

// Undo brings back exactly the game before the decision, redo exactly the one after it.
TEST_P(UndoRoundTripTest, UndoRestoresTheGameBeforeAndRedoTheGameAfter) {
    const CDecisionRow& row = GetParam();
    if (row.arrange)
        row.arrange(doc, engine);
    const CGameImage before = Image();
    Decide(row.decision, [&] { row.decide(doc, engine); });
    const CGameImage after = Image();
    // A decision that changed nothing leaves no step, and the rest of the test would mean nothing.
    ASSERT_FALSE(after.game == before.game) << "the decision changed nothing";
    ASSERT_EQ(engine.UndoLimit(), EUndoLimit::None);
    EXPECT_EQ(engine.RedoLimit(), EUndoLimit::Nothing);
    // The prompt's text sits at kOffsetUndoTrade plus the decision's value, so the order of
    // EDecision must match the order of these texts.
    EXPECT_NE(
        engine.UndoPrompt().find(doc.LoadText(kOffsetUndoTrade + static_cast<int>(row.decision))),
        std::string::npos)
        << engine.UndoPrompt();

    ASSERT_TRUE(engine.Undo());
    EXPECT_EQ(Image(), before);
    ExpectConsistent();
    EXPECT_EQ(engine.UndoLimit(), EUndoLimit::Nothing);
    // After the undo the step can be redone, and nothing older is left to undo.
    ASSERT_EQ(engine.RedoLimit(), EUndoLimit::None);

    ASSERT_TRUE(engine.Redo());
    EXPECT_EQ(Image(), after);
    ExpectConsistent();
    EXPECT_EQ(engine.UndoLimit(), EUndoLimit::None);
    EXPECT_EQ(engine.RedoLimit(), EUndoLimit::Nothing);

    // And once more, so the step survives its own round trip.
    ASSERT_TRUE(engine.Undo());
    EXPECT_EQ(Image(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Decisions, UndoRoundTripTest,
    ::testing::Values(
        CDecisionRow{"TradeBetweenTwoPersons", EDecision::Trade, nullptr,
                     [](CKontorixDoc& doc, CSpielleitung& engine) {
                         // Marks player 0's shop 3 and player 1's shop 6, with 1000 and 300 as the
                         // two cash amounts.
                         doc.fields[3].marked = doc.fields[6].marked = true;
                         CVerhandeln negotiation(doc);
                         ASSERT_FALSE(negotiation.Propose(1000, 300));
                         ASSERT_TRUE(negotiation.Conclude(engine, true).booked);
                     }},
        CDecisionRow{
            "DepositPaidIn", EDecision::Deposit, nullptr,
            [](CKontorixDoc& doc, CSpielleitung&) { ASSERT_TRUE(CFestgeld(doc).Book(5000, 0)); }},
        CDecisionRow{
            "DepositWithdrawnWithItsFee", EDecision::Deposit, nullptr,
            [](CKontorixDoc& doc, CSpielleitung&) { ASSERT_TRUE(CFestgeld(doc).Book(0, 4000)); }},
        CDecisionRow{"InsuranceTakenOut", EDecision::Insurance, nullptr,
                     [](CKontorixDoc& doc, CSpielleitung&) {
                         CVersicherung insurance(doc);
                         // Chain 1 is the pharmacy chain that player 0 owns whole.
                         ASSERT_TRUE(insurance.SelectChain(1));
                         ASSERT_TRUE(insurance.TakeOut(2).done);
                     }},
        CDecisionRow{
            "InsuranceCancelled", EDecision::Insurance,
            [](CKontorixDoc& doc, CSpielleitung&) { ASSERT_TRUE(TakeOutInsurance(doc, 0, 1, 4)); },
            [](CKontorixDoc& doc, CSpielleitung&) {
                CVersicherung insurance(doc);
                ASSERT_TRUE(insurance.SelectChain(1));
                ASSERT_TRUE(insurance.Cancel(4).done);
            }},
        CDecisionRow{"WarningsBought", EDecision::Warnings, nullptr,
                     [](CKontorixDoc& doc, CSpielleitung&) { ASSERT_TRUE(BuyWarnings(doc).paid); }},
        CDecisionRow{
            "StagesBuilt", EDecision::Build, nullptr,
            [](CKontorixDoc& doc, CSpielleitung&) { ASSERT_TRUE(ApplyExpansion(doc, 1, 2).done); }},
        CDecisionRow{
            "StagesSold", EDecision::SellStages,
            [](CKontorixDoc& doc, CSpielleitung&) { ASSERT_TRUE(ApplyExpansion(doc, 1, 3).done); },
            [](CKontorixDoc& doc, CSpielleitung&) {
                ASSERT_TRUE(ApplyExpansion(doc, 1, -3).done);
            }},
        CDecisionRow{
            "ShopSoldWithItsChainsInsurance", EDecision::SellShop,
            [](CKontorixDoc& doc, CSpielleitung&) { ASSERT_TRUE(TakeOutInsurance(doc, 0, 1, 7)); },
            [](CKontorixDoc& doc, CSpielleitung&) {
                // Insuring chain 1 in arrange means the undo must also restore the insurance that
                // the sale ends.
                ASSERT_TRUE(ApplyDeedChoice(doc, 3, EUrkundenwahl::Sell).done);
            }},
        CDecisionRow{"ShopMarked", EDecision::Mark, nullptr,
                     [](CKontorixDoc& doc, CSpielleitung&) {
                         ASSERT_TRUE(ApplyDeedChoice(doc, 6, EUrkundenwahl::Mark).done);
                     }},
        CDecisionRow{
            "ShopSetUpForAnotherOwner", EDecision::Setup,
            [](CKontorixDoc&, CSpielleitung& engine) { ASSERT_TRUE(engine.SetSetupMode(true)); },
            [](CKontorixDoc& doc, CSpielleitung&) {
                CZusammenstellen setup(doc, 8);
                ASSERT_TRUE(setup.SelectOwner(2));
                ASSERT_TRUE(setup.Apply());
            }}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(UndoTest, StepsAreTakenBackNewestFirstAndMadeAgainOldestFirst) {
    // Undo goes back to deposited and then to start, and a third undo fails and leaves the game as
    // it is; redo replays the steps in the order they were made.
    const CGameImage start = Image();
    Deposit(5000);
    const CGameImage deposited = Image();
    // Trades shops 3 and 6 with partner 1, with 0 and 2000 as the two cash amounts.
    Trade(1, {3, 6}, 0, 2000);
    const CGameImage traded = Image();

    ASSERT_TRUE(engine.Undo());
    EXPECT_EQ(Image(), deposited);
    ASSERT_TRUE(engine.Undo());
    EXPECT_EQ(Image(), start);
    EXPECT_FALSE(engine.Undo());
    EXPECT_EQ(Image(), start);

    ASSERT_TRUE(engine.Redo());
    EXPECT_EQ(Image(), deposited);
    ASSERT_TRUE(engine.Redo());
    EXPECT_EQ(Image(), traded);
    EXPECT_FALSE(engine.Redo());
}

TEST_F(UndoTest, ANewDecisionEndsWhatCouldBeRedone) {
    Deposit(5000);
    ASSERT_TRUE(engine.Undo());
    ASSERT_EQ(engine.RedoLimit(), EUndoLimit::None);
    Deposit(1000);
    EXPECT_EQ(engine.RedoLimit(), EUndoLimit::Nothing);
    EXPECT_FALSE(engine.Redo());
    // 10000 + 1000: the 5000 that was undone cannot come back.
    EXPECT_EQ(Player(0).fixedDeposit, 11000);
}

// A dialog closed without a change leaves no step, and the one before stays the next to undo.
TEST_F(UndoTest, ADecisionThatChangedNothingIsNoStep) {
    Deposit(5000);
    // An empty decision: nothing changes, so no step is recorded.
    Decide(EDecision::Insurance, [] {});
    EXPECT_EQ(engine.UndoLimit(), EUndoLimit::None);
    EXPECT_NE(engine.UndoPrompt().find(doc.LoadText(kOffsetUndoDeposit)), std::string::npos);
    ASSERT_TRUE(engine.Undo());
    EXPECT_EQ(Player(0).fixedDeposit, 10000);
}

TEST_F(UndoTest, UndoStopsAtTheRoll) {
    Deposit(5000);
    // A roll of 1 and 2 moves player 0 from 5 to 8; the roll is final and puts the deposit before
    // it out of reach too.
    NextRoll(1, 2);
    engine.PlayTurn();
    ASSERT_EQ(Player(0).position, 8);
    const CGameImage rolled = Image();
    EXPECT_EQ(engine.UndoLimit(), EUndoLimit::Roll);
    EXPECT_EQ(engine.UndoPrompt(), doc.LoadText(kOffsetUndoStopsAtRoll));
    EXPECT_FALSE(engine.Undo());
    EXPECT_FALSE(engine.Redo());
    EXPECT_EQ(Image(), rolled);
}

TEST_F(UndoTest, UndoAfterTheRollStopsAtIt) {
    NextRoll(1, 2);
    engine.PlayTurn();
    // The turn has passed to player 1; undoing that player's deposit stops at the state after the
    // roll.
    ASSERT_EQ(doc.current, 1);
    const CGameImage rolled = Image();
    Deposit(5000);
    ASSERT_TRUE(engine.Undo());
    EXPECT_EQ(Image(), rolled);
    EXPECT_EQ(engine.UndoLimit(), EUndoLimit::Roll);
}

// Player 1 becomes a computer; asking it is final, whatever it answers, and so is all before.
TEST_F(UndoTest, UndoStopsAtAComputersAnswer) {
    Player(1).computer = true;
    for (const bool accepts : {false, true}) {
        SCOPED_TRACE(accepts ? "accepted" : "refused");
        Deposit(1000);
        // Shop 9 completes the computer's sports chain, for its shop 11: it accepts.
        if (accepts) {
            Own(0, {9});
            Own(1, {11});
            Trade(1, {9, 11}, 0, 0);
            ASSERT_EQ(Field(9).owner, 1);
        } else {
            Trade(1, {6}, 0, 0);
            ASSERT_EQ(Field(6).owner, 1);
        }
        const CGameImage answered = Image();
        EXPECT_EQ(engine.UndoLimit(), EUndoLimit::Computer);
        EXPECT_EQ(engine.UndoPrompt(), doc.LoadText(kOffsetUndoStopsAtComputer));
        EXPECT_FALSE(engine.Undo());
        EXPECT_EQ(Image(), answered);
        // Unmarks every field so the second pass does not start with the first one's marks.
        for (auto& f : doc.fields)
            f.marked = false;
    }
}

TEST_F(UndoTest, ADecisionThatDrewARandomNumberIsFinal) {
    Deposit(1000);
    Decide(EDecision::Deposit, [&] {
        // A draw from doc.random inside a decision gives the Chance limit; wealth is kept equal to
        // cash plus deposit.
        Player(0).cash -= doc.random.RandomRange(1, 6);
        Player(0).wealth = Player(0).cash + Player(0).fixedDeposit;
    });
    const CGameImage drawn = Image();
    EXPECT_EQ(engine.UndoLimit(), EUndoLimit::Chance);
    EXPECT_FALSE(engine.Undo());
    EXPECT_EQ(Image(), drawn);
}

// Undo never overwrites a change it did not see; redo neither.
TEST_F(UndoTest, AChangeOutsideTheHistoryEndsUndoAndRedo) {
    Deposit(1000);
    Deposit(2000);
    // A change outside any decision: 10000 + 1000 + 2000 = 13000 stays on deposit.
    doc.ignorancePot += 500;
    EXPECT_EQ(engine.UndoLimit(), EUndoLimit::Changed);
    EXPECT_FALSE(engine.Undo());
    EXPECT_EQ(Player(0).fixedDeposit, 13000);

    // A decision after the change is a step of its own; the steps before the change are gone.
    Deposit(4000);
    // Only the 4000 after the change is undone, back to 13000, and nothing older remains.
    ASSERT_TRUE(engine.Undo());
    EXPECT_EQ(Player(0).fixedDeposit, 13000);
    EXPECT_EQ(engine.UndoLimit(), EUndoLimit::Nothing);

    // A second outside change blocks redoing the 4000.
    doc.ignorancePot += 500;
    EXPECT_EQ(engine.RedoLimit(), EUndoLimit::Changed);
    EXPECT_FALSE(engine.Redo());
    EXPECT_EQ(engine.RedoPrompt(), doc.LoadText(kOffsetRedoGameChanged));
}

TEST_F(UndoTest, ANewGameOrALoadedOneHasNothingToUndo) {
    Deposit(1000);
    engine.NewGame(false);
    EXPECT_EQ(engine.UndoLimit(), EUndoLimit::Nothing);
    EXPECT_EQ(engine.UndoPrompt(), doc.LoadText(kOffsetUndoNothing));
    EXPECT_FALSE(engine.Undo());
}

// A trade that made a player win began a new game: that is no step either.
TEST_F(UndoTest, ATradeThatEndedTheGameIsNoStep) {
    // A cap 500 above player 1's wealth, which the 1000 paid in the trade passes, so the trade
    // ends the game.
    Player(1).wealthCap = Player(1).wealth + 500;
    Trade(1, {3, 6}, 1000, 0);
    ASSERT_TRUE(engine.GameOver());
    EXPECT_EQ(engine.UndoLimit(), EUndoLimit::Nothing);
}

// The turn has come to a computer player: nobody at this computer took these decisions.
TEST_F(UndoTest, OnlyAPersonAtThisComputerTakesDecisionsBack) {
    Deposit(1000);
    Player(0).computer = true;
    EXPECT_EQ(engine.UndoLimit(), EUndoLimit::NotHere);
    EXPECT_EQ(engine.UndoPrompt(), doc.LoadText(kOffsetUndoNotHere));
    EXPECT_FALSE(engine.Undo());
    Player(0).computer = false;
    EXPECT_TRUE(engine.Undo());
}

TEST_F(UndoTest, PromptsSpeakTheGamesLanguage) {
    Deposit(1000);
    // The prompt takes the language at the moment it is asked for, not the one in use when the
    // step was made.
    EXPECT_EQ(engine.UndoPrompt(), "Nimmt Ihre letzte Entscheidung zurück: Festgeld");
    doc.SetLanguage(kEnglish);
    EXPECT_EQ(engine.UndoPrompt(), "Takes back your last decision: CDs");
    ASSERT_TRUE(engine.Undo());
    EXPECT_EQ(engine.RedoPrompt(), "Makes the decision you took back once more: CDs");
}

} // namespace
