/*
 * Keeps the program's own settings as a map from name to text: Load merges "name=value" lines into
 * it and Save writes it back sorted by name. Typed getters read through Number and Text, which
 * fall back to a default on a missing or bad value. Setters store through SetNumber and SetText.
 * Nothing is checked when it is stored, only when it is read. Recent games, computer strengths and
 * the look are built on these as numbered or fixed keys. Changes stay in memory until Save is
 * called.
 */
#include "files/Programmeinstellungen.h"

#include "files/Dateiausgabe.h"
#include "files/Textdatei.h"

#include <algorithm>
#include <charconv>
#include <vector>

void CProgrammeinstellungen::Load(const std::filesystem::path& path) {
    const auto file = ReadTextLines(path, kSettingsBytes);
    if (!file)
        return;
    for (const auto& line : file.lines) {
        // Only the first '=' splits the line, so a value may itself hold '='. A line without '='
        // or starting with one is skipped. A later line with the same name wins over an earlier
        // one.
        const auto equals = line.find('=');
        if (equals != std::string::npos && equals > 0)
            m_values[line.substr(0, equals)] = line.substr(equals + 1);
    }
}

bool CProgrammeinstellungen::Save(const std::filesystem::path& path) const {
    std::vector<std::string> lines;
    for (const auto& [name, value] : m_values)
        lines.push_back(OneLine(name + "=" + value));
    // A failure to create the folder is not reported here; Save's result comes only from the
    // write.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    return WriteFileAtomically(path, JoinLines(lines));
}

int CProgrammeinstellungen::Number(const std::string& name, int fallback, int low, int high) const {
    const auto it = m_values.find(name);
    if (it == m_values.end())
        return fallback;
    const std::string& text = it->second;
    int value = 0;
    // from_chars must consume the whole text: "12x", " 12", "+5", an empty value or a number
    // beyond int all give the fallback.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return fallback;
    return value;
}

void CProgrammeinstellungen::SetNumber(const std::string& name, int value) {
    m_values[name] = std::to_string(value);
}

std::string CProgrammeinstellungen::Text(const std::string& name,
                                         const std::string& fallback) const {
    const auto it = m_values.find(name);
    return it == m_values.end() ? fallback : it->second;
}

void CProgrammeinstellungen::SetText(const std::string& name, const std::string& value) {
    m_values[name] = value;
}

namespace {

// Upper bound of the strong player's time in milliseconds; reading and setting both keep ThinkMs
// within 1..10000.
constexpr int kLongestThinkMs = 10000;

// Keys count from 1: index 0 gives "recentGame1".
std::string RecentName(int index) {
    return "recentGame" + std::to_string(index + 1);
}

std::string StrengthName(int player) {
    return "computerStrength" + std::to_string(player + 1);
}

} // namespace

// Any stored number from Leicht's value to Stark's is taken as a strength; a missing or other
// value reads as Normal.
EStaerke CProgrammeinstellungen::ComputerStrength(int player) const {
    return static_cast<EStaerke>(Number(StrengthName(player), static_cast<int>(EStaerke::Normal),
                                        static_cast<int>(EStaerke::Leicht),
                                        static_cast<int>(EStaerke::Stark)));
}

void CProgrammeinstellungen::SetComputerStrength(int player, EStaerke strength) {
    SetNumber(StrengthName(player), static_cast<int>(strength));
}

int CProgrammeinstellungen::ThinkMs() const {
    return Number("thinkMs", kDefaultThinkMs, 1, kLongestThinkMs);
}

// Unlike the read, the setter clamps: SetThinkMs(0) stores 1 and 20000 stores 10000.
void CProgrammeinstellungen::SetThinkMs(int ms) {
    SetNumber("thinkMs", std::clamp(ms, 1, kLongestThinkMs));
}

// Keys follow each player's own index, not its position in the array.
void CProgrammeinstellungen::ApplyComputerStrengths(
    std::array<CSpieler, kPlayerCount>& players) const {
    for (auto& p : players)
        p.strength = ComputerStrength(p.index);
}

void CProgrammeinstellungen::StoreComputerStrengths(
    const std::array<CSpieler, kPlayerCount>& players) {
    for (const auto& p : players)
        SetComputerStrength(p.index, p.strength);
}

// Every slot is read, and empty ones are skipped, so a gap does not end the list.
std::vector<std::filesystem::path> CProgrammeinstellungen::RecentGames() const {
    std::vector<std::filesystem::path> files;
    for (int i = 0; i < kRecentGames; ++i)
        if (const std::string file = Text(RecentName(i)); !file.empty())
            files.emplace_back(file);
    return files;
}

std::filesystem::path CProgrammeinstellungen::GameFolder() const {
    return Text("gameFolder");
}

void CProgrammeinstellungen::RememberGame(const std::filesystem::path& file) {
    const std::string name = file.string();
    // A line break would split the line the name is kept in.
    if (name.empty() || name.find_first_of("\r\n") != std::string::npos)
        return;
    // Example: with five games stored, remembering the third again moves it to the front and
    // shifts the first two down. A new name pushes the fifth out.
    std::vector<std::filesystem::path> files = RecentGames();
    std::erase(files, file);
    files.insert(files.begin(), file);
    files.resize(std::min<size_t>(files.size(), kRecentGames));
    // Slots past the list's end are erased, so no stale name is left behind.
    for (int i = 0; i < kRecentGames; ++i) {
        if (i < static_cast<int>(files.size()))
            SetText(RecentName(i), files[i].string());
        else
            m_values.erase(RecentName(i));
    }
    SetText("gameFolder", file.parent_path().string());
}

// Only a stored 1 turns an option on; a missing value, bad text or any other number reads as 0.
void CProgrammeinstellungen::ApplyLook(CKontorixDoc& doc) const {
    doc.palette =
        Number("colourBlindSafe", 0, 0, 1) == 1 ? EPalette::ColourBlindSafe : EPalette::Game;
    doc.highContrastPanel = Number("highContrastPanel", 0, 0, 1) == 1;
}

void CProgrammeinstellungen::StoreLook(const CKontorixDoc& doc) {
    SetNumber("colourBlindSafe", doc.palette == EPalette::ColourBlindSafe ? 1 : 0);
    SetNumber("highContrastPanel", doc.highContrastPanel ? 1 : 0);
}
