#pragma once

#include <string>
#include <vector>

class CKontorixDoc;
class CZufall;

// What one kind of disaster will do, and when.
class CKatastrophe {
public:
    static constexpr int kInitialLargestAmount = 100000;

    int countdown = 0;
    int chain = 1;
    int roundsToSitOut = 0;
    int amount = 0;
    bool destroysExpansion = false;
    int kind = 0; // its name is the document's DisasterName

    void Init(int disasterKind);
    // Draws countdown, chain, sitting out, amount and destruction afresh.
    void Draw(CZufall& random, int largestAmount);

    bool operator==(const CKatastrophe&) const = default;
};

// A disaster shows in the warnings while fewer than this many of its countdown's turns are left.
inline constexpr int kWarningTurns = 10;

// The disasters the current player is warned of: "chain:kind" lines, or the all-clear.
std::vector<std::string> WarningsList(const CKontorixDoc& doc);
