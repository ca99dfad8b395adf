/*
 * Normalises typed join codes and judges join attempts per address, counting wrong codes and
 * locking an address after repeated failures.
 */
#include "core/net/JoinCode.h"

#include <iterator>

std::string NormaliseJoinCode(std::string_view typed) {
    std::string code;
    for (const char c : typed) {
        if (c == ' ' || c == '-')
            continue;
        // Only ASCII letters are upper-cased; other bytes pass unchanged, so "ab-c d" becomes
        // "ABCD".
        code += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
    }
    return code;
}

CJoinVerdict CJoinGuard::Judge(const std::string& address, std::string_view offered,
                               CClock::time_point now) {
    // Addresses that have been quiet for longer than a lock are forgotten, so the table stays
    // small.
    for (auto it = m_tries.begin(); it != m_tries.end();)
        it = now - it->second.last > kLockTime && now >= it->second.lockedUntil ? m_tries.erase(it)
                                                                                : std::next(it);
    auto found = m_tries.find(address);
    if (found != m_tries.end() && now < found->second.lockedUntil)
        return {ERefusal::AddressLocked, kWrongCodeDelay};
    // With an empty code nothing matches, so every offer counts as wrong.
    if (!m_code.empty() && NormaliseJoinCode(offered) == m_code) {
        if (found != m_tries.end())
            m_tries.erase(found);
        return {};
    }
    CTries& tries = m_tries[address];
    tries.last = now;
    // The fifth wrong try locks the address for kLockTime and restarts the count at zero.
    if (++tries.wrong >= kTriesBeforeLock) {
        tries.wrong = 0;
        tries.lockedUntil = now + kLockTime;
    }
    return {ERefusal::WrongCode, kWrongCodeDelay};
}
