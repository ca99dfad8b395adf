#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Whole games without a window: player 1 follows a plain policy, the others are computers.
struct CSimOptionen {
    long long games = 100;
    std::uint32_t seed = 1;
    int players = 4;
    long long maxTurns = 5000;
    bool json = false;
    bool check = false;
    std::string dataDir; // mail cards and question files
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

CSimErgebnis RunSimulation(const CSimOptionen& options);
