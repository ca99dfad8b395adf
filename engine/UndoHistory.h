#pragma once

#include "core/KontorixDoc.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A decision a person makes between turns, which undo can take back.
enum class EDecision : std::uint8_t {
    Trade,
    Deposit,
    Insurance,
    Warnings,
    Build,
    SellStages,
    SellShop,
    Mark,
    Setup,
};

// Why undo or redo is not available now; None when it is.
enum class EUndoLimit : std::uint8_t {
    None,
    Busy,     // a turn is running
    NotHere,  // the decisions are not this computer's to take back
    Nothing,  // nothing has been decided in this game, or nothing undone to redo
    Roll,     // undo stops at the last roll
    Computer, // a computer player answered: its deal is final
    Chance,   // the last decision drew a random number
    Changed,  // the game is no longer as the decision left it
};

// The decisions made since the last roll, as snapshots of the game (rules, players, fields,
// disasters, the pot and the random stream) taken before and after each one, with the log's
// records it added. Undo restores the snapshot before, redo the one after: the game is then
// exactly as it was, never reworked booking by booking. Whatever is final (a roll, a computer
// player's answer, a random draw, a new game) stops the history, and undo refuses to step over
// a change it did not see.
class CUndoHistory {
public:
    // The game as a decision found it.
    struct CStart {
        EDecision decision = EDecision::Trade;
        CSpiel before;
        std::size_t logSize = 0;
        unsigned generation = 0;
    };

    CStart Begin(EDecision decision, const CKontorixDoc& doc) const;
    // Keeps the decision as one step when it changed the game and nothing final happened
    // meanwhile. A new decision ends what could be redone.
    void End(const CStart& start, const CKontorixDoc& doc);
    // Something final happened: no step before it can be taken back or made again.
    void Stop(EUndoLimit why);

    EUndoLimit UndoLimit(const CSpiel& game) const;
    EUndoLimit RedoLimit(const CSpiel& game) const;
    // The decision undo or redo would take back or make again.
    std::optional<EDecision> NextUndo() const;
    std::optional<EDecision> NextRedo() const;

    // False, changing nothing, unless the limit is None.
    bool Undo(CKontorixDoc& doc);
    bool Redo(CKontorixDoc& doc);

private:
    struct CStep {
        EDecision decision;
        CSpiel before;
        CSpiel after;
        std::size_t logSize;             // the log's records before the decision
        std::vector<CEreignis> events{}; // and those the decision added
    };

    std::vector<CStep> m_undo;
    std::vector<CStep> m_redo;
    EUndoLimit m_stop = EUndoLimit::Nothing;
    unsigned m_generation = 0; // counts the stops, so a decision that spans one is dropped
};

// The status prompts of the two commands: what they would take back or make again, or why
// they are not available.
std::string UndoPrompt(const CKontorixDoc& doc, EUndoLimit limit, std::optional<EDecision> next);
std::string RedoPrompt(const CKontorixDoc& doc, EUndoLimit limit, std::optional<EDecision> next);
