#pragma once

#include "core/Farben.h"
#include "core/Protokoll.h"
#include "core/Spiel.h"
#include "core/Texte.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

struct CSchrift {
    std::string face = "MS Sans Serif"; // the front end lets the font system pick the nearest face
    int size = 80;                      // tenths of a point
    int weight = 400;
    int italic = 0;
};

// Which game events are told to the players.
enum class EMeldung {
    ComputerVisitsShop,
    StartBonus,
    ComputerBuysWarnings,
    ComputerDeposit,
    ComputerInsurance,
};

// The fixed sound slots.
enum class EKlang {
    Roll = 0,
    Bankrupt = 1,
    LandOnStart = 2,
    Card = 3,
    Dice = 4,
    Winner = 5,
    Loss = 6,
    Pop = 7,
    Rank = 8,
    Hmm = 9,
    Info = 10,
    Right = 11,
    Wrong = 12,
};

// What the document is built from: no global state, so several games can live side by side.
struct CDokumentStart {
    std::filesystem::path configDir; // configuration and high-score files
    std::vector<std::filesystem::path>
        dataDirs; // pictures, sounds, questions, mail (after the current folder)
    int languageBase = 3000;
    bool largeLayout = true;
    std::uint32_t seed = std::random_device{}();
};

// The running game and what surrounds it: the game itself (CSpiel: rules, players, fields,
// disasters, whose turn it is), its language, the screen's and the speakers' settings and the
// files it reads and writes.
class CKontorixDoc : public CSpiel {
public:
    static constexpr int kSoundSlots = 13;

    int languageBase = 3000;

    // The screen: colours, the board picture, the help page in front, the notices' font, which
    // events are told.
    CFarbe boardColour{0, 128, 0};
    CFarbe cardGameColour{128, 128, 128};
    CFarbe diceGameColour{128, 128, 128};
    EPalette palette = EPalette::Game;
    bool highContrastPanel = false;
    int helpContext = 0;
    int boardPattern = 1;
    std::array<bool, 5> messages{true, true, true, true, true};
    CSchrift messageFont;
    bool largeLayout = true;
    std::string title;

    // The speakers.
    bool soundPlayFully = false;
    bool soundOnlyWhenBuying = false;
    bool backgroundMusic = true;
    bool soundOn = true;

    // Files.
    std::filesystem::path configDir;
    std::vector<std::filesystem::path> dataDirs;
    std::string germanMailFile = "Post.txt";
    std::string englishMailFile = "Mail.txt";
    std::string musicFile = "Timewas.mid";
    std::array<std::string, kSoundSlots> soundFiles{
        "Wuerfel.wav", "Verlierer.wav", "Geld4.wav", "Karte.wav", "Wuerfel.wav",
        "Jipee.wav",   "Leider.wav",    "Pop.wav",   "Rang.wav",  "Hmm.wav",
        "Info.wav",    "Richtig.wav",   "Falsch.wav"};
    // The sound each field plays; the configuration can change it.
    std::array<std::string, kFieldCount> fieldSounds;
    std::string highScoreFile = "Kontorix32.rng";
    std::string versionText = "3.28";
    std::string configFile = "Kontorix32.ini";

    // What happened in the games, for the log pane and the simulator's log; off until one of
    // them switches it on.
    CProtokoll log;
    // An event that moves money, booked with the change it made (CBooking).
    CBooking Booking(EEreignis kind, int player) { return CBooking(log, players, kind, player); }

    explicit CKontorixDoc(const CDokumentStart& start = {});

    // Creates players, fields and disaster records; called once. The configuration is read by
    // whoever opens the document (OpenDocument).
    void OnNewDocument();

    // German or English (any other base keeps the language); a game without a file of its own
    // takes that language's title.
    void SetLanguage(int base);
    const std::string& LoadText(int offset) const;
    std::string FormatMoney(long long amount) const;
    // The names of chain 1..11, of field 0..39 and of disaster kind 0..9 in the game's language;
    // empty for any other number.
    const std::string& ChainName(int chain) const;
    const std::string& FieldName(int field) const;
    const std::string& DisasterName(int kind) const;
    bool Message(EMeldung which) const { return messages[static_cast<int>(which)]; }
    const std::string& SoundFile(EKlang slot) const { return soundFiles[static_cast<int>(slot)]; }

    std::string MailFile() const {
        return languageBase == kGerman ? germanMailFile : englishMailFile;
    }
    std::filesystem::path ConfigPath(const std::string& name) const { return configDir / name; }

    // Players, fields and the pot of a fresh game; rule values stay.
    void ResetGameState();

private:
    void ResetFields();
};
