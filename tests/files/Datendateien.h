#pragma once

#include "TestPaths.h"

#include <filesystem>
#include <regex>
#include <string>

// The question and mail files that are installed with the game.
inline std::filesystem::path ShippedFile(const std::string& name) {
    return std::filesystem::path(KONTORIX_SOURCE_DIR) / "data" / name;
}

// Characters, not bytes: the files are UTF-8.
inline size_t CharacterCount(const std::string& text) {
    size_t count = 0;
    for (char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

inline bool IsWholeNumber(const std::string& text) {
    return std::regex_match(text, std::regex("-?[0-9]+"));
}

inline bool IsBlank(const std::string& text) {
    return text.find_first_not_of(" \t") == std::string::npos;
}
