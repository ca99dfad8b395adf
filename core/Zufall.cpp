#include "core/Zufall.h"

#include <algorithm>

int CZufall::RandomRange(int a, int b) {
    if (b <= a)
        return a;
    if (!m_queued.empty()) {
        const int value = m_queued.front();
        m_queued.pop_front();
        return std::clamp(value, a, b);
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a + 1);
    return static_cast<int>(a + static_cast<std::int64_t>(m_engine() % span));
}
