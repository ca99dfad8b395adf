#pragma once

#include "core/Geld.h"
#include "core/Katalog.h"

#include <array>
#include <cstdint>
#include <string>

// How a computer player decides; people ignore it. Normal plays by the fixed rules, easy makes
// a casual player's mistakes, strong looks ahead by playing the game on.
enum class EStaerke { Leicht = 0, Normal = 1, Stark = 2 };

// One player: the piece, the money and the computer's memory.
class CSpieler {
public:
    static constexpr int kStartCash = 30000;
    static constexpr int kMaxWealthCap = kMaxMoney;
    static constexpr int kInsurancePause = 15;

    int position = kHome;
    int roundsToSitOut = 0;
    int doublesInARow = 0;
    int index = 0;
    std::string name;
    std::string pictureFile;
    std::string miesPictureFile;
    std::string questionFile;
    bool inGame = true;
    bool takesPart = true;
    bool computer = false;
    EStaerke strength = EStaerke::Normal;
    int insurancePause = kInsurancePause;
    int cash = kStartCash;
    int wealth = kStartCash;
    int fixedDeposit = 0;
    int wealthCap = kMaxWealthCap;
    std::array<bool, kFieldCount> tradeAttempts{};
    bool miesFace = false;

    void Init(int playerIndex, bool largeLayout, int languageBase);

    // Refused (false, nothing changed) when wealth would pass the wealth cap or cash the largest
    // amount (the player has won), or when a negative amount would take wealth below 0. A player
    // in debt receives any amount up to the cap.
    bool Receive(int amount);
    // Refused when cash plus the credit limit (the game's CreditLimit) does not cover the amount.
    bool Pay(int amount, int creditLimit);

    // Money that turns into property leaves wealth unchanged: a purchase pays and adds back.
    bool PayForProperty(int amount, int creditLimit);
    // Money that comes back from property: received, then taken off wealth again.
    // Cash grows, wealth stays; refused only when the cash would leave the int range.
    bool ReceiveFromProperty(int amount);

    long long Funds(int creditLimit) const { return static_cast<long long>(cash) + creditLimit; }
    bool SitsOut() const { return roundsToSitOut > 0; }
    bool OnBoard() const { return position != kHome; }
    bool Active() const { return takesPart && inGame; }

    bool TradeAttempted(int field) const;
    void MarkTradeAttempted(int field);

    void PlaceAtHome();
    void ResetForNewGame(int languageBase);

    bool operator==(const CSpieler&) const = default;
};

std::string DefaultQuestionFile(int languageBase);

// The longest name the player setup takes, in characters; the dialogs are laid out for it.
inline constexpr int kMaxNameLength = 254;
// A name read from a file as the player setup would have taken it: control characters (a tab
// would shift the columns of a list) become blanks, and it is cut to kMaxNameLength characters.
std::string PlayerName(const std::string& text);
