#pragma once

#include "files/Textdatei.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// The input as the readers see a file: Windows text turned into UTF-8, split into lines.
inline std::vector<std::string> FuzzLines(const std::uint8_t* data, std::size_t size) {
    const std::string content(reinterpret_cast<const char*>(data), size);
    const std::string text = ToUtf8(content);
    if (ToUtf8(text) != text) {
        std::fputs("converted text is not UTF-8\n", stderr);
        std::abort();
    }
    return SplitLines(text);
}

// A broken promise of a reader is a finding like a crash.
inline void Require(bool holds, const std::string& what) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", what.c_str());
    std::abort();
}
