/*
 * Runs the dice game. The player throws the unheld dice up to three times, keeping holds between
 * throws, then HandOver gives the bank its throws; each throw is scored by ScoreDice, and the
 * bank's holds are then chosen by ChooseBankHolds. Both sides' dice sit in one twelve-entry array,
 * the player's at 0..5 and the bank's at 6..11, reached through Offset. As in the card game, an
 * outcome waits in m_outcome until SettleGame books it, and the next action clears the table
 * through ClearSettledGame. m_throwCounter starts at 1 in each turn.
 */
#include "models/casino/Wuerfel.h"

#include "core/texts/Kasino.h"

#include <algorithm>

namespace {

constexpr int kSeven = 7;
constexpr int kThreeSevens = 77;
constexpr int kOnesBonus = 100;

// The result texts by the stakes won or lost.
constexpr std::array<int, 3> kPlayerWins{kOffsetPlayerWinsSingle, kOffsetPlayerWinsDouble,
                                         kOffsetPlayerWinsTriple};
constexpr std::array<int, 3> kBankWins{kOffsetBankWinsSingle, kOffsetBankWinsDouble,
                                       kOffsetBankWinsTriple};

// The index of a side's first die in m_dice and m_held.
int Offset(ETischseite side) {
    return side == ETischseite::Player ? 0 : CWuerfel::kSideDice;
}

// Single stake below three sevens, double up to 99, triple for the two ones.
int StakesFor(int winnerScore) {
    // E.g. a winner's 7 or 20 pays 1 stake, 77 pays 2 and 116 pays 3.
    if (winnerScore < kThreeSevens)
        return 1;
    return winnerScore < kOnesBonus ? 2 : 3;
}

} // namespace

int ScoreDice(const CSechsWuerfel& dice) {
    // Greedy pairing: each die takes the first later unpaired die that completes a seven; e.g.
    // 1,6,6,1,3,4 pairs (0,1), (2,3) and (4,5) for 77.
    CSechsHalten paired{};
    int pairs = 0;
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6 && !paired[i]; ++j)
            if (!paired[j] && dice[i] + dice[j] == kSeven) {
                paired[i] = paired[j] = true;
                ++pairs;
            }
    switch (pairs) {
    case 0:
        return 0;
    case 1:
        return kSeven;
    case 2: {
        // E.g. 2,5,3,4,1,1 pairs 2+5 and 3+4, leaving two ones for 14+2+100 = 116.
        int rest = 0;
        bool bothOnes = true;
        for (int i = 0; i < 6; ++i)
            if (!paired[i]) {
                rest += dice[i];
                bothOnes = bothOnes && dice[i] == 1;
            }
        return 2 * kSeven + rest + (bothOnes ? kOnesBonus : 0);
    }
    default:
        // Three pairs use all six dice and score a flat 77.
        return kThreeSevens;
    }
}

// Uses the same pairing as ScoreDice but starts from the existing holds, so held dice are never
// paired again and never released.
CSechsHalten ChooseBankHolds(const CSechsWuerfel& dice, CSechsHalten holds) {
    for (int i = 0; i < 6; ++i)
        for (int j = i + 1; j < 6 && !holds[i]; ++j)
            if (!holds[j] && dice[i] + dice[j] == kSeven)
                holds[i] = holds[j] = true;
    return holds;
}

CWuerfel::CWuerfel(CKontorixDoc& doc, int stake)
    : m_doc(doc), m_help(doc, kHelpContext), m_stake(stake) {
    NewGame();
}

std::optional<EKlang> CWuerfel::SetPlayerHold(int die, bool held) {
    // Only the player's dice, and only during the player's turn with no outcome waiting.
    if (die < 0 || die >= kSideDice || m_bankTurn || m_outcome)
        return std::nullopt;
    ClearSettledGame();
    // The settled game is reset before the hold is set, so the new hold carries into the next
    // game.
    m_held[die] = held;
    return m_doc.soundOn ? std::optional(EKlang::Pop) : std::nullopt;
}

std::optional<CWurf> CWuerfel::PlayerThrows() {
    if (!CanThrow())
        return std::nullopt;
    ClearSettledGame();
    m_running = true;
    const CWurf thrown = Throw(ETischseite::Player);
    // The counter goes 1, 2, 3, 4 and CanThrow needs it below 4, so the player gets three throws.
    ++m_throwCounter;
    // The score is that of the last throw, not the best one.
    m_playerScore = ScoreDice(Dice(ETischseite::Player));
    return thrown;
}

bool CWuerfel::HandOver() {
    if (!CanHandOver())
        return false;
    ClearSettledGame();
    // The bank's throws count from 1 again, against BankThrowLimit; the bank's holds are cleared,
    // the player's stay.
    m_throwCounter = 1;
    m_bankTurn = true;
    for (int i = kSideDice; i < kDiceCount; ++i)
        m_held[i] = false;
    return true;
}

