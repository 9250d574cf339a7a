#pragma once
// The one source of chance. By default every draw reseeds from the clock, as
// the game always has; a seeded source makes a whole game replayable.

#include <cstdint>
#include <memory>
#include <random>

namespace vortana {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform value in [0, 1).
    virtual double Draw() = 0;
};

class ClockRandom final : public RandomSource {
public:
    double Draw() override;
};

class SeededRandom final : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double Draw() override;

private:
    std::mt19937_64 engine_;
};

// The integer nearest to count x draw, halves going to the even neighbour.
int RoundIndex(int count, double draw);
// Rounding of a real value to the nearest integer, halves to even.
long RoundHalfEven(double value);

}  // namespace vortana
