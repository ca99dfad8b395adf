#include "core/KontorixDoc.h"

#include "core/Geld.h"
#include "core/Texte.h"
#include "core/texts/Brett.h"
#include "core/texts/Spielzug.h"

#include <algorithm>

CKontorixDoc::CKontorixDoc(const CDokumentStart& start)
    : languageBase(start.languageBase), configDir(start.configDir), dataDirs(start.dataDirs),
      largeLayout(start.largeLayout), random(start.seed) {}

void CKontorixDoc::OnNewDocument() {
    for (int i = 0; i < kPlayerCount; ++i)
        players[i].Init(i, largeLayout, languageBase);
    for (int i = 0; i < kFieldCount; ++i)
        fields[i].InitField(i, languageBase);
    for (int i = 0; i < kDisasterCount; ++i) {
        disasters[i].Init(i, languageBase);
        disasters[i].Draw(random, CKatastrophe::kInitialLargestAmount);
    }
    title = LoadText(kOffsetNewGame);
}

void CKontorixDoc::ResetGameState() {
    for (auto& p : players) {
        p.ResetForNewGame(languageBase);
        p.miesFace = false;
    }
    for (int i = 0; i < kFieldCount; ++i)
        fields[i].InitField(i, languageBase);
    current = 0;
}

const std::string& CKontorixDoc::LoadText(int offset) const {
    return ::LoadText(languageBase, offset);
}

std::string CKontorixDoc::FormatMoney(long long amount) const {
    return ::FormatMoney(languageBase, amount);
}

const std::string& CKontorixDoc::ChainName(int chain) const {
    static const std::string kNone;
    return IsValidChain(chain) ? LoadText(ChainNameOffset(chain)) : kNone;
}

int CKontorixDoc::InsurancePrice(int chain) const {
    const int last = LastFieldOfChain(chain);
    if (last < 0)
        return 0;
    const long long price = static_cast<long long>(fields[last].prices[0]) * insuranceFactor;
    return SaturatedMoney(price);
}

bool CKontorixDoc::ChainHasExpansion(int chain) const {
    for (int f : ChainFields(chain))
        if (fields[f].level > 0)
            return true;
    return false;
}

bool CKontorixDoc::SameChainAsPosition(int player, int fieldIndex) const {
    if (!IsValidPlayer(player) || !IsValidField(fieldIndex))
        return false;
    const int position = players[player].position;
    return IsValidField(position) && fields[position].chain == fields[fieldIndex].chain;
}

int CKontorixDoc::SoldShopCount() const {
    int count = 0;
    for (const auto& f : fields)
        if (f.IsBusiness() && f.HasOwner())
            ++count;
    return count;
}

int CKontorixDoc::CreditLimit(int player) const {
    if (!IsValidPlayer(player))
        return 0;
    long long sum = 0;
    for (const auto& f : fields)
        if (f.owner == player)
            sum += f.prices[0];
    return SaturatedMoney(sum);
}

int CKontorixDoc::PiecesOn(int field) const {
    return static_cast<int>(std::count_if(players.begin(), players.end(), [field](const CSpieler& p) {
        return p.OnBoard() && p.position == field;
    }));
}
