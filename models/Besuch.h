#pragma once

#include "core/KontorixDoc.h"
#include "models/HelpContext.h"

#include <string>

// The visit notice of the current player on another player's shop: who visits whom, the fee
// and what the visitor can raise. It moves no money; the turn engine takes the fee afterwards.
class CBesuch {
public:
    static constexpr int kHelpContext = 103;

    CBesuch(CKontorixDoc& doc, int field);
    CBesuch(const CBesuch&) = delete;
    CBesuch& operator=(const CBesuch&) = delete;

    const CFeld& Shop() const { return m_doc.fields[m_field]; }
    const CSpieler& Visitor() const { return m_doc.Current(); }
    // Nobody's shop shows the game's word for nobody and no portrait.
    std::string OwnerName() const;
    std::string OwnerPicture() const;

    std::string Fee() const;
    // Cash and credit limit: what the payment can take at most. Debts deeper than the credit
    // limit raise nothing, not less than nothing.
    std::string Raisable() const;

    // Only a person can move money here, and only where there is something to move.
    bool DepositEnabled() const;
    bool InsuranceEnabled() const;
    // The shop's sound, unless sounds are kept for buying.
    bool PlaysSound() const;

private:
    CKontorixDoc& m_doc;
    int m_field;
    CHelpContext m_help;
};
