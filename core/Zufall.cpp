#include "core/Zufall.h"

#include <stdexcept>
#include <string>

int CZufall::RandomRange(int a, int b) {
    if (b <= a)
        return a;
    if (!m_queued.empty()) {
        const int value = m_queued.front();
        m_queued.pop_front();
        if (value < a || value > b)
            throw std::logic_error("queued draw " + std::to_string(value) + " lies outside " +
                                   std::to_string(a) + ".." + std::to_string(b));
        return value;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a + 1);
    return static_cast<int>(a + static_cast<std::int64_t>(m_engine() % span));
}
