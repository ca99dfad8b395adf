/*
 * Tests the dialog that sets the owner and level of a shop field, and the price dialog opened from
 * it, on the game document of the CSpielTest fixture. CZusammenstellen reads owner and level from
 * its field, takes changes through SelectOwner and SelectLevel, reports problems through Confirm
 * and writes only in Apply. CPreise shows twelve text entries, six prices followed by six yields,
 * checks them with Check, derives fees with Fees and writes them with Apply. Most tests that write
 * end with CheckInvariants, so an apply that leaves ownership, credit limits and cash out of step
 * fails there too.
 */
#include "models/Zusammenstellen.h"

#include "Skript.h"
#include "core/Pruefung.h"
#include "models/Zahleingabe.h"

#include <climits>

namespace {

// The pharmacies are fields 1, 3 and 4 (purchase prices 2000, 1500, 2000).
class ZusammenstellenTest : public CSpielTest {
protected:
    // The message is streamed only when the expectation fails, so *broken is read only when
    // CheckInvariants found a broken rule.
    void ExpectConsistent() {
        const auto broken = CheckInvariants(doc);
        EXPECT_FALSE(broken) << *broken;
    }

    // Passes every check and differs from field 1's present values only in entry 0 (2100 against
    // 2000), so prices[0] == 2100 shows whether an apply wrote anything.
    static CPreise::CEintraege Valid() {
        return {"2100", "1000", "1200", "1300", "1400", "4500",
                "600",  "1000", "800",  "400",  "1000", "6000"};
    }
};

TEST_F(ZusammenstellenTest, TogglingAsksFirstOnThenOff) {
    // Only the flag passed chooses the question; the two states must lead to different texts.
    EXPECT_EQ(SetupToggleQuestion(doc, false).offset, 58);
    EXPECT_EQ(SetupToggleQuestion(doc, true).offset, 102);
}

// The prices are edited from inside the owner dialog; each gives back the topic it found.
TEST_F(ZusammenstellenTest, EachDialogHoldsItsHelpTopicWhileOpen) {
    // Starting from 0 rather than some topic a dialog might set makes the last check show that the
    // owner dialog restores exactly what it found.
    doc.helpContext = 0;
    {
        const CZusammenstellen owner(doc, 1);
        EXPECT_EQ(doc.helpContext, 107);
        {
            const CPreise prices(doc, 1);
            EXPECT_EQ(doc.helpContext, 115);
        }
        EXPECT_EQ(doc.helpContext, 107);
    }
    EXPECT_EQ(doc.helpContext, 0);
}

TEST_F(ZusammenstellenTest, OnlyShopsCanBeSetUp) {
    // Every field here that is not a shop gets the same refusal.
    for (int field : {0, 2, 7, 10, 13, 20, 30, 33, 36})
        EXPECT_EQ(SetupClickRefusal(doc, field).offset, 52) << field;
    // Shops give an empty result, which tests false.
    for (int field : {1, 19, 39})
        EXPECT_FALSE(SetupClickRefusal(doc, field)) << field;
}

TEST_F(ZusammenstellenTest, DialogOpensWithThePresentOwnerAndLevel) {
    // The dialog must take owner and level from the field when it is built, not from defaults.
    Own(2, {1, 3, 4});
    Field(3).level = 4;
    const CZusammenstellen dialog(doc, 3);
    EXPECT_EQ(dialog.Owner(), 2);
    EXPECT_EQ(dialog.Level(), 4);
}

TEST_F(ZusammenstellenTest, PlayersOutOfTheGameCannotBeChosen) {
    // A player who does not take part and one who is out of the game are both excluded; kNobody
    // and the remaining players stay selectable.
    Player(2).takesPart = false;
    Player(3).inGame = false;
    CZusammenstellen dialog(doc, 1);
    EXPECT_TRUE(dialog.OwnerSelectable(kNobody));
    EXPECT_TRUE(dialog.OwnerSelectable(0));
    EXPECT_TRUE(dialog.OwnerSelectable(1));
    EXPECT_FALSE(dialog.OwnerSelectable(2));
    EXPECT_FALSE(dialog.OwnerSelectable(3));
    // A refused choice changes nothing, so the owner stays at the field's present kNobody.
    EXPECT_FALSE(dialog.SelectOwner(3));
    EXPECT_EQ(dialog.Owner(), kNobody);
}

TEST_F(ZusammenstellenTest, ExpandedChainFreezesTheOwnerButNotTheLevel) {
    // Player 1 owns the whole chain and field 4 has a level, so no owner may be chosen, not even
    // player 1 or kNobody.
    Own(1, {1, 3, 4});
    Field(4).level = 2;
    CZusammenstellen dialog(doc, 1);
    for (int owner = kNobody; owner < kPlayerCount; ++owner)
        EXPECT_FALSE(dialog.OwnerSelectable(owner)) << owner;
    EXPECT_FALSE(dialog.SelectOwner(0));
    EXPECT_TRUE(dialog.SelectLevel(3));
    // Apply still writes the new level and keeps owner 1.
    ASSERT_TRUE(dialog.Apply());
    EXPECT_EQ(Field(1).owner, 1);
    EXPECT_EQ(Field(1).level, 3);
    ExpectConsistent();
}

struct CConfirmRow {
    const char* what;
    std::vector<int> ownedByOne; // pharmacies player 1 owns before
    int owner;
    int level;
    // 0 means Confirm is expected to find nothing; any other value is the complaint's text offset.
    int offset;
};

class ZusammenstellenConfirmTest : public ZusammenstellenTest,
                                   public ::testing::WithParamInterface<CConfirmRow> {};

TEST_P(ZusammenstellenConfirmTest, StagesNeedAnOwnerOfTheWholeChain) {
    const CConfirmRow row = GetParam();
    // Each shop is given in its own call.
    for (int shop : row.ownedByOne)
        Own(1, {shop});
    CZusammenstellen dialog(doc, 1);
    // Selection itself is not refused in these rows; only Confirm and Apply judge the combination.
    ASSERT_TRUE(dialog.SelectOwner(row.owner));
    ASSERT_TRUE(dialog.SelectLevel(row.level));
    const CMeldung problem = dialog.Confirm();
    EXPECT_EQ(problem.offset, row.offset) << row.what;
    const CFeld before = Field(1);
    // Apply must succeed exactly when Confirm has nothing to report, and a refused apply leaves
    // the field's owner and level as they were.
    EXPECT_EQ(dialog.Apply(), row.offset == 0) << row.what;
    if (row.offset != 0) {
        EXPECT_EQ(Field(1).owner, before.owner) << row.what;
        EXPECT_EQ(Field(1).level, before.level) << row.what;
    }
    ExpectConsistent();
}

// In these rows, level 0 is accepted with or without an owner; a higher level without owner gives
// 53, and one whose owner lacks a pharmacy of the chain gives 54.
INSTANTIATE_TEST_SUITE_P(
    Choices, ZusammenstellenConfirmTest,
    ::testing::Values(CConfirmRow{"empty shop without owner", {}, kNobody, 0, 0},
                      CConfirmRow{"empty shop with an owner", {}, 2, 0, 0},
                      CConfirmRow{"stage without owner", {1, 3, 4}, kNobody, 2, 53},
                      CConfirmRow{"stage for the owner of the chain", {1, 3, 4}, 1, 5, 0},
                      CConfirmRow{"stage while a shop of the chain is missing", {1, 3}, 1, 1, 54},
                      // The shop itself still counts with its present owner (nobody).
                      CConfirmRow{
                          "stage with the owner changed in the same step", {3, 4}, 1, 1, 54}));

TEST_F(ZusammenstellenTest, MovingAShopMovesItsCreditAndNoCash) {
    // Field 1 costs 2000, so player 0 starts with a credit limit of 2000 from it.
    Own(0, {1});
    CZusammenstellen dialog(doc, 1);
    ASSERT_TRUE(dialog.SelectOwner(2));
    ASSERT_TRUE(dialog.Apply());
    EXPECT_EQ(Field(1).owner, 2);
    EXPECT_EQ(doc.CreditLimit(0), 0);
    EXPECT_EQ(doc.CreditLimit(2), 2000);
    // The move transfers only the credit: both players keep their 30000 cash and player 2's wealth
    // stays 30000.
    EXPECT_EQ(Player(0).cash, 30000);
    EXPECT_EQ(Player(2).cash, 30000);
    EXPECT_EQ(Player(2).wealth, 30000);
    ExpectConsistent();

    // Releasing the shop to nobody takes the 2000 of credit away again without giving it to
    // anyone.
    CZusammenstellen release(doc, 1);
    ASSERT_TRUE(release.SelectOwner(kNobody));
    ASSERT_TRUE(release.Apply());
    EXPECT_EQ(doc.CreditLimit(2), 0);
    ExpectConsistent();
}

TEST_F(ZusammenstellenTest, KeepingTheOwnerKeepsTheCredit) {
    Own(3, {1});
    CZusammenstellen dialog(doc, 1);
    // Applying without any selection must neither drop nor double the owner's 2000 credit.
    ASSERT_TRUE(dialog.Apply());
    EXPECT_EQ(doc.CreditLimit(3), 2000);
}

TEST_F(ZusammenstellenTest, PriceComplaintsSpeakTheLanguageInForce) {
    doc.languageBase = kEnglish;
    const CPreise prices(doc, 1);
    CPreise::CEintraege entries = prices.Entries();
    // 0 is below the range 1..INT32_MAX, so the complaint must be the English range text.
    entries[2] = "0";
    EXPECT_EQ(prices.Check(entries).message, NumberRangeMessage(1, INT32_MAX, kEnglish));
}

TEST_F(ZusammenstellenTest, PriceEntriesShowThePresentValues) {
    const CPreise prices(doc, 1);
    EXPECT_EQ(prices.Entries(), (CPreise::CEintraege{"2000", "1000", "1200", "1300", "1400", "4500",
                                                     "600", "1000", "800", "400", "1000", "6000"}));
}

struct CEntryRow {
    const char* what;
    int index;
    std::string text;
    bool valid;
    const char* message;
};

class ZusammenstellenEntryTest : public ZusammenstellenTest,
                                 public ::testing::WithParamInterface<CEntryRow> {};

TEST_P(ZusammenstellenEntryTest, EveryEntryIsAWholeNumberFromOne) {
    const CEntryRow row = GetParam();
    // Not the catalogue's figures, so a refusal that resets them would show.
    Field(1).prices = {2222, 1111, 1222, 1333, 1444, 4555};
    Field(1).yields = {666, 1111, 888, 444, 1111, 6666};
    const CFeld before = Field(1);
    CPreise prices(doc, 1);
    CPreise::CEintraege entries = Valid();
    entries[row.index] = row.text;
    const CPreise::CPruefung check = prices.Check(entries);
    // An empty badEntry means every entry passed.
    EXPECT_EQ(!check.badEntry.has_value(), row.valid) << row.what;
    if (!row.valid) {
        EXPECT_EQ(check.badEntry, row.index) << row.what;
        EXPECT_EQ(check.message, row.message) << row.what;
    }
    EXPECT_EQ(prices.Apply(entries), row.valid) << row.what;
    if (row.valid) {
        EXPECT_EQ(Field(1).prices[0], 2100) << row.what;
    } else {
        // A refused apply writes neither prices nor yields, not even the entries that were valid.
        EXPECT_EQ(Field(1).prices, before.prices) << row.what;
        EXPECT_EQ(Field(1).yields, before.yields) << row.what;
    }
}

// Expected for any number outside 1..2147483647, including a minus sign and values too large for
// 32 bits; kNoNumber is for text that is not a whole number, while blanks around it and a plus
// sign are allowed.
constexpr const char* kRange = "Geben Sie bitte eine ganze Zahl zwischen 1 und 2147483647 ein.";
constexpr const char* kNoNumber = "Geben Sie bitte eine ganze Zahl ein.";

INSTANTIATE_TEST_SUITE_P(
    Entries, ZusammenstellenEntryTest,
    ::testing::Values(CEntryRow{"zero price", 0, "0", false, kRange},
                      CEntryRow{"negative yield", 8, "-5", false, kRange},
                      CEntryRow{"beyond 32 bits", 11, "2147483648", false, kRange},
                      CEntryRow{"far beyond", 3, "99999999999999999999999", false, kRange},
                      CEntryRow{"empty", 6, "", false, kNoNumber},
                      CEntryRow{"letters", 2, "zwölf", false, kNoNumber},
                      CEntryRow{"trailing letters", 5, "12a", false, kNoNumber},
                      CEntryRow{"a lone sign", 4, "-", false, kNoNumber},
                      CEntryRow{"largest", 10, "2147483647", true, ""},
                      CEntryRow{"blanks and a plus", 9, " +400 ", true, ""}));

TEST_F(ZusammenstellenTest, FirstBadEntryIsTheOneReported) {
    CPreise prices(doc, 1);
    CPreise::CEintraege entries = Valid();
    entries[7] = "0";
    // Entries 3 and 7 are both bad; the lower index is reported, whatever order they were set in.
    entries[3] = "x";
    EXPECT_EQ(prices.Check(entries).badEntry, 3);
}

// The fees follow the yields as typed, before anything is written.
TEST_F(ZusammenstellenTest, FeesAddUpTheYieldsTyped) {
    const CPreise prices(doc, 1);
    CPreise::CEintraege entries = Valid();
    entries[6] = "700";
    using CFees = std::array<std::optional<int>, kLevelCount>;
    // Each fee is the running sum of the yields up to its level: 700, 700+1000=1700, +800=2500,
    // +400=2900, +1000=3900, +6000=9900.
    EXPECT_EQ(prices.Fees(entries), (CFees{700, 1700, 2500, 2900, 3900, 9900}));
    // Fees only reads the entries; the field keeps its yield of 600.
    EXPECT_EQ(Field(1).yields[0], 600);
    // An invalid yield at level 3 leaves that fee and every later one empty, while the earlier
    // sums stay.
    entries[9] = "0";
    EXPECT_EQ(prices.Fees(entries),
              (CFees{700, 1700, 2500, std::nullopt, std::nullopt, std::nullopt}));
    entries[9] = "400";
    // The first five yields sum to 3900; adding 2147483647 exceeds int, and the fee stops at
    // INT_MAX instead of wrapping.
    entries[11] = "2147483647";
    EXPECT_EQ(prices.Fees(entries)[5], INT_MAX);
}

TEST_F(ZusammenstellenTest, ValidEntriesAreWrittenAsTheGameUsesThem) {
    CPreise prices(doc, 1);
    CPreise::CEintraege entries = Valid();
    entries[11] = "7000";
    ASSERT_TRUE(prices.Apply(entries));
    EXPECT_EQ(Field(1).prices[0], 2100);
    EXPECT_EQ(Field(1).yields[5], 7000);
    // The visit fee at level 5 is the sum of all six yields, 10800.
    EXPECT_EQ(Field(1).VisitFee(5), 600 + 1000 + 800 + 400 + 1000 + 7000);
}

// An owned shop is security for its purchase price, whatever that price is made to be.
TEST_F(ZusammenstellenTest, NewPurchasePriceMovesTheOwnersCredit) {
    // Fields 1 and 3 are owned; field 1's price becomes 2100 and field 3 keeps 1500, so the limit
    // becomes 3600.
    Own(1, {1, 3});
    CPreise prices(doc, 1);
    ASSERT_TRUE(prices.Apply(Valid()));
    EXPECT_EQ(doc.CreditLimit(1), 2100 + 1500);
    ExpectConsistent();
}

TEST_F(ZusammenstellenTest, PriceChangedWhileTheOwnerDialogIsOpenMovesTheNewPrice) {
    // The price is changed after the owner dialog opened; the move must carry the price in force
    // at Apply, 2100, not the 2000 seen when it opened.
    Own(0, {1});
    CZusammenstellen dialog(doc, 1);
    CPreise prices(doc, 1);
    ASSERT_TRUE(prices.Apply(Valid()));
    ASSERT_TRUE(dialog.SelectOwner(1));
    ASSERT_TRUE(dialog.Apply());
    EXPECT_EQ(doc.CreditLimit(0), 0);
    EXPECT_EQ(doc.CreditLimit(1), 2100);
    ExpectConsistent();
}

TEST_F(ZusammenstellenTest, HugePricesLeaveTheCreditAtItsLargest) {
    // Two shops priced at INT_MAX would sum past int; the credit limit is held at INT_MAX.
    Own(0, {1, 3});
    CPreise::CEintraege entries = Valid();
    entries[0] = "2147483647";
    ASSERT_TRUE(CPreise(doc, 1).Apply(entries));
    ASSERT_TRUE(CPreise(doc, 3).Apply(entries));
    EXPECT_EQ(doc.CreditLimit(0), INT_MAX);
}

} // namespace
