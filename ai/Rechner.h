#pragma once

#include "ai/Begruendung.h"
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

// A computer's answer to a proposal, with its reason.
struct CAntwort {
    bool accepted = false;
    CGrund reason;
};
CAntwort JudgeTrade(const CKontorixDoc& doc, const CHandel& deal);
// Why ComputerWantsToBuy decided as it did.
CGrund BuyReason(const CKontorixDoc& doc, int field);
// The planned levels of the chain of the field the current player stands on; nothing to do
// when the conditions for building do not hold.
std::optional<std::vector<std::pair<int, int>>> PlanExpansion(const CKontorixDoc& doc);
// The planned levels (field, level) of a chain within a budget, one stage per field and pass,
// so that the stages spread evenly; fields at the top level are planned at it.
std::vector<std::pair<int, int>> SpreadStages(const CKontorixDoc& doc, int chain, long long budget);
// The cost of bringing the fields to their planned levels.
long long PlanCost(const CKontorixDoc& doc, const std::vector<std::pair<int, int>>& plan);

// The easy computer player: a casual player's habits within the rules. It proposes no trades,
// buys whatever it can pay for,
bool EasyWantsToBuy(const CKontorixDoc& doc, int field);
// stacks its stages on the shop it stands on instead of spreading them over the chain,
CGrund EasyBuyReason(const CKontorixDoc& doc, int field);
std::optional<std::vector<std::pair<int, int>>> PlanEasyExpansion(const CKontorixDoc& doc);
// and takes a deal when it brings nearly the shops' prices, blind to what chains are worth.
inline constexpr int kEasyFaceValuePercent = 90;
CAntwort EasyJudgesTrade(const CKontorixDoc& doc, const CHandel& deal);

// What the current player can still raise by the rules, on top of cash and credit limit:
// the fixed deposit less the withdrawal fee, insurance refunds and the stages sold back.
// Selling a shop raises nothing, since the credit limit falls by its price.
long long RaisableFunds(const CKontorixDoc& doc);
// Whether a player can cover an amount now or by raising funds.
bool CanRaise(const CKontorixDoc& doc, long long amount);

// The fixed deposit the current computer player makes on its turn; 0 for none.
int PlannedDeposit(const CKontorixDoc& doc);
