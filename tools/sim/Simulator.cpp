/*
 * Runs batches of games with no screen, for measurement and checking. CTeile bundles the document,
 * a scripted player 1 and the engine. Callers go through the constructor, then Prepare, which
 * copies the configuration, opens the document and the log and loads a game. Play then loops over
 * games and turns, and Save is optional. When a log is requested, CLogbuch drains the document's
 * event records after each turn, writes them as JSON lines and checks that they explain every
 * change in cash and wealth. TallyLevels adds up each game's per-level seats, wins, bankruptcies
 * and wealth shares.
 */
#include "tools/sim/Simulator.h"

#include "core/KontorixDoc.h"
#include "core/Pruefung.h"
#include "core/texts/Dateien.h"
#include "engine/Spielleitung.h"
#include "files/Konfiguration.h"
#include "files/Protokolldatei.h"
#include "files/Spielstand.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <random>

namespace {

// Player 1's plain policy: buys with a reserve, stays out of the casinos, knows half the
// answers, never trades.
class CSimSpieler : public CStilleOberflaeche {
public:
    // Example: a shop priced at 12000 is bought only with at least 17000 in funds.
    static constexpr int kReserve = 5000;

    // Keeps a reference to the document, which CTeile builds before this object and which must
    // outlive it.
    CSimSpieler(const CKontorixDoc& doc, std::uint32_t seed) : m_doc(doc), m_random(seed) {}

    bool OfferShop(int field) override {
        return m_doc.Funds(m_doc.current) >= m_doc.fields[field].prices[0] + kReserve;
    }
    // The parity of the seeded generator decides each answer, so the right answers are
    // reproducible from the seed.
    bool AskQuestion(const CFrage&) override { return m_random() % 2 == 0; }
    // Comes just before a finished game is cleared away.
    void ShowHighScores() override {
        // Records the final wealth before the game is cleared; TallyLevels prefers these values
        // when ended is set.
        for (const auto& p : m_doc.players)
            endWealth[p.index] = p.wealth;
        ended = true;
    }

    std::array<int, kPlayerCount> endWealth{};
    bool ended = false;

private:
    const CKontorixDoc& m_doc;
    std::mt19937 m_random;
};

// Builds "cannot read <path>", adds the reason in brackets when there is one and the document's
// text when the message number is positive.
std::string Complaint(const CKontorixDoc& doc, const std::filesystem::path& path,
                      const CDateiErgebnis& result) {
    std::string text = "cannot read " + path.string();
    if (!result.reason.empty())
        text += " (" + result.reason + ")";
    if (result.message > 0)
        text += ": " + doc.LoadText(result.message);
    return text;
}

} // namespace

struct CSimulator::CTeile {
    // The player and the engine's thinking are seeded from o.seed XORed with two different
    // constants, so each gets its own stream and all of them repeat for the same seed.
    CTeile(const CSimOptionen& o, const std::filesystem::path& configDir)
        : doc(CDokumentStart{configDir, {o.dataDir}, kEnglish, true, o.seed}),
          person(doc, o.seed ^ 0x9E3779B9u), engine(doc, person) {
        engine.SetThinkingSeed(o.seed ^ 0x5BD1E995u);
        engine.thinking.thinkMs = o.thinkMs;
        // Thinking times are sampled only when levels are set; they feed the median in the report.
        engine.recorder.sampleThinkingTimes = !o.levels.empty();
    }
    // Member order matters: doc is built first because person and engine take references to it.
    CKontorixDoc doc;
    CSimSpieler person;
    CSpielleitung engine;
};

// Writes the new events to the log file and, when checking, holds them against the money: each
// player's cash and wealth must have changed by exactly what the events booked.
struct CSimulator::CLogbuch {
    std::ofstream file;
    std::array<int, kPlayerCount> cash{};
    std::array<int, kPlayerCount> wealth{};

    // Takes the baseline that the first Take compares against.
    void Start(const CKontorixDoc& doc) {
        for (const auto& p : doc.players) {
            cash[p.index] = p.cash;
            wealth[p.index] = p.wealth;
        }
    }

