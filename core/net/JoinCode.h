#pragma once

#include "core/net/Protocol.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <string_view>

// The code a host shows and the people joining type in: six characters from an alphabet without
// the look-alikes 0/O, 1/I/L, 2/Z, 5/S and 8/B.
inline constexpr std::string_view kJoinCodeAlphabet = "34679ACDEFGHJKMNPQRTUVWXY";
inline constexpr std::size_t kJoinCodeLength = 6;

template <typename Generator> std::string MakeJoinCode(Generator& random) {
    std::uniform_int_distribution<std::size_t> pick(0, kJoinCodeAlphabet.size() - 1);
    std::string code;
    for (std::size_t i = 0; i < kJoinCodeLength; ++i)
        code += kJoinCodeAlphabet[pick(random)];
    return code;
}

// The code as typed, made comparable: upper case, without spaces and dashes.
std::string NormaliseJoinCode(std::string_view typed);

struct CJoinVerdict {
    ERefusal refusal = ERefusal::None;
    // How long the host waits before it answers a refusal, so that guessing is slow.
    std::chrono::milliseconds delay{0};
};

// Who may join: only who knows the code. A wrong code is refused after a short delay; after
// kTriesBeforeLock wrong codes from one address, that address is refused for kLockTime.
class CJoinGuard {
public:
    using CClock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kWrongCodeDelay{1000};
    static constexpr std::chrono::seconds kLockTime{60};
    static constexpr int kTriesBeforeLock = 5;

    explicit CJoinGuard(std::string code) : m_code(NormaliseJoinCode(code)) {}

    const std::string& Code() const { return m_code; }
    // The verdict on a code offered from an address at the time now.
    CJoinVerdict Judge(const std::string& address, std::string_view offered,
                       CClock::time_point now);

private:
    struct CTries {
        int wrong = 0;
        CClock::time_point last;
        CClock::time_point lockedUntil;
    };

    std::string m_code;
    std::map<std::string, CTries> m_tries;
};
