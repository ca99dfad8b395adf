#pragma once

#include "ai/Begruendung.h"
#include "core/Spieler.h"

#include <array>
#include <deque>
#include <string>
#include <vector>

class CKontorixDoc;

// The processor time computer players spent on their decisions, per strength.
struct CDenkzeiten {
    long long decisions = 0;
    double totalMs = 0;
    double maxMs = 0;
    std::vector<float> samples; // only while sampling is on
};

// A computer player's decision and why, for a game log.
struct CBegruendet {
    int player = 0;
    CGrund reason;
};

// What the seats report about their decisions: thinking times, reasons and the bankruptcies
// they could have avoided. The simulator and the window read it; the game does not.
class CAufzeichnung {
public:
    bool explains = true;             // keep the reasons (off in the look-ahead)
    bool sampleThinkingTimes = false; // measure every decision (processor time per thread)
    std::array<CDenkzeiten, 3> thinkingTimes{}; // by EStaerke
    // Bankruptcies of computers that raise funds, where the rules would have let them pay.
    long long avoidableBankruptcies = 0;

    // The start of a timed decision; 0 while sampling is off.
    double StartTiming() const;
    void RecordTime(EStaerke level, double start);

    void Explain(int player, const CGrund& reason);
    // The newest reasons, oldest first.
    const std::deque<CBegruendet>& Reasons() const { return m_reasons; }
    // The reason of the player's latest decision in the document's language; empty if none.
    std::string LastReason(const CKontorixDoc& doc, int player) const;

private:
    static constexpr size_t kReasonsKept = 100;
    std::deque<CBegruendet> m_reasons;
};
