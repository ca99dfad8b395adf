/*
 * Checks the catalogue of the forty fields against a table of expected rows: kind, chain, prices,
 * visit fees, picture and sound files, and names in both languages, and that InitField resets a
 * used field. Further tests check each chain's members and names, the number of shops, which kinds
 * count as business, field origins and sizes in both layouts, and the level names.
 */
#include "core/Feld.h"
#include "core/KontorixDoc.h"
#include "core/Layout.h"
#include "core/texts/Brett.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One row of the expected catalogue; fields without a business have chain -1 and all-zero prices
// and fees.
struct CKatalogZeile {
    int index;
    const char* german;
    const char* english;
    int kind;
    int chain;
    // Prices for levels 0..5, which PriceSum adds from one level to another.
    std::array<int, 6> prices;
    std::array<int, 6> fees; // visit fee at levels 0..5
    const char* picture;
    const char* sound;
};

// clang-format off
const CKatalogZeile kBoard[] = {
    {0, "Startfeld", "Start", 0, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "Feld18.bmp", "Geld1.wav"},
    {1, "Adler-Apotheke", "Abe's Apothecary", 1, 1, {2000, 1000, 1200, 1300, 1400, 4500}, {600, 1600, 2400, 2800, 3800, 9800}, "Feld01.bmp", "Niesen.wav"},
    {2, "Fragefeld 1", "Mystery Square 1", 2, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "Feld17.bmp", "Frage.wav"},
    {3, "Gaier-Apotheke", "Dave's Discount Drugs", 1, 1, {1500, 800, 900, 1000, 1300, 2000}, {500, 1000, 1600, 2200, 3100, 4900}, "Feld01.bmp", "Niesen.wav"},
    {4, "Brunnhof-Apotheke", "Phil's Pharmacy", 1, 1, {2000, 1000, 1100, 1200, 1300, 2500}, {500, 1200, 2100, 3200, 4500, 6600}, "Feld01.bmp", "Niesen.wav"},
    {5, "Kreiskrankenhaus", "City Hospital", 3, 3, {6000, 4000, 5000, 5500, 6000, 9000}, {2000, 4000, 6000, 7600, 12400, 28400}, "Feld02.bmp", "Krank.wav"},
    {6, "Rasender Kraftprotz", "Jim's Gym", 18, 2, {1500, 900, 1200, 1300, 1500, 3000}, {800, 1500, 2100, 2800, 4100, 9700}, "Feld03.bmp", "Tennis.wav"},
    {7, "Postamt", "Mailbox", 4, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "Feld04.bmp", ""},
    {8, "Donnernder Aufschlag", "First Serve Tennis", 18, 2, {2200, 980, 1200, 1400, 1850, 3000}, {600, 1300, 2100, 3300, 4600, 8560}, "Feld03.bmp", "Tennis.wav"},
    {9, "Düsender Muskelmann", "Max's Muscle Machines", 18, 2, {2400, 1000, 1280, 1500, 1950, 3100}, {680, 1440, 2280, 3520, 4900, 8880}, "Feld03.bmp", "Tennis.wav"},
    {10, "Wertsteigerungsfeld", "Price Inflation Square", 5, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "Feld05.bmp", "Geld2.wav"},
    {11, "Schnasies", "Fifi's Pooch Parlor", 6, 4, {2000, 1100, 1700, 2200, 1950, 3000}, {300, 1260, 2260, 3060, 4760, 10360}, "Feld06.bmp", "Hund.wav"},
    {12, "Wasies", "Oodles of Poodles", 6, 4, {3000, 1100, 1200, 1680, 1900, 4700}, {200, 680, 1280, 2100, 3100, 8700}, "Feld06.bmp", "Hund.wav"},
    {13, "Kasino Würfelspiel", "Casino 1", 16, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "Feld19.bmp", "Wuerfeln.wav"},
    {14, "Heimwerker Allerlei", "Handyman's Heaven", 7, 5, {4000, 900, 1200, 1300, 1600, 3000}, {1000, 1700, 2660, 3060, 4360, 9960}, "Feld07.bmp", "Saege.wav"},
    {15, "Werkzeuge Pfuschmann", "Bubba's Hardware Emporium", 7, 5, {3000, 1400, 1500, 1600, 1800, 3200}, {800, 1500, 2400, 3400, 4700, 8300}, "Feld07.bmp", "Saege.wav"},
    {16, "Universitätsklinik", "University Clinic", 3, 3, {7000, 1900, 2200, 2700, 3300, 9000}, {2400, 3640, 5040, 6800, 8700, 24300}, "Feld02.bmp", "Krank.wav"},
    {17, "KFZ-Crashmann", "LeMond's Pre-owned Autos", 8, 9, {3500, 1900, 2200, 2400, 2800, 4800}, {1000, 2500, 4280, 6280, 8480, 13880}, "Feld08.bmp", "Auto.wav"},
    {18, "KFZ - Düsentrieb", "Spanky's Sportscars", 8, 9, {3500, 900, 1200, 1700, 2300, 4000}, {800, 1500, 2400, 3680, 5580, 11180}, "Feld08.bmp", "Auto.wav"},
    {19, "Protzki - Edelautos", "Luxury Car Depot", 8, 9, {10000, 6000, 7800, 8000, 10000, 13000}, {3000, 7700, 14300, 22700, 33000, 48600}, "Feld08.bmp", "Auto.wav"},
    {20, "Unwissenheitsfeld", "Ignorance Square", 9, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "Feld09.bmp", "Geld3.wav"},
    {21, "Sanis Sanitär", "Sandy's Sanitary Supply", 10, 11, {5000, 1600, 1800, 2200, 2600, 4000}, {1300, 2000, 2780, 3680, 4980, 10580}, "Feld10.bmp", "Dusche.wav"},
    {22, "Fragefeld 2", "Mystery Square 2", 2, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "Feld17.bmp", "Frage.wav"},
    {23, "Badezimmerwaren Duschki", "Bathroom Bazaar", 10, 11, {4000, 2400, 2600, 2900, 3300, 5200}, {1300, 2400, 3780, 5680, 8780, 14580}, "Feld10.bmp", "Dusche.wav"},
    {24, "Bader Bäder", "Tubs 'n' Tiles", 10, 11, {4500, 2400, 2300, 2100, 3200, 5000}, {1300, 2200, 3400, 4900, 7400, 14400}, "Feld10.bmp", "Dusche.wav"},
    {25, "Ambulanz", "Kessler's Convalescent Center", 3, 3, {2500, 600, 900, 1600, 1400, 4000}, {1600, 2500, 3220, 4320, 6420, 12420}, "Feld02.bmp", "Krank.wav"},
    {26, "Maxisoft", "Dezir's Software", 11, 10, {6000, 1000, 2000, 3000, 3600, 4800}, {1600, 3800, 6600, 10200, 14000, 18400}, "Feld11.bmp", "Tastatur.wav"},
    {27, "SupraSoft", "The Software Storehouse", 11, 10, {5000, 2500, 2800, 3200, 4900, 5700}, {1780, 3860, 7060, 11000, 15200, 19600}, "Feld11.bmp", "Tastatur.wav"},
    {28, "Musik Müller", "The Music Maker", 12, 7, {2000, 2000, 2200, 2700, 2900, 3500}, {1200, 1760, 2360, 3160, 4460, 8460}, "Feld12.bmp", "Klavier.wav"},
    {29, "Musikgeräte Fidler", "Fiddlin' Around Violins", 12, 7, {2000, 1100, 1200, 1400, 1800, 3000}, {1000, 1700, 2500, 3640, 4940, 9340}, "Feld12.bmp", "Klavier.wav"},
    {30, "Urlaubsfeld", "Vacation Square", 13, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "Feld13.bmp", "Urlaub.wav"},
    {31, "Hardware-Ecke", "Two-Bit Computers", 14, 8, {4000, 1900, 2200, 2700, 3000, 6000}, {1400, 2900, 4700, 7100, 10400, 16200}, "Feld14.bmp", "Drucker.wav"},
    {32, "Hardmann Hardware", "Short-Term Memory", 14, 8, {6000, 3100, 3300, 3500, 3900, 4900}, {1200, 2300, 4280, 6880, 10180, 14980}, "Feld14.bmp", "Drucker.wav"},
    {33, "Zeitungsstand", "Newsstand", 15, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "Feld20.bmp", ""},
    {34, "MegaPower", "Harry's Hard Drives", 14, 8, {6000, 3000, 3600, 3700, 3300, 4700}, {1300, 2800, 4780, 7980, 11480, 16280}, "Feld14.bmp", "Drucker.wav"},
    {35, "Reha-Klinikum", "Rapid Rehab", 3, 3, {6800, 2900, 3400, 4200, 4700, 5800}, {3300, 4800, 7300, 9880, 12580, 17580}, "Feld02.bmp", "Krank.wav"},
    {36, "Kasino Kartenspiel", "Casino 2", 16, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, "Feld15.bmp", "Karten.wav"},
    {37, "Meckermann", "Haitian Vacations", 17, 6, {4500, 1300, 1500, 2000, 2300, 4500}, {1600, 2600, 3900, 6080, 8780, 12780}, "Feld16.bmp", "Meer.wav"},
    {38, "Pfui-Reisen", "Ticket-to-Ride Travel", 17, 6, {3500, 2100, 2200, 2400, 2900, 4000}, {1640, 2540, 3840, 5420, 6920, 10520}, "Feld16.bmp", "Meer.wav"},
    {39, "Schwärmer-Reisen", "Out of This World Tours", 17, 6, {4500, 1900, 2100, 2700, 3300, 4200}, {1400, 2100, 2860, 3900, 5200, 9800}, "Feld16.bmp", "Meer.wav"},
};
// clang-format on

