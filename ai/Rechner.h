#pragma once

#include "core/Handel.h"
#include "core/KontorixDoc.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

// The computer players' judgement: plain rules over the game state, no screen involved.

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
