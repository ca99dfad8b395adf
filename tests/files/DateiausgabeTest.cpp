#include "files/Dateiausgabe.h"

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(TemporaryNameTest, IsAHiddenFileBesideTheTargetAndNewOnEveryCall) {
    const std::filesystem::path target = "/home/anna/.config/kontorix/Kontorix32.ini";
    const auto first = TemporaryName(target);
    const auto second = TemporaryName(target);
    EXPECT_NE(first, second);
    for (const auto& name : {first, second}) {
        EXPECT_EQ(name.parent_path(), target.parent_path());
        const std::string file = name.filename().string();
        EXPECT_EQ(file.rfind(".Kontorix32.ini.", 0), 0u) << file;
        EXPECT_EQ(file.substr(file.size() - 4), ".tmp") << file;
    }
}

// Saves from several threads at once, say the high scores while the settings are written.
TEST(TemporaryNameTest, ThreadsAskingAtOnceGetNamesOfTheirOwn) {
    constexpr int kThreads = 8;
    constexpr int kNames = 200;
    std::vector<std::vector<std::filesystem::path>> names(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&names, t] {
            for (int i = 0; i < kNames; ++i)
                names[t].push_back(TemporaryName("Kontorix32.rng"));
        });
    for (auto& thread : threads)
        thread.join();
    std::set<std::filesystem::path> distinct;
    for (const auto& list : names)
        distinct.insert(list.begin(), list.end());
    EXPECT_EQ(distinct.size(), static_cast<size_t>(kThreads * kNames));
}

} // namespace