class CatalogueTest : public ::testing::TestWithParam<CKatalogZeile> {};

TEST_P(CatalogueTest, FieldIsInitialisedFromTheCatalogue) {
    const CKatalogZeile& row = GetParam();
    CFeld f;
    // InitField fills the field from the catalogue by index; names are not stored in the field, so
    // they are read from the text table at the field's offset.
    f.InitField(row.index);
    EXPECT_EQ(f.index, row.index);
    EXPECT_EQ(LoadText(kGerman, FieldNameOffset(row.index)), row.german);
    EXPECT_EQ(f.kind, row.kind);
    EXPECT_EQ(f.chain, row.chain);
    EXPECT_EQ(f.prices, row.prices);
    for (int level = 0; level < kLevelCount; ++level)
        EXPECT_EQ(f.VisitFee(level), row.fees[level]) << "level " << level;
    // A field is expected to be a business exactly when its row names a chain.
    EXPECT_EQ(f.IsBusiness(), row.chain != kNoChain);
    EXPECT_STREQ(FieldPictureFile(row.index), row.picture);
    EXPECT_STREQ(FieldSoundFile(row.index), row.sound);
    // A freshly initialised field has no owner and stands at level 0.
    EXPECT_EQ(f.owner, kNobody);
    EXPECT_EQ(f.level, 0);
    EXPECT_EQ(LoadText(kEnglish, FieldNameOffset(row.index)), row.english);
}

