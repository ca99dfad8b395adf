/*
 * Holds the board's fixed field table and answers lookups about fields and chains. kFields lists
 * the 40 fields in board order, each with kind, chain, icon and hand-shortened labels for both
 * languages, and BoardFieldAt reads it by index. Chain colours come from the core palette, chain
 * names from the game's text store, and chain icons from a table ordered by chain number.
 */
#include "catalogue.h"

#include "core/Texte.h"
#include "core/texts/Brett.h"

#include <array>

namespace {

// The index is the field's position on the board, starting at START. Every shop kind carries its
// chain number, and hospitals count as chain 3, so they are drawn as shops. Chain 0 marks the
// special fields, which the board draws without a colour band.
const std::array<BoardField, 40> kFields = {{
    {kStartField, 0, "🏁", {"START", "START"}, {"START", "START"}},
    {kPharmacy, 1, "💊", {"Adler-\nApotheke", "Adler"}, {"Abe's\nApothecary", "Abe's"}},
    {kQuestionField, 0, "❓", {"Frage-\nfeld 1", "Frage 1"}, {"Mystery\nSquare 1", "Mystery 1"}},
    {kPharmacy, 1, "💊", {"Gaier-\nApotheke", "Gaier"}, {"Dave's\nDrugs", "Dave's"}},
    {kPharmacy, 1, "💊", {"Brunnhof-\nApotheke", "Brunnhof"}, {"Phil's\nPharmacy", "Phil's"}},
    {kHospital, 3, "🏥", {"Kreis-\nkrankenhaus", "Kreis-KH"}, {"City\nHospital", "City Hosp."}},
    {kSportsShop, 2, "🏋️", {"Rasender\nKraftprotz", "Kraftprotz"}, {"Jim's Gym", "Jim's Gym"}},
    {kPostOffice, 0, "📮", {"Postamt", "Post"}, {"Mailbox", "Mailbox"}},
    {kSportsShop,
     2,
     "🎾",
     {"Donnernder\nAufschlag", "Aufschlag"},
     {"First Serve\nTennis", "Tennis"}},
    {kSportsShop, 2, "💪", {"Düsender\nMuskelmann", "Muskel"}, {"Max's\nMuscles", "Max's"}},
    {kPriceRise, 0, "📈", {"Wert-\nsteigerung", "Wert +"}, {"Price\nInflation", "Inflation"}},
    {kPetShop, 4, "🐶", {"Schnasies", "Schnasies"}, {"Fifi's Pooch\nParlor", "Fifi's"}},
    {kPetShop, 4, "🐱", {"Wasies", "Wasies"}, {"Oodles of\nPoodles", "Oodles"}},
    {kCasino, 0, "🎲", {"Kasino\nWürfel", "Würfel"}, {"Casino 1", "Casino 1"}},
    {kToolShop, 5, "🔨", {"Heimwerker\nAllerlei", "Heimwerk"}, {"Handyman's\nHeaven", "Handyman"}},
    {kToolShop, 5, "🪚", {"Werkzeuge\nPfuschmann", "Pfusch"}, {"Bubba's\nHardware", "Bubba's"}},
    {kHospital,
     3,
     "🏥",
     {"Universitäts-\nklinik", "Uniklinik"},
     {"University\nClinic", "Uni Clinic"}},
    {kCarDealer, 9, "🚗", {"KFZ-\nCrashmann", "Crash"}, {"LeMond's\nAutos", "LeMond's"}},
    {kCarDealer, 9, "🏎️", {"KFZ-\nDüsentrieb", "Düsen"}, {"Spanky's\nSportscars", "Spanky's"}},
    {kCarDealer, 9, "🚙", {"Protzki\nEdelautos", "Protzki"}, {"Luxury\nCar Depot", "Luxury"}},
    {kIgnorance, 0, "🙈", {"Unwissen-\nheit", "Unwissen"}, {"Ignorance\nSquare", "Ignorance"}},
    {kSanitaryShop, 11, "🚿", {"Sanis\nSanitär", "Sanis"}, {"Sandy's\nSanitary", "Sandy's"}},
    {kQuestionField, 0, "❓", {"Frage-\nfeld 2", "Frage 2"}, {"Mystery\nSquare 2", "Mystery 2"}},
    {kSanitaryShop, 11, "🚿", {"Duschki\nBadezimmer", "Duschki"}, {"Bathroom\nBazaar", "Bathroom"}},
    {kSanitaryShop, 11, "🛁", {"Bader\nBäder", "Bader"}, {"Tubs 'n'\nTiles", "Tubs"}},
    {kHospital, 3, "🚑", {"Ambulanz", "Ambulanz"}, {"Kessler's\nCenter", "Kessler's"}},
    {kSoftwareShop, 10, "💾", {"Maxisoft", "Maxisoft"}, {"Dezir's\nSoftware", "Dezir's"}},
    {kSoftwareShop, 10, "💿", {"SupraSoft", "Supra"}, {"Software\nStorehouse", "Storehouse"}},
    {kMusicShop, 7, "🎹", {"Musik\nMüller", "Müller"}, {"Music\nMaker", "Maker"}},
    {kMusicShop, 7, "🎻", {"Musik\nFidler", "Fidler"}, {"Fiddlin'\nViolins", "Fiddlin'"}},
    {kVacation, 0, "🏖️", {"Urlaub", "Urlaub"}, {"Vacation\nSquare", "Vacation"}},
    {kHardwareShop,
     8,
     "🖥️",
     {"Hardware-\nEcke", "HW-Ecke"},
     {"Two-Bit\nComputers", "Two-Bit"}},
    {kHardwareShop,
     8,
     "🖨️",
     {"Hardmann\nHardware", "Hardmann"},
     {"Short-Term\nMemory", "Memory"}},
    {kNewspaperStand, 0, "📰", {"Zeitungs-\nstand", "Zeitung"}, {"Newsstand", "Newsstand"}},
    {kHardwareShop, 8, "⌨️", {"Mega-\nPower", "Mega"}, {"Harry's\nHard Drives", "Harry's"}},
    {kHospital, 3, "🏥", {"Reha-\nKlinikum", "Reha"}, {"Rapid\nRehab", "Rehab"}},
    {kCasino, 0, "🃏", {"Kasino\nKarten", "Karten"}, {"Casino 2", "Casino 2"}},
    {kTravelAgency, 6, "✈️", {"Mecker-\nmann", "Mecker"}, {"Haitian\nVacations", "Haitian"}},
    {kTravelAgency, 6, "🧳", {"Pfui-\nReisen", "Pfui"}, {"Ticket-to-\nRide Travel", "Ticket"}},
    {kTravelAgency,
     6,
     "🏝️",
     {"Schwärmer-\nReisen", "Schwärmer"},
     {"Out of This\nWorld", "Tours"}},
}};

// The icon of each chain's legend swatch.
constexpr std::array<const char*, kChainCount> kChainIcons{
    "💊", "🎾", "🏥", "🐶", "🔨", "✈️", "🎹", "🖥️", "🚗", "💾", "🚿",
};

} // namespace