std::optional<CWurf> CWuerfel::BankThrowsNext() {
    if (!m_bankTurn || m_outcome)
        return std::nullopt;
    // The bank stops at its limit or as soon as it leads; a tie keeps it throwing. E.g. a limit of
    // 3 allows two throws, at counter 1 and 2.
    if (m_throwCounter >= BankThrowLimit() || m_playerScore < m_bankScore) {
        m_outcome = Outcome();
        return std::nullopt;
    }
    const CWurf thrown = Throw(ETischseite::Bank);
    ++m_throwCounter;
    m_bankScore = ScoreDice(Dice(ETischseite::Bank));
    // Holds chosen after this throw apply to the bank's next one.
    CSechsHalten holds{};
    for (int i = 0; i < kSideDice; ++i)
        holds[i] = m_held[kSideDice + i];
    holds = ChooseBankHolds(Dice(ETischseite::Bank), holds);
    for (int i = 0; i < kSideDice; ++i)
        m_held[kSideDice + i] = holds[i];
    return thrown;
}

void CWuerfel::SettleGame() {
    if (!m_outcome)
        return;
    m_net += static_cast<long long>(m_outcome->stakes) * m_stake;
    m_settled = m_outcome;
    m_outcome.reset();
    m_bankTurn = false;
    m_running = false;
    m_throwCounter = 1; // the next game's throws
}

void CWuerfel::ClearSettledGame() {
    if (m_settled)
        NewGame();
}

CSechsWuerfel CWuerfel::Dice(ETischseite side) const {
    CSechsWuerfel dice{};
    for (int i = 0; i < kSideDice; ++i)
        dice[i] = m_dice[Offset(side) + i];
    return dice;
}

bool CWuerfel::CanThrow() const {
    return !m_bankTurn && !m_outcome && m_throwCounter < kPlayerThrowLimit;
}

bool CWuerfel::CanHandOver() const {
    return !m_bankTurn && !m_outcome;
}

// The bank's turn counts as running even when the player never threw: closing then would
// abandon the bank halfway through its throws.
bool CWuerfel::CanLeave() const {
    return !m_running && !m_bankTurn && !m_outcome;
}

std::optional<int> CWuerfel::CloseRefusal() const {
    if (CanLeave())
        return std::nullopt;
    return kOffsetRunningAway;
}

int CWuerfel::ThrowsLeft() const {
    const int limit = m_bankTurn ? BankThrowLimit() : kPlayerThrowLimit;
    // Never below 0; e.g. after the player's third throw, 4 - 4 gives 0.
    return std::max(0, limit - m_throwCounter);
}

std::string CWuerfel::ThrowsLeftText() const {
    return m_doc.LoadText(kOffsetThrowsLeft) + " " + std::to_string(ThrowsLeft());
}

std::string CWuerfel::PlayerDiceLabel() const {
    return m_doc.LoadText(kOffsetPlayerDice) + " " + m_doc.Current().name;
}

std::string CWuerfel::PointsText(ETischseite side) const {
    return m_doc.LoadText(kOffsetPoints) + ": " + std::to_string(Score(side));
}

std::vector<CAuszahlung> CWuerfel::PayTable() {
    // Each line's stakes come from StakesFor on one score of its range: 7, 77 and 116.
    return {{kOffsetPayScoreLow, StakesFor(kSeven)},
            {kOffsetPayThreeSevens, StakesFor(kThreeSevens)},
            {kOffsetPayTwoOnes, StakesFor(2 * kSeven + 2 + kOnesBonus)}};
}

int CWuerfel::DiePicture(int value) {
    // 0, the value of a die not yet thrown, gives the question mark.
    if (value < 1 || value > 6)
        return kQuestionMarkPicture;
    return kFirstFacePicture + value - 1;
}

CWurf CWuerfel::Throw(ETischseite side) {
    CWurf thrown;
    thrown.side = side;
    if (m_doc.soundOn)
        thrown.sound = EKlang::Dice;
    const int first = Offset(side);
    // Each pass rerolls the unheld dice and records them; only the last pass's faces stay in
    // m_dice and are scored.
    for (auto& pass : thrown.passes) {
        for (int i = 0; i < kSideDice; ++i)
            if (!m_held[first + i])
                m_dice[first + i] = m_doc.random.RandomRange(1, 6);
        pass = Dice(side);
    }
    return thrown;
}

void CWuerfel::NewGame() {
    m_throwCounter = 1;
    m_bankTurn = false;
    m_running = false;
    m_dice.fill(0);
    m_held.fill(false);
    m_playerScore = 0;
    m_bankScore = 0;
    m_outcome.reset();
    m_settled.reset();
}

CKasinoAusgang CWuerfel::Outcome() const {
    CKasinoAusgang outcome;
    // Equal scores, 0 against 0 included, are a draw with no stakes, sound or Mies picture.
    if (m_playerScore == m_bankScore) {
        outcome.textOffset = kOffsetDiceDraw;
        return outcome;
    }
    const bool playerWins = m_playerScore > m_bankScore;
    // The winner's score alone sets the level; e.g. a bank 77 against a player 7 costs 2 stakes.
    const int level = StakesFor(playerWins ? m_playerScore : m_bankScore);
    // A level of 1..3 selects the text from the winner's table.
    outcome.textOffset = (playerWins ? kPlayerWins : kBankWins)[level - 1];
    outcome.stakes = playerWins ? level : -level;
    outcome.mies = !playerWins;
    if (m_doc.soundOn)
        outcome.sound = playerWins ? EKlang::Winner : EKlang::Loss;
    return outcome;
}
