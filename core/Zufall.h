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
    // a + r mod (b - a + 1); a when b < a.
    int RandomRange(int a, int b);

    // Tests fix the next draws: each queued value is returned before the generator is asked
    // again. A queued value outside a..b is a mistake in the test: std::logic_error.
    void QueueDraws(std::initializer_list<int> values) { m_queued.insert(m_queued.end(), values); }
    bool HasQueuedDraws() const { return !m_queued.empty(); }

private:
    std::mt19937 m_engine;
    std::deque<int> m_queued;
};
