#pragma once

#include "core/KontorixDoc.h"
#include "core/texts/Kauf.h"
#include "models/HelpContext.h"
#include "models/Meldung.h"

// The expansion dialog of one shop: buy one or more further stages at once, or sell back the
// top stage. Who may expand at all is the deed's business.
class CAusbau {
public:
    static constexpr int kHelpContext = 102;

    CAusbau(CKontorixDoc& doc, int field);
    CAusbau(const CAusbau&) = delete;
    CAusbau& operator=(const CAusbau&) = delete;

    int Field() const { return m_field; }
    int Level() const { return m_level; }
    // +k: buy up to level k; -k: sell stage k.
    int Choice() const { return m_choice; }

    // Whether the radio of a choice is enabled: buying up to L+1..5, selling stage L.
    bool CanChoose(int choice) const;
    // Selects a radio; false, and the choice unchanged, for a disabled one.
    bool Choose(int choice);

    // Cost of a purchase or proceeds of a sale, and its label.
    long long Amount() const;
    int AmountLabel() const { return m_choice > 0 ? kOffsetPurchaseCosts : kOffsetSaleBrings; }

private:
    const CKontorixDoc& m_doc;
    int m_field;
    int m_level;
    int m_choice;
    CHelpContext m_help;
};

// Carries out a choice after OK for the current player. Buying more than cash plus credit
// limit covers is refused with offset 49. Nothing changes unless done is true; then the
// shop's level strip and the panel want redrawing.
CErgebnis ApplyExpansion(CKontorixDoc& doc, int field, int choice);
