/*
 * Tests the shop deed: CUrkunde decides which buttons a deed offers in buying, board and
 * negotiation mode, and shows a shop's name, owner, fee and six-level table and the refusals
 * before a sale; ApplyDeedChoice then carries out a sale or a mark. The button sets are compared
 * as one string joined by Buttons, so their order counts. The sale tests compare cash, wealth,
 * credit limit, insurances and log records before and after, and the refusal rows check that a
 * choice that is not carried out leaves all of these unchanged.
 */
#include "models/Urkunde.h"

#include "Skript.h"
#include "core/Buchungen.h"

#include <climits>

namespace {

// The pharmacies are chain 1 (fields 1, 3, 4); field 3 costs 1500, field 1 costs 2000. The
// sports shops (6, 8, 9) are chain 2. Player 0 has the turn.
class UrkundeTest : public CSpielTest {};

// soldBeforeBuilding goes into doc.shopsSoldBeforeBuilding; at 4, player 0's three shops and
// player 1's one together allow building, while player 0's three alone do not.
struct CButtonsRow {
    const char* name;
    EUrkundeModus mode;
    int field;
    std::vector<int> ownedByCurrent;
    std::vector<int> ownedByOther;
    int standsOn;
    int soldBeforeBuilding;
    bool marked;
    const char* buttons; // the buttons shown, in the deed's order
};

// The buttons a deed shows, joined by " | ".
std::string Buttons(const CUrkunde& deed) {
    std::string shown = deed.AcceptText();
    auto add = [&](const std::string& button) { shown += " | " + button; };
    if (deed.OffersPurchase())
        add(deed.DeclineText());
    if (deed.ShowsMark())
        add(deed.MarkText());
    if (deed.ShowsExpand())
        add("&Ausbauen");
    if (deed.ShowsSell())
        add("&Verkaufen");
    return shown;
}

class UrkundeButtonsTest : public UrkundeTest, public ::testing::WithParamInterface<CButtonsRow> {};

TEST_P(UrkundeButtonsTest, ShowsTheButtonsOfTheSituation) {
    const CButtonsRow& row = GetParam();
    for (int shop : row.ownedByCurrent)
        Own(0, {shop});
    for (int shop : row.ownedByOther)
        Own(1, {shop});
    Stand(0, row.standsOn);
    doc.shopsSoldBeforeBuilding = row.soldBeforeBuilding;
    Field(row.field).marked = row.marked;
    // Sell shows only to the owner standing on the shop, expand only with the whole chain while
    // standing on one of its fields, negotiation mode offers OK alone, and a marked shop shows
    // Demarkieren in place of Markieren.
    const CUrkunde deed(doc, row.field, row.mode);
    EXPECT_EQ(Buttons(deed), row.buttons);
}

using M = EUrkundeModus;
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Situations, UrkundeButtonsTest,
    ::testing::Values(
        // name, mode, field, owned by the current player, by another, stands on,
        // shops to be sold before building, marked, buttons
        CButtonsRow{"BuyingAnUnownedShop", M::Buying, 3, {}, {}, 3, 0, false,
                    "&Kaufen | &Nicht kaufen | &Markieren"},
        CButtonsRow{"BuyingOnAFieldThatIsNoShop", M::Buying, 2, {}, {}, 2, 0, false, "&OK"},
        CButtonsRow{"BoardOwnerStandingOnIt", M::Board, 3, {3}, {}, 3, 0, false,
                    "&OK | &Markieren | &Verkaufen"},
        CButtonsRow{"BoardOwnerStandingElsewhere", M::Board, 3, {3}, {}, 1, 0, false,
                    "&OK | &Markieren"},
        CButtonsRow{"BoardOwnerAtHome", M::Board, 3, {3}, {}, kHome, 0, false,
                    "&OK | &Markieren"},
        CButtonsRow{"BoardNotTheOwnerStandingOnIt", M::Board, 3, {}, {3}, 3, 0, false,
                    "&OK | &Markieren"},
        CButtonsRow{"BoardMarkedShop", M::Board, 3, {}, {3}, 3, 0, true, "&OK | &Demarkieren"},
        CButtonsRow{"BoardUnownedMarkedShop", M::Board, 8, {}, {}, 3, 0, true,
                    "&OK | &Demarkieren"},
        CButtonsRow{"NegotiationOwnerStandingOnIt", M::Negotiation, 3, {3}, {}, 3, 0, true, "&OK"},
        CButtonsRow{"BoardWholeChainOnTheChain", M::Board, 3, {1, 3, 4}, {}, 1, 0, false,
                    "&OK | &Markieren | &Ausbauen"},
        CButtonsRow{"BoardWholeChainEnoughSoldCountingOthers", M::Board, 3, {1, 3, 4}, {6}, 1, 4,
                    false, "&OK | &Markieren | &Ausbauen"},
        CButtonsRow{"BoardWholeChainTooFewSold", M::Board, 3, {1, 3, 4}, {}, 1, 4, false,
                    "&OK | &Markieren"},
        CButtonsRow{"BoardWholeChainStandingOnAnotherChain", M::Board, 3, {1, 3, 4}, {}, 6, 0,
                    false, "&OK | &Markieren"},
        CButtonsRow{"BoardChainWithOneShopMissing", M::Board, 3, {1, 3}, {4}, 1, 0, false,
                    "&OK | &Markieren"},
        CButtonsRow{"BoardWholeChainOwnedByAnother", M::Board, 3, {}, {1, 3, 4}, 1, 0, false,
                    "&OK | &Markieren"},
        CButtonsRow{"BoardWholeChainStandingOnTheShop", M::Board, 3, {1, 3, 4}, {}, 3, 0, false,
                    "&OK | &Markieren | &Ausbauen | &Verkaufen"},
        CButtonsRow{"NegotiationWholeChainOnTheChain", M::Negotiation, 3, {1, 3, 4}, {}, 1, 0,
                    false, "&OK"}),
    [](const auto& row) { return std::string(row.param.name); });
