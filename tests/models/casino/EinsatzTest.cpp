/*
 * Tests the casino's stake dialog and the kasino text helpers on a freshly opened German document
 * whose current player is 2. CEinsatz::Check turns typed text into a CEinsatzPruefung whose fault,
 * stake and message agree: text that is not a whole number, a stake outside
 * CEinsatz::kMinStake..kMaxStake (100..99999), or, when stakeLimitedToCash is set, more than the
 * current player's cash plus credit limit. Other tests follow the help topic through nested casino
 * dialogs and the wording of funds, risk, stakes and net results in both languages, and check that
 * BookableNet clamps a net result to what can be paid.
 */
#include "models/casino/Einsatz.h"

#include "Kredit.h"
#include "files/Konfiguration.h"
#include "models/Zahleingabe.h"
#include "models/casino/Karten.h"
#include "models/casino/Wuerfel.h"

#include <climits>
#include <gtest/gtest.h>
#include <string>

namespace {

class EinsatzTest : public ::testing::Test {
protected:
    EinsatzTest() : doc(CDokumentStart{{}, {}, kGerman, true, 1}) {
        OpenDocument(doc);
        // Player 2 is current so that tests can tell its money from player 0's.
        doc.current = 2;
    }

    CSpieler& Current() { return doc.Current(); }

