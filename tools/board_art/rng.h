#pragma once

#include <cstdint>

// A small fixed-seed generator of our own, so that every picture comes out the same on every
// build (the standard distributions may differ between library versions).
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}

    std::uint32_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

    // In [0, 1).
    double Unit() { return Next() / 4294967296.0; }
    double Between(double low, double high) { return low + (high - low) * Unit(); }
    // In [low, high], both included.
    int Range(int low, int high) { return low + static_cast<int>(Next() % (high - low + 1u)); }

private:
    std::uint64_t state_;
};
