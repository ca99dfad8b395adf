/*
 * Holds the board as a compile-time table giving each field a kind, a chain, six prices and six
 * yields. The chain lists and each field's picture and sound are derived from that table.
 * FieldData, FieldPictureFile and FieldSoundFile accept any int and fall back to a blank entry
 * outside 0..39. kChains is built once by BuildChains while compiling. A field's kind selects its
 * media, except the card casino: it shares kind 16 with the dice casino and has its own pair.
 */
#include "core/Katalog.h"

namespace {

// clang-format off
constexpr std::array<CFeldDaten, kFieldCount> kFields = {{
    {0, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, // 0 Startfeld
    {1, 1, {2000, 1000, 1200, 1300, 1400, 4500}, {600, 1000, 800, 400, 1000, 6000}}, // 1 Adler-Apotheke
    {2, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, // 2 Fragefeld 1
    {1, 1, {1500, 800, 900, 1000, 1300, 2000}, {500, 500, 600, 600, 900, 1800}}, // 3 Gaier-Apotheke
    {1, 1, {2000, 1000, 1100, 1200, 1300, 2500}, {500, 700, 900, 1100, 1300, 2100}}, // 4 Brunnhof-Apotheke
    {3, 3, {6000, 4000, 5000, 5500, 6000, 9000}, {2000, 2000, 2000, 1600, 4800, 16000}}, // 5 Kreiskrankenhaus
    {18, 2, {1500, 900, 1200, 1300, 1500, 3000}, {800, 700, 600, 700, 1300, 5600}}, // 6 Rasender Kraftprotz
    {4, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, // 7 Postamt
    {18, 2, {2200, 980, 1200, 1400, 1850, 3000}, {600, 700, 800, 1200, 1300, 3960}}, // 8 Donnernder Aufschlag
    {18, 2, {2400, 1000, 1280, 1500, 1950, 3100}, {680, 760, 840, 1240, 1380, 3980}}, // 9 Düsender Muskelmann
    {5, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, // 10 Wertsteigerungsfeld
    {6, 4, {2000, 1100, 1700, 2200, 1950, 3000}, {300, 960, 1000, 800, 1700, 5600}}, // 11 Schnasies
    {6, 4, {3000, 1100, 1200, 1680, 1900, 4700}, {200, 480, 600, 820, 1000, 5600}}, // 12 Wasies
    {16, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, // 13 Kasino Würfelspiel
    {7, 5, {4000, 900, 1200, 1300, 1600, 3000}, {1000, 700, 960, 400, 1300, 5600}}, // 14 Heimwerker Allerlei
    {7, 5, {3000, 1400, 1500, 1600, 1800, 3200}, {800, 700, 900, 1000, 1300, 3600}}, // 15 Werkzeuge Pfuschmann
    {3, 3, {7000, 1900, 2200, 2700, 3300, 9000}, {2400, 1240, 1400, 1760, 1900, 15600}}, // 16 Universitätsklinik
    {8, 9, {3500, 1900, 2200, 2400, 2800, 4800}, {1000, 1500, 1780, 2000, 2200, 5400}}, // 17 KFZ-Crashmann
    {8, 9, {3500, 900, 1200, 1700, 2300, 4000}, {800, 700, 900, 1280, 1900, 5600}}, // 18 KFZ - Düsentrieb
    {8, 9, {10000, 6000, 7800, 8000, 10000, 13000}, {3000, 4700, 6600, 8400, 10300, 15600}}, // 19 Protzki - Edelautos
    {9, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, // 20 Unwissenheitsfeld
    {10, 11, {5000, 1600, 1800, 2200, 2600, 4000}, {1300, 700, 780, 900, 1300, 5600}}, // 21 Sanis Sanitär
    {2, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, // 22 Fragefeld 2
    {10, 11, {4000, 2400, 2600, 2900, 3300, 5200}, {1300, 1100, 1380, 1900, 3100, 5800}}, // 23 Badezimmerwaren Duschki
    {10, 11, {4500, 2400, 2300, 2100, 3200, 5000}, {1300, 900, 1200, 1500, 2500, 7000}}, // 24 Bader Bäder
    {3, 3, {2500, 600, 900, 1600, 1400, 4000}, {1600, 900, 720, 1100, 2100, 6000}}, // 25 Ambulanz
    {11, 10, {6000, 1000, 2000, 3000, 3600, 4800}, {1600, 2200, 2800, 3600, 3800, 4400}}, // 26 Maxisoft
    {11, 10, {5000, 2500, 2800, 3200, 4900, 5700}, {1780, 2080, 3200, 3940, 4200, 4400}}, // 27 SupraSoft
    {12, 7, {2000, 2000, 2200, 2700, 2900, 3500}, {1200, 560, 600, 800, 1300, 4000}}, // 28 Musik Müller
    {12, 7, {2000, 1100, 1200, 1400, 1800, 3000}, {1000, 700, 800, 1140, 1300, 4400}}, // 29 Musikgeräte Fidler
    {13, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, // 30 Urlaubsfeld
    {14, 8, {4000, 1900, 2200, 2700, 3000, 6000}, {1400, 1500, 1800, 2400, 3300, 5800}}, // 31 Hardware-Ecke
    {14, 8, {6000, 3100, 3300, 3500, 3900, 4900}, {1200, 1100, 1980, 2600, 3300, 4800}}, // 32 Hardmann Hardware
    {15, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, // 33 Zeitungsstand
    {14, 8, {6000, 3000, 3600, 3700, 3300, 4700}, {1300, 1500, 1980, 3200, 3500, 4800}}, // 34 MegaPower
    {3, 3, {6800, 2900, 3400, 4200, 4700, 5800}, {3300, 1500, 2500, 2580, 2700, 5000}}, // 35 Reha-Klinikum
    {16, -1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}}, // 36 Kasino Kartenspiel
    {17, 6, {4500, 1300, 1500, 2000, 2300, 4500}, {1600, 1000, 1300, 2180, 2700, 4000}}, // 37 Meckermann
    {17, 6, {3500, 2100, 2200, 2400, 2900, 4000}, {1640, 900, 1300, 1580, 1500, 3600}}, // 38 Pfui-Reisen
    {17, 6, {4500, 1900, 2100, 2700, 3300, 4200}, {1400, 700, 760, 1040, 1300, 4600}}, // 39 Schwärmer-Reisen
}};
// clang-format on

constexpr std::array<CKette, kChainCount + 1> BuildChains() {
    // Walks the board in index order, so each chain's fields come out ascending: chain 3 collects
    // 5, 16, 25 and 35, giving count 4, which fills kLongestChain exactly. Fields without a chain
    // (-1) are left out, and since no valid chain is 0, entry 0 stays empty.
    std::array<CKette, kChainCount + 1> chains{};
    for (int i = 0; i < kFieldCount; ++i) {
        const int chain = kFields[i].chain;
        // A chain longer than kLongestChain writes past the array and fails to compile.
        if (IsValidChain(chain))
            chains[chain].fields[chains[chain].count++] = i;
    }
    return chains;
}

// Picture and sound per field kind 0..18; the two casinos differ by field.
struct CKindMedia {
    const char* picture;
    const char* sound;
};
// Indexed by kind, so its size must cover the largest kind in the table, which is 18. An empty
// sound string means that kind plays none, as for kinds 4 and 15.
constexpr std::array<CKindMedia, 19> kKindMedia = {{
    {"Feld18.bmp", "Geld1.wav"},
    {"Feld01.bmp", "Niesen.wav"},
    {"Feld17.bmp", "Frage.wav"},
    {"Feld02.bmp", "Krank.wav"},
    {"Feld04.bmp", ""},
    {"Feld05.bmp", "Geld2.wav"},
    {"Feld06.bmp", "Hund.wav"},
    {"Feld07.bmp", "Saege.wav"},
    {"Feld08.bmp", "Auto.wav"},
    {"Feld09.bmp", "Geld3.wav"},
    {"Feld10.bmp", "Dusche.wav"},
    {"Feld11.bmp", "Tastatur.wav"},
    {"Feld12.bmp", "Klavier.wav"},
    {"Feld13.bmp", "Urlaub.wav"},
    {"Feld14.bmp", "Drucker.wav"},
    {"Feld20.bmp", ""},
    {"Feld19.bmp", "Wuerfeln.wav"},
    {"Feld16.bmp", "Meer.wav"},
    {"Feld03.bmp", "Tennis.wav"},
}};

constexpr CKindMedia kCardCasinoMedia = {"Feld15.bmp", "Karten.wav"};

const CKindMedia& Media(int index) {
    // Static, so the returned reference stays valid after the call.
    static constexpr CKindMedia kNone = {"", ""};
    if (!IsValidField(index))
        return kNone;
    // Checked before the kind lookup because both casinos are kind 16, whose entry holds the dice
    // casino's media.
    if (index == feld::kCardCasino)
        return kCardCasinoMedia;
    return kKindMedia[FieldData(index).kind];
}

} // namespace

const CFeldDaten& FieldData(int index) {
    // Returned for invalid indices: kind 0, no chain, and zero prices and yields, so callers can
    // read it without a range check.
    static constexpr CFeldDaten kNoField{0, kNoChain, {}, {}};
    return IsValidField(index) ? kFields[index] : kNoField;
}
const char* FieldPictureFile(int index) {
    return Media(index).picture;
}
// Returns an empty string for an invalid index, and for kinds whose entry has no sound.
const char* FieldSoundFile(int index) {
    return Media(index).sound;
}

// Defined after kFields and BuildChains so the constexpr call can see both. It matches the
// header's extern declaration, so other files read this same table.
constexpr std::array<CKette, kChainCount + 1> kChains = BuildChains();
