/*
 * Collects what computer seats report: thinking times per strength while sampling is on, and a
 * bounded queue of recent reasons. StartTiming and RecordTime are called in pairs around one
 * decision, and LastReason searches the reasons from the newest back.
 */
#include "engine/seats/Aufzeichnung.h"

#include "engine/seats/Vorausschau.h"

#include <algorithm>

double CAufzeichnung::StartTiming() const {
    return sampleThinkingTimes ? ThreadMilliseconds() : 0;
}

void CAufzeichnung::RecordTime(EStaerke level, double start) {
    if (!sampleThinkingTimes)
        return;
    const double ms = ThreadMilliseconds() - start;
    CDenkzeiten& t = thinkingTimes[static_cast<int>(level)];
    ++t.decisions;
    t.totalMs += ms;
    t.maxMs = std::max(t.maxMs, ms);
    t.samples.push_back(static_cast<float>(ms));
}

void CAufzeichnung::Explain(int player, const CGrund& reason) {
    if (!explains || reason.Empty())
        return;
    m_reasons.push_back({player, reason});
    // At most kReasonsKept (100) are kept, so the 101st push drops the oldest.
    if (m_reasons.size() > kReasonsKept)
        m_reasons.pop_front();
}

std::string CAufzeichnung::LastReason(const CKontorixDoc& doc, int player) const {
    for (auto it = m_reasons.rbegin(); it != m_reasons.rend(); ++it)
        if (it->player == player)
            return ReasonText(doc, it->reason);
    return {};
}
