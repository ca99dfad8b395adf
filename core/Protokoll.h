#pragma once

#include "core/Katalog.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class CSpieler;

// What happened. The values of CEreignis each kind uses are listed with it; every record also
// carries the change of each player's cash and wealth that the event made.
enum class EEreignis : std::uint8_t {
    NewGame,        // a fresh game is set up (also before a loaded one)
    Roll,           // player; die1, die2 (1..6); flag: doubles
    Move,           // player; from, to: fields (from is kHome when the piece enters the board)
    StartBonus,     // player; amount: bonus, extra: interest on the deposit; flag: landed on start
    Purchase,       // player, field; amount: price
    Visit,          // player pays other, field; amount: fee due, extra: paid; flag: paid in part
    MailCard,       // player; amount: the card's money; to: the card's destination or -1; text
    Question,       // player, field; flag: answered right; amount: the knowledge bonus won, or
                    // lost to the ignorance pot; text: the statement, if one was shown
    Casino,         // player, field; amount: stake, extra: net result
    PriceRise,      // player: whose yields rose by 5 percent
    PotCracked,     // player; amount: the ignorance pot taken
    Trade,          // player proposes, other accepts; given, taken: shops; amount: player's
                    // cash paid, extra: other's cash paid
    Deposit,        // player; amount: paid into the fixed deposit
    Withdrawal,     // player; amount: taken out, extra: fee
    InsuranceTaken, // player; chain, disaster; amount: premium
    InsuranceEnded, // player; chain, disaster; amount: premium refunded
    InsuranceClaim, // player; chain, disaster; amount: the damage the insurance covered
    Warnings,       // player; amount: price
    Disaster,       // player; chain, disaster; amount: damage; flag: insured; rounds: to sit out;
                    // from: stages destroyed
    SitOut,         // player; rounds; flag: for three doubles or a disaster, not a holiday
    Expansion,      // player, field; from, to: levels; amount: cost
    StageSold,      // player, field; from, to: levels; amount: price
    ShopSold,       // player, field; amount: price
    Bankruptcy,     // player; amount: the cash (mostly a debt) cleared
    Win,            // player
    Count
};

inline constexpr int kEventKinds = static_cast<int>(EEreignis::Count);

// One event of the game.
struct CEreignis {
    EEreignis kind = EEreignis::NewGame;
    int turn = 0; // turns rolled in this game when it happened
    int player = kNobody;
    int other = kNobody;
    int field = -1;
    int chain = 0;
    int disaster = -1;
    int die1 = 0;
    int die2 = 0;
    int from = 0;
    int to = 0;
    int rounds = 0;
    int amount = 0;
    int extra = 0;
    bool flag = false;
    std::vector<int> given{};
    std::vector<int> taken{};
    std::string text{};
    std::array<int, kPlayerCount> cash{};   // change of each player's cash
    std::array<int, kPlayerCount> wealth{}; // change of each player's wealth

    // The field a click on the event shows on the board (a chain shows its first), or -1.
    int ShownField() const;

    bool operator==(const CEreignis&) const = default;
};

// The events of the games played with one document, oldest first. Switched off (the default),
// it records nothing and costs one test per event. A copy of a document plays without a log:
// the look-ahead's continuations and a trial load never write into the real game's record.
class CProtokoll {
public:
    CProtokoll() = default;
    CProtokoll(const CProtokoll&) {}
    CProtokoll& operator=(const CProtokoll&) { return *this; }

    bool On() const { return m_on; }
    void SwitchOn(bool on) { m_on = on; }

    // Stamps the turn and keeps the event; a roll opens the next turn, a new game starts over.
    void Add(CEreignis event);
    const std::vector<CEreignis>& Records() const { return m_records; }
    // Drops the records kept so far; the turns go on counting.
    void Clear();
    // The records of a game that goes on where they end (a game continued after the program
    // closed): they replace what was kept, and the turns count on from their last.
    void Restore(std::vector<CEreignis> records);
    // The records since the last new game: the running game's.
    std::vector<CEreignis> RunningGame() const;
    // Undo takes the records of a decision off the end and redo puts them back as they were,
    // turns and all. Neither tells the listener: whoever shows the log reads it again.
    std::vector<CEreignis> TakeFrom(size_t first);
    void PutBack(std::vector<CEreignis> records);
    // Called with every event added, for a reader that shows them as they come.
    void SetListener(std::function<void(const CEreignis&)> listener) {
        m_listener = std::move(listener);
    }

private:
    bool m_on = false;
    int m_turn = 0;
    std::vector<CEreignis> m_records;
    std::function<void(const CEreignis&)> m_listener;
};

// An event that moves money, with the change it made. Notes every player's cash and wealth when
// made and books the event with the differences; an event never booked (the payment was refused)
// is dropped. While the log is off it notes nothing and builds no record, so the look-ahead's
// many games pay nothing for it.
class CBooking {
public:
    CBooking(CProtokoll& log, const std::array<CSpieler, kPlayerCount>& players, EEreignis kind,
             int player = kNobody)
        : m_log(log), m_players(players), m_kind(kind), m_player(player) {
        if (m_log.On())
            NoteMoney();
    }
    CBooking(const CBooking&) = delete;
    CBooking& operator=(const CBooking&) = delete;

    bool On() const { return m_log.On(); }
    // Books the event; fill(CEreignis&) sets the kind's values, called only while the log is on.
    template <typename Fill> void Book(Fill&& fill) {
        if (!m_log.On())
            return;
        CEreignis event;
        event.kind = m_kind;
        event.player = m_player;
        fill(event);
        Finish(std::move(event));
    }
    void Book() {
        Book([](CEreignis&) {});
    }

private:
    void NoteMoney();
    void Finish(CEreignis&& event);

    CProtokoll& m_log;
    const std::array<CSpieler, kPlayerCount>& m_players;
    EEreignis m_kind;
    int m_player;
    std::array<int, kPlayerCount> m_cash; // noted only while the log is on
    std::array<int, kPlayerCount> m_wealth;
};

// The name of a kind in the simulator's log and in tests: "roll", "visit", ...
const char* EventKindName(EEreignis kind);
