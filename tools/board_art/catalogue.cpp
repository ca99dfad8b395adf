#include "catalogue.h"

#include "core/Texte.h"
#include "core/texts/Brett.h"

#include <array>

namespace {

const std::array<BoardField, 40> kFields = {{
    {kStartField, 0, "🏁", "START", "START"},
    {kPharmacy, 1, "💊", "Adler-\nApotheke", "Adler"},
    {kQuestionField, 0, "❓", "Frage-\nfeld 1", "Frage"},
    {kPharmacy, 1, "💊", "Gaier-\nApotheke", "Gaier"},
    {kPharmacy, 1, "💊", "Brunnhof-\nApotheke", "Brunnhof"},
    {kHospital, 3, "🏥", "Kreis-\nkrankenhaus", "Kreis-KH"},
    {kSportsShop, 2, "🏋️", "Rasender\nKraftprotz", "Kraftprotz"},
    {kPostOffice, 0, "📮", "Postamt", "Post"},
    {kSportsShop, 2, "🎾", "Donnernder\nAufschlag", "Aufschlag"},
    {kSportsShop, 2, "💪", "Düsender\nMuskelmann", "Muskel"},
    {kPriceRise, 0, "📈", "Wert-\nsteigerung", "Wert +"},
    {kPetShop, 4, "🐶", "Schnasies", "Schnasies"},
    {kPetShop, 4, "🐱", "Wasies", "Wasies"},
    {kCasino, 0, "🎲", "Kasino\nWürfel", "Würfel"},
    {kToolShop, 5, "🔨", "Heimwerker\nAllerlei", "Heimwerk"},
    {kToolShop, 5, "🪚", "Werkzeuge\nPfuschmann", "Pfusch"},
    {kHospital, 3, "🏥", "Universitäts-\nklinik", "Uniklinik"},
    {kCarDealer, 9, "🚗", "KFZ-\nCrashmann", "Crash"},
    {kCarDealer, 9, "🏎️", "KFZ-\nDüsentrieb", "Düsen"},
    {kCarDealer, 9, "🚙", "Protzki\nEdelautos", "Protzki"},
    {kIgnorance, 0, "🙈", "Unwissen-\nheit", "Unwissen"},
    {kSanitaryShop, 11, "🚿", "Sanis\nSanitär", "Sanis"},
    {kQuestionField, 0, "❓", "Frage-\nfeld 2", "Frage"},
    {kSanitaryShop, 11, "🚿", "Duschki\nBadezimmer", "Duschki"},
    {kSanitaryShop, 11, "🛁", "Bader\nBäder", "Bader"},
    {kHospital, 3, "🚑", "Ambulanz", "Ambulanz"},
    {kSoftwareShop, 10, "💾", "Maxisoft", "Maxisoft"},
    {kSoftwareShop, 10, "💿", "SupraSoft", "Supra"},
    {kMusicShop, 7, "🎹", "Musik\nMüller", "Müller"},
    {kMusicShop, 7, "🎻", "Musik\nFidler", "Fidler"},
    {kVacation, 0, "🏖️", "Urlaub", "Urlaub"},
    {kHardwareShop, 8, "🖥️", "Hardware-\nEcke", "HW-Ecke"},
    {kHardwareShop, 8, "🖨️", "Hardmann\nHardware", "Hardmann"},
    {kNewspaperStand, 0, "📰", "Zeitungs-\nstand", "Zeitung"},
    {kHardwareShop, 8, "⌨️", "Mega-\nPower", "Mega"},
    {kHospital, 3, "🏥", "Reha-\nKlinikum", "Reha"},
    {kCasino, 0, "🃏", "Kasino\nKarten", "Karten"},
    {kTravelAgency, 6, "✈️", "Mecker-\nmann", "Mecker"},
    {kTravelAgency, 6, "🧳", "Pfui-\nReisen", "Pfui"},
    {kTravelAgency, 6, "🏝️", "Schwärmer-\nReisen", "Schwärmer"},
}};

struct Chain {
    QRgb colour;
    const char* icon;
};

// Eleven hues kept apart from each other and from the players' pure strip colours.
const std::array<Chain, kChainCount> kChains = {{
    {0xFF3C9D4E, "💊"},
    {0xFFF57C1F, "🎾"},
    {0xFFD83A3A, "🏥"},
    {0xFF8B5E3C, "🐶"},
    {0xFF5F7386, "🔨"},
    {0xFF2AA2DC, "✈️"},
    {0xFF7E57C2, "🎹"},
    {0xFF2F5FC4, "🖥️"},
    {0xFFE3AA12, "🚗"},
    {0xFFD0468C, "💾"},
    {0xFF1E9E96, "🚿"},
}};

} // namespace

const BoardField& BoardFieldAt(int index) {
    return kFields.at(index);
}

QColor ChainColour(int chain) {
    return QColor::fromRgb(kChains.at(chain - 1).colour);
}

QString ChainName(int chain, int languageBase) {
    return QString::fromStdString(LoadText(languageBase, ChainNameOffset(chain)));
}

QString ChainIcon(int chain) {
    return QString::fromUtf8(kChains.at(chain - 1).icon);
}

QColor SpecialFieldColour(int index) {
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
