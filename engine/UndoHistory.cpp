/*
 * Keeps undo and redo stacks of game-state snapshots, one step per player decision. Begin captures
 * the state, log size and generation before a decision, and End turns that into a step if the game
 * changed. Stop empties both stacks and bumps the generation, so a Begin taken earlier is ignored
 * by its End. Undo and Redo only act when the current state matches the step's edge, and they
 * restore the log alongside the state. UndoPrompt and RedoPrompt turn a limit and the next
 * decision into text.
 */
#include "engine/UndoHistory.h"

#include "core/texts/Undo.h"

CUndoHistory::CStart CUndoHistory::Begin(EDecision decision, const CKontorixDoc& doc) const {
    return {decision, doc, doc.log.Records().size(), m_generation};
}

void CUndoHistory::End(const CStart& start, const CKontorixDoc& doc) {
    const CSpiel& game = doc;
    // A Stop between Begin and End, or a decision that changed nothing, records no step.
    if (start.generation != m_generation || game == start.before)
        return;
    // A change to the random state means the decision drew on chance. That ends all undo history
    // and records the reason.
    if (!(game.random == start.before.random)) {
        Stop(EUndoLimit::Chance);
        return;
    }
    // Steps before a change nobody recorded would undo that change too.
    if (!m_undo.empty() && !(m_undo.back().after == start.before))
        m_undo.clear();
    CStep step{start.decision, start.before, game, start.logSize};
    const auto& records = doc.log.Records();
    // If the log has shrunk since Begin, the step keeps no events.
    if (start.logSize <= records.size())
        step.events.assign(records.begin() + static_cast<std::ptrdiff_t>(start.logSize),
                           records.end());
    m_undo.push_back(std::move(step));
    // Any new step discards what could have been redone.
    m_redo.clear();
}

void CUndoHistory::Stop(EUndoLimit why) {
    m_undo.clear();
    m_redo.clear();
    m_stop = why;
    ++m_generation;
}

EUndoLimit CUndoHistory::UndoLimit(const CSpiel& game) const {
    if (m_undo.empty())
        return m_stop;
    // Undo is allowed only while the game still equals the state the last step left behind.
    return game == m_undo.back().after ? EUndoLimit::None : EUndoLimit::Changed;
}

EUndoLimit CUndoHistory::RedoLimit(const CSpiel& game) const {
    if (m_redo.empty())
        return EUndoLimit::Nothing;
    return game == m_redo.back().before ? EUndoLimit::None : EUndoLimit::Changed;
}

std::optional<EDecision> CUndoHistory::NextUndo() const {
    if (m_undo.empty())
        return std::nullopt;
    return m_undo.back().decision;
}

std::optional<EDecision> CUndoHistory::NextRedo() const {
    if (m_redo.empty())
        return std::nullopt;
    return m_redo.back().decision;
}

bool CUndoHistory::Undo(CKontorixDoc& doc) {
    if (UndoLimit(doc) != EUndoLimit::None)
        return false;
    CStep step = std::move(m_undo.back());
    m_undo.pop_back();
    static_cast<CSpiel&>(doc) = step.before;
    // The log is cut back to its length at Begin, and Redo reappends the saved events.
    doc.log.TakeFrom(step.logSize);
    m_redo.push_back(std::move(step));
    return true;
}

bool CUndoHistory::Redo(CKontorixDoc& doc) {
    if (RedoLimit(doc) != EUndoLimit::None)
        return false;
    CStep step = std::move(m_redo.back());
    m_redo.pop_back();
    static_cast<CSpiel&>(doc) = step.after;
    doc.log.PutBack(step.events);
    m_undo.push_back(std::move(step));
    return true;
}

namespace {

int DecisionOffset(EDecision decision) {
    // Decision texts sit at consecutive offsets in enum order from kOffsetUndoTrade.
    return kOffsetUndoTrade + static_cast<int>(decision);
}

int LimitOffset(EUndoLimit limit) {
    switch (limit) {
    case EUndoLimit::Busy:
        return kOffsetUndoBusy;
    case EUndoLimit::NotHere:
        return kOffsetUndoNotHere;
    case EUndoLimit::Roll:
        return kOffsetUndoStopsAtRoll;
    case EUndoLimit::Computer:
        return kOffsetUndoStopsAtComputer;
    case EUndoLimit::Chance:
        return kOffsetUndoStopsAtChance;
    case EUndoLimit::Changed:
        return kOffsetUndoGameChanged;
    case EUndoLimit::Nothing:
    case EUndoLimit::None:
        break;
    }
    // Nothing and None both fall through to the generic "nothing to undo" text.
    return kOffsetUndoNothing;
}

std::string Prompt(const CKontorixDoc& doc, int offset, std::optional<EDecision> next) {
    // With no next decision, the filled-in name is empty.
    return FillIn(doc.LoadText(offset), {next ? doc.LoadText(DecisionOffset(*next)) : ""});
}

} // namespace

std::string UndoPrompt(const CKontorixDoc& doc, EUndoLimit limit, std::optional<EDecision> next) {
    if (limit == EUndoLimit::None)
        return Prompt(doc, kOffsetUndoPrompt, next);
    return doc.LoadText(LimitOffset(limit));
}

std::string RedoPrompt(const CKontorixDoc& doc, EUndoLimit limit, std::optional<EDecision> next) {
    // Nothing and Changed have redo texts of their own, and any other limit reuses the undo text.
    switch (limit) {
    case EUndoLimit::None:
        return Prompt(doc, kOffsetRedoPrompt, next);
    case EUndoLimit::Nothing:
        return doc.LoadText(kOffsetRedoNothing);
    case EUndoLimit::Changed:
        return doc.LoadText(kOffsetRedoGameChanged);
    default:
        return doc.LoadText(LimitOffset(limit));
    }
}
