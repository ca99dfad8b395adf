#pragma once

#include "core/Buchungen.h"
#include "core/KontorixDoc.h"
#include "models/Meldung.h"

#include <string>

// The menu command: offset 188 while the deposit function is switched off.
CMeldung DepositMenuRefusal(const CKontorixDoc& doc);

struct CFestgeldpruefung {
    CMeldung refusal; // 97, 98 or the number field's complaint; the dialog stays open
    int fee = 0;
    // Asked with Yes/No before booking whenever money leaves the deposit away from field 10,
    // even for a fee of 0; empty when there is nothing to ask. No keeps the dialog open.
    std::string feeQuestion;
};

// The OK of the deposit dialog for the current player: checks first, booking after the
// checks have passed and the fee question, if any, was answered Yes.
class CFestgeld {
public:
    explicit CFestgeld(CKontorixDoc& doc) : m_doc(doc) {}

    std::string BalanceText() const;

    CFestgeldpruefung Check(long long payIn, long long withdrawal) const;
    // Pays in, then withdraws with BookDeposit: all or nothing, the wealth stays as it was.
    // False when the checks fail or the booking is refused.
    bool Book(long long payIn, long long withdrawal);

private:
    CKontorixDoc& m_doc;
};
