#pragma once

#include "core/Feld.h"
#include "core/Katalog.h"
#include "core/Katastrophe.h"
#include "core/Spieler.h"
#include "core/Texte.h"
#include "core/Zufall.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

struct CFarbe {
    int r = 0;
    int g = 0;
    int b = 0;
    bool operator==(const CFarbe&) const = default;
};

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

// The whole running game: rules and switches, players, fields, disasters, whose turn it is.
class CKontorixDoc {
public:
    static constexpr int kSoundSlots = 13;

    // Rule values and switches.
    CFarbe boardColour{0, 128, 0};
    CFarbe cardGameColour{128, 128, 128};
    CFarbe diceGameColour{128, 128, 128};
    int languageBase = 3000;
    int current = 0;
    int helpContext = 0;
    std::array<CSpieler, kPlayerCount> players;
    std::array<CFeld, kFieldCount> fields;
    std::array<CKatastrophe, kDisasterCount> disasters;
    int roundsAfterTripleDoubles = 3;
    int shopsSoldBeforeBuilding = 0;
    int boardPattern = 1;
    std::array<int, 8> cardValues{7, 8, 9, 0, 2, 3, 4, 1};
    int diceBankSetting = 4;
    std::array<bool, 5> messages{true, true, true, true, true};
    bool computerNegotiatesEagerly = true;
    bool soundPlayFully = false;
    bool soundOnlyWhenBuying = false;
    bool backgroundMusic = true;
    bool soundOn = true;
    bool depositsOn = true;
    bool insuranceOn = true;
    bool disastersOn = true;
    bool incomeOnVacation = false;
    bool negotiationOnVacation = false;
    bool computersBuyFromPlayers = true;
    bool stakeLimitedToCash = true;
    int knowledgeBonus = 3000;
    int ignorancePot = 0;
    int warningsPrice = 5000;
    int largestDisasterAmount = 100000;
    int defaultStake = 2000;
    int depositInterest = 6;
    int insuranceFactor = 2;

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
    std::string highScoreFile = "Kontorix32.rng";
    CSchrift messageFont;
    std::string versionText = "3.28";
    std::string configFile = "Kontorix32.ini";
    std::string title;

    bool largeLayout = true;
    CZufall random;

    explicit CKontorixDoc(const CDokumentStart& start = {});

    // Creates players, fields and disaster records; called once. The configuration is read by
    // whoever opens the document (OpenDocument).
    void OnNewDocument();

    const std::string& LoadText(int offset) const;
    std::string FormatMoney(long long amount) const;
    // The name of chain 1..11; empty for any other number.
    const std::string& ChainName(int chain) const;
    bool Message(EMeldung which) const { return messages[static_cast<int>(which)]; }
    const std::string& SoundFile(EKlang slot) const { return soundFiles[static_cast<int>(slot)]; }

    CSpieler& Current() { return players[current]; }
    const CSpieler& Current() const { return players[current]; }

    // Field indices of a chain in board order; empty for an unknown chain.
    std::span<const int> ChainFields(int chain) const {
        if (!IsValidChain(chain))
            return {};
        return {kChains[chain].fields.data(), static_cast<size_t>(kChains[chain].count)};
    }
    int LastFieldOfChain(int chain) const {
        const auto list = ChainFields(chain);
        return list.empty() ? -1 : list.back();
    }
    bool OwnsWholeChain(int chain, int player) const {
        for (int f : ChainFields(chain))
            if (fields[f].owner != player)
                return false;
        return true;
    }
    bool ChainHasExpansion(int chain) const;
    bool SameChainAsPosition(int player, int fieldIndex) const;
    int SoldShopCount() const;

    // The credit limit the player's shops give: the sum of their purchase prices, held to the
    // int range. Follows the shops, so it is never stored.
    int CreditLimit(int player) const;
    // Cash plus credit limit: what the player can pay.
    long long Funds(int player) const { return players[player].Funds(CreditLimit(player)); }
    bool Pay(int player, int amount) { return players[player].Pay(amount, CreditLimit(player)); }
    bool PayForProperty(int player, int amount) {
        return players[player].PayForProperty(amount, CreditLimit(player));
    }
    // The pieces standing on the field.
    int PiecesOn(int field) const;
    int InsurancePrice(int chain) const;

    std::string MailFile() const {
        return languageBase == kGerman ? germanMailFile : englishMailFile;
    }
    std::filesystem::path ConfigPath(const std::string& name) const { return configDir / name; }

    // Players, fields and the pot of a fresh game; rule values stay.
    void ResetGameState();
};
