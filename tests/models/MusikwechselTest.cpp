#include "models/Musikwechsel.h"

#include <gtest/gtest.h>

namespace {

struct CWechselRow {
    const char* name;
    bool wasOn;
    const char* oldFile;
    bool isOn;
    const char* newFile;
    bool stopOld, start, stop;
};

class MusikwechselTest : public ::testing::TestWithParam<CWechselRow> {};

TEST_P(MusikwechselTest, StopsAndStartsWhatTheNewSettingsAskFor) {
    const CWechselRow& row = GetParam();
    const CMusikwechsel change = MusicChange(row.wasOn, row.oldFile, row.isOn, row.newFile);
    EXPECT_EQ(change.stopOld, row.stopOld);
    EXPECT_EQ(change.start, row.start);
    EXPECT_EQ(change.stop, row.stop);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, MusikwechselTest,
    ::testing::Values(
        // A running piece is neither cut nor started over when nothing about it changed.
        CWechselRow{"OnStaysOn", true, "Timewas.mid", true, "Timewas.mid", false, false, false},
        CWechselRow{"OffStaysOff", false, "Timewas.mid", false, "Timewas.mid", false, false, false},
        CWechselRow{"SwitchedOn", false, "Timewas.mid", true, "Timewas.mid", false, true, false},
        CWechselRow{"SwitchedOff", true, "Timewas.mid", false, "Timewas.mid", false, false, true},
        // Another file replaces the one running; the old one is not stopped a second time.
        CWechselRow{"NewFileWhileOn", true, "Timewas.mid", true, "Walzer.mid", true, true, false},
        CWechselRow{"NewFileSwitchedOff", true, "Timewas.mid", false, "Walzer.mid", true, false,
                    false},
        CWechselRow{"NewFileSwitchedOn", false, "Timewas.mid", true, "Walzer.mid", true, true,
                    false},
        // The name is taken as written: another spelling is another file.
        CWechselRow{"OtherSpelling", true, "Timewas.mid", true, "timewas.mid", true, true, false}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
