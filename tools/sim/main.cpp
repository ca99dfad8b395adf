#include "core/KontorixDoc.h"
#include "tools/sim/Bericht.h"
#include "tools/sim/Simulator.h"
#include "tools/sim/Zustand.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: kontorix-sim [--games N] [--seed S] [--players 2..4] [--max-turns T] [--json]\n"
    "                    [--check] [--config-dir DIR] [--load FILE.kxs] [--save FILE.kxs]\n"
    "                    [--dump]\n"
    "The summary goes to standard output; the speed to standard error.\n";

bool ParseCount(const char* text, long long low, long long high, long long& value) {
    char* end = nullptr;
    const long long parsed = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

bool ParseArguments(int argc, char** argv, CSimOptionen& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long long value = 0;
        if (arg == "--json") {
            o.json = true;
        } else if (arg == "--check") {
            o.check = true;
        } else if (arg == "--dump") {
            o.dump = true;
        } else if (arg == "--config-dir" && hasValue) {
            o.configDir = argv[++i];
        } else if (arg == "--load" && hasValue) {
            o.load = argv[++i];
        } else if (arg == "--save" && hasValue) {
            o.save = argv[++i];
        } else if (arg == "--games" && hasValue && ParseCount(argv[++i], 0, 1LL << 40, value)) {
            o.games = value;
        } else if (arg == "--seed" && hasValue && ParseCount(argv[++i], 0, 0xFFFFFFFFLL, value)) {
            o.seed = static_cast<std::uint32_t>(value);
        } else if (arg == "--players" && hasValue && ParseCount(argv[++i], 2, 4, value)) {
            o.players = static_cast<int>(value);
        } else if (arg == "--max-turns" && hasValue && ParseCount(argv[++i], 1, 1LL << 40, value)) {
            o.maxTurns = value;
        } else {
            std::cerr << "kontorix-sim: bad argument '" << arg << "'\n" << kUsage;
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    CSimOptionen options;
    options.dataDir = KONTORIX_TEXT_DIR;
    if (!ParseArguments(argc, argv, options))
        return 2;
    CSimulator simulator(options);
    if (auto problem = simulator.Prepare()) {
        std::cerr << "kontorix-sim: " << *problem << "\n";
        return 1;
    }
    if (options.dump) {
        DumpState(std::cout, simulator.Doc());
        return 0;
    }
    if (options.players == 0)
        options.players = static_cast<int>(
            std::count_if(simulator.Doc().players.begin(), simulator.Doc().players.end(),
                          [](const CSpieler& p) { return p.takesPart; }));
    const CSimErgebnis result = simulator.Play();
    if (options.games > 0) {
        PrintReport(std::cout, options, result);
        PrintSpeed(std::cerr, result);
    }
    if (result.broken) {
        std::cerr << "kontorix-sim: broken invariant in " << *result.broken << "\n";
        return 1;
    }
    if (auto problem = simulator.Save()) {
        std::cerr << "kontorix-sim: " << *problem << "\n";
        return 1;
    }
    return 0;
}
