/*
 * Backs one shop's expansion dialog and carries out its choice. CAusbau records the shop's level
 * at construction, offers buying up to a higher level or selling the top stage, and prices the
 * selection. ApplyExpansion then checks ownership, the whole chain and the funds again on the live
 * document before ExpandShop or SellTopStage changes it.
 */
#include "models/Ausbau.h"

#include "core/Buchungen.h"
#include "core/texts/Kauf.h"

#include <cstdint>

namespace {

bool Owns(const CKontorixDoc& doc, int field) {
    return IsValidField(field) && doc.fields[field].IsBusiness() &&
           doc.fields[field].owner == doc.current;
}

} // namespace

CAusbau::CAusbau(CKontorixDoc& doc, int field)
    : m_doc(doc), m_field(field), m_level(IsValidField(field) ? doc.fields[field].level : 0),
      m_choice(m_level < kTopLevel ? m_level + 1 : -kTopLevel), m_help(doc, kHelpContext) {}

bool CAusbau::CanChoose(int choice) const {
    if (choice > 0)
        return choice > m_level && choice <= kTopLevel;
    // Selling is enabled only for the current level, and choice 0 is never valid.
    return m_level > 0 && choice == -m_level;
}

bool CAusbau::Choose(int choice) {
    if (!CanChoose(choice))
        return false;
    m_choice = choice;
    return true;
}

long long CAusbau::Amount() const {
    if (!IsValidField(m_field))
        return 0;
    const CFeld& shop = m_doc.fields[m_field];
    if (m_choice > 0)
        return shop.PriceSum(m_level + 1, m_choice);
    // A sale looks up prices by its stage number.
    return shop.prices[-m_choice];
}

CErgebnis ApplyExpansion(CKontorixDoc& doc, int field, int choice) {
    if (!Owns(doc, field) || choice == 0 || choice > kTopLevel || choice < -kTopLevel)
        return {};
    CFeld& shop = doc.fields[field];
    CSpieler& p = doc.Current();
    if (choice > 0) {
        if (choice <= shop.level || !doc.OwnsWholeChain(shop.chain, p.index))
            return {};
        const long long cost = shop.PriceSum(shop.level + 1, choice);
        // A cost above INT32_MAX is refused with the same message as too little money.
        if (cost > INT32_MAX || doc.Funds(p.index) < cost)
            return {false, TableMessage(doc, kOffsetCreditTooLow)};
        ExpandShop(doc, field, choice);
        return {true, {}};
    }
    // Only the top stage can go, and it fetches its full price.
    if (-choice != shop.level || !SellTopStage(doc, field))
        return {};
    return {true, {}};
}
