/*
 * Runs the disasters aimed at chains the current player owns whole: each disaster counts down once
 * per check and strikes at zero, then draws anew. An uninsured strike takes the amount after
 * RaiseFunds, may tear down every stage of the chain and may make the player sit out; an insured
 * one moves no money and is only logged together with a claim. A strike that ends the game stops
 * the loop.
 */
#include "core/Buchungen.h"
#include "core/Texte.h"
#include "engine/Spielleitung.h"

void CSpielleitung::DisasterCheck() {
    CSpieler& p = m_doc.Current();
    if (p.SitsOut())
        return;
    for (auto& d : m_doc.disasters) {
        if (!m_doc.OwnsWholeChain(d.chain, p.index))
            continue;
        // SitsOut is asked again because an earlier strike in this loop may have made the player
        // sit out; later disasters then no longer strike.
        if (d.countdown == 0 && !p.SitsOut()) {
            DisasterStrike(d.kind);
            if (GameOver())
                return;
            d.Draw(m_doc.random, m_doc.largestDisasterAmount);
        }
        // Also runs right after a fresh draw, so a new countdown loses one at once.
        if (d.countdown > 0)
            --d.countdown;
    }
}

void CSpielleitung::DisasterStrike(int kind) {
    if (!IsValidDisaster(kind))
        return;
    CSpieler& p = m_doc.Current();
    const CKatastrophe& d = m_doc.disasters[kind];
    const auto& chain = m_doc.ChainFields(d.chain);
    if (chain.empty())
        return;
    // The disaster is shown in both cases; only the uninsured case costs money.
    const bool insured = ChainInsured(m_doc, d.chain, kind);
    m_ui.ShowDisaster(d, insured);
    if (!insured) {
        RaiseFunds(d.amount);
        CBooking booking = m_doc.Booking(EEreignis::Disaster, p.index);
        // Sums the levels torn down: two shops at levels 2 and 3 give 5.
        int destroyed = 0;
        const auto book = [&] {
            booking.Book([&](CEreignis& e) {
                e.chain = d.chain;
                e.disaster = kind;
                e.amount = d.amount;
                e.rounds = d.roundsToSitOut;
                e.from = destroyed;
            });
        };
        // A failed payment books the disaster with nothing destroyed, then the bankruptcy; the
        // chain's stages stay.
        if (!m_doc.Pay(p.index, d.amount)) {
            book();
            GoBankrupt();
            return;
        }
        m_ui.RefreshPanel();
        if (d.destroysExpansion) {
            for (int f : chain) {
                CFeld& field = m_doc.fields[f];
                if (field.level == 0)
                    continue;
                const int price = field.prices[field.level];
                if (p.wealth >= price)
                    p.wealth -= price;
                destroyed += field.level;
                field.level = 0;
                m_ui.InvalidateLevelStrip(f);
            }
        }
        book();
        if (d.roundsToSitOut > 0)
            SitOut(d.roundsToSitOut + 1, true, false);
        return;
    }
    // Two entries, the disaster flagged as covered and the claim for its amount.
    if (Logging()) {
        Note({.kind = EEreignis::Disaster,
              .player = p.index,
              .chain = d.chain,
              .disaster = kind,
              .amount = d.amount,
              .flag = true});
        Note({.kind = EEreignis::InsuranceClaim,
              .player = p.index,
              .chain = d.chain,
              .disaster = kind,
              .amount = d.amount});
    }
    Seat(p.index).InsuredDisaster(kind);
}