// clang-format on

TEST_F(UrkundeTest, ShowsNameOwnerFeeAndTheSixLevels) {
    // Level 2 on field 1 gives the current fee 2400, the third row of the table.
    Field(1).level = 2;
    Own(1, {1});
    Player(1).name = "Bert";
    const CUrkunde owned(doc, 1, EUrkundeModus::Board);
    EXPECT_EQ(owned.Title(), "Geschäftsurkunde");
    EXPECT_EQ(owned.Name(), "Adler-Apotheke");
    EXPECT_EQ(owned.Owner(), "Bert");
    EXPECT_EQ(owned.CurrentFee(), "2400 Taler");
    const auto rows = owned.Table();
    // Six rows, levels 0 to 5, each with its price and fee in Taler.
    ASSERT_EQ(rows.size(), 6u);
    const char* levels[] = {"Leeres Geschäft", "Einrichtung", "Waren",
                            "Verwaltung",      "Personal",    "Nutzungsvertrag"};
    const char* prices[] = {"2000 Taler", "1000 Taler", "1200 Taler",
                            "1300 Taler", "1400 Taler", "4500 Taler"};
    const char* fees[] = {"600 Taler",  "1600 Taler", "2400 Taler",
                          "2800 Taler", "3800 Taler", "9800 Taler"};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(rows[k].level, levels[k]) << k;
        EXPECT_EQ(rows[k].price, prices[k]) << k;
        EXPECT_EQ(rows[k].fee, fees[k]) << k;
    }
    // An unowned shop shows Keiner as its owner.
    EXPECT_EQ(CUrkunde(doc, 3, EUrkundeModus::Board).Owner(), "Keiner");
}

constexpr const char* kOnlyEmptyShops = "Sie können nur leere Geschäfte verkaufen. Entlassen Sie "
                                        "also erst das Personal, lösen die Verwaltung auf usw....";

struct CRefusalRow {
    const char* name;
    // Offset 0 with an empty text means there is no refusal.
    std::array<int, 3> levels; // of fields 1, 3, 4
    int offset;
    const char* text;
};

class UrkundeSellRefusalTest : public UrkundeTest,
                               public ::testing::WithParamInterface<CRefusalRow> {};

// The refusals come before the question, the level of the shop itself first.
TEST_P(UrkundeSellRefusalTest, RefusesBeforeTheQuestion) {
    const CRefusalRow& row = GetParam();
    // Player 0 owns the whole chain and stands on 3, so the sell button shows and each refusal
    // comes from the levels alone.
    Own(0, {1, 3, 4});
    Stand(0, 3);
    const int fields[] = {1, 3, 4};
    for (int i = 0; i < 3; ++i)
        Field(fields[i]).level = row.levels[i];
    const CUrkunde deed(doc, 3, EUrkundeModus::Board);
    ASSERT_TRUE(deed.ShowsSell());
    const CMeldung refusal = deed.SellRefusal();
    // The shop's own level is checked first: with 3 at level 2 and the others expanded as well,
    // the refusal is 51, not 365.
    EXPECT_EQ(refusal.offset, row.offset);
    EXPECT_EQ(refusal.text, row.text);
    EXPECT_EQ(deed.SellQuestion(), "Möchten Sie dieses Geschäft wirklich verkaufen?");
}