    CKontorixDoc doc;
};

struct CEingabe {
    const char* entered;
    EEinsatzFehler fault;
    int stake;
};

class EinsatzEingabeTest : public EinsatzTest, public ::testing::WithParamInterface<CEingabe> {};

TEST_P(EinsatzEingabeTest, ChecksTheEnteredText) {
    // With the money rule off, only parsing and range decide these rows.
    doc.stakeLimitedToCash = false;
    const CEinsatz dialog(doc);
    const CEinsatzPruefung result = dialog.Check(GetParam().entered);
    EXPECT_EQ(result.fault, GetParam().fault);
    // Accepted must agree with the fault and with an empty message; a refused text reports a stake
    // of 0.
    EXPECT_EQ(result.Accepted(), GetParam().fault == EEinsatzFehler::None);
    EXPECT_EQ(result.stake, GetParam().stake);
    EXPECT_EQ(result.Accepted(), result.message.empty());
}

// "-0" and "+0" parse as 0 and so fail on range, while a lone sign, inner blanks and a decimal
// point are not whole numbers; blanks around the number and a leading plus are allowed.
INSTANTIATE_TEST_SUITE_P(Stakes, EinsatzEingabeTest,
                         ::testing::Values(CEingabe{"100", EEinsatzFehler::None, 100},
                                           CEingabe{"99999", EEinsatzFehler::None, 99999},
                                           CEingabe{"99", EEinsatzFehler::OutOfRange, 0},
                                           CEingabe{"100000", EEinsatzFehler::OutOfRange, 0},
                                           CEingabe{"-500", EEinsatzFehler::OutOfRange, 0},
                                           CEingabe{"0", EEinsatzFehler::OutOfRange, 0},
                                           CEingabe{"-0", EEinsatzFehler::OutOfRange, 0},
                                           CEingabe{" -0 ", EEinsatzFehler::OutOfRange, 0},
                                           CEingabe{"+0", EEinsatzFehler::OutOfRange, 0},
                                           CEingabe{"-100", EEinsatzFehler::OutOfRange, 0},
                                           CEingabe{"-99999", EEinsatzFehler::OutOfRange, 0},
                                           CEingabe{"123456789012345678901234567890",
                                                    EEinsatzFehler::OutOfRange, 0},
                                           CEingabe{"  2500 ", EEinsatzFehler::None, 2500},
                                           CEingabe{"+2500", EEinsatzFehler::None, 2500},
                                           CEingabe{"", EEinsatzFehler::NotAnInteger, 0},
                                           CEingabe{"   ", EEinsatzFehler::NotAnInteger, 0},
                                           CEingabe{"-", EEinsatzFehler::NotAnInteger, 0},
                                           CEingabe{"25a", EEinsatzFehler::NotAnInteger, 0},
                                           CEingabe{"2 500", EEinsatzFehler::NotAnInteger, 0},
                                           CEingabe{"2500.0", EEinsatzFehler::NotAnInteger, 0}));

TEST_F(EinsatzTest, RefusalsShowTheValidationTexts) {
    // The range is checked before the money: a poor player still hears about the range.
    doc.stakeLimitedToCash = true;
    Current().cash = 50;
    const CEinsatz dialog(doc);
    EXPECT_EQ(dialog.Check("99").message,
              "Geben Sie bitte eine ganze Zahl zwischen 100 und 99999 ein.");
    EXPECT_EQ(dialog.Check("hundert").message, "Geben Sie bitte eine ganze Zahl ein.");
    // The range complaint is text only, with message offset 0, unlike the funds refusal's 192.
    EXPECT_EQ(dialog.Check("99").messageOffset, 0);
    EXPECT_EQ(dialog.Check("100000").fault, EEinsatzFehler::OutOfRange);
}

struct CGeld {
    bool rule;
    int cash;
    int creditLimit;
    const char* entered;
    bool accepted;
};

class EinsatzGeldTest : public EinsatzTest, public ::testing::WithParamInterface<CGeld> {};

// Funds are cash plus the credit limit given here, so a stake is accepted up to that sum when the
// rule is on.
TEST_P(EinsatzGeldTest, StakeAgainstCashAndCreditLimit) {
    doc.stakeLimitedToCash = GetParam().rule;
    Current().cash = GetParam().cash;
    GiveCredit(doc, doc.current, GetParam().creditLimit);
    const CEinsatz dialog(doc);
    const CEinsatzPruefung result = dialog.Check(GetParam().entered);
    EXPECT_EQ(result.Accepted(), GetParam().accepted);
    if (!GetParam().accepted) {
        EXPECT_EQ(result.fault, EEinsatzFehler::MoreThanFunds);
        EXPECT_EQ(result.messageOffset, 192);
        EXPECT_EQ(result.message,
                  "Bitte setzen Sie nicht mehr Geld ein, als Sie tatsächlich besitzen.");
    }
}

// For example 100 cash and 250 credit cover 350 but not 351; -500 cash and 1000 credit cover 500;
// -5000 with no credit refuses even the minimum unless the rule is off.
INSTANTIATE_TEST_SUITE_P(
    Funds, EinsatzGeldTest,
    ::testing::Values(CGeld{true, 300, 0, "300", true}, CGeld{true, 300, 0, "301", false},
                      CGeld{false, 300, 0, "301", true}, CGeld{true, 100, 250, "350", true},
                      CGeld{true, 100, 250, "351", false}, CGeld{true, -500, 1000, "500", true},
                      CGeld{true, -500, 1000, "501", false}, CGeld{true, -5000, 0, "100", false},
                      CGeld{false, -5000, 0, "100", true},
                      // Cash and credit near the top must not wrap around into a debt.
                      CGeld{true, INT_MAX, INT_MAX, "99999", true}));

TEST_F(EinsatzTest, NumberComplaintsSpeakTheLanguageInForce) {
    const CEinsatz german(doc);
    const std::string outOfRange = german.Check("99").message;
    const std::string notANumber = german.Check("x").message;
    doc.languageBase = kEnglish;
    const CEinsatz english(doc);
    // Compared against the German texts rather than fixed English ones; the range text must also
    // match NumberRangeMessage for the dialog's own limits.
    EXPECT_NE(english.Check("99").message, outOfRange);
    EXPECT_NE(english.Check("x").message, notANumber);
    EXPECT_EQ(english.Check("99").message,
              NumberRangeMessage(CEinsatz::kMinStake, CEinsatz::kMaxStake, kEnglish));
}

TEST_F(EinsatzTest, OnlyTheCurrentPlayersMoneyCounts) {
    // Player 0's large cash must not cover the current player's stake of 1000 against 200.
    doc.players[0].cash = 100000;
    Current().cash = 200;
    const CEinsatz dialog(doc);
    EXPECT_FALSE(dialog.Check("1000").Accepted());
}

TEST_F(EinsatzTest, OpensWithTheDefaultStake) {
    doc.defaultStake = 4500;
    const CEinsatz dialog(doc);
    EXPECT_EQ(dialog.DefaultStake(), 4500);
}

// Each dialog that closes gives back the topic of the one it was opened from.
TEST_F(EinsatzTest, DialogsOpenedInsideOthersLeaveTheOuterTopics) {
    // An arbitrary outer topic, so its return after the card game closes shows that the topics are
    // restored and not just cleared.
    doc.helpContext = 7;
    {
        CKarten cards(doc, 1000);
        {
            const CEinsatz dialog(doc);
            EXPECT_EQ(doc.helpContext, 104);
            {
                CWuerfel dice(doc, 1000);
                EXPECT_EQ(doc.helpContext, 111);
            }
            EXPECT_EQ(doc.helpContext, 104);
        }
        EXPECT_EQ(doc.helpContext, 110);
    }
    EXPECT_EQ(doc.helpContext, 7);
}

TEST_F(EinsatzTest, NetResultTextNamesWinOrLoss) {
    // Zero counts as a win; English puts the W$ sign before the amount with no blank.
    EXPECT_EQ(kasino::NetResultText(doc, 0), "Gewonnen: 0 Taler");
    EXPECT_EQ(kasino::NetResultText(doc, 4500), "Gewonnen: 4500 Taler");
    EXPECT_EQ(kasino::NetResultText(doc, -300), "Verloren: 300 Taler");
    doc.languageBase = kEnglish;
    EXPECT_EQ(kasino::NetResultText(doc, -300), "Lost: W$300");
}

struct CRisiko {
    const char* entered;
    const char* atRisk;
};

class EinsatzRisikoTest : public EinsatzTest, public ::testing::WithParamInterface<CRisiko> {};

// A round wins or loses at most three stakes; only a stake in range has a risk to show, even
// one the player cannot cover.
TEST_P(EinsatzRisikoTest, MostPerRoundFollowsTheTypedStake) {
    doc.stakeLimitedToCash = true;
    Current().cash = 150;
    const CEinsatz dialog(doc);
    EXPECT_EQ(dialog.MostPerRoundText(GetParam().entered), GetParam().atRisk);
}

INSTANTIATE_TEST_SUITE_P(Stakes, EinsatzRisikoTest,
                         ::testing::Values(CRisiko{"100", "300 Taler"},
                                           CRisiko{" 2000", "6000 Taler"},
                                           CRisiko{"99999", "299997 Taler"}, CRisiko{"99", ""},
                                           CRisiko{"100000", ""}, CRisiko{"-0", ""},
                                           CRisiko{"-2000", ""}, CRisiko{"zwei", ""},
                                           CRisiko{"", ""}));

TEST_F(EinsatzTest, FundsAreCashAndCreditOfTheCurrentPlayer) {
    doc.players[0].cash = 99000;
    Current().cash = 1200;
    GiveCredit(doc, doc.current, 800);
    // 1200 cash plus 800 credit gives 2000; with -1500 cash the same credit gives -700.
    EXPECT_EQ(CEinsatz(doc).FundsText(), "2000 Taler");
    Current().cash = -1500;
    EXPECT_EQ(CEinsatz(doc).FundsText(), "-700 Taler");
}

TEST_F(EinsatzTest, StakesTextCarriesTheSign) {
    // The text is multiplier times stake with an explicit sign, e.g. 3 × 1500 = +4500; zero has no
    // sign.
    EXPECT_EQ(kasino::StakesText(doc, 3, 1500), "+4500 Taler");
    EXPECT_EQ(kasino::StakesText(doc, -2, 1500), "-3000 Taler");
    EXPECT_EQ(kasino::StakesText(doc, 0, 1500), "0 Taler");
    doc.languageBase = kEnglish;
    EXPECT_EQ(kasino::StakesText(doc, -1, 99999), "-W$99999");
}

TEST(KasinoTest, BookableNetStaysPayable) {
    // Net results beyond int are clamped: 5 × INT_MAX becomes INT_MAX.
    EXPECT_EQ(kasino::BookableNet(-600), -600);
    EXPECT_EQ(kasino::BookableNet(5LL * INT_MAX), INT_MAX);
    // The turn engine pays the negated loss; the most negative int has no negation.
    EXPECT_EQ(kasino::BookableNet(-5LL * INT_MAX), -INT_MAX);
}

} // namespace
