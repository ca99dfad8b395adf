#pragma once

#include "core/Feld.h"
#include "core/Katalog.h"
#include "core/Katastrophe.h"
#include "core/Spieler.h"
#include "core/Zufall.h"

#include <array>
#include <cstdint>
#include <random>
#include <span>

// The game: the rules it is played by and everything a turn changes. The look-ahead copies
// this part for every continuation it plays; the document (CKontorixDoc) adds the language,
// the screen's and the speakers' settings and the files.
class CSpiel {
public:
    explicit CSpiel(std::uint32_t seed = std::random_device{}()) : random(seed) {}

    // Rule values and switches.
    int roundsAfterTripleDoubles = 3;
    int shopsSoldBeforeBuilding = 0;
    std::array<int, 8> cardValues{7, 8, 9, 0, 2, 3, 4, 1};
    int diceBankSetting = 4;
    bool computerNegotiatesEagerly = true;
    bool depositsOn = true;
    bool insuranceOn = true;
    bool disastersOn = true;
    bool incomeOnVacation = false;
    bool negotiationOnVacation = false;
    bool computersBuyFromPlayers = true;
    bool stakeLimitedToCash = true;
    int knowledgeBonus = 3000;
    int warningsPrice = 5000;
    int largestDisasterAmount = 100000;
    int defaultStake = 2000;
    int depositInterest = 6;
    int insuranceFactor = 2;

    // The state of play.
    int current = 0;
    std::array<CSpieler, kPlayerCount> players;
    std::array<CFeld, kFieldCount> fields;
    std::array<CKatastrophe, kDisasterCount> disasters;
    int ignorancePot = 0;
    CZufall random;

    CSpieler& Current() { return players[current]; }
    const CSpieler& Current() const { return players[current]; }

    // Field indices of a chain in board order; empty for an unknown chain.
    std::span<const int> ChainFields(int chain) const {
        if (!IsValidChain(chain))
            return {};
        return {kChains[chain].fields.data(), static_cast<size_t>(kChains[chain].count)};
    }
    int LastFieldOfChain(int chain) const {
        const auto list = ChainFields(chain);
        return list.empty() ? -1 : list.back();
    }
    bool OwnsWholeChain(int chain, int player) const {
        for (int f : ChainFields(chain))
            if (fields[f].owner != player)
                return false;
        return true;
    }
    bool ChainHasExpansion(int chain) const;
    bool SameChainAsPosition(int player, int fieldIndex) const;
    int SoldShopCount() const;
    int InsurancePrice(int chain) const;

    // The credit limit the player's shops give: the sum of their purchase prices, held to the
    // int range. Follows the shops, so it is never stored.
    int CreditLimit(int player) const;
    // Cash plus credit limit: what the player can pay.
    long long Funds(int player) const { return players[player].Funds(CreditLimit(player)); }
    // Funds(player) >= amount. Cash that covers the amount settles it without adding up the
    // credit limit, which prices never take below 0.
    bool CanPay(int player, long long amount) const {
        return players[player].cash >= amount || Funds(player) >= amount;
    }
    bool Pay(int player, int amount) {
        return players[player].Pay(amount, CreditFor(player, amount));
    }
    bool PayForProperty(int player, int amount) {
        return players[player].PayForProperty(amount, CreditFor(player, amount));
    }
    // The pieces standing on the field.
    int PiecesOn(int field) const;

    // Every rule value, the whole state of play and the random stream alike.
    bool operator==(const CSpiel&) const = default;

private:
    // The credit limit as far as a payment of amount needs it: none when cash covers it.
    int CreditFor(int player, int amount) const {
        return players[player].cash >= amount ? 0 : CreditLimit(player);
    }
};
