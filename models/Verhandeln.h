#pragma once

#include "core/Handel.h"
#include "core/KontorixDoc.h"
#include "models/Meldung.h"

#include <string>

class CSpielleitung;

// How the negotiation dialog presents a deal.
enum class EVerhandlungsart {
    ComputerProposal = 0, // a computer's proposal that a person accepts or cancels
    OwnProposal = 1,      // the current player's own proposal, amounts typed in
    Information = 2,      // a computer's proposal to another computer, only shown
};

struct CVerhandlungsanzeige {
    int acceptButton = 0; // offset of the text of button 1; 0 keeps "&OK"
    bool cancelShown = true;
    bool cashEditable = false;
    EKlang sound = EKlang::Hmm;
};

CVerhandlungsanzeige NegotiationDisplay(EVerhandlungsart art);

// Lines of the dialog: "<proposer> bietet folgende Geschäfte an:", "und hätte dafür gerne
// folgende Geschäfte von <partner>", and one list line per shop: name, tab, base price.
std::string OfferHeading(const CKontorixDoc& doc, const CHandel& deal);
std::string RequestHeading(const CKontorixDoc& doc, const CHandel& deal);
std::string ShopLine(const CKontorixDoc& doc, int field);
// "<partner> hat den Vorschlag angenommen." or "... abgelehnt."
std::string ProposalAnswerText(const CKontorixDoc& doc, const CHandel& deal, bool accepted);

// The dialog's OK, in every mode: each side must be able to raise its amount, now and once
// the shops have changed hands (offset 86 for the proposer, 87 for the partner). A negative
// amount is refused with the number field's own complaint.
CMeldung CheckTradeAmounts(const CKontorixDoc& doc, const CHandel& deal, long long proposerCash,
                           long long partnerCash);

// The current player's negotiation: the marked shops checked and turned into a deal, the
// amounts agreed in the dialog, the partner's answer and the booking.
class CVerhandeln {
public:
    explicit CVerhandeln(const CKontorixDoc& doc);

    // The first failed check (80, 81, 82, 88, 195, 89); empty when the dialog may open.
    const CMeldung& Refusal() const { return m_refusal; }
    const CHandel& Deal() const { return m_deal; }

    // OK in the dialog: on success the amounts become part of the deal.
    CMeldung Propose(long long proposerCash, long long partnerCash);
    bool Proposed() const { return m_proposed; }

    bool PartnerIsComputer() const;
    // The Yes/No question put to a person: "<partner>, sind Sie mit diesem Handel
    // einverstanden?"
    std::string PartnerQuestion() const;

    struct CAbschluss {
        bool booked = false;
        bool gameOver = false; // a payment made a player win; a new game has begun
        CMeldung message;      // what a computer partner answered: offset 92 when it refuses
        std::string reason;    // why a computer partner answered as it did
    };
    // The partner decides: a computer through its own judgement at its strength, a person by
    // the answer to PartnerQuestion (not read for a computer). An accepted deal is booked.
    CAbschluss Conclude(CSpielleitung& engine, bool personAccepts) const;

private:
    void Scan();

    const CKontorixDoc& m_doc;
    CHandel m_deal;
    CMeldung m_refusal;
    bool m_proposed = false;
};
