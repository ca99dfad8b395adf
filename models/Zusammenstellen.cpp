/*
 * Holds the setup-mode logic: the toggle and click messages, the owner and level dialog, and the
 * prices and yields dialog of one shop. Both dialogs keep a field index and check at each call
 * that it is a shop, so a field that is not one leaves them doing nothing. CZusammenstellen keeps
 * the chosen owner and level to itself until Apply writes them, and Apply only does so when
 * Confirm has no complaint. CPreise reads every entry through ReadNumberEntry with the range
 * 1..INT32_MAX: Check and Fees only look at the entries, and Apply writes them.
 */
#include "models/Zusammenstellen.h"

#include "core/Geld.h"
#include "core/texts/Kauf.h"
#include "core/texts/Spielzug.h"
#include "models/Zahleingabe.h"

#include <cstdint>

namespace {

// Guards every access to doc.fields: the index is checked before the field's kind.
bool IsShop(const CKontorixDoc& doc, int field) {
    return IsValidField(field) && doc.fields[field].IsBusiness();
}

} // namespace

CMeldung SetupToggleQuestion(const CKontorixDoc& doc, bool modeOn) {
    // Asks for the opposite of the present mode: with modeOn true, the question to switch it off.
    return TableMessage(doc, modeOn ? kOffsetSetupModeOff : kOffsetSetupModeOn);
}

CMeldung SetupClickRefusal(const CKontorixDoc& doc, int field) {
    // A default CMeldung means no complaint; Apply treats it as false.
    return IsShop(doc, field) ? CMeldung{} : TableMessage(doc, kOffsetNotAShop);
}

// Starts from the shop's stored owner and level; a field that is no shop gets kNobody and level 0,
// and Apply refuses it later.
CZusammenstellen::CZusammenstellen(CKontorixDoc& doc, int field)
    : m_doc(doc), m_help(doc, kHelpContext), m_field(field),
      m_owner(IsShop(doc, field) ? doc.fields[field].owner : kNobody),
      m_level(IsShop(doc, field) ? doc.fields[field].level : 0) {}

bool CZusammenstellen::OwnerSelectable(int owner) const {
    // A chain that contains an expanded shop freezes ownership, so no owner is selectable then,
    // not even kNobody.
    if (!IsShop(m_doc, m_field) || m_doc.ChainHasExpansion(m_doc.fields[m_field].chain))
        return false;
    if (owner == kNobody)
        return true;
    // Only a valid player index whose player is Active() passes.
    return IsValidPlayer(owner) && m_doc.players[owner].Active();
}

bool CZusammenstellen::SelectOwner(int owner) {
    if (!OwnerSelectable(owner))
        return false;
    m_owner = owner;
    return true;
}

bool CZusammenstellen::SelectLevel(int level) {
    // Allows levels 0..kTopLevel; Confirm accepts level 0 whatever the owner.
    if (!IsShop(m_doc, m_field) || level < 0 || level > kTopLevel)
        return false;
    m_level = level;
    return true;
}

CMeldung CZusammenstellen::Confirm() const {
    // Level 0 needs neither an owner nor the chain check, so it is always confirmed.
    if (m_level == 0)
        return {};
    if (m_owner == kNobody)
        return TableMessage(m_doc, kOffsetExpandOnlyOwned);
    // The chain as it stands now: this shop still counts with its present owner.
    if (!m_doc.OwnsWholeChain(m_doc.fields[m_field].chain, m_owner))
        return TableMessage(m_doc, kOffsetExpandOnlyWholeChain);
    return {};
}

bool CZusammenstellen::Apply() {
    // Confirm's result counts as true when it holds a complaint, so any refusal stops Apply before
    // anything is written.
    if (!IsShop(m_doc, m_field) || Confirm())
        return false;
    CFeld& shop = m_doc.fields[m_field];
    const int oldOwner = shop.owner;
    // The owner is checked again only when it changes, so keeping the present owner stays allowed
    // even in a chain with an expansion.
    if (m_owner != oldOwner && !OwnerSelectable(m_owner))
        return false;
    shop.owner = m_owner;
    shop.level = m_level;
    return true;
}

// Prices fill entries 0..kLevelCount-1 and yields the next kLevelCount entries, the layout that
// Check, Fees and Apply all read; a field that is no shop gives all-empty strings.
CPreise::CEintraege CPreise::Entries() const {
    CEintraege entries;
    if (!IsShop(m_doc, m_field))
        return entries;
    const CFeld& shop = m_doc.fields[m_field];
    for (int k = 0; k < kLevelCount; ++k) {
        entries[k] = std::to_string(shop.prices[k]);
        entries[kLevelCount + k] = std::to_string(shop.yields[k]);
    }
    return entries;
}

CPreise::CPruefung CPreise::Check(const CEintraege& entries) const {
    for (int i = 0; i < kEntries; ++i) {
        // Goes in entry order and stops at the first failure, so only one complaint is reported,
        // e.g. entry 7 when entries 0..6 are fine.
        const CZahleingabe number = ReadNumberEntry(entries[i], 1, INT32_MAX, m_doc.languageBase);
        if (!number.value)
            return {i, number.message};
    }
    return {};
}

std::array<std::optional<int>, kLevelCount> CPreise::Fees(const CEintraege& entries) const {
    std::array<std::optional<int>, kLevelCount> fees;
    if (!IsShop(m_doc, m_field))
        return fees;
    // Works on a copy, so VisitFee sees the typed yields while the document stays unchanged.
    CFeld shop = m_doc.fields[m_field];
    for (int k = 0; k < kLevelCount; ++k) {
        const std::optional<int> yield =
            ReadNumberEntry(entries[kLevelCount + k], 1, INT32_MAX, m_doc.languageBase).value;
        // The first bad yield ends the loop: its level and every later level stay empty, even when
        // later yields are valid.
        if (!yield)
            break;
        shop.yields[k] = *yield;
        fees[k] = shop.VisitFee(k);
    }
    return fees;
}

bool CPreise::Apply(const CEintraege& entries) {
    // Check has already parsed every entry, so the dereferences below always find a value.
    if (!IsShop(m_doc, m_field) || Check(entries).badEntry)
        return false;
    CFeld& shop = m_doc.fields[m_field];
    for (int k = 0; k < kLevelCount; ++k) {
        shop.prices[k] = *ReadNumberEntry(entries[k], 1, INT32_MAX, m_doc.languageBase).value;
        shop.yields[k] =
            *ReadNumberEntry(entries[kLevelCount + k], 1, INT32_MAX, m_doc.languageBase).value;
    }
    return true;
}
