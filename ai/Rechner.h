#pragma once

#include "core/Handel.h"
#include "core/KontorixDoc.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The computer players' judgement: plain rules over the game state, no screen involved.

// What a computer player goes by. Of the 30 shops on the board:
// it offers to buy another player's shop only when more than this many are sold, since before
// that unowned shops are the cheaper way to complete a chain;
inline constexpr int kSoldShopsBeforeBuyingFromPlayers = 20;
// it builds no stage before this many are sold, whatever the rule value says, so that early
// money goes into shops;
inline constexpr int kSoldShopsBeforeBuilding = 20;
// it makes a fixed deposit only when at most this many are still for sale, so that it keeps its
// cash while there are shops to buy,
inline constexpr int kUnsoldShopsForDeposit = 5;
// and only with at least this much cash,
inline constexpr int kCashForDeposit = 5000;
// standing on this field or later: the start field, where the interest is paid, is near,
inline constexpr int kFirstDepositField = 28;
// and only a sum of at least this much, left after keeping twice the reserve in cash.
inline constexpr int kSmallestDeposit = 10000;
// A disaster shows in the warnings while fewer than this many of its countdown's turns are left.
inline constexpr int kWarningTurns = 10;

// The largest yield of the present level among other owners' fields, doubled for a whole chain.
int VisitRisk(const CKontorixDoc& doc, int player);
// Every field of f's chain other than f belongs to the player.
bool CompletesChain(const CKontorixDoc& doc, int field, int player);
// Two different players other than the current one own shops of the chain.
bool ChainBlocked(const CKontorixDoc& doc, int chain);
int ChainValue(const CKontorixDoc& doc, int chain);
bool OwnsAnyChain(const CKontorixDoc& doc, int player);

bool ComputerWantsToBuy(const CKontorixDoc& doc, int field);
// The next trade the current (computer) player proposes; marks the attempt in the player.
std::optional<CHandel> FindProposal(CKontorixDoc& doc);
// A person's proposal to the computer partner of the deal.
bool ComputerAcceptsTrade(const CKontorixDoc& doc, const CHandel& deal);
// The planned levels of the chain of the field the current player stands on; nothing to do
// when the conditions for building do not hold.
std::optional<std::vector<std::pair<int, int>>> PlanExpansion(const CKontorixDoc& doc);

// The disasters the current player is warned of: "chain:kind" lines, or the all-clear.
std::vector<std::string> WarningsList(const CKontorixDoc& doc);
