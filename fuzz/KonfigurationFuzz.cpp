// Any configuration file, read from the configuration folder as the game reads it, gives values
// within their ranges, and what is written from them reads back to the same file.
#include "Fuzzhilfe.h"
#include "core/KontorixDoc.h"
#include "files/Konfiguration.h"

namespace {

// Both bounds are inclusive.
bool Within(int value, int low, int high) {
    return value >= low && value <= high;
}

// These are checked on the game after the configuration has been read.
void CheckRanges(const CKontorixDoc& d) {
    Require(Within(d.knowledgeBonus, 0, 50000), "knowledge bonus");
    Require(Within(d.warningsPrice, 1, 100000), "warnings price");
    Require(Within(d.largestDisasterAmount, 7500, 999999), "largest disaster amount");
    Require(Within(d.defaultStake, 0, 999999), "default stake");
    Require(Within(d.insuranceFactor, 1, 20), "insurance factor");
    Require(Within(d.boardPattern, 1, 5), "board pattern");
    Require(Within(d.shopsSoldBeforeBuilding, 0, 30), "shops sold before building");
    Require(Within(d.diceBankSetting, 3, 4), "dice-game bank");
    Require(d.languageBase == kGerman || d.languageBase == kEnglish, "language base");
    Require(d.messageFont.size > 0 && Within(d.messageFont.weight, 0, 1000), "message font");
    for (int value : d.cardValues)
        Require(Within(value, 0, 21), "card value");
    for (const auto& p : d.players)
        Require(p.wealthCap >= 50000 && p.wealthCap == d.players[0].wealthCap, "wealth cap");
    // Player 1 must be active and not the computer, and player 2 must be active.
    Require(d.players[0].Active() && !d.players[0].computer && d.players[1].Active(),
            "players 1 and 2");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A copy for each input, so one input cannot affect the next.
    CKontorixDoc doc = FreshGame();
    // The configuration folder becomes the fuzz folder, where the input has just been written
    // under the configuration's own file name.
    doc.configDir = FuzzFile(data, size, doc.configFile).parent_path();
    const CKonfigErgebnis read = ReadConfiguration(doc);
    ShowReason(read.file.reason);
    if (size > kConfigurationBytes) {
        Require(read.outcome == EKonfiguration::FirstStart && !read.file.reason.empty(),
                "a file too large is refused with its reason");
        return 0;
    }
    // Any file within the limit is read or renewed and never falls back to a first start.
    Require(read.outcome == EKonfiguration::Read || read.outcome == EKonfiguration::Renewed,
            "a file of the configuration's size is read");
    CheckRanges(doc);

    // The written lines are applied to a second fresh copy, and that copy must write the same
    // lines again.
    const auto written = ConfigurationLines(doc);
    Require(written.size() == kConfigurationLines, "108 lines written");
    CKontorixDoc again = FreshGame();
    ApplyConfiguration(again, written);
    Require(ConfigurationLines(again) == written, "written file reads back the same");
    return 0;
}
