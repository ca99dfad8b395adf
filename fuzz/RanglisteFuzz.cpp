// Any high-score file, read from its file, gives ten rows with valid dates, the entries before a
// fault and empty rows after it, and a list that writes and reads back the same; new entries go
// above every amount they reach.
#include "Fuzzhilfe.h"
#include "files/Rangliste.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A fixed year makes the date reading depend on the input alone.
    constexpr int kYear = 2026;
    const auto lines = FuzzLines(data, size);
    CRangliste list;
    const CListeGelesen read = list.LoadList(FuzzFile(data, size, "Kontorix32.rng"), kYear);
    ShowReason(read.reason);
    if (size > kHighScoreBytes) {
        Require(read.state == EListeGelesen::Missing && !read.reason.empty(),
                "a file too large is refused with its reason");
        return 0;
    }
    Require(read.state != EListeGelesen::Missing, "a file of the list's size is read");
    // The list is complete exactly when there is no reason.
    Require((read.state == EListeGelesen::Complete) == read.reason.empty(),
            "a damaged list gives its reason");
    Require(read.entriesRead >= 0 && read.entriesRead <= CRangliste::kEntries, "entries read");
    Require((read.state == EListeGelesen::Complete) == (read.entriesRead == CRangliste::kEntries),
            "complete exactly when ten entries were read");
    const CRangEintrag empty;
    // Rows from entriesRead onward must equal a default entry, apart from the validity check that
    // every row gets.
    for (int i = 0; i < CRangliste::kEntries; ++i) {
        const CRangEintrag& e = list.entries[i];
        Require(e.date.IsValid() && !e.isNew, "valid date, not new");
        if (i >= read.entriesRead)
            Require(e.name == empty.name && e.amount == 0 && e.date == empty.date, "empty row");
    }
    // Every line that parses as a date must parse back to the same date from its own text.
    for (const auto& line : lines) {
        const auto date = CDatum::FromText(line, kYear);
        if (date)
            Require(CDatum::FromText(date->ToText(), kYear) == date, "date text reads back");
    }

    const auto written = list.Lines();
    CRangliste again;
    Require(again.ReadLines(written, kYear).state == EListeGelesen::Complete,
            "a written list is complete");
    Require(again.Lines() == written, "a written list reads back the same");
    // Three new entries with amounts size, size - 100 and size - 200, all in kYear; for an input
    // of 50 bytes these are 50, -50 and -150.
    for (int i = 0; i < 3; ++i)
        list.InsertEntry({"neu", static_cast<int>(size) - 100 * i, {1, 1, kYear}, true});
    // Only new rows are checked, and each one needs a strictly larger amount in every row above
    // it, so a new entry stands above an older entry with the same amount.
    for (int i = 0; i < CRangliste::kEntries; ++i)
        for (int j = 0; j < i && list.entries[i].isNew; ++j)
            Require(list.entries[j].amount > list.entries[i].amount,
                    "a new entry stands below larger amounts only");
    return 0;
}
