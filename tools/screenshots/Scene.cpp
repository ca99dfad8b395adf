/*
 * Sets up the fixed game that the screenshots show. SeatThePlayers and WriteHighScores write their
 * results to files in the document's configuration folder. PlayIntoTheGame changes the document
 * directly: it buys and builds the listed shops through the engine, books deposits and an
 * insurance, and sets money, disasters, piece positions and dice. It then returns whatever
 * CheckInvariants reports.
 */
#include "Scene.h"

#include "core/Buchungen.h"
#include "core/KontorixDoc.h"
#include "core/Pruefung.h"
#include "engine/Spielleitung.h"
#include "files/Konfiguration.h"
#include "files/Rangliste.h"

#include <utility>
#include <vector>

namespace {

struct CHolding {
    int player;
    std::vector<std::pair<int, int>> shops; // field and the level it is built up to
};

// Whole chains are built up; single shops stay at their first stage.
const CHolding kHoldings[] = {
    {0, {{1, 2}, {3, 1}, {4, 1}, {31, 0}}},
    {1, {{14, 1}, {15, 1}, {8, 0}, {17, 0}}},
    {2, {{11, 1}, {12, 1}, {21, 0}, {26, 0}}},
    {3, {{28, 0}, {29, 0}, {37, 0}, {5, 0}, {24, 0}}},
};

// The board field each player's piece is put on, indexed by player.
constexpr int kPositions[kPlayerCount] = {4, 17, 25, 38};

void Stand(CKontorixDoc& doc, CSpielleitung& engine, COberflaeche& ui, int player, int field) {
    // SendHome runs before the position is written, so the piece ends on `field` whatever SendHome
    // set. PlacePiece then brings the board drawing in line with it.
    engine.SendHome(player);
    CSpieler& p = doc.players[player];
    p.position = field;
    ui.PlacePiece(player);
}

} // namespace

bool SeatThePlayers(CKontorixDoc& doc) {
    const char* names[kPlayerCount] = {"Anna", "Ben", "Clara", "David"};
    for (int i = 0; i < kPlayerCount; ++i) {
        CSpieler& p = doc.players[i];
        p.name = names[i];
        p.takesPart = true;
        // Players 2 and 3 are computer players, and players 0 and 1 are not.
        p.computer = i >= 2;
    }
    doc.soundOn = false;
    doc.backgroundMusic = false;
    return static_cast<bool>(WriteConfiguration(doc));
}

std::optional<std::string> PlayIntoTheGame(CKontorixDoc& doc, CSpielleitung& engine,
                                           COberflaeche& ui) {
    for (const CHolding& holding : kHoldings) {
        // BuyShop and BuildStages take no player. The owner check below expects the shop to go to
        // doc.current.
        doc.current = holding.player;
        std::vector<std::pair<int, int>> stages;
        for (const auto& [field, level] : holding.shops) {
            engine.BuyShop(field);
            if (doc.fields[field].owner != holding.player)
                return "shop " + std::to_string(field) + " not bought";
            // Level-0 shops are bought but not built. The others are built in a single BuildStages
            // call after all of that player's purchases.
            if (level > 0)
                stages.emplace_back(field, level);
        }
        engine.BuildStages(stages);
    }
    // Each booking is made with its player set as current. Player 0 is made current again
    // afterwards, as the player to roll.
    doc.current = 0;
    if (!BookDeposit(doc, 5000, 0) || !TakeOutInsurance(doc, 0, kAnnasInsuredChain, kFire))
        return "Anna's deposit or insurance not booked";
    doc.current = 2;
    if (!BookDeposit(doc, 4000, 0))
        return "Clara's deposit not booked";
    doc.current = 0;
    doc.players[1].Receive(2600); // rents and a start bonus
    doc.Pay(3, 1800);
    doc.ignorancePot = 3500;
    // Flood and lightning are near Anna's pharmacies: the newspaper stand warns of them.
    for (int kind : {0, 5}) {
        doc.disasters[kind].chain = kAnnasInsuredChain;
        doc.disasters[kind].countdown = 1;
    }
    for (int i = 0; i < kPlayerCount; ++i)
        Stand(doc, engine, ui, i, kPositions[i]);
    engine.status.gameStarted = true;
    engine.status.dieA = 2;
    engine.status.dieB = 4;
    ui.RefreshPanel();
    ui.InvalidateAll();
    // An empty result means every check passed. main stops on any message returned here.
    return CheckInvariants(doc);
}

bool WriteHighScores(const CKontorixDoc& doc) {
    const struct {
        const char* name;
        int amount;
        CDatum date;
    } rows[CRangliste::kEntries] = {
        {"Anna", 248300, {14, 3, 2026}}, {"David", 215900, {2, 2, 2026}},
        {"Ben", 187400, {21, 6, 2026}},  {"Clara", 163250, {30, 1, 2026}},
        {"Anna", 142800, {5, 5, 2026}},  {"Ben", 119600, {11, 4, 2026}},
        {"David", 98750, {8, 7, 2026}},  {"Clara", 87100, {19, 8, 2026}},
        {"Ben", 76400, {3, 9, 2026}},    {"Anna", 65900, {27, 10, 2026}},
    };
    CRangliste list;
    // The rows fill exactly CRangliste::kEntries slots, so every entry of the list is overwritten.
    for (int i = 0; i < CRangliste::kEntries; ++i)
        list.entries[i] = {rows[i].name, rows[i].amount, rows[i].date, false};
    return static_cast<bool>(list.SaveList(doc.ConfigPath(doc.highScoreFile)));
}
