/*
 * Keeps the high-score list as a text file of three lines per entry (name, date, amount), inserts
 * final fortunes largest first, writes the list back whole and formats its rows for the window.
 * Loading first empties all ten rows, then fills them in the file's order until an entry is
 * missing or has a bad date. EnterFinalResults loads, enters and saves in that order on the same
 * path. Dates are read and written as day.month.year.
 */
#include "files/Rangliste.h"

#include "core/KontorixDoc.h"
#include "core/texts/Dateien.h"
#include "files/Dateiausgabe.h"
#include "files/Textdatei.h"

#include <cstdio>
#include <ctime>

std::optional<CDatum> CDatum::FromText(const std::string& text, int currentYear) {
    const auto first = text.find('.');
    if (first == std::string::npos)
        return std::nullopt;
    const auto second = text.find('.', first + 1);
    if (second == std::string::npos || second + 1 >= text.size())
        return std::nullopt;
    CDatum date{ParseNumber(text.substr(0, first)),
                ParseNumber(text.substr(first + 1, second - first - 1)),
                ParseNumber(text.substr(second + 1))};
    if (!date.IsValid())
        return std::nullopt;
    // Moves a short year into the current century: "07.03.98" in 2024 gives 98 + 2000 = 2098.
    if (date.year < 1000)
        date.year += currentYear - currentYear % 100;
    return date;
}

CDatum CDatum::Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // tm_mon counts from 0 and tm_year from 1900, hence the corrections below.
    localtime_r(&now, &local);
    return {local.tm_mday, local.tm_mon + 1, local.tm_year + 1900};
}

bool CDatum::IsValid() const {
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < 0 || year > 9999)
        return false;
    // 29 February passes for every year, since leap years are not checked.
    if (month == 2 && day > 29)
        return false;
    const bool shortMonth = month == 4 || month == 6 || month == 9 || month == 11;
    return !(shortMonth && day == 31);
}

std::string CDatum::ToText() const {
    char text[32];
    // %02d pads to at least two digits: year 1998 prints in full, year 5 as "05".
    std::snprintf(text, sizeof text, "%02d.%02d.%02d", day, month, year);
    return text;
}

std::string CDatum::Shown(int languageBase) const {
    if (languageBase == kGerman)
        return ToText();
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", month, day, year);
    return text;
}

int CRangliste::InsertEntry(const CRangEintrag& entry) {
    for (int k = 0; k < kEntries; ++k) {
        if (entry.amount < entries[k].amount)
            continue;
        // Copying from the bottom up to k moves each row down by one and drops row 9; copying
        // downward from k would fill every row with row k.
        for (int i = kEntries - 1; i > k; --i)
            entries[i] = entries[i - 1];
        entries[k] = entry;
        return k;
    }
    return -1;
}

CListeGelesen CRangliste::ReadLines(const std::vector<std::string>& lines, int currentYear) {
    entries.fill(CRangEintrag{});
    for (int i = 0; i < kEntries; ++i) {
        const auto first = static_cast<size_t>(i * kLinesPerEntry);
        const auto date = first + kLinesPerEntry <= lines.size()
                              ? CDatum::FromText(lines[first + 1], currentYear)
                              : std::nullopt;
        // i is the number of entries already read; the rows from i on stay empty.
        if (!date)
            return {EListeGelesen::Damaged, 0, i,
                    first + kLinesPerEntry <= lines.size()
                        ? "line " + std::to_string(first + 2) + ": \"" + lines[first + 1] +
                              "\" is no date"
                        : "entry " + std::to_string(i + 1) + " is missing"};
        entries[i] = {PlayerName(lines[first]), ParseNumber(lines[first + 2]), *date, false};
    }
    // Lines past the thirtieth are ignored.
    return {EListeGelesen::Complete, 0, kEntries, {}};
}

CListeGelesen CRangliste::LoadList(const std::filesystem::path& path, int currentYear) {
    // Emptied here as well, so a file that cannot be read leaves ten empty rows.
    entries.fill(CRangEintrag{});
    const auto file = ReadTextLines(path, kHighScoreBytes);
    if (!file)
        return {EListeGelesen::Missing, kHighScoreMissingMessage, 0, file.error};
    return ReadLines(file.lines, currentYear);
}

std::vector<std::string> CRangliste::Lines() const {
    std::vector<std::string> lines;
    for (const auto& e : entries) {
        lines.push_back(OneLine(e.name));
        lines.push_back(e.date.ToText());
        lines.push_back(std::to_string(e.amount));
    }
    return lines;
}

CDateiErgebnis CRangliste::SaveList(const std::filesystem::path& path) const {
    if (!WriteFileAtomically(path, JoinLines(Lines())))
        return CDateiErgebnis::Failed(kHighScoreWriteMessage);
    return CDateiErgebnis::Done();
}

std::vector<int> CRangliste::EnterPlayers(const CKontorixDoc& doc, const CDatum& today) {
    std::vector<int> places;
    for (const auto& p : doc.players)
        if (p.Active())
            places.push_back(InsertEntry({p.name, p.wealth, today, true}));
    return places;
}

std::array<std::string, 4> CRangliste::ShownRow(int i, const CKontorixDoc& doc) const {
    // Empty rows are told apart only by the placeholder name.
    if (i < 0 || i >= kEntries || entries[i].name == CRangEintrag::kEmptyName)
        return {};
    const CRangEintrag& e = entries[i];
    return {e.isNew ? ">>" : "", e.name, e.date.Shown(doc.languageBase), doc.FormatMoney(e.amount)};
}

std::filesystem::path HighScorePath(const CKontorixDoc& doc) {
    return doc.ConfigPath(doc.highScoreFile);
}

CEintragung EnterFinalResults(const CKontorixDoc& doc, const CDatum& today) {
    CEintragung result;
    const auto path = HighScorePath(doc);
    // The list is entered and saved whatever the load reported, so a damaged file is written back
    // with the entries read before the damage.
    result.loaded = result.list.LoadList(path, today.year);
    result.list.EnterPlayers(doc, today);
    result.saved = result.list.SaveList(path);
    return result;
}

bool HighScoreFileExists(const std::filesystem::path& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

CDateiErgebnis DeleteList(const std::filesystem::path& path) {
    std::error_code ec;
    std::filesystem::remove(path, ec);
    if (ec)
        return CDateiErgebnis::Failed(kHighScoreDeleteMessage);
    return CDateiErgebnis::Done();
}