INSTANTIATE_TEST_SUITE_P(
    Levels, UrkundeSellRefusalTest,
    ::testing::Values(CRefusalRow{"EmptyChain", {0, 0, 0}, 0, ""},
                      CRefusalRow{"ShopExpanded", {0, 1, 0}, 51, kOnlyEmptyShops},
                      CRefusalRow{"ShopAndChainExpanded", {5, 2, 3}, 51, kOnlyEmptyShops},
                      CRefusalRow{
                          "AnotherShopOfTheChainExpanded",
                          {0, 0, 2},
                          365,
                          "Das Geschäft gehört zu einem teilweise ausgebauten Block und kann daher "
                          "nicht verkauft werden."}),
    [](const auto& row) { return std::string(row.param.name); });

// Player 0 owns fields 1 (2000) and 3 (1500) and stands on 3.
class UrkundeSaleTest : public UrkundeTest {
protected:
    UrkundeSaleTest() {
        Own(0, {1, 3});
        Stand(0, 3);
    }
};

struct CSaleRow {
    // cash, wealth and wealthCap go into player 0 before the sale.
    const char* name;
    int cash;
    int wealth;
    int wealthCap;
};

class UrkundeSalePaysTest : public UrkundeSaleTest,
                            public ::testing::WithParamInterface<CSaleRow> {};

TEST_P(UrkundeSalePaysTest, PaysThePriceAsCashAndKeepsTheWealth) {
    const CSaleRow& row = GetParam();
    Player(0).cash = row.cash;
    Player(0).wealth = row.wealth;
    Player(0).wealthCap = row.wealthCap;
    const CErgebnis result = ApplyDeedChoice(doc, 3, EUrkundenwahl::Sell);
    EXPECT_TRUE(result.done);
    EXPECT_FALSE(result.message);
    EXPECT_EQ(Field(3).owner, kNobody);
    // The 1500 price comes as cash while wealth stays the same, as the shop's value leaves wealth
    // while the cash comes in.
    EXPECT_EQ(Player(0).cash, row.cash + 1500);
    EXPECT_EQ(Player(0).wealth, row.wealth);
    // The credit limit is then 2000, the price of field 1, the only shop left.
    EXPECT_EQ(doc.CreditLimit(0), 2000);
    EXPECT_EQ(Field(1).owner, 0);
}

// Debt, a wealth at the cap and a wealth of INT_MAX must not block the sale, as the sale does not
// raise wealth.
INSTANTIATE_TEST_SUITE_P(Wealth, UrkundeSalePaysTest,
                         ::testing::Values(CSaleRow{"Ordinary", 4000, 7500, 200000},
                                           CSaleRow{"InDebt", -3000, 500, 200000},
                                           CSaleRow{"AtTheWealthCap", 4000, 60000, 60000},
                                           CSaleRow{"AtTheLargestWealth", 4000, INT_MAX, INT_MAX}),
                         [](const auto& row) { return std::string(row.param.name); });

// A chain that is no longer whole keeps no insurance: the premiums come back with the price.
TEST_F(UrkundeSaleTest, SellingAShopOfAnInsuredChainEndsItsInsurances) {
    Own(0, {4});
    // Field 4 makes the chain whole, which the two insurances of kinds 2 and 7 below are taken out
    // on.
    ASSERT_TRUE(doc.OwnsWholeChain(Field(3).chain, 0));
    const int premium = doc.InsurancePrice(Field(3).chain);
    ASSERT_TRUE(TakeOutInsurance(doc, 0, Field(3).chain, 2));
    ASSERT_TRUE(TakeOutInsurance(doc, 0, Field(3).chain, 7));
    const int cash = Player(0).cash;
    const int wealth = Player(0).wealth;
    ASSERT_TRUE(ApplyDeedChoice(doc, 3, EUrkundenwahl::Sell).done);
    // The price of 1500 plus both premiums come back as cash, while wealth is unchanged.
    EXPECT_EQ(Player(0).cash, cash + 1500 + 2 * premium);
    EXPECT_EQ(Player(0).wealth, wealth);
    for (int f : {1, 3, 4})
        for (int kind : {2, 7})
            EXPECT_FALSE(Field(f).insured[kind]) << f << " " << kind;
}

