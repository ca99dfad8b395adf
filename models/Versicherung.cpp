/*
 * Backs the insurance and warnings menu commands and builds the disaster dialog's texts. At
 * construction CVersicherung collects the chains the current player owns whole and selects the
 * first. Refresh, TakeOut and Cancel then work on the selected chain, and they do nothing without
 * one. Payments go through TakeOutInsurance, EndInsurance and PayForWarnings. A failed purchase of
 * insurance or of warnings becomes a message; a failed cancellation does not.
 */
#include "models/Versicherung.h"

#include "core/Buchungen.h"
#include "core/Texte.h"
#include "core/texts/Kauf.h"
#include "core/texts/Versicherung.h"

CMeldung InsuranceMenuRefusal(const CKontorixDoc& doc) {
    return doc.insuranceOn ? CMeldung{} : TableMessage(doc, kOffsetFunctionSwitchedOff);
}

CVersicherung::CVersicherung(CKontorixDoc& doc) : m_doc(doc), m_help(doc, kHelpContext) {
    // Chains are numbered from 1 to kChainCount, and the list keeps that order.
    for (int c = 1; c <= kChainCount; ++c)
        if (doc.OwnsWholeChain(c, doc.current))
            m_chains.push_back(c);
    if (!m_chains.empty())
        m_chain = m_chains.front();
}

CMeldung CVersicherung::OpeningMessage() const {
    return m_chains.empty() ? TableMessage(m_doc, kOffsetNoWholeChain) : CMeldung{};
}

bool CVersicherung::SelectChain(int chain) {
    for (int c : m_chains) {
        if (c == chain) {
            m_chain = chain;
            return true;
        }
    }
    // An unlisted chain leaves the selection as it was.
    return false;
}

bool CVersicherung::Insured(int kind) const {
    return m_chain && ChainInsured(m_doc, *m_chain, kind);
}

CVersicherungsstand CVersicherung::Refresh() const {
    CVersicherungsstand state;
    // Cash is filled in even when no chain is selected; the lists then stay empty and the price
    // stays 0.
    state.cash = m_doc.Current().cash;
    if (!m_chain)
        return state;
    for (int kind = 0; kind < kDisasterCount; ++kind)
        (Insured(kind) ? state.insured : state.notInsured).push_back(kind);
    state.price = m_doc.InsurancePrice(*m_chain);
    return state;
}

CErgebnis CVersicherung::TakeOut(std::optional<int> kind) {
    // Without a chain the result carries no message.
    if (!m_chain)
        return {};
    // A kind already insured is not in the list to choose from.
    if (!kind || !IsValidDisaster(*kind) || Insured(*kind))
        return {false, TableMessage(m_doc, kOffsetChooseInsuranceToTakeOut)};
    if (!TakeOutInsurance(m_doc, m_doc.current, *m_chain, *kind))
        return {false, TableMessage(m_doc, kOffsetInsuranceUnaffordable)};
    return {true, {}};
}

CErgebnis CVersicherung::Cancel(std::optional<int> kind) {
    if (!m_chain)
        return {};
    // Only an insurance that exists can be given back, or the refund comes from nowhere.
    if (!kind || !IsValidDisaster(*kind) || !Insured(*kind))
        return {false, TableMessage(m_doc, kOffsetChooseInsuranceToCancel)};
    // A failed ending gives a result without a message.
    if (!EndInsurance(m_doc, m_doc.current, *m_chain, *kind))
        return {};
    return {true, {}};
}

std::string WarningsQuestion(const CKontorixDoc& doc) {
    return FillIn(doc.LoadText(kOffsetWarningsQuestion), {doc.FormatMoney(doc.warningsPrice)});
}

CWarnungskauf BuyWarnings(CKontorixDoc& doc) {
    if (!PayForWarnings(doc, doc.current))
        return {false, TableMessage(doc, kOffsetWarningsUnaffordable), {}};
    // The warnings are handed over only once the price has been paid.
    return {true, {}, WarningsList(doc)};
}

CKatastrophenbericht DisasterReport(const CKontorixDoc& doc, const CKatastrophe& disaster,
                                    bool insured) {
    CKatastrophenbericht report;
    report.player = doc.Current().name;
    report.chain = doc.ChainName(disaster.chain);
    report.description = doc.DisasterName(disaster.kind);
    report.insured = insured;
    // An insured strike returns here, so the expansion and sit-out lines stay empty.
    if (insured) {
        report.amount = doc.LoadText(kOffsetPaidByInsurance);
        return report;
    }
    report.amount = doc.FormatMoney(disaster.amount);
    if (disaster.destroysExpansion)
        report.expansionLost = doc.LoadText(kOffsetExpansionRemoved);
    // The same text is used for any positive number of rounds.
    if (disaster.roundsToSitOut > 0)
        report.sitOut = doc.LoadText(kOffsetFiveRoundsOff);
    return report;
}
