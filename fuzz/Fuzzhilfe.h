#pragma once

#include "core/KontorixDoc.h"
#include "files/Konfiguration.h"
#include "files/Textdatei.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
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

// A folder of this process's own, removed when it ends; the readers read the input from a file
// in it, through the same code as the game.
class CFuzzordner {
public:
    CFuzzordner() {
        std::random_device seed;
        m_path = std::filesystem::temp_directory_path() /
                 ("kontorix-fuzz-" + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(m_path);
    }
    ~CFuzzordner() {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    CFuzzordner(const CFuzzordner&) = delete;
    CFuzzordner& operator=(const CFuzzordner&) = delete;
    const std::filesystem::path& Path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

// The input written whole as the file `name` in the folder; its path.
inline std::filesystem::path FuzzFile(const std::uint8_t* data, std::size_t size,
                                      const std::string& name) {
    static const CFuzzordner folder;
    const auto path = folder.Path() / name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::abort();
    }
    return path;
}

// Why a reader refused the input, on standard error when KONTORIX_FUZZ_REASONS is set (the
// corpus replay of the tests sets it; while fuzzing it would only slow the runs).
inline void ShowReason(const std::string& reason) {
    static const bool show = std::getenv("KONTORIX_FUZZ_REASONS") != nullptr;
    if (show && !reason.empty())
        std::fprintf(stderr, "  refused: %s\n", reason.c_str());
}

// A broken promise of a reader is a finding like a crash.
inline void Require(bool holds, const std::string& what) {
    if (holds)
        return;
    std::fprintf(stderr, "broken: %s\n", what.c_str());
    std::abort();
}

// A fresh English game, set up once and copied for every input: setting up a game costs more
// than reading a file.
inline const CKontorixDoc& FreshGame() {
    static const CKontorixDoc fresh = [] {
        CKontorixDoc doc(CDokumentStart{{}, {}, kEnglish, true, 1});
        OpenDocument(doc);
        return doc;
    }();
    return fresh;
}
