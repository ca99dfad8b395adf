#pragma once

#include "core/Protokoll.h"
#include "core/Spieler.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Whole games without a window: player 1 follows a plain policy, the others are computers;
// or, with levels, every seat is a computer of the level given for it.
struct CSimOptionen {
    long long games = 100;
    std::uint32_t seed = 1;
    int players = 0; // 0: as the configuration or the loaded game seats them (all four without)
    long long maxTurns = 5000;
    bool json = false;
    bool check = false;
    bool dump = false;
    std::string dataDir;          // mail cards and question files
    std::string configDir;        // read Kontorix32.ini from here instead of the built-in values
    std::string load;             // start from this saved game
    std::string save;             // save the state here when the run ends
    std::vector<EStaerke> levels; // one per seat
    bool rotate = false;          // game g seats level (s + g) mod n at seat s
    int thinkMs = 100;
    std::string log; // the games' events as JSON lines, one event a line
};

// The figures of one strength over a run.
struct CStufenergebnis {
    long long seatsPlayed = 0; // games times seats at that level
    long long wins = 0;
    long long bankruptcies = 0;
    long long avoidableBankruptcies = 0;
    double shareSum = 0; // wealth shares at the end of the games
    long long decisions = 0;
    double totalMs = 0;
    double maxMs = 0;
    std::vector<float> samples;
};

struct CSimErgebnis {
    long long games = 0;
    long long byWealthCap = 0;
    long long byBankruptcies = 0;
    long long unfinished = 0;
    std::vector<long long> turnsPerGame;
    std::vector<long long> wins; // per player; after bankruptcies the richest one left wins
    long long bankruptcies = 0;
    long long shopsBought = 0;
    long long stagesBuilt = 0;
    long long tradesMade = 0;
    long long totalTurns = 0;
    double seconds = 0;
    std::optional<std::string> broken;     // the first broken invariant, with its game and turn
    std::array<CStufenergebnis, 3> levels; // by EStaerke, filled when levels are given
    long long events = 0;                  // written to the log
    long long logBytes = 0;
    std::array<long long, kEventKinds> eventsOfKind{};
};

class CKontorixDoc;
class CSpielleitung;
class CSimulator {
public:
    explicit CSimulator(const CSimOptionen& options);
    ~CSimulator();

    // Configuration and saved game; the message for standard error when a file cannot be read.
    std::optional<std::string> Prepare();
    CSimErgebnis Play();
    // The message for standard error when the state cannot be saved.
    std::optional<std::string> Save();
    const CKontorixDoc& Doc() const;
    const CSpielleitung& Engine() const;

private:
    void TallyLevels(CSimErgebnis& result, const std::array<int, kPlayerCount>& seatLevel,
                     const std::array<long long, kPlayerCount>& bankruptBefore,
                     long long avoidableBefore);

    struct CTeile;
    struct CLogbuch;
    CSimOptionen m_options;
    std::unique_ptr<CLogbuch> m_log;
    std::unique_ptr<CTeile> m_parts;
    std::filesystem::path m_privateConfigDir;
};