    // Writes each pending record and counts its bytes from the change in tellp. It adds up the
    // cash and wealth changes per player, then clears the log so the next call sees only new
    // events. Example: baseline cash 3000, booked -500 and actual 2500 pass. Only the first
    // mismatch is reported.
    std::optional<std::string> Take(CKontorixDoc& doc, long long game, bool check,
                                    CSimErgebnis& result) {
        std::array<long long, kPlayerCount> booked{};
        std::array<long long, kPlayerCount> bookedWealth{};
        for (const CEreignis& e : doc.log.Records()) {
            const auto before = file.tellp();
            WriteEventLine(file, game, e);
            result.logBytes += file.tellp() - before;
            ++result.events;
            ++result.eventsOfKind[static_cast<int>(e.kind)];
            for (int i = 0; i < kPlayerCount; ++i) {
                booked[i] += e.cash[i];
                bookedWealth[i] += e.wealth[i];
            }
        }
        doc.log.Clear();
        std::optional<std::string> broken;
        for (const auto& p : doc.players) {
            const int i = p.index;
            if (check && !broken &&
                (cash[i] + booked[i] != p.cash || wealth[i] + bookedWealth[i] != p.wealth))
                broken = "the log does not account for player " + std::to_string(i + 1) +
                         "'s money: cash " + std::to_string(cash[i]) + " + " +
                         std::to_string(booked[i]) + " != " + std::to_string(p.cash) + ", wealth " +
                         std::to_string(wealth[i]) + " + " + std::to_string(bookedWealth[i]) +
                         " != " + std::to_string(p.wealth);
            // The baseline moves to the actual money even when checking is off or a mismatch was
            // found.
            cash[i] = p.cash;
            wealth[i] = p.wealth;
        }
        // A stream failure replaces any money complaint.
        if (!file)
            broken = "cannot write the log";
        return broken;
    }
};

// Without a configDir the private directory stays empty and CTeile gets an empty configuration
// path.
CSimulator::CSimulator(const CSimOptionen& options) : m_options(options) {
    // The simulator works on a copy: a configuration that asks to be written anew must not
    // change the player's own file.
    if (!options.configDir.empty())
        m_privateConfigDir = std::filesystem::temp_directory_path() /
                             ("kontorix-sim-" + std::to_string(std::random_device{}()));
    m_parts = std::make_unique<CTeile>(options, m_privateConfigDir);
}

CSimulator::~CSimulator() {
    // The error_code overload keeps the destructor from throwing if removal fails.
    std::error_code ec;
    if (!m_privateConfigDir.empty())
        std::filesystem::remove_all(m_privateConfigDir, ec);
}

const CKontorixDoc& CSimulator::Doc() const {
    return m_parts->doc;
}

const CSpielleitung& CSimulator::Engine() const {
    return m_parts->engine;
}

std::optional<std::string> CSimulator::Prepare() {
    CKontorixDoc& doc = m_parts->doc;
    if (!m_privateConfigDir.empty()) {
        // The configuration is copied before OpenDocument so the document reads and writes the
        // copy.
        const auto source = std::filesystem::path(m_options.configDir) / doc.configFile;
        std::error_code ec;
        std::filesystem::create_directories(m_privateConfigDir, ec);
        std::filesystem::copy_file(source, doc.ConfigPath(doc.configFile), ec);
        if (ec)
            return Complaint(doc, source, CDateiErgebnis::Failed(kFirstStartMessage, ec.message()));
    }
    OpenDocument(doc);
    doc.soundOn = false;
    if (!m_options.log.empty()) {
        m_log = std::make_unique<CLogbuch>();
        // Binary mode keeps the tellp byte counts equal to what lands in the file. Truncation
        // starts each run with an empty log.
        m_log->file.open(m_options.log, std::ios::binary | std::ios::trunc);
        if (!m_log->file)
            return "cannot write " + m_options.log;
        doc.log.SwitchOn(true);
    }
    if (!m_options.load.empty()) {
        // Loading after OpenDocument makes the saved game replace the freshly opened one.
        const CDateiErgebnis loaded = LoadGame(doc, m_options.load);
        if (!loaded)
            return Complaint(doc, m_options.load, loaded);
    }
    return std::nullopt;
}

std::optional<std::string> CSimulator::Save() {
    if (m_options.save.empty())
        return std::nullopt;
    const CDateiErgebnis saved = SaveGame(m_parts->doc, m_options.save);
    if (saved)
        return std::nullopt;
    return "cannot write " + m_options.save + ": " + m_parts->doc.LoadText(saved.message);
}

// One game's figures per level: seats, the winner, bankruptcies and the wealth shares at the end.
void CSimulator::TallyLevels(CSimErgebnis& result, const std::array<int, kPlayerCount>& seatLevel,
                             const std::array<long long, kPlayerCount>& bankruptBefore,
                             long long avoidableBefore) {
    const CKontorixDoc& doc = m_parts->doc;
    const CSpielleitung& engine = m_parts->engine;
    const CSimSpieler& person = m_parts->person;
    const int seats = static_cast<int>(m_options.levels.size());
    std::array<double, kPlayerCount> wealth{};
    double total = 0;
    for (int i = 0; i < seats; ++i) {
        const bool bankrupt = engine.stats.bankruptciesOf[i] != bankruptBefore[i];
        const int w = person.ended ? person.endWealth[i] : doc.players[i].wealth;
        wealth[i] = bankrupt ? 0 : std::max(w, 0);
        total += wealth[i];
        CStufenergebnis& r = result.levels[seatLevel[i]];
        ++r.seatsPlayed;
        if (bankrupt) {
            ++r.bankruptcies;
            if (engine.recorder.avoidableBankruptcies != avoidableBefore)
                ++r.avoidableBankruptcies;
        }
    }
    for (int i = 0; i < seats; ++i)
        if (total > 0)
            result.levels[seatLevel[i]].shareSum += wealth[i] / total;
    // A win is credited only to a game that ended with a winner among the level seats.
    if (person.ended && engine.lastWinner >= 0 && engine.lastWinner < seats)
        ++result.levels[seatLevel[engine.lastWinner]].wins;
}

