#pragma once

#include "ui/app/FensterOberflaeche.h"

#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// What the casino dialogs' tests share.

// The window's hand-over interface that notes the sounds asked for instead of playing them.
class CRecordingUi : public CFensterOberflaeche {
public:
    using CFensterOberflaeche::CFensterOberflaeche;

    void PlayWave(const std::string& file, bool) override { played.push_back(file); }

    std::vector<std::string> played;
};

// Lets the timers run until `done`, a few seconds at the most.
inline void WaitUntil(const std::function<bool()>& done) {
    for (int i = 0; i < 2500 && !done(); ++i)
        QTest::qWait(2);
    EXPECT_TRUE(done()) << "still waiting";
}
