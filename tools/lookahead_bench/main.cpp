// Measures the look-ahead: the size of one copy of the game it plays on, and how many
// continuations it plays per second of processor time. A developer's tool, not installed.
//   kontorix-lookahead-bench [ROUNDS [SEED]]

#include "core/KontorixDoc.h"
#include "engine/Oberflaeche.h"
#include "engine/Spielleitung.h"
#include "engine/seats/Vorausschau.h"
#include "files/Konfiguration.h"

#if __has_include("core/Spiel.h")
#include "core/Spiel.h"
#define KONTORIX_HAS_GAME 1
#endif

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <string>

namespace {

std::atomic<long long> g_heapBytes{0};
std::atomic<long long> g_heapBlocks{0};

// Every seat a computer of normal strength; nobody waits.
class CBenchOberflaeche : public CStilleOberflaeche {
public:
    bool ShowProposal(const CHandel&, EVorschlagsantwort) override { return true; }
};

template <typename T> void ReportCopy(const char* what, const T& original) {
    const long long bytes = g_heapBytes;
    const long long blocks = g_heapBlocks;
    const T* copy = new T(original);
    const long long heap = g_heapBytes - bytes - static_cast<long long>(sizeof(T));
    const long long heapBlocks = g_heapBlocks - blocks - 1;
    std::printf("%-28s %6zu bytes + %5lld bytes in %3lld heap blocks\n", what, sizeof(T), heap,
                heapBlocks);
    delete copy;
}

} // namespace

// Counts what copies allocate. GCC takes the malloc inside for a mismatch with the delete.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
void* operator new(std::size_t size) {
    g_heapBytes += static_cast<long long>(size);
    ++g_heapBlocks;
    if (void* p = std::malloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 400;
    const std::uint32_t seed = argc > 2 ? static_cast<std::uint32_t>(std::atoi(argv[2])) : 7;
    const std::filesystem::path config =
        std::filesystem::temp_directory_path() / ("kontorix-lookahead-" + std::to_string(seed));
    std::filesystem::create_directories(config);
    CKontorixDoc doc(CDokumentStart{config, {KONTORIX_TEXT_DIR}, kEnglish, true, seed});
    OpenDocument(doc);
    for (auto& p : doc.players)
        p.computer = true;
    CBenchOberflaeche ui;
    CSpielleitung engine(doc, ui);
    // Into the middle of a game: shops bought, some chains built on.
    for (int turn = 0; turn < 120 && !engine.status.newGame; ++turn)
        engine.PlayTurn();

    ReportCopy("document (CKontorixDoc)", doc);
#ifdef KONTORIX_HAS_GAME
    ReportCopy("game (CSpiel)", static_cast<const CSpiel&>(doc));
#endif

    CVorausschau thinker(seed);
    CDenkvorgaben limits;
    limits.thinkMs = 1 << 30;
    limits.minRounds = rounds;
    limits.maxRounds = rounds;
    // Two options that do the same, so that no early stop cuts the rounds short.
    const std::vector<CZug> options{[](CSpielleitung&) {}, [](CSpielleitung&) {}};
    const double start = ThreadMilliseconds();
    const CAbwaegung result = thinker.Weigh(doc, doc.current, false, options, limits);
    const double ms = ThreadMilliseconds() - start;
    const long long continuations = static_cast<long long>(result.rounds) * 2;
    std::printf("continuations                %lld of %d turns each in %.0f ms: %.0f per second\n",
                continuations, limits.horizonTurns, ms, continuations / (ms / 1000.0));
    std::filesystem::remove_all(config);
    return 0;
}
