#pragma once

#include "core/KontorixDoc.h"
#include "models/HelpContext.h"
#include "models/Meldung.h"

#include <string>
#include <vector>

// The three situations the deed of a field is shown in.
enum class EUrkundeModus {
    Buying,      // a person stands on an unowned shop: buy or not
    Board,       // a click on the board: look, sell, expand, mark
    Negotiation, // a shop in a list of the negotiation: look only
};

// What the deed asked for when it closed through one of its action buttons.
enum class EUrkundenwahl { None, Sell, Expand, Mark };

struct CUrkundenzeile {
    std::string level;
    std::string price;
    std::string fee; // the visit fee at this level
};

// The deed of one field for the current player: what it shows and which buttons it offers.
class CUrkunde {
public:
    static constexpr int kHelpContext = 114;

    CUrkunde(CKontorixDoc& doc, int field, EUrkundeModus mode);
    CUrkunde(const CUrkunde&) = delete;
    CUrkunde& operator=(const CUrkunde&) = delete;

    int Field() const { return m_field; }
    const CFeld& Shop() const { return m_doc.fields[m_field]; }
    std::string Title() const;
    std::string Name() const;
    std::string Owner() const;
    std::string CurrentFee() const;
    std::vector<CUrkundenzeile> Table() const;

    bool IsBusiness() const;
    // "&Kaufen" and "&Nicht kaufen" only when a person may buy; "&OK" alone otherwise.
    bool OffersPurchase() const;
    std::string AcceptText() const;
    std::string DeclineText() const;
    bool ShowsExpand() const;
    bool ShowsSell() const;
    bool ShowsMark() const;
    std::string MarkText() const;

    // "&Verkaufen": a refusal (offsets 51, 365) ends it; otherwise the question (offset 50).
    CMeldung SellRefusal() const;
    std::string SellQuestion() const;

private:
    CKontorixDoc& m_doc;
    int m_field;
    EUrkundeModus m_mode;
    CHelpContext m_help;
};

// What the board's deed asked for, carried out for the current player: a sale frees the shop
// and pays its purchase price back, a mark is toggled. Expansion is the expansion dialog's.
// Nothing changes unless done is true; then the field's strips and the panel want redrawing.
CErgebnis ApplyDeedChoice(CKontorixDoc& doc, int field, EUrkundenwahl choice);
