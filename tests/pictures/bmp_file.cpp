/*
 * Reads a bitmap file into BmpFile for the picture tests. The whole file is read into memory, and
 * its headers are checked one after another. The pixel rows are then copied into a top-down RGB
 * buffer that At indexes.
 */
#include "bmp_file.h"

#include <fstream>
#include <iterator>

namespace {

// The bytes are little-endian. The top byte is cast before its shift so the result stays unsigned.
std::uint32_t U32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t U16(const std::vector<std::uint8_t>& b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

} // namespace

Rgb BmpFile::At(int x, int y) const {
    // Rows are stored top first at 3 bytes per pixel, with no padding.
    const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

bool ReadBmp(const std::filesystem::path& path, BmpFile& bmp, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open";
        return false;
    }
    const std::vector<std::uint8_t> b{std::istreambuf_iterator<char>(in),
                                      std::istreambuf_iterator<char>()};
    // This is the 14-byte file header plus the 40-byte info header.
    constexpr std::size_t kHeaders = 14 + 40;
    if (b.size() < kHeaders || b[0] != 'B' || b[1] != 'M') {
        error = "no bitmap file header";
        return false;
    }
    const std::uint32_t offset = U32(b, 10);
    const auto width = static_cast<std::int32_t>(U32(b, 18));
    const auto height = static_cast<std::int32_t>(U32(b, 22));
    // Only the first failing check sets error. The pixel range below is checked only when every
    // header check has passed.
    if (U32(b, 2) != b.size()) {
        error = "size field does not match the file";
    } else if (U32(b, 14) < 40) {
        error = "info header too short";
    } else if (U16(b, 26) != 1 || U16(b, 28) != 24 || U32(b, 30) != 0) {
        error = "not 24 bits per pixel uncompressed";
    } else if (width <= 0 || height == 0) {
        error = "empty picture";
    }
    // A negative height means the file stores its rows top-down.
    const int rows = height < 0 ? -height : height;
    // Each file row is padded to a multiple of 4 bytes: a width of 3 takes 9 bytes, rounded up to
    // 12.
    const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
    if (error.empty() && (offset < kHeaders || offset + stride * rows > b.size())) {
        error = "pixel data out of the file";
    }
    if (!error.empty()) {
        return false;
    }
    bmp.width = width;
    bmp.height = rows;
    bmp.pixels.resize(static_cast<std::size_t>(width) * rows * 3);
    for (int y = 0; y < rows; ++y) {
        // In a bottom-up file, the last stored row is the picture's top row.
        const std::size_t source = offset + stride * (height < 0 ? y : rows - 1 - y);
        for (int x = 0; x < width; ++x) {
            const std::size_t target = (static_cast<std::size_t>(y) * width + x) * 3;
            // The file stores each pixel as blue, green, red, so the order is reversed here.
            bmp.pixels[target] = b[source + x * 3 + 2];
            bmp.pixels[target + 1] = b[source + x * 3 + 1];
            bmp.pixels[target + 2] = b[source + x * 3];
        }
    }
    return true;
}
