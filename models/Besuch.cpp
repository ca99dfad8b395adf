#include "models/Besuch.h"

#include "core/texts/Brett.h"
#include "models/Anzeige.h"

#include <algorithm>
#include <cstdint>

CBesuch::CBesuch(CKontorixDoc& doc, int field)
    : m_doc(doc), m_field(IsValidField(field) ? field : 0), m_help(doc, kHelpContext) {}

std::string CBesuch::OwnerName() const {
    return Shop().HasOwner() ? m_doc.players[Shop().owner].name : m_doc.LoadText(kOffsetNobody);
}

std::string CBesuch::OwnerPicture() const {
    return Shop().HasOwner() ? m_doc.players[Shop().owner].pictureFile : std::string();
}

std::string CBesuch::Fee() const {
    return m_doc.FormatMoney(Shop().VisitFee(Shop().level));
}

std::string CBesuch::Raisable() const {
    return m_doc.FormatMoney(std::clamp(m_doc.Funds(Visitor().index), 0LL, 1LL * INT32_MAX));
}

bool CBesuch::DepositEnabled() const {
    return !Visitor().computer && Visitor().fixedDeposit > 0;
}

// Only his own insurances can raise money for the visitor: cancelling one refunds its premium.
// Those of the visited shop are its owner's and out of his reach.
bool CBesuch::InsuranceEnabled() const {
    return !Visitor().computer && !InsuranceLines(m_doc, Visitor().index).empty();
}

bool CBesuch::PlaysSound() const {
    return m_doc.soundOn && !m_doc.soundOnlyWhenBuying;
}
