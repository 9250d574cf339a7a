#pragma once
// The computer levels' own source of chance: a small generator whose
// sequence is the same on every platform and library, so that a seed and a
// node budget fix a choice everywhere.

#include <cstdint>

namespace vortana {

class SearchRandom {
public:
    explicit SearchRandom(std::uint64_t seed) : state_(seed) {}

    // SplitMix64.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in 0..count-1 (count at least 1).
    int Below(int count) {
        return static_cast<int>((static_cast<unsigned __int128>(Next()) * static_cast<std::uint64_t>(count)) >> 64);
    }

private:
    std::uint64_t state_;
};

}  // namespace vortana
