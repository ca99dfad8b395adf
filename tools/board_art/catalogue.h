#pragma once

#include "core/Farben.h"

#include <QColor>
#include <QString>

// Field kinds as the game numbers them.
enum FieldKind {
    kStartField = 0,
    kPharmacy = 1,
    kQuestionField = 2,
    kHospital = 3,
    kPostOffice = 4,
    kPriceRise = 5,
    kPetShop = 6,
    kToolShop = 7,
    kCarDealer = 8,
    kIgnorance = 9,
    kSanitaryShop = 10,
    kSoftwareShop = 11,
    kMusicShop = 12,
    kVacation = 13,
    kHardwareShop = 14,
    kNewspaperStand = 15,
    kCasino = 16,
    kTravelAgency = 17,
    kSportsShop = 18,
};

inline constexpr int kChainCount = 11;

// A field's name as one board shows it, shortened by hand where the whole name does not fit:
// two lines ('\n' breaks them) on the large board, one line on the small one.
struct FieldLabels {
    const char* large;
    const char* small;
};

// What the board shows on one field.
struct BoardField {
    int kind;
    int chain;        // 1..11; 0 for the special fields
    const char* icon; // an emoji
    FieldLabels german;
    FieldLabels english;
};

const BoardField& BoardFieldAt(int index);

QColor ChainColour(int chain, EPalette palette = EPalette::Game);
// The chain's name as the game calls it in the language (kGerman or kEnglish).
QString ChainName(int chain, int languageBase);
QString ChainIcon(int chain);
// Card colour of a special field on the board.
QColor SpecialFieldColour(int index);