const BoardField& BoardFieldAt(int index) {
    // at() throws std::out_of_range for an index outside 0 to 39 rather than reading past the
    // table.
    return kFields.at(index);
}

QColor ChainColour(int chain, EPalette palette) {
    // Calls the core ChainColour overload that takes the palette first, then copies its red, green
    // and blue parts into an opaque QColor.
    const CFarbe c = ::ChainColour(palette, chain);
    return QColor(c.r, c.g, c.b);
}

QString ChainName(int chain, int languageBase) {
    // The text offset comes from ChainNameOffset, and LoadText receives it together with the
    // language base.
    return QString::fromStdString(LoadText(languageBase, ChainNameOffset(chain)));
}

QString ChainIcon(int chain) {
    // Chains are numbered from 1 and the table from 0; at() throws for a chain outside 1 to 11.
    return QString::fromUtf8(kChainIcons.at(chain - 1));
}

QColor SpecialFieldColour(int index) {
    // Only the kinds of chain-0 fields are listed; any other kind falls through to the default
    // near-white card.
    switch (BoardFieldAt(index).kind) {
    case kStartField:
        return QColor(0xFF, 0xD5, 0x4F);
    case kQuestionField:
        return QColor(0xD9, 0xC8, 0xF2);
    case kPostOffice:
        return QColor(0xCF, 0xE6, 0xFA);
    case kPriceRise:
        return QColor(0xC8, 0xEB, 0xC0);
    case kCasino:
        return QColor(0x9C, 0xD4, 0xA4);
    case kIgnorance:
        return QColor(0xDC, 0xDC, 0xE4);
    case kVacation:
        return QColor(0xFF, 0xE2, 0xA8);
    case kNewspaperStand:
        return QColor(0xEC, 0xE6, 0xDA);
    default:
        return QColor(0xFF, 0xFB, 0xF2);
    }
}
