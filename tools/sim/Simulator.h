#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Whole games without a window: player 1 follows a plain policy, the others are computers.
struct CSimOptionen {
    long long games = 100;
    std::uint32_t seed = 1;
    int players = 0; // 0: as the configuration or the loaded game seats them (all four without)
    long long maxTurns = 5000;
    bool json = false;
    bool check = false;
    bool dump = false;
    std::string dataDir;   // mail cards and question files
    std::string configDir; // read Kontorix32.ini from here instead of the built-in values
    std::string load;      // start from this saved game
    std::string save;      // save the state here when the run ends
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
    std::optional<std::string> broken; // the first broken invariant, with its game and turn
};

class CKontorixDoc;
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

private:
    struct CTeile;
    CSimOptionen m_options;
    std::unique_ptr<CTeile> m_parts;
    std::filesystem::path m_privateConfigDir;
};