INSTANTIATE_TEST_SUITE_P(Board, CatalogueTest, ::testing::ValuesIn(kBoard),
                         [](const auto& row) { return "Field" + std::to_string(row.param.index); });

TEST(FieldCatalogueTest, TheYieldsAreTheDoubledCatalogueValues) {
    CFeld f;
    f.InitField(1);
    // The table's fees for field 1 are the running sums of these yields: 600, 600+1000=1600,
    // 1600+800=2400, 2400+400=2800, 2800+1000=3800 and 3800+6000=9800.
    EXPECT_EQ(f.yields, (std::array<int, 6>{600, 1000, 800, 400, 1000, 6000}));
    EXPECT_EQ(f.VisitFee(0), f.yields[0]);
}

TEST(FieldCatalogueTest, PriceSumAddsTheStagesBetween) {
    CFeld f;
    f.InitField(1);
    // Both ends are inclusive, and a start after the end adds nothing: (3, 2) gives 0, (0, 0)
    // gives prices[0]=2000, and (1, 5) gives 9400.
    EXPECT_EQ(f.PriceSum(3, 2), 0);
    EXPECT_EQ(f.PriceSum(0, 0), 2000);
    EXPECT_EQ(f.PriceSum(1, 5), 1000 + 1200 + 1300 + 1400 + 4500);
    EXPECT_EQ(f.PriceSum(4, 4), 1400);
}

