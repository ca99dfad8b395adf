#pragma once

#include "core/Buchungen.h"
#include "core/KontorixDoc.h"
#include "models/HelpContext.h"
#include "models/Meldung.h"
#include "models/Zahleingabe.h"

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

// What a transaction would leave behind, shown while the player types. Empty texts when the
// amounts cannot be booked as they stand.
struct CFestgeldvorschau {
    std::string fee;
    std::string deposit;
    std::string cash;
};

// The OK of the deposit dialog for the current player: checks first, booking after the
// checks have passed and the fee question, if any, was answered Yes.
class CFestgeld {
public:
    static constexpr int kHelpContext = 108;

    explicit CFestgeld(CKontorixDoc& doc) : m_doc(doc), m_help(doc, kHelpContext) {}
    CFestgeld(const CFestgeld&) = delete;
    CFestgeld& operator=(const CFestgeld&) = delete;

    std::string BalanceText() const;
    // Either number field of the dialog.
    CZahleingabe ReadAmount(std::string_view text) const;
    CFestgeldvorschau Preview(std::string_view payIn, std::string_view withdrawal) const;

    CFestgeldpruefung Check(long long payIn, long long withdrawal) const;
    // Pays in, then withdraws with BookDeposit: all or nothing, the wealth stays as it was.
    // False when the checks fail or the booking is refused.
    bool Book(long long payIn, long long withdrawal);

private:
    CKontorixDoc& m_doc;
    CHelpContext m_help;
};
