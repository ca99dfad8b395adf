#pragma once

#include "core/Katalog.h"

#include <array>

// One board field: its constants from the catalogue and what changes during a game. Its name,
// picture and sound belong to the document (FieldName, FieldPictureFile, fieldSounds).
class CFeld {
public:
    int index = 0;
    std::array<int, kLevelCount> prices{};
    std::array<int, kLevelCount> yields{};
    int owner = kNobody;
    int level = 0;
    int kind = 0;
    int chain = kNoChain;
    bool marked = false;
    std::array<bool, kDisasterCount> insured{};

    void InitField(int fieldIndex);

    // Sum of yields 0..level; the fee a visitor pays.
    int VisitFee(int atLevel) const;
    // Sum of prices a..b, the stages bought together; 0 when b < a.
    long long PriceSum(int a, int b) const;
    bool IsBusiness() const { return IsBusinessKind(kind); }
    bool HasOwner() const { return owner != kNobody; }

    bool operator==(const CFeld&) const = default;
};
