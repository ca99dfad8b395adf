#include "core/Spieler.h"

#include "core/Geld.h"
#include "core/Texte.h"

namespace {
constexpr const char* kDefaultNames[kPlayerCount] = {"Vezuv", "Frank", "Tina", "Linda"};
}

std::string DefaultQuestionFile(int languageBase) {
    return languageBase == kGerman ? "fragen.kxf" : "questions.kxf";
}

void CSpieler::Init(int playerIndex, bool largeLayout, int languageBase) {
    if (!IsValidPlayer(playerIndex))
        return;
    index = playerIndex;
    name = kDefaultNames[playerIndex];
    const int picture = playerIndex + (largeLayout ? 1 : 5);
    pictureFile = "Spieler" + std::to_string(picture) + ".bmp";
    miesPictureFile = "Mies" + std::to_string(picture) + ".bmp";
    ResetForNewGame(languageBase);
}

// Cash that would pass the largest amount counts as wealth past the cap, which is never more.
// Callers take a refusal as passing the cap, so a payment to a player in debt must go through:
// it lessens the debt, however deep.
bool CSpieler::Receive(int amount) {
    const long long w = static_cast<long long>(wealth) + amount;
    if ((amount < 0 && w < 0) || w > wealthCap || static_cast<long long>(cash) + amount > kMaxMoney)
        return false;
    cash = SaturatedAdd(cash, amount);
    wealth = static_cast<int>(w);
    return true;
}

bool CSpieler::Pay(int amount, int creditLimit) {
    if (Funds(creditLimit) < amount)
        return false;
    cash = SaturatedSub(cash, amount);
    wealth = SaturatedSub(wealth, amount);
    return true;
}

bool CSpieler::PayForProperty(int amount, int creditLimit) {
    const int before = wealth;
    if (!Pay(amount, creditLimit))
        return false;
    wealth = before;
    return true;
}

// Received and taken off wealth again: the value was counted in wealth all along, so a player
// near the wealth cap can still sell back what he built.
bool CSpieler::ReceiveFromProperty(int amount) {
    if (amount < 0 || static_cast<long long>(cash) + amount > kMaxMoney)
        return false;
    cash += amount;
    return true;
}

bool CSpieler::TradeAttempted(int field) const {
    return IsValidField(field) && tradeAttempts[field];
}

void CSpieler::MarkTradeAttempted(int field) {
    if (IsValidField(field))
        tradeAttempts[field] = true;
}

void CSpieler::PlaceAtHome() {
    position = kHome;
}

void CSpieler::ResetForNewGame(int languageBase) {
    inGame = true;
    takesPart = true;
    PlaceAtHome();
    questionFile = DefaultQuestionFile(languageBase);
    cash = wealth = kStartCash;
    fixedDeposit = 0;
    roundsToSitOut = 0;
    doublesInARow = 0;
    insurancePause = kInsurancePause;
    tradeAttempts.fill(false);
}

std::string PlayerName(const std::string& text) {
    std::string name;
    int characters = 0;
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        const bool continuation = (c & 0xC0) == 0x80; // inside a UTF-8 character
        if (!continuation && ++characters > kMaxNameLength)
            break;
        name += c < 0x20 || c == 0x7F ? ' ' : ch;
    }
    return name;
}
