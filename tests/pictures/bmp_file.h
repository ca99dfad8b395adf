#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using Rgb = std::array<int, 3>;

// An uncompressed 24-bit Windows bitmap, read the way the game's picture reader sees it.
struct BmpFile {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // red, green, blue per pixel, top row first

    Rgb At(int x, int y) const;
};

// Reads the file and checks its headers; on failure returns false and says why.
bool ReadBmp(const std::filesystem::path& path, BmpFile& bmp, std::string& error);
