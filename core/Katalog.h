#pragma once

#include <array>

// The constant description of the forty board fields and eleven chains.

inline constexpr int kFieldCount = 40;
inline constexpr int kChainCount = 11;
inline constexpr int kLevelCount = 6; // levels 0..5
// The lease, the last of the five stages built on a shop.
inline constexpr int kTopLevel = kLevelCount - 1;
inline constexpr int kDisasterCount = 10;
inline constexpr int kPlayerCount = 4;
inline constexpr int kNoChain = -1;
inline constexpr int kNobody = -1;
inline constexpr int kHome = -1;

// Fields the turn engine treats specially, by board index.
namespace feld {
inline constexpr int kStart = 0;
inline constexpr int kQuestion1 = 2;
inline constexpr int kMail = 7;
inline constexpr int kPriceRise = 10;
inline constexpr int kDiceCasino = 13;
inline constexpr int kIgnorance = 20;
inline constexpr int kQuestion2 = 22;
inline constexpr int kVacation = 30;
inline constexpr int kNewspaper = 33;
inline constexpr int kCardCasino = 36;
} // namespace feld

struct CFeldDaten {
    int kind;
    int chain;
    std::array<int, kLevelCount> prices;
    // The yields a field plays with: the catalogue's base yields already doubled.
    std::array<int, kLevelCount> yields;
};

const CFeldDaten& FieldData(int index);
const char* FieldPictureFile(int index);
const char* FieldSoundFile(int index);
constexpr bool IsBusinessKind(int kind) {
    switch (kind) {
    case 0:
    case 2:
    case 4:
    case 5:
    case 9:
    case 13:
    case 15:
    case 16:
        return false;
    default:
        return true;
    }
}

constexpr bool IsValidPlayer(int player) {
    return player >= 0 && player < kPlayerCount;
}
constexpr bool IsValidField(int field) {
    return field >= 0 && field < kFieldCount;
}
constexpr bool IsValidChain(int chain) {
    return chain >= 1 && chain <= kChainCount;
}
constexpr bool IsValidDisaster(int kind) {
    return kind >= 0 && kind < kDisasterCount;
}

// The hospitals are the longest chain.
inline constexpr int kLongestChain = 4;

// The fields of one chain in board order.
struct CKette {
    std::array<int, kLongestChain> fields{};
    int count = 0;
};
// Indexed by chain number; entry 0 stays empty. Computed from the field table when compiling:
// the computer players ask for chains many times in every turn.
extern const std::array<CKette, kChainCount + 1> kChains;