TEST(FieldCatalogueTest, TheMostExpensiveShop) {
    int dearest = -1;
    int price = 0;
    for (const auto& row : kBoard)
        if (row.prices[0] > price) {
            price = row.prices[0];
            dearest = row.index;
        }
    CFeld f;
    f.InitField(dearest);
    EXPECT_EQ(LoadText(kGerman, FieldNameOffset(dearest)), "Protzki - Edelautos");
    EXPECT_EQ(f.prices[0], 10000);
    // Matches the level 5 fee in row 19 of the table.
    EXPECT_EQ(f.VisitFee(5), 48600);
}

TEST(FieldCatalogueTest, ANewGameRestoresTheCatalogueValues) {
    CFeld f;
    f.InitField(12);
    f.owner = 2;
    f.level = 4;
    f.marked = true;
    f.insured[6] = true;
    f.yields[0] = 999;
    // A second InitField must undo the owner, level, mark, insurance and changed yield, so
    // VisitFee(0) is again the catalogue's 200 for field 12 instead of 999.
    f.InitField(12);
    EXPECT_EQ(f.owner, kNobody);
    EXPECT_EQ(f.level, 0);
    EXPECT_FALSE(f.marked);
    EXPECT_FALSE(f.insured[6]);
    EXPECT_EQ(f.VisitFee(0), 200);
}

struct CKettenZeile {
    int chain;
    const char* name;
    const char* englishName;
    std::vector<int> fields;
};

class ChainCatalogueTest : public ::testing::TestWithParam<CKettenZeile> {};

TEST_P(ChainCatalogueTest, ChainHasItsFieldsAndName) {
    const CKettenZeile& row = GetParam();
    CKontorixDoc doc({{}, {}, kGerman, true, 1});
    // OnNewDocument fills doc.fields from the catalogue before the chains are read.
    doc.OnNewDocument();
    const auto chain = doc.ChainFields(row.chain);
    // The chain's fields must come back in ascending board order, as listed in each row.
    EXPECT_EQ(std::vector<int>(chain.begin(), chain.end()), row.fields);
    for (int f : row.fields)
        EXPECT_EQ(doc.fields[f].chain, row.chain);
    // The German chain name comes from the document, and the English one straight from the text
    // table.
    EXPECT_EQ(doc.ChainName(row.chain), row.name);
    EXPECT_EQ(LoadText(kEnglish, ChainNameOffset(row.chain)), row.englishName);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainCatalogueTest,
    ::testing::Values(CKettenZeile{1, "Apotheken", "Pharmacies", {1, 3, 4}},
                      CKettenZeile{2, "Sportgeschäfte", "Sports shops", {6, 8, 9}},
                      CKettenZeile{3, "Krankenhäuser", "Hospitals", {5, 16, 25, 35}},
                      CKettenZeile{4, "Tierhandlungen", "Pet shops", {11, 12}},
                      CKettenZeile{5, "Werkzeugläden", "Hardware shops", {14, 15}},
                      CKettenZeile{6, "Reisebüros", "Travel agencies", {37, 38, 39}},
                      CKettenZeile{7, "Musikläden", "Music shops", {28, 29}},
                      CKettenZeile{8, "Hardwareshops", "Computer shops", {31, 32, 34}},
                      CKettenZeile{9, "KFZ-Betriebe", "Car dealers", {17, 18, 19}},
                      CKettenZeile{10, "Softwareshops", "Software shops", {26, 27}},
                      CKettenZeile{11, "Sanitärwaren", "Bathroom supplies", {21, 23, 24}}),
    [](const auto& row) { return "Chain" + std::to_string(row.param.chain); });