// The sale and each refunded premium are events of their own, together all the cash that came.
TEST_F(UrkundeSaleTest, TheSaleAndTheRefundsAreLogged) {
    Own(0, {4});
    ASSERT_TRUE(TakeOutInsurance(doc, 0, Field(3).chain, 2));
    doc.log.SwitchOn(true);
    const int cash = Player(0).cash;
    ASSERT_TRUE(ApplyDeedChoice(doc, 3, EUrkundenwahl::Sell).done);
    const auto& events = doc.log.Records();
    // One ShopSold record, then one InsuranceEnded record per refunded premium, here only kind 2.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, EEreignis::ShopSold);
    EXPECT_EQ(events[0].field, 3);
    EXPECT_EQ(events[0].amount, 1500);
    EXPECT_EQ(events[1].kind, EEreignis::InsuranceEnded);
    EXPECT_EQ(events[1].disaster, 2);
    // The cash of the two records for player 0 adds up to all the cash the player gained.
    EXPECT_EQ(events[0].cash[0] + events[1].cash[0], Player(0).cash - cash);
}

struct CNoSaleRow {
    const char* name;
    int owner;
    int level3;
    int level4;
    int cash;
    EUrkundenwahl choice;
};

class UrkundeNoSaleTest : public UrkundeSaleTest,
                          public ::testing::WithParamInterface<CNoSaleRow> {};

// A refused or foreign choice changes nothing at all.
TEST_P(UrkundeNoSaleTest, ChangesNothing) {
    const CNoSaleRow& row = GetParam();
    if (row.owner != 0) {
        // Seat 2 then owns shop 3, so player 0 is not the owner.
        Field(3).owner = row.owner;
    }
    Field(3).level = row.level3;
    Field(4).level = row.level4;
    Player(0).cash = row.cash;
    const CSpieler before = Player(0);
    const int credit = doc.CreditLimit(0);
    const CErgebnis result = ApplyDeedChoice(doc, 3, row.choice);
    EXPECT_FALSE(result.done);
    EXPECT_EQ(Field(3).owner, row.owner);
    // No refused choice may leave the shop marked.
    EXPECT_FALSE(Field(3).marked);
    EXPECT_EQ(Player(0).cash, before.cash);
    EXPECT_EQ(Player(0).wealth, before.wealth);
    EXPECT_EQ(doc.CreditLimit(0), credit);
}

// INT_MAX - 1000 plus the price of 1500 would pass INT_MAX, so that sale is refused; Expand
// belongs to the expansion dialog, and None does nothing.
INSTANTIATE_TEST_SUITE_P(
    Refusals, UrkundeNoSaleTest,
    ::testing::Values(
        CNoSaleRow{"NotTheOwner", 2, 0, 0, 4000, EUrkundenwahl::Sell},
        CNoSaleRow{"ShopExpanded", 0, 1, 0, 4000, EUrkundenwahl::Sell},
        CNoSaleRow{"ChainExpanded", 0, 0, 1, 4000, EUrkundenwahl::Sell},
        CNoSaleRow{"CashWouldLeaveTheRange", 0, 0, 0, INT_MAX - 1000, EUrkundenwahl::Sell},
        CNoSaleRow{"ExpansionIsTheExpansionDialogs", 0, 0, 0, 4000, EUrkundenwahl::Expand},
        CNoSaleRow{"NoChoice", 0, 0, 0, 4000, EUrkundenwahl::None}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(UrkundeTest, MarkTogglesOnAnyShopAndNotOnOtherFields) {
    // Shop 8 belongs to seat 2 and shop 3 to nobody: marking works on both, toggles with each
    // call, and fails on field 2, which is no shop.
    Own(2, {8});
    for (int field : {3, 8}) {
        EXPECT_TRUE(ApplyDeedChoice(doc, field, EUrkundenwahl::Mark).done);
        EXPECT_TRUE(Field(field).marked) << field;
        EXPECT_TRUE(ApplyDeedChoice(doc, field, EUrkundenwahl::Mark).done);
        EXPECT_FALSE(Field(field).marked) << field;
    }
    EXPECT_FALSE(ApplyDeedChoice(doc, 2, EUrkundenwahl::Mark).done);
    EXPECT_FALSE(Field(2).marked);
}

} // namespace
