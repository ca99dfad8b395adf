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
    const auto draw = static_cast<std::uint32_t>(m_engine());
    // The generator's 32 bits: a 32-bit division gives the same remainder, much faster.
    if (span > UINT32_MAX)
        return static_cast<int>(a + static_cast<std::int64_t>(draw));
    return static_cast<int>(a + static_cast<std::int64_t>(draw % static_cast<std::uint32_t>(span)));
}