TEST(ChainListTest, ThirtyShopsInElevenChains) {
    CKontorixDoc doc({{}, {}, kGerman, true, 1});
    doc.OnNewDocument();
    size_t shops = 0;
    // Chains are numbered from 1 to kChainCount, so adding their sizes counts every shop once per
    // chain.
    for (int c = 1; c <= kChainCount; ++c)
        shops += doc.ChainFields(c).size();
    EXPECT_EQ(shops, 30u);
    int business = 0;
    for (const auto& f : doc.fields)
        business += f.IsBusiness();
    // The number of business fields must equal the number of shops found through the chains.
    EXPECT_EQ(business, 30);
}

TEST(FieldCatalogueTest, KindsWithoutBusiness) {
    for (int kind = 0; kind <= 18; ++kind) {
        // The kinds without a business are those of start, the mystery squares, mailbox, price
        // inflation, ignorance, vacation, newsstand and the casinos, as in the table's rows.
        const bool special = kind == 0 || kind == 2 || kind == 4 || kind == 5 || kind == 9 ||
                             kind == 13 || kind == 15 || kind == 16;
        EXPECT_EQ(IsBusinessKind(kind), !special) << kind;
    }
}

struct CEcke {
    int field;
    int largeX, largeY;
    int smallX, smallY;
};

class GeometryTest : public ::testing::TestWithParam<CEcke> {};

TEST_P(GeometryTest, FieldSitsOnItsSideOfTheBoard) {
    const CEcke& row = GetParam();
    // Each field's origin is checked in both layouts, with a square size of 54 in the large layout
    // and 37 in the small one.
    const CPoint large = FieldOrigin(row.field, true);
    EXPECT_EQ(large.x, row.largeX);
    EXPECT_EQ(large.y, row.largeY);
    EXPECT_EQ(FieldSize(true), 54);
    const CPoint small = FieldOrigin(row.field, false);
    EXPECT_EQ(small.x, row.smallX);
    EXPECT_EQ(small.y, row.smallY);
    EXPECT_EQ(FieldSize(false), 37);
}

// The origins step by the field size plus 2: in the large layout 578-298=280 covers five fields at
// 56 each, and 522=578-56. In the small layout the step is 39, so 363=402-39 and 51=12+39.
INSTANTIATE_TEST_SUITE_P(Board, GeometryTest,
                         ::testing::Values(CEcke{0, 578, 578, 402, 402},
                                           CEcke{5, 298, 578, 207, 402},
                                           CEcke{10, 18, 578, 12, 402}, CEcke{11, 18, 522, 12, 363},
                                           CEcke{15, 18, 298, 12, 207}, CEcke{20, 18, 18, 12, 12},
                                           CEcke{21, 74, 18, 51, 12}, CEcke{25, 298, 18, 207, 12},
                                           CEcke{30, 578, 18, 402, 12}, CEcke{31, 578, 74, 402, 51},
                                           CEcke{35, 578, 298, 402, 207},
                                           CEcke{39, 578, 522, 402, 363}),
                         [](const auto& row) { return "Field" + std::to_string(row.param.field); });

TEST(FieldCatalogueTest, LevelNamesInBothLanguages) {
    const char* german[] = {"Leeres Geschäft", "Einrichtung", "Waren",
                            "Verwaltung",      "Personal",    "Nutzungsvertrag"};
    const char* english[] = {"Empty shop", "Furnishings", "Inventory",
                             "Management", "Personnel",   "Long-term lease"};
    for (int level = 0; level < kLevelCount; ++level) {
        // The six level names sit at text offsets 43 to 48 in both languages.
        EXPECT_EQ(LoadText(kGerman, 43 + level), german[level]);
        EXPECT_EQ(LoadText(kEnglish, 43 + level), english[level]);
    }
}

} // namespace
