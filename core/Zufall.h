#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <random>

// The game's one random generator: seeded once, settable, never reseeded between draws.
class CZufall {
public:
    explicit CZufall(std::uint32_t seed = std::random_device{}()) : m_engine(seed) {}

    void Seed(std::uint32_t seed) { m_engine.seed(seed); }
    // a + r mod (b - a + 1); a when b < a. Inline: the dice alone draw ten times a turn, and
    // with constant bounds the remainder becomes a multiplication.
    int RandomRange(int a, int b) {
        if (b <= a)
            return a;
        if (!m_queued.empty())
            return QueuedDraw(a, b);
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a + 1);
        const auto draw = static_cast<std::uint32_t>(m_engine());
        // The generator's 32 bits: a 32-bit division gives the same remainder, much faster.
        if (span > UINT32_MAX)
            return static_cast<int>(a + static_cast<std::int64_t>(draw));
        return static_cast<int>(a +
                                static_cast<std::int64_t>(draw % static_cast<std::uint32_t>(span)));
    }

    // Tests fix the next draws: each queued value is returned before the generator is asked
    // again. A queued value outside a..b is a mistake in the test: std::logic_error.
    void QueueDraws(std::initializer_list<int> values) { m_queued.insert(m_queued.end(), values); }
    bool HasQueuedDraws() const { return !m_queued.empty(); }

    // The same draws follow from both.
    bool operator==(const CZufall&) const = default;

private:
    int QueuedDraw(int a, int b);

    // std::mt19937's parameters, words stored as 32 bits rather than as std::uint_fast32_t (64
    // on Linux): the same draws, half the state to copy, and a refill the compiler vectorises.
    std::mersenne_twister_engine<std::uint32_t, 32, 624, 397, 31, 0x9908b0df, 11, 0xffffffff, 7,
                                 0x9d2c5680, 15, 0xefc60000, 18, 1812433253>
        m_engine;
    std::deque<int> m_queued;
};
