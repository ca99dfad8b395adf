/*
 * Tests the join code. MakeJoinCode draws codes from kJoinCodeAlphabet, NormaliseJoinCode turns
 * typed input into the stored form, and CJoinGuard judges each attempt by address and clock time,
 * returning a refusal and a delay. The time tests pass explicit time points counted from the
 * clock's epoch, so lock windows are checked without waiting.
 */
#include "core/net/JoinCode.h"

#include <gtest/gtest.h>
#include <random>
#include <set>
#include <string>

namespace {

TEST(JoinCodeTest, ACodeHasSixCharactersWithoutLookAlikes) {
    for (const char lookAlike : std::string("0O1IL2Z5S8B"))
        EXPECT_EQ(kJoinCodeAlphabet.find(lookAlike), std::string_view::npos) << lookAlike;
    // A fixed seed makes the 200 draws the same on every run, so the uniqueness and coverage
    // checks give the same result each time.
    std::mt19937 random(7);
    std::set<std::string> codes;
    std::set<char> used;
    for (int i = 0; i < 200; ++i) {
        const std::string code = MakeJoinCode(random);
        ASSERT_EQ(code.size(), kJoinCodeLength);
        for (const char c : code) {
            EXPECT_NE(kJoinCodeAlphabet.find(c), std::string_view::npos) << code;
            used.insert(c);
        }
        EXPECT_EQ(NormaliseJoinCode(code), code);
        codes.insert(code);
    }
    EXPECT_EQ(codes.size(), 200u);
    EXPECT_EQ(used.size(), kJoinCodeAlphabet.size()) << "every character is drawn";
}

TEST(JoinCodeTest, ACodeIsReadAsPeopleTypeIt) {
    EXPECT_EQ(NormaliseJoinCode(" ac3-f9k "), "AC3F9K");
    CJoinGuard guard("ac3f9k");
    EXPECT_EQ(guard.Code(), "AC3F9K");
    // The typed code is matched in its normalised form, so mixed case and an inner space still
    // count as the right code.
    EXPECT_EQ(guard.Judge("10.0.0.2", "Ac3 F9k", {}).refusal, ERefusal::None);
}

TEST(JoinCodeTest, WrongCodesAreSlowAndFiveLockTheAddressForAMinute) {
    using namespace std::chrono_literals;
    CJoinGuard guard("AC3F9K");
    const CJoinGuard::CClock::time_point start{};
    const struct {
        const char* address;
        const char* code;
        std::chrono::seconds at;
        ERefusal refusal;
    } rows[] = {
        {"10.0.0.9", "AC3F9X", 0s, ERefusal::WrongCode},
        {"10.0.0.9", "", 1s, ERefusal::WrongCode},
        {"10.0.0.9", "AC3F9", 2s, ERefusal::WrongCode},
        {"10.0.0.9", "XXXXXX", 3s, ERefusal::WrongCode},
        {"10.0.0.9", "AC3F9KK", 4s, ERefusal::WrongCode},
        // Locked now: even the right code waits.
        {"10.0.0.9", "AC3F9K", 5s, ERefusal::AddressLocked},
        // Another address is not held up by it.
        {"10.0.0.7", "AC3F9K", 6s, ERefusal::None},
        {"10.0.0.9", "AC3F9K", 63s, ERefusal::AddressLocked},
        {"10.0.0.9", "AC3F9K", 64s, ERefusal::None},
        // The count starts afresh after a lock.
        {"10.0.0.9", "WRONG1", 65s, ERefusal::WrongCode},
        {"10.0.0.9", "AC3F9K", 66s, ERefusal::None},
    };
    for (const auto& row : rows) {
        const CJoinVerdict verdict = guard.Judge(row.address, row.code, start + row.at);
        EXPECT_EQ(RefusalName(verdict.refusal), RefusalName(row.refusal))
            << row.address << " at " << row.at.count() << " s";
        // Every refusal costs kWrongCodeDelay, a locked address included; only acceptance is
        // immediate.
        EXPECT_EQ(verdict.delay, row.refusal == ERefusal::None ? 0ms : CJoinGuard::kWrongCodeDelay)
            << row.at.count();
    }
}

TEST(JoinCodeTest, WrongCodesSpreadOverTimeDoNotAddUp) {
    using namespace std::chrono_literals;
    CJoinGuard guard("AC3F9K");
    const CJoinGuard::CClock::time_point start{};
    // Ten wrong codes 61 s apart never lock the address, so by then earlier failures no longer
    // count toward the five.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(guard.Judge("10.0.0.9", "WRONG1", start + i * 61s).refusal, ERefusal::WrongCode)
            << i;
}

} // namespace
