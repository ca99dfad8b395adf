#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// Why a file was refused, for standard error; the player sees the game's own message.
inline void ReportRefusal(const std::filesystem::path& path, const std::string& reason) {
    if (!reason.empty())
        std::fprintf(stderr, "kontorix: %s: %s\n", path.c_str(), reason.c_str());
}
