#pragma once

#include "core/KontorixDoc.h"
#include "models/HelpContext.h"

#include <array>
#include <optional>
#include <span>
#include <string>

// The rules behind the settings sheet. Each page is read from the game when it is first shown
// and written back when it is left; a page with a refused number field writes nothing.

// The pages in tab order.
enum class ESeite { Einstellungen, Regeln, Kasino, Farben, Sound };
inline constexpr int kSettingsPages = 5;

// The help topic of a page.
int PageHelpContext(ESeite page);

// Longest sound, music and question file name the files keep.
inline constexpr int kMaxFileNameLength = 255;

// A whole number field: its bounds.
struct CBereich {
    int min = 0;
    int max = 0;
};

// Why a page cannot be left: the number field (index into the page's fields) and the message.
struct CSeitenfehler {
    int field = 0;
    std::string message;
};

// Reads the fields in order and stops at the first refusal; the values when all pass.
std::optional<CSeitenfehler> ReadFields(std::span<const std::string> texts,
                                        std::span<const CBereich> ranges, int languageBase,
                                        std::span<int> values);

// "Einstellungen": switches of the game and which computer moves are told.
struct CEinstellSeite {
    // Negotiates eagerly, buys from players, income on vacation, negotiation on vacation.
    std::array<bool, 4> switches{};
    // In the page's order: visits, start bonus, deposit, insurance, warnings.
    std::array<bool, 5> messages{};

    static CEinstellSeite From(const CKontorixDoc& doc);
    void Store(CKontorixDoc& doc) const;
};

// The message font chosen in the font dialog goes into the game at once.
void SetMessageFont(CKontorixDoc& doc, const std::string& face, int pointSizeTenths, int weight,
                    bool italic);

// "Vorgaben": rule values and the three functions.
struct CRegelSeite {
    enum EFeld {
        KnowledgeBonus,
        DepositInterest,
        InsuranceFactor,
        WarningsPrice,
        LargestDisaster,
        WealthCap,
        TripleDoublesRounds,
        ShopsBeforeBuilding,
        kFields
    };
    static const std::array<CBereich, kFields> kRanges;

    std::array<std::string, kFields> numbers;
    bool depositsOn = true;
    bool insuranceOn = true;
    bool disastersOn = true;

    static CRegelSeite From(const CKontorixDoc& doc);
    // The wealth cap goes to all four players.
    std::optional<CSeitenfehler> Store(CKontorixDoc& doc) const;
};

// "Kasino": card values, the stake and the dice game's bank.
struct CKasinoSeite {
    static constexpr int kCards = 8;
    static constexpr int kStakeField = kCards; // the default stake after the eight cards
    static const std::array<CBereich, kCards + 1> kRanges;

    std::array<std::string, kCards + 1> numbers; // seven .. ace, then the default stake
    bool stakeLimitedToCash = true;
    bool bankRollsTwice = false; // the bank's setting 3; unchecked it is 4

    static CKasinoSeite From(const CKontorixDoc& doc);
    std::optional<CSeitenfehler> Store(CKontorixDoc& doc) const;
    // The currency word behind the stake is shown in the German game only.
    static bool CurrencyShown(const CKontorixDoc& doc);
};

// "Farben": the three colours are stored and written at once when chosen; the pattern when the
// page is left.
enum class EFarbe { Board, CardGame, DiceGame };
CFarbe& ColourOf(CKontorixDoc& doc, EFarbe which);
// False when the configuration could not be written (offset 65 tells it); the colour stays.
bool ChooseColour(CKontorixDoc& doc, EFarbe which, const CFarbe& colour);
inline constexpr int kBoardPatterns = 5;
// 0 (no pattern chosen) leaves the pattern as it is.
void StoreBoardPattern(CKontorixDoc& doc, int pattern);

// "Sound": switches, the music file and each field's sound file, one field at a time.
class CSoundSeite {
public:
    explicit CSoundSeite(const CKontorixDoc& doc);

    bool soundOn = true;
    bool soundOnlyWhenBuying = false;
    bool soundPlayFully = false;
    bool backgroundMusic = true;
    std::string musicFile;

    // The field whose sound file the page shows.
    int Field() const { return m_field; }
    // The shown field gets the edited file; the new field's file is shown instead.
    std::string SelectField(CKontorixDoc& doc, const std::string& editedFile, int field);
    // Leaving the page: the shown field's file and the switches go into the game.
    void Store(CKontorixDoc& doc, const std::string& editedFile) const;

private:
    int m_field = 0;
};
