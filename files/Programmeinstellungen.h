#pragma once

#include <filesystem>
#include <map>
#include <string>

// Settings the configuration file has no line for (speed, volumes, computer strengths, window
// state), kept as "name=value" lines in "Kontorix.conf" beside it. Unknown names are kept, so
// an older program does not drop what a newer one stored.
class CProgrammeinstellungen {
public:
    static constexpr const char* kFileName = "Kontorix.conf";

    // A missing or unreadable file leaves every value at its default.
    void Load(const std::filesystem::path& path);
    // False when the file cannot be written; the old file then stays as it was.
    bool Save(const std::filesystem::path& path) const;

    // The stored number, or the fallback when it is missing, not a number or outside low..high.
    int Number(const std::string& name, int fallback, int low, int high) const;
    void SetNumber(const std::string& name, int value);
    std::string Text(const std::string& name, const std::string& fallback = {}) const;
    void SetText(const std::string& name, const std::string& value);

private:
    std::map<std::string, std::string> m_values;
};
