#pragma once

#include <limits>

// Cash, wealth, credit limit, deposits, prices and yields are ints. A sum that would leave the
// int range stops at its end instead of wrapping round: a player at 2147483647 stays there, and
// the wealth cap, which is at most 2147483647, counts him as past it.
inline constexpr int kMaxMoney = std::numeric_limits<int>::max();
inline constexpr int kMinMoney = std::numeric_limits<int>::min();

// The amount held to the int range; products of two ints fit a long long, so
// SaturatedMoney(static_cast<long long>(price) * factor) is safe too.
constexpr int SaturatedMoney(long long amount) {
    if (amount > kMaxMoney)
        return kMaxMoney;
    if (amount < kMinMoney)
        return kMinMoney;
    return static_cast<int>(amount);
}

// a + b and a - b, stopping at the ends of the int range. b may be any long long: the
// comparison is made before adding, so the sum itself cannot overflow.
constexpr int SaturatedAdd(int a, long long b) {
    if (b > static_cast<long long>(kMaxMoney) - a)
        return kMaxMoney;
    if (b < static_cast<long long>(kMinMoney) - a)
        return kMinMoney;
    return static_cast<int>(a + b);
}

constexpr int SaturatedSub(int a, long long b) {
    if (b < -static_cast<long long>(kMaxMoney) + a)
        return kMaxMoney;
    if (b > a - static_cast<long long>(kMinMoney))
        return kMinMoney;
    return static_cast<int>(a - b);
}
