/*
 * Keeps the game's event log: each event is stamped with the turn it happened in, and a listener
 * is told about new ones. Undo slices records off the end and redo appends them unchanged.
 * CBooking notes every player's cash and wealth when it is made and books the event with the
 * change since. EventKindName maps kinds to log names.
 */
#include "core/Protokoll.h"

#include "core/Spieler.h"

#include <algorithm>
#include <iterator>

void CProtokoll::Add(CEreignis event) {
    // While switched off, nothing is kept and the turn counter stays as it was.
    if (!m_on)
        return;
    // The turn is counted before stamping, so a roll carries the number of the turn it opens.
    // Events before the first roll of a game carry turn 0.
    if (event.kind == EEreignis::NewGame)
        m_turn = 0;
    else if (event.kind == EEreignis::Roll)
        ++m_turn;
    event.turn = m_turn;
    m_records.push_back(std::move(event));
    // The listener sees the stored record, with its turn already set.
    if (m_listener)
        m_listener(m_records.back());
}

void CProtokoll::Clear() {
    m_records.clear();
}

void CProtokoll::Restore(std::vector<CEreignis> records) {
    m_records = std::move(records);
    // If the restored list is empty, the counter starts again at 0.
    m_turn = m_records.empty() ? 0 : m_records.back().turn;
}

std::vector<CEreignis> CProtokoll::RunningGame() const {
    // The search runs backwards to find the latest new game.
    const auto newGame = std::find_if(m_records.rbegin(), m_records.rend(), [](const CEreignis& e) {
        return e.kind == EEreignis::NewGame;
    });
    // A reverse iterator's base points one past its element, so prev lands on the NewGame record
    // itself. With no NewGame, the whole log is returned. For example, [NewGame, Roll, Move,
    // NewGame, Roll] gives the last two records.
    return {newGame == m_records.rend() ? m_records.begin() : std::prev(newGame.base()),
            m_records.end()};
}

std::vector<CEreignis> CProtokoll::TakeFrom(size_t first) {
    // An index at or past the end takes nothing and leaves the log as it is.
    if (first >= m_records.size())
        return {};
    std::vector<CEreignis> taken(std::make_move_iterator(m_records.begin() + first),
                                 std::make_move_iterator(m_records.end()));
    m_records.erase(m_records.begin() + first, m_records.end());
    return taken;
}

void CProtokoll::PutBack(std::vector<CEreignis> records) {
    // The records are appended as they are: their turns are not stamped again, m_turn is left
    // alone, and the listener is not called.
    m_records.insert(m_records.end(), std::make_move_iterator(records.begin()),
                     std::make_move_iterator(records.end()));
}

int CEreignis::ShownField() const {
    if (IsValidField(field))
        return field;
    // A chain-only event points to the chain's first field. An event with neither a field nor a
    // valid chain gives -1.
    return IsValidChain(chain) ? kChains[chain].fields[0] : -1;
}

void CBooking::NoteMoney() {
    for (int i = 0; i < kPlayerCount; ++i) {
        m_cash[i] = m_players[i].cash;
        m_wealth[i] = m_players[i].wealth;
    }
}

void CBooking::Finish(CEreignis&& event) {
    for (int i = 0; i < kPlayerCount; ++i) {
        // The subtraction is done in long long so that it cannot overflow. For example, cash of
        // 30000 noted and 25000 now books -5000.
        event.cash[i] = static_cast<int>(static_cast<long long>(m_players[i].cash) - m_cash[i]);
        event.wealth[i] =
            static_cast<int>(static_cast<long long>(m_players[i].wealth) - m_wealth[i]);
    }
    m_log.Add(std::move(event));
}

const char* EventKindName(EEreignis kind) {
    static constexpr std::array<const char*, kEventKinds> kNames{"new_game",
                                                                 "roll",
                                                                 "move",
                                                                 "start_bonus",
                                                                 "purchase",
                                                                 "visit",
                                                                 "mail_card",
                                                                 "question",
                                                                 "casino",
                                                                 "price_rise",
                                                                 "pot_cracked",
                                                                 "trade",
                                                                 "deposit",
                                                                 "withdrawal",
                                                                 "insurance_taken",
                                                                 "insurance_ended",
                                                                 "insurance_claim",
                                                                 "warnings",
                                                                 "disaster",
                                                                 "sit_out",
                                                                 "expansion",
                                                                 "stage_sold",
                                                                 "shop_sold",
                                                                 "bankruptcy",
                                                                 "win"};
    const int i = static_cast<int>(kind);
    // kNames must follow the enum's order. Count or any other out-of-range value gets an empty
    // name.
    return i >= 0 && i < kEventKinds ? kNames[i] : "";
}
