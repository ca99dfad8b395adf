/*
 * Checks the texts the game shows about its state: the line naming the richest player, amounts on
 * the player panel, a player's insurance lines, a shop's tool tip, and what kind of player fills a
 * seat, in German and in English. The fixture gives the four players names, so the expected texts
 * can name them.
 */
#include "models/Anzeige.h"

#include "Skript.h"
#include "core/texts/Brett.h"

namespace {

class AnzeigeTest : public CSpielTest {
protected:
    AnzeigeTest() {
        const char* names[] = {"Anna", "Bert", "Cleo", "Dirk"};
        for (int p = 0; p < kPlayerCount; ++p)
            Player(p).name = names[p];
    }
};

// One case of the richest-player text: each player's wealth and the two flags that keep him in the
// reckoning; name also serves as the case's test name.
struct CRichestRow {
    const char* name;
    std::array<int, kPlayerCount> wealth;
    std::array<bool, kPlayerCount> inGame;
    std::array<bool, kPlayerCount> takesPart;
    const char* text;
};

class AnzeigeRichestTest : public AnzeigeTest, public ::testing::WithParamInterface<CRichestRow> {};

TEST_P(AnzeigeRichestTest, NamesTheOnlyRichestPlayer) {
    const CRichestRow& row = GetParam();
    for (int p = 0; p < kPlayerCount; ++p) {
        Player(p).wealth = row.wealth[p];
        Player(p).inGame = row.inGame[p];
        Player(p).takesPart = row.takesPart[p];
    }
    // A player can be named only while he is both in the game and taking part, as the rows
    // BankruptPlayerIgnored and PlayerNotTakingPartIgnored show.
    EXPECT_EQ(RichestPlayerText(doc), row.text);
}

constexpr std::array<bool, kPlayerCount> kAll = {true, true, true, true};

// The rows cover a clear winner, a winner in the last seat, a tie, each flag removing a player, a
// tie with a removed player, and everyone at zero. The final lambda turns each row's name into the
// test's suffix, so names must stay letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Wealth, AnzeigeRichestTest,
    ::testing::Values(
        CRichestRow{"OneRichest",
                    {30000, 45000, 20000, 10000},
                    kAll,
                    kAll,
                    "Reichster Spieler: Bert (45000 Taler)"},
        CRichestRow{"RichestIsTheLast",
                    {30000, 45000, 20000, 45001},
                    kAll,
                    kAll,
                    "Reichster Spieler: Dirk (45001 Taler)"},
        CRichestRow{"Tie", {30000, 45000, 45000, 10000}, kAll, kAll, "Kein reichster Spieler"},
        CRichestRow{"BankruptPlayerIgnored",
                    {30000, 90000, 20000, 10000},
                    {true, false, true, true},
                    kAll,
                    "Reichster Spieler: Anna (30000 Taler)"},
        CRichestRow{"PlayerNotTakingPartIgnored",
                    {30000, 20000, 20000, 90000},
                    kAll,
                    {true, true, true, false},
                    "Reichster Spieler: Anna (30000 Taler)"},
        // The tie is counted over all four, the bankrupt too.
        CRichestRow{"TieWithABankruptPlayer",
                    {30000, 30000, 20000, 10000},
                    {true, false, true, true},
                    kAll,
                    "Kein reichster Spieler"},
        CRichestRow{"AllAtZero", {0, 0, 0, 0}, kAll, kAll, "Kein reichster Spieler"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(AnzeigeTest, PanelShowsAmountsAndTwoDashesForTheBankrupt) {
    // While the player is in the game, negative and zero amounts are printed as plain numbers.
    EXPECT_EQ(PanelAmount(Player(0), 12345), "12345");
    EXPECT_EQ(PanelAmount(Player(0), -500), "-500");
    EXPECT_EQ(PanelAmount(Player(0), 0), "0");
    Player(1).inGame = false;
    // Once a player is out of the game, any amount, zero included, shows as "--".
    EXPECT_EQ(PanelAmount(Player(1), 12345), "--");
    EXPECT_EQ(PanelAmount(Player(1), 0), "--");
}

// Chain 3, the hospitals, starts at field 5 (then 16, 25, 35); chain 2, the sports shops, at
// field 6; chain 1, the pharmacies, at field 1.
TEST_F(AnzeigeTest, InsurancesAreListedUnderTheOwnerOfTheChainsFirstField) {
    Own(0, {5});
    Own(1, {16, 25, 35});
    Field(5).insured[0] = true;
    Field(5).insured[2] = true;
    // Flags on a later field of the chain do not count: the chain is read at its first field.
    Field(16).insured[1] = true;
    // Player 0 gets the lines because he owns field 5, though player 1 holds the other three
    // hospitals. Each set flag gives one line, chain name before disaster name, in flag order: 0,
    // then 2.
    EXPECT_EQ(InsuranceLines(doc, 0),
              (std::vector<std::string>{"Krankenhäuser: Hochwasser", "Krankenhäuser: Feuer"}));
    EXPECT_TRUE(InsuranceLines(doc, 1).empty());
    EXPECT_TRUE(InsuranceLines(doc, 2).empty());
}

TEST_F(AnzeigeTest, InsurancesFollowTheBoardOrderOfTheChainsFirstFields) {
    Own(0, {1, 5, 6});
    Field(1).insured[9] = true;
    Field(6).insured[4] = true;
    Field(5).insured[0] = true;
    // The flags were set on fields 1, 6 and 5, yet the lines come in board order 1, 5, 6.
    EXPECT_EQ(
        InsuranceLines(doc, 0),
        (std::vector<std::string>{"Apotheken: Wildgewordene Mieter", "Krankenhäuser: Hochwasser",
                                  "Sportgeschäfte: Flugzeugabsturz"}));
}

TEST_F(AnzeigeTest, UninsuredOrUnownedChainsGiveNoLines) {
    Own(0, {1});
    Field(5).insured[0] = true; // nobody owns the hospital
    // Player 0 owns the uninsured pharmacies, and the insured hospital has no owner, so no chain
    // yields a line.
    EXPECT_TRUE(InsuranceLines(doc, 0).empty());
}

// The tool tip of a shop on the board, in the game's language.
TEST_F(AnzeigeTest, AShopsTipTellsOwnerStageFeeAndInsurance) {
    EXPECT_TRUE(ShopTipLines(doc, 0).empty()) << "the start field is no shop";
    // Field 40 lies past the board and gives no tip either.
    EXPECT_TRUE(ShopTipLines(doc, 40).empty());
    // An unowned, empty shop shows only its owner and stage, with no fee line or insurance line.
    EXPECT_EQ(ShopTipLines(doc, 1),
              (std::vector<std::string>{"Besitzer: Keiner", "Ausbaustufe: Leeres Geschäft"}));

    Own(1, {1, 3, 4});
    Field(1).level = 2;
    EXPECT_EQ(ShopTipLines(doc, 1),
              (std::vector<std::string>{"Besitzer: Bert", "Ausbaustufe: Waren",
                                        "Besuch kostet jetzt: 2400 Taler", "Nicht versichert"}));
    Field(1).insured[0] = Field(1).insured[9] = true;
    doc.languageBase = kEnglish;
    // In English the insurance line joins the disaster names with ", ", taken through
    // DisasterNameOffset so the test follows the text table.
    EXPECT_EQ(ShopTipLines(doc, 1),
              (std::vector<std::string>{"Owner: Bert", "Stage: Inventory", "Visit fee now: W$2400",
                                        "Insured against: " + doc.LoadText(DisasterNameOffset(0)) +
                                            ", " + doc.LoadText(DisasterNameOffset(9))}));
}

TEST_F(AnzeigeTest, ASeatIsAPersonOrAComputerOfAStrength) {
    Player(0).computer = false;
    Player(1).computer = true;
    Player(1).strength = EStaerke::Stark;
    EXPECT_EQ(PlayerKindText(doc, Player(0)), "Mensch");
    // A computer seat adds its strength after the word for computer; the English text writes
    // "strength" in lower case.
    EXPECT_EQ(PlayerKindText(doc, Player(1)), "Computer, Stärke: Stark");
    doc.languageBase = kEnglish;
    Player(1).strength = EStaerke::Leicht;
    EXPECT_EQ(PlayerKindText(doc, Player(0)), "Person");
    EXPECT_EQ(PlayerKindText(doc, Player(1)), "Computer, strength: Easy");
}

} // namespace
