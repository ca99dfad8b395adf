#pragma once

#include "core/Katastrophe.h"
#include "core/KontorixDoc.h"
#include "core/texts/Brett.h"
#include "models/HelpContext.h"
#include "models/Meldung.h"

#include <optional>
#include <string>
#include <vector>

// The menu command: offset 188 while the insurance function is switched off.
CMeldung InsuranceMenuRefusal(const CKontorixDoc& doc);

// What the insurance dialog shows for the selected chain.
struct CVersicherungsstand {
    std::vector<int> insured;    // kinds 0..9 in order
    std::vector<int> notInsured; // kinds 0..9 in order
    int price = 0;
    int cash = 0;
};

// The insurance dialog of the current player: one chain at a time, of those he owns entirely.
// An insurance covers one pair of chain and kind and counts as property, so taking it out
// and cancelling it move cash by its price and leave the wealth as it is.
class CVersicherung {
public:
    static constexpr int kHelpContext = 120;

    explicit CVersicherung(CKontorixDoc& doc);
    CVersicherung(const CVersicherung&) = delete;
    CVersicherung& operator=(const CVersicherung&) = delete;

    // Offset 180 when the player owns no whole chain; the lists then stay empty.
    CMeldung OpeningMessage() const;
    const std::vector<int>& Chains() const { return m_chains; }
    std::optional<int> Chain() const { return m_chain; }
    // Only a chain of the list can be selected.
    bool SelectChain(int chain);

    CVersicherungsstand Refresh() const;
    std::string ChainName(int chain) const { return m_doc.ChainName(chain); }
    std::string KindName(int kind) const { return m_doc.LoadText(DisasterNameOffset(kind)); }

    // "&Abschließen" with the kind selected in the list of kinds not insured (nothing
    // selected: offset 181; not affordable: offset 183).
    CErgebnis TakeOut(std::optional<int> kind);
    // "&Kündigen" with the kind selected in the list of insured kinds (nothing: offset 182).
    CErgebnis Cancel(std::optional<int> kind);

private:
    bool Insured(int kind) const;

    CKontorixDoc& m_doc;
    std::vector<int> m_chains;
    std::optional<int> m_chain;
    CHelpContext m_help;
};

// The menu purchase of the disaster warnings, asked first with WarningsQuestion.
std::string WarningsQuestion(const CKontorixDoc& doc);

struct CWarnungskauf {
    bool paid = false;
    CMeldung refusal; // offset 190 when the price is not affordable
    std::vector<std::string> warnings;
};

// After Yes: pays the price and hands over the warnings for the current player.
CWarnungskauf BuyWarnings(CKontorixDoc& doc);

// What the disaster dialog tells the current player about a strike.
struct CKatastrophenbericht {
    std::string player;
    std::string chain;
    std::string description;
    // The amount to pay, or that the insurance pays it.
    std::string amount;
    // What else happens; empty when it does not, or when the insurance covers the strike.
    std::string expansionLost;
    std::string sitOut;
    // An insured strike is closed with "&Versicherung", an uninsured one with "&OK".
    bool insured = false;
};

CKatastrophenbericht DisasterReport(const CKontorixDoc& doc, const CKatastrophe& disaster,
                                    bool insured);
