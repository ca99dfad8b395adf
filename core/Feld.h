#pragma once

#include "core/Katalog.h"

#include <array>
#include <string>

// One board field: its constants from the catalogue and what changes during a game.
class CFeld {
public:
    int index = 0;
    std::string name;
    std::string soundFile;
    std::array<int, kLevelCount> prices{};
    std::array<int, kLevelCount> yields{};
    int owner = kNobody;
    int level = 0;
    int kind = 0;
    int chain = kNoChain;
    std::string pictureFile;
    bool marked = false;
    std::array<bool, kDisasterCount> insured{};

    void InitField(int fieldIndex, int languageBase);

    // Sum of yields 0..level; the fee a visitor pays.
    int VisitFee(int atLevel) const;
    // Sum of prices a..b, the stages bought together; 0 when b < a.
    long long PriceSum(int a, int b) const;
    bool IsBusiness() const { return IsBusinessKind(kind); }
    bool HasOwner() const { return owner != kNobody; }
};
