/*
 * Runs the card game hand by hand. The player's cards fill places 0..5 through ClickPlace or
 * TurnNextCard, HandOver gives the turn to the bank, and the dialog calls BankDrawsNext until it
 * returns nothing. The outcome then waits in m_outcome until SettleHand books it into m_net and
 * moves it to m_settled. The next player action calls ClearSettledHand, which rebuilds the 32-card
 * deck through NewHand, so each hand draws without replacement from a full deck.
 */
#include "models/casino/Karten.h"

#include "core/texts/Kasino.h"

#include <numeric>

namespace {

// Picture numbers indexed by card number, suit by suit as the header describes.
constexpr std::array<int, CKarten::kCardCount> kGermanPictures{
    234, 227, 226, 225, 151, 150, 149, 148, // diamonds
    147, 233, 232, 231, 230, 229, 228, 152, // hearts
    153, 154, 155, 156, 157, 158, 159, 160, // spades
    161, 162, 163, 164, 165, 166, 167, 168, // clubs
};

// Only jacks and queens differ: J and Q instead of B and D.
constexpr std::array<int, CKarten::kCardCount> kEnglishPictures{
    234, 227, 226, 225, 219, 220, 149, 148, // diamonds
    147, 233, 232, 231, 217, 218, 228, 152, // hearts
    153, 154, 155, 156, 221, 222, 159, 160, // spades
    161, 162, 163, 164, 223, 224, 167, 168, // clubs
};

} // namespace

CKarten::CKarten(CKontorixDoc& doc, int stake)
    : m_doc(doc), m_help(doc, kHelpContext), m_stake(stake), m_values(doc.cardValues) {
    NewHand();
}

std::optional<CKartenzug> CKarten::ClickPlace(int place) {
    // Refused during the bank's turn and while an outcome waits for SettleHand.
    if (m_bankTurn || m_outcome || place < 0 || place >= kPlayerPlaces)
        return std::nullopt;
    // Clears a settled hand first, so a click after SettleHand deals onto an empty table.
    ClearSettledHand();
    if (m_places[place])
        return std::nullopt;
    const CKartenzug dealt = DealCard(place);
    // Bust is checked after each player card; the bank then never plays and the hand costs 3
    // stakes.
    if (m_playerPoints > kMostPoints)
        m_outcome = Outcome(kOffsetPlayerBust, -3);
    return dealt;
}

std::optional<CKartenzug> CKarten::TurnNextCard() {
    if (m_bankTurn || m_outcome)
        return std::nullopt;
    ClearSettledHand();
    // Takes the first empty player place; when all six are filled nothing is dealt.
    for (int place = 0; place < kPlayerPlaces; ++place)
        if (!m_places[place])
            return ClickPlace(place);
    return std::nullopt;
}

bool CKarten::HandOver() {
    if (!CanHandOver())
        return false;
    ClearSettledHand();
    // Handing over needs no card: the player may stand on 0 points.
    m_bankTurn = true;
    return true;
}

std::optional<CKartenzug> CKarten::BankDrawsNext() {
    if (!m_bankTurn || m_outcome)
        return std::nullopt;
    // The bank draws while it has a free place, is below 18 and is behind the player; e.g. against
    // 17 a bank on 15 draws and a bank on 17 stops for a draw.
    const bool draws = m_bankCards < kPlaceCount - kPlayerPlaces && m_bankPoints < kBankStops &&
                       m_bankPoints < m_playerPoints;
    if (!draws) {
        m_outcome = BankTurnOutcome();
        return std::nullopt;
    }
    // Bank cards go to places 6..11 in order; the counter advances after it is used.
    return DealCard(kPlayerPlaces + m_bankCards++);
}

void CKarten::SettleHand() {
    if (!m_outcome)
        return;
    // Multiplied in 64 bits so many hands cannot overflow m_net.
    m_net += static_cast<long long>(m_outcome->stakes) * m_stake;
    m_settled = m_outcome;
    m_outcome.reset();
    m_bankTurn = false;
    // The cards stay in m_places, with the outcome in m_settled, until ClearSettledHand.
    m_handRunning = false;
}

void CKarten::ClearSettledHand() {
    if (m_settled)
        NewHand();
}

std::optional<int> CKarten::CardAt(int place) const {
    if (place < 0 || place >= kPlaceCount)
        return std::nullopt;
    return m_places[place];
}

bool CKarten::CanLeave() const {
    // From the first card dealt until SettleHand, leaving is refused.
    return !m_handRunning && !m_bankTurn && !m_outcome;
}

bool CKarten::CanHandOver() const {
    return !m_bankTurn && !m_outcome;
}

std::optional<int> CKarten::CloseRefusal() const {
    if (CanLeave())
        return std::nullopt;
    return kOffsetRunningAway;
}

std::vector<CAuszahlung> CKarten::PayTable() {
    return {{kOffsetPayBankBust, 3},
            {kOffsetPayMorePips, 2},
            {kOffsetPaySamePips, 0},
            {kOffsetPayFewerPips, -2},
            {kOffsetPayPlayerBust, -3}};
}

int CKarten::CardPicture(int card, int languageBase) {
    if (card < 0 || card >= kCardCount)
        return kCardBackPicture;
    return languageBase == kGerman ? kGermanPictures[card] : kEnglishPictures[card];
}

CKartenzug CKarten::DealCard(int place) {
    CKartenzug dealt;
    dealt.place = place;
    if (m_doc.soundOn)
        dealt.sound = EKlang::Card;
    m_handRunning = true;
    // A uniform pick from the cards left; erasing it prevents repeats. At most twelve cards are
    // dealt per hand, so the deck never runs empty.
    const int k = m_doc.random.RandomRange(0, static_cast<int>(m_deck.size()) - 1);
    dealt.card = m_deck[k];
    m_deck.erase(m_deck.begin() + k);
    m_places[place] = dealt.card;
    (m_bankTurn ? m_bankPoints : m_playerPoints) += CardValue(dealt.card);
    return dealt;
}

void CKarten::NewHand() {
    m_deck.resize(kCardCount);
    std::iota(m_deck.begin(), m_deck.end(), 0);
    m_places.fill(std::nullopt);
    m_bankTurn = false;
    m_handRunning = false;
    m_playerPoints = 0;
    m_bankPoints = 0;
    m_bankCards = 0;
    m_outcome.reset();
    m_settled.reset();
}

CKasinoAusgang CKarten::Outcome(int textOffset, int stakes) const {
    CKasinoAusgang outcome;
    outcome.textOffset = textOffset;
    outcome.stakes = stakes;
    // A loss shows the Mies picture; a draw, with 0 stakes, gets neither a sound nor the Mies
    // picture.
    outcome.mies = stakes < 0;
    if (m_doc.soundOn && stakes != 0)
        outcome.sound = stakes > 0 ? EKlang::Winner : EKlang::Loss;
    return outcome;
}

CKasinoAusgang CKarten::BankTurnOutcome() const {
    // Bank bust is checked first; the player cannot be bust here, since that ends the hand before
    // the bank's turn.
    if (m_bankPoints > kMostPoints)
        return Outcome(kOffsetBankBust, 3);
    if (m_playerPoints < m_bankPoints)
        return Outcome(kOffsetBankWinsCards, -2);
    if (m_playerPoints == m_bankPoints)
        return Outcome(kOffsetCardsDraw, 0);
    return Outcome(kOffsetPlayerWinsCards, 2);
}

std::string CKarten::PointsText(int points) const {
    return m_doc.LoadText(kOffsetPips) + ": " + std::to_string(points);
}