CSimErgebnis CSimulator::Play() {
    CKontorixDoc& doc = m_parts->doc;
    CSpielleitung& engine = m_parts->engine;
    CSimErgebnis result;
    result.wins.assign(kPlayerCount, 0);
    const int levelSeats = static_cast<int>(m_options.levels.size());
    std::array<int, kPlayerCount> seatLevel{};
    // Player 1 stays human unless it is a level seat. A positive players option limits who takes
    // part. With rotation and levels {a, b, c}, game 4 gives turn 1, so seats 0 to 2 get b, c and
    // a.
    auto seat = [&](long long game) {
        for (int i = 0; i < kPlayerCount; ++i) {
            doc.players[i].computer = i > 0;
            if (m_options.players > 0)
                doc.players[i].takesPart = i < m_options.players;
            if (i < levelSeats) {
                const long long turn = m_options.rotate ? game % levelSeats : 0;
                doc.players[i].computer = true;
                doc.players[i].strength = m_options.levels[(i + turn) % levelSeats];
                seatLevel[i] = static_cast<int>(doc.players[i].strength);
            }
        }
        doc.soundOn = false;
    };

    const auto start = std::chrono::steady_clock::now();
    if (m_log)
        m_log->Start(doc);
    // Nothing more is logged once a result is broken. Games are reported from 1.
    const auto takeLog = [&](long long game, long long turn) {
        if (!m_log || result.broken)
            return;
        if (auto broken = m_log->Take(doc, game + 1, m_options.check, result))
            result.broken = "game " + std::to_string(game + 1) + ", turn " + std::to_string(turn) +
                            ": " + *broken;
    };
    for (long long game = 0; game < m_options.games && !result.broken; ++game) {
        // A loaded game is played from where it stands.
        if (game > 0 || m_options.load.empty())
            engine.NewGame(false);
        seat(game);
        // Events from starting and seating the game are taken as turn 0.
        takeLog(game, 0);
        // Snapshots of the engine counters; this game's figures are the differences from them.
        const long long endedBefore = engine.stats.gamesEnded;
        const auto bankruptBefore = engine.stats.bankruptciesOf;
        const long long avoidableBefore = engine.recorder.avoidableBankruptcies;
        m_parts->person.ended = false;
        long long turns = 0;
        // A game stops when the engine counts it as ended or when it reaches maxTurns.
        while (engine.stats.gamesEnded == endedBefore && turns < m_options.maxTurns) {
            engine.PlayTurn();
            ++turns;
            takeLog(game, turns);
            if (result.broken)
                break;
            // Invariants are checked only while the game is still running and checking is on.
            if (engine.stats.gamesEnded != endedBefore || !m_options.check)
                continue;
            auto broken = CheckInvariants(doc);
            if (!broken && engine.recorder.avoidableBankruptcies != avoidableBefore)
                broken = "an easy or strong computer went bankrupt though it could have paid";
            if (broken)
                result.broken = "game " + std::to_string(game + 1) + ", turn " +
                                std::to_string(turns) + ": " + *broken;
            if (result.broken)
                break;
        }
        if (levelSeats > 0)
            TallyLevels(result, seatLevel, bankruptBefore, avoidableBefore);
        // Unfinished games still add their turns before being counted as unfinished.
        result.turnsPerGame.push_back(turns);
        result.totalTurns += turns;
        ++result.games;
        if (engine.stats.gamesEnded == endedBefore) {
            ++result.unfinished;
            continue;
        }
        // Any end other than a winner by wealth is counted as ending by bankruptcies.
        if (engine.lastEnd == ESpielende::Winner)
            ++result.byWealthCap;
        else
            ++result.byBankruptcies;
        if (engine.lastWinner >= 0)
            ++result.wins[engine.lastWinner];
    }
    // The time covers the whole loop, log writing and checks included.
    result.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    result.bankruptcies = engine.stats.bankruptcies;
    result.shopsBought = engine.stats.shopsBought;
    result.stagesBuilt = engine.stats.stagesBuilt;
    result.tradesMade = engine.stats.tradesMade;
    // Thinking times are copied for all three levels whether or not they were seated.
    for (int level = 0; level < 3; ++level) {
        const CDenkzeiten& t = engine.recorder.thinkingTimes[level];
        CStufenergebnis& r = result.levels[level];
        r.decisions = t.decisions;
        r.totalMs = t.totalMs;
        r.maxMs = t.maxMs;
        r.samples = t.samples;
    }
    return result;
}
