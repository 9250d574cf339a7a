#include "engine/Random.h"

#include <chrono>
#include <cmath>

namespace vortana {

namespace {
double UnitDraw(std::mt19937_64& engine) {
    const double d = std::uniform_real_distribution<double>(0.0, 1.0)(engine);
    // generate_canonical may round up to exactly 1 on some libraries.
    return d < 1.0 ? d : std::nextafter(1.0, 0.0);
}
}  // namespace

double ClockRandom::Draw() {
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::mt19937_64 engine(static_cast<std::uint64_t>(ticks));
    return UnitDraw(engine);
}

double SeededRandom::Draw() { return UnitDraw(engine_); }

long RoundHalfEven(double value) {
    // std::nearbyint follows the default rounding mode, which rounds halves to even.
    return static_cast<long>(std::nearbyint(value));
}

int RoundIndex(int count, double draw) { return static_cast<int>(RoundHalfEven(count * draw)); }

}  // namespace vortana
