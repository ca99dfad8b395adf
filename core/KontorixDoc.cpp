/*
 * Builds the document around the game state, sets up a new game, and looks up texts, money formats
 * and names in the current language.
 */
#include "core/KontorixDoc.h"

#include "core/Geld.h"
#include "core/Texte.h"
#include "core/texts/Brett.h"
#include "core/texts/Spielzug.h"

#include <algorithm>

CKontorixDoc::CKontorixDoc(const CDokumentStart& start)
    : CSpiel(start.seed), languageBase(start.languageBase), largeLayout(start.largeLayout),
      configDir(start.configDir), dataDirs(start.dataDirs) {}

void CKontorixDoc::OnNewDocument() {
    for (int i = 0; i < kPlayerCount; ++i)
        players[i].Init(i, largeLayout, languageBase);
    ResetFields();
    for (int i = 0; i < kDisasterCount; ++i) {
        disasters[i].Init(i);
        // Each disaster draws from the shared random source in kind order, so the same seed yields
        // the same disasters.
        disasters[i].Draw(random, CKatastrophe::kInitialLargestAmount);
    }
    title = LoadText(kOffsetNewGame);
}

void CKontorixDoc::ResetGameState() {
    for (auto& p : players) {
        p.ResetForNewGame(languageBase);
        p.miesFace = false;
    }
    ResetFields();
    // The disaster records are left as drawn; only players, fields and the turn return to their
    // starting state.
    current = 0;
}

void CKontorixDoc::SetLanguage(int base) {
    if (base != kGerman && base != kEnglish)
        return;
    // Compared before languageBase changes, because LoadText still reads the old language here.
    // Only a title equal to the old new-game text is replaced.
    if (title == LoadText(kOffsetNewGame))
        title = ::LoadText(base, kOffsetNewGame);
    languageBase = base;
}

const std::string& CKontorixDoc::LoadText(int offset) const {
    return ::LoadText(languageBase, offset);
}

std::string CKontorixDoc::FormatMoney(long long amount) const {
    return ::FormatMoney(languageBase, amount);
}

namespace {
// A static empty string, so the name lookups can return a reference for invalid numbers.
const std::string kNoName;
}

const std::string& CKontorixDoc::ChainName(int chain) const {
    return IsValidChain(chain) ? LoadText(ChainNameOffset(chain)) : kNoName;
}

const std::string& CKontorixDoc::FieldName(int field) const {
    return IsValidField(field) ? LoadText(FieldNameOffset(field)) : kNoName;
}

const std::string& CKontorixDoc::DisasterName(int kind) const {
    return IsValidDisaster(kind) ? LoadText(DisasterNameOffset(kind)) : kNoName;
}

// The catalogue's fields with the catalogue's sounds.
void CKontorixDoc::ResetFields() {
    for (int i = 0; i < kFieldCount; ++i) {
        fields[i].InitField(i);
        fieldSounds[i] = FieldSoundFile(i);
    }
}
