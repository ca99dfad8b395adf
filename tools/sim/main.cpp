/*
 * Command-line front end of the simulator. It parses the arguments into CSimOptionen and then does
 * one of three things: prints the help text, prints the list of event kinds, or builds a
 * CSimulator. For a run, Prepare reads the configuration and the saved game first; after that
 * comes either a state dump, or Play followed by the reports and finally Save. Any failure stops
 * the run with a message on standard error. The exit code is 0 for success, help and the kind
 * list, 2 for a bad command line, and 1 for an unreadable or unwritable file or a broken
 * invariant.
 */
#include "core/KontorixDoc.h"
#include "tools/sim/Bericht.h"
#include "tools/sim/Simulator.h"
#include "tools/state/Zustand.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

// Printed to standard output for --help, and appended to every command-line error on standard
// error.
constexpr const char* kUsage =
    "usage: kontorix-sim [--games N] [--seed S] [--players 2..4] [--max-turns T] [--json]\n"
    "                    [--check] [--config-dir DIR] [--load FILE.kxs] [--save FILE.kxs]\n"
    "                    [--dump] [--levels L1,L2[,L3[,L4]]] [--rotate] [--think-ms MS]\n"
    "                    [--log FILE] [--log-kinds]\n"
    "Levels are easy, normal or strong, one per seat; every seat is then a computer.\n"
    "--rotate moves the levels one seat on with every game.\n"
    "The summary goes to standard output; the speed to standard error.\n"
    "--check plays every game with the state's invariants checked after each turn.\n"
    "--log writes every event of the games to FILE, one JSON object a line; with --check,\n"
    "each player's cash and wealth must change by exactly what the events booked.\n"
    "--log-kinds prints the names of the events' kinds, one a line.\n"
    "--help prints this text.\n";

// The outcome of reading the command line. Bad makes main exit with code 2 without building a
// simulator.
enum class EAufruf { Run, Help, Kinds, Bad };

// Accepts only a base-10 whole number with nothing after it, inside [low, high]. For example, "3x"
// fails because end stops at 'x', an empty text fails because end stays at text, and "5" against
// 2..4 fails the range check. A number too large for long long saturates and is then rejected by
// every caller's upper limit. On failure, value is left untouched.
bool ParseCount(const char* text, long long low, long long high, long long& value) {
    char* end = nullptr;
    const long long parsed = std::strtoll(text, &end, 10);
    if (end == text || *end != '\0' || parsed < low || parsed > high)
        return false;
    value = parsed;
    return true;
}

// Splits a comma-separated list into levels. The loop runs while start <= size, so the piece after
// the last comma is read too. Any empty piece, such as the one left by a trailing comma or by
// empty text, is an unknown name and fails. For example, "easy,strong" yields two levels and ends
// with start at size + 1. Between two and kPlayerCount names are required.
bool ParseLevels(const std::string& text, std::vector<EStaerke>& levels) {
    levels.clear();
    size_t start = 0;
    while (start <= text.size()) {
        // When no comma remains, find returns npos; min turns that into the text's end, so substr
        // takes the rest of the text.
        const size_t comma = std::min(text.find(',', start), text.size());
        const std::string name = text.substr(start, comma - start);
        if (name == "easy")
            levels.push_back(EStaerke::Leicht);
        else if (name == "normal")
            levels.push_back(EStaerke::Normal);
        else if (name == "strong")
            levels.push_back(EStaerke::Stark);
        else
            return false;
        start = comma + 1;
    }
    return levels.size() >= 2 && levels.size() <= kPlayerCount;
}

// Walks argv once. An option that takes a value consumes the next argument only when one exists.
// If the value fails to parse, the chain falls through to the error branch, so an unknown flag, a
// missing value or a bad number all end in Bad. --help and --log-kinds return at once and ignore
// everything after them.
EAufruf ParseArguments(int argc, char** argv, CSimOptionen& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        long long value = 0;
        if (arg == "--help" || arg == "-h") {
            return EAufruf::Help;
        } else if (arg == "--log-kinds") {
            return EAufruf::Kinds;
        } else if (arg == "--log" && hasValue) {
            o.log = argv[++i];
        } else if (arg == "--json") {
            o.json = true;
        } else if (arg == "--check") {
            o.check = true;
        } else if (arg == "--dump") {
            o.dump = true;
        } else if (arg == "--rotate") {
            o.rotate = true;
        } else if (arg == "--levels" && hasValue && ParseLevels(argv[++i], o.levels)) {
        } else if (arg == "--think-ms" && hasValue && ParseCount(argv[++i], 0, 60000, value)) {
            o.thinkMs = static_cast<int>(value);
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
            return EAufruf::Bad;
        }
    }
    // This check runs after the loop, so --players and --levels may come in either order. When
    // both are given, the counts must agree.
    if (!o.levels.empty() && o.players > 0 && o.players != static_cast<int>(o.levels.size())) {
        std::cerr << "kontorix-sim: --levels names one level per seat\n" << kUsage;
        return EAufruf::Bad;
    }
    // With levels, the seat count always follows their number, so --levels easy,strong alone plays
    // two seats.
    if (!o.levels.empty())
        o.players = static_cast<int>(o.levels.size());
    return EAufruf::Run;
}

} // namespace

int main(int argc, char** argv) {
    CSimOptionen options;
    // The text directory is set from the build-time KONTORIX_TEXT_DIR before parsing, and none of
    // the parsed options changes it.
    options.dataDir = KONTORIX_TEXT_DIR;
    switch (ParseArguments(argc, argv, options)) {
    case EAufruf::Help:
        std::cout << kUsage;
        return 0;
    case EAufruf::Kinds:
        for (int kind = 0; kind < kEventKinds; ++kind)
            std::cout << EventKindName(static_cast<EEreignis>(kind)) << "\n";
        return 0;
    case EAufruf::Bad:
        return 2;
    case EAufruf::Run:
        break;
    }
    CSimulator simulator(options);
    // Prepare must succeed before Doc, Engine, Play or Save are used. Its message names the file
    // that could not be read.
    if (auto problem = simulator.Prepare()) {
        std::cerr << "kontorix-sim: " << *problem << "\n";
        return 1;
    }
    // --dump prints the prepared state and returns without playing or saving.
    if (options.dump) {
        DumpState(std::cout, simulator.Doc(), simulator.Engine());
        return 0;
    }
    // If neither --players nor --levels gave a count, the count is taken from the players that the
    // prepared document marks as taking part. This has to happen after Prepare, because the
    // configuration or the loaded game decides it. The simulator keeps its own copy of the
    // options, so this count only reaches the report.
    if (options.players == 0)
        options.players = static_cast<int>(
            std::count_if(simulator.Doc().players.begin(), simulator.Doc().players.end(),
                          [](const CSpieler& p) { return p.takesPart; }));
    const CSimErgebnis result = simulator.Play();
    // With --games 0, no report is printed, so a run can simply load a game and save it again.
    if (options.games > 0) {
        PrintReport(std::cout, options, result);
        PrintSpeed(std::cerr, result);
        if (!options.log.empty())
            PrintLogFigures(std::cerr, result);
    }
    // A broken invariant returns 1 before Save is reached, so the state is not written in that
    // case.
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
