#pragma once

#include "core/KontorixDoc.h"
#include "models/HelpContext.h"
#include "models/casino/Einsatz.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

using CSechsWuerfel = std::array<int, 6>; // one side's dice; 0 = not thrown yet
using CSechsHalten = std::array<bool, 6>;

// Points of six dice: pairs adding up to 7 score 7, 14 plus the two other dice
// (116 when both show 1) or 77 for three pairs.
int ScoreDice(const CSechsWuerfel& dice);
// The bank keeps every pair of sevens among its dice not held yet, and nothing else.
CSechsHalten ChooseBankHolds(const CSechsWuerfel& dice, CSechsHalten holds);

enum class ETischseite { Player, Bank };

// One throw of a side's dice as the dice roll: the faces of each pass; the last pass stands.
struct CWurf {
    static constexpr int kPasses = 5;
    ETischseite side = ETischseite::Player;
    std::array<CSechsWuerfel, kPasses> passes{};
    std::optional<EKlang> sound;

    const CSechsWuerfel& Result() const { return passes.back(); }
};

// The dice game of the dice casino: six dice a side, up to three throws, held dice stay.
// The dialog shows the dice and boxes and passes on the buttons; all rules are here.
class CWuerfel {
public:
    static constexpr int kSideDice = 6;
    static constexpr int kDiceCount = 12;       // the player's 0..5, the bank's 6..11
    static constexpr int kPlayerThrowLimit = 4; // throws while the counter, from 1, is below
    static constexpr int kQuestionMarkPicture = 235;
    static constexpr int kFirstFacePicture = 130;
    static constexpr int kDieSize = 63;
    static constexpr int kHelpContext = 111;
    static constexpr int kPassWaitMs = 50;
    static constexpr int kBankWaitMs = 1200;

    // Sets the help context while the game is open.
    CWuerfel(CKontorixDoc& doc, int stake);
    CWuerfel(const CWuerfel&) = delete;
    CWuerfel& operator=(const CWuerfel&) = delete;

    // A hold box of the player's die 0..5 clicked; it counts at the next throw and may be set
    // before the first one (after a settled game it begins the next). The sound to play, if
    // any.
    std::optional<EKlang> SetPlayerHold(int die, bool held);
    // "&Würfeln": the unheld player dice are thrown, in a new game after a settled one. Nothing
    // when the button is disabled.
    std::optional<CWurf> PlayerThrows();
    // "&Abgeben": the bank's turn begins, in a new game after a settled one. False when the
    // button is disabled.
    bool HandOver();
    // The bank's next throw (its holds are chosen afterwards), or nothing when it stops;
    // then the game's outcome waits. The dialog plays the sound, waits kPassWaitMs, shows
    // the passes kPassWaitMs apart, then waits kBankWaitMs before asking again.
    std::optional<CWurf> BankThrowsNext();
    // The outcome to show, from the end of a game until SettleGame.
    const std::optional<CKasinoAusgang>& PendingOutcome() const { return m_outcome; }
    // Books the game into the net result. Its dice, holds and scores stay on the table, with
    // its outcome, until the next game begins.
    void SettleGame();
    // The outcome of the settled game whose dice lie on the table; nothing while a game runs.
    const std::optional<CKasinoAusgang>& SettledOutcome() const { return m_settled; }

    int Stake() const { return m_stake; }
    int NetResult() const { return kasino::BookableNet(m_net); }
    int Die(int index) const { return m_dice[index]; }
    bool Held(int index) const { return m_held[index]; }
    CSechsWuerfel Dice(ETischseite side) const;
    int Score(ETischseite side) const {
        return side == ETischseite::Player ? m_playerScore : m_bankScore;
    }
    int ThrowCounter() const { return m_throwCounter; }
    int BankThrowLimit() const { return m_doc.diceBankSetting; }
    bool BankTurn() const { return m_bankTurn; }
    bool GameRunning() const { return m_running; }

    bool CanThrow() const;    // "&Würfeln"
    bool CanHandOver() const; // "&Abgeben"
    bool CanLeave() const;    // "&Beenden"
    // Leaving through "&Beenden" or the window frame: the text that refuses it, or nothing.
    std::optional<int> CloseRefusal() const;

    // Throws the side whose turn it is has still got.
    int ThrowsLeft() const;
    std::string ThrowsLeftText() const;
    std::string PlayerDiceLabel() const;
    std::string PointsText(ETischseite side) const;
    std::string NetResultText() const { return kasino::NetResultText(m_doc, m_net); }

    // What the winner's score pays, whoever wins: one line per score range, lowest first.
    static std::vector<CAuszahlung> PayTable();
    // The picture of a die: the question-mark die before the first throw, else its face.
    static int DiePicture(int value);

private:
    CKontorixDoc& m_doc;
    CHelpContext m_help;
    int m_stake;
    long long m_net = 0;
    std::array<int, kDiceCount> m_dice{};
    std::array<bool, kDiceCount> m_held{};
    int m_throwCounter = 1;
    bool m_bankTurn = false;
    bool m_running = false;
    int m_playerScore = 0;
    int m_bankScore = 0;
    std::optional<CKasinoAusgang> m_outcome;
    std::optional<CKasinoAusgang> m_settled;

    CWurf Throw(ETischseite side);
    void NewGame();
    // The table is cleared for the next game once the settled one has been looked at.
    void ClearSettledGame();
    CKasinoAusgang Outcome() const;
};
