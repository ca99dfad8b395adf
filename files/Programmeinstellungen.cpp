#include "files/Programmeinstellungen.h"

#include "files/Dateiausgabe.h"
#include "files/Textdatei.h"

#include <charconv>
#include <vector>

void CProgrammeinstellungen::Load(const std::filesystem::path& path) {
    const auto lines = ReadTextLines(path);
    if (!lines)
        return;
    for (const auto& line : *lines) {
        const auto equals = line.find('=');
        if (equals != std::string::npos && equals > 0)
            m_values[line.substr(0, equals)] = line.substr(equals + 1);
    }
}

bool CProgrammeinstellungen::Save(const std::filesystem::path& path) const {
    std::vector<std::string> lines;
    for (const auto& [name, value] : m_values)
        lines.push_back(OneLine(name + "=" + value));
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
