#pragma once

#include "core/KontorixDoc.h"
#include "models/HelpContext.h"
#include "models/casino/Einsatz.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// One card turned over: where it lies, which card it is and the sound it makes.
struct CKartenzug {
    int place = 0;
    int card = 0;
    std::optional<EKlang> sound;
};

// The card game of the card casino: a game near 21 against the bank, any number of hands
// for one stake. The dialog shows the places and passes on clicks; all rules are here.
//
// A card number c (0..31) has the suit c / 8 (diamonds, hearts, spades, clubs) and the
// rank c % 8 (seven, eight, nine, ten, jack, queen, king, ace).
class CKarten {
public:
    static constexpr int kCardCount = 32;
    static constexpr int kRankCount = 8;
    static constexpr int kPlaceCount = 12;
    static constexpr int kPlayerPlaces = 6; // places 0..5; the bank's are 6..11
    static constexpr int kMostPoints = 21;
    static constexpr int kBankStops = 18;
    static constexpr int kCardBackPicture = 170;
    static constexpr int kCardWidth = 71;
    static constexpr int kCardHeight = 96;
    static constexpr int kHelpContext = 110;
    static constexpr int kBankWaitMs = 1000;

    // Copies the card values and sets the help context while the game is open.
    CKarten(CKontorixDoc& doc, int stake);
    CKarten(const CKarten&) = delete;
    CKarten& operator=(const CKarten&) = delete;

    // A click on a place. Deals a card to a free player place during the player's turn;
    // nothing otherwise. A card that takes the player above 21 ends the hand at once. After a
    // settled hand the click begins the next one.
    std::optional<CKartenzug> ClickPlace(int place);
    // The keyboard's way to a card: as a click on the first free place of the player.
    std::optional<CKartenzug> TurnNextCard();
    // "Abgeben": the bank's turn begins, in a new hand after a settled one. False when the
    // button is disabled.
    bool HandOver();
    // The bank's next card, or nothing when it stops; then the hand's outcome waits.
    // The dialog shows each card and waits kBankWaitMs before asking again.
    std::optional<CKartenzug> BankDrawsNext();
    // The outcome to show, from the end of a hand until SettleHand.
    const std::optional<CKasinoAusgang>& PendingOutcome() const { return m_outcome; }
    // Books the hand into the net result. Its cards stay on the table, with its outcome, until
    // the next hand begins.
    void SettleHand();
    // The outcome of the settled hand whose cards lie on the table; nothing while a hand runs.
    const std::optional<CKasinoAusgang>& SettledOutcome() const { return m_settled; }

    int Stake() const { return m_stake; }
    int NetResult() const { return kasino::BookableNet(m_net); }
    int PlayerPoints() const { return m_playerPoints; }
    int BankPoints() const { return m_bankPoints; }
    bool BankTurn() const { return m_bankTurn; }
    bool HandRunning() const { return m_handRunning; }
    // The card lying face up on a place; nothing shows the card back.
    std::optional<int> CardAt(int place) const;
    const std::vector<int>& Deck() const { return m_deck; }
    int CardValue(int card) const {
        return card >= 0 && card < kCardCount ? m_values[card % kRankCount] : 0;
    }

    bool CanLeave() const;    // "&Beenden"
    bool CanHandOver() const; // "&Abgeben"
    // Closing through the window frame: the text that refuses it, or nothing between hands.
    std::optional<int> CloseRefusal() const;

    std::string PlayerPointsText() const { return PointsText(m_playerPoints); }
    std::string BankPointsText() const { return PointsText(m_bankPoints); }
    std::string NetResultText() const { return kasino::NetResultText(m_doc, m_net); }

    // Every outcome of a hand and what it pays, best first.
    static std::vector<CAuszahlung> PayTable();
    // The picture number of a card; jacks and queens show J and Q unless the game is German.
    static int CardPicture(int card, int languageBase);

private:
    CKontorixDoc& m_doc;
    CHelpContext m_help;
    int m_stake;
    long long m_net = 0;
    std::array<int, kRankCount> m_values;
    std::vector<int> m_deck;
    std::array<std::optional<int>, kPlaceCount> m_places;
    int m_playerPoints = 0;
    int m_bankPoints = 0;
    int m_bankCards = 0;
    bool m_bankTurn = false;
    bool m_handRunning = false;
    std::optional<CKasinoAusgang> m_outcome;
    std::optional<CKasinoAusgang> m_settled;

    CKartenzug DealCard(int place);
    // The table is cleared for the next hand once the settled one has been looked at.
    void ClearSettledHand();
    void NewHand();
    CKasinoAusgang Outcome(int textOffset, int stakes) const;
    CKasinoAusgang BankTurnOutcome() const;
    std::string PointsText(int points) const;
};
