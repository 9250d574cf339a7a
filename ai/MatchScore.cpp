/*
 * Reduces per-game scores to an Elo difference: the mean score goes through the logistic
 * transform, and the margin is half the gap between that transform taken 1.96 standard errors
 * above and below the mean.
 */
#include "ai/MatchScore.h"

#include <algorithm>
#include <cmath>

namespace vortana {

EloEstimate EloOf(const std::vector<double>& scores) {
    if (scores.empty()) return {};
    const double n = static_cast<double>(scores.size());
    double mean = 0;
    for (double s : scores) mean += s;
    mean /= n;
    double variance = 0;
    for (double s : scores) variance += (s - mean) * (s - mean);
    variance /= n;
    // With 4 games, scores are clamped to [0.125, 0.875], so a 4-0 sweep gives 400·log10(7), about
    // +338.
    const double lowest = 0.5 / n;
    const auto clamped = [&](double p) { return std::clamp(p, lowest, 1 - lowest); };
    if (variance == 0) variance = clamped(mean) * (1 - clamped(mean));
    const double error = std::sqrt(variance / n);
    // Written so that an even score is +0, not the -0 a match line would print.
    const auto elo = [&](double p) { return 400.0 * std::log10(clamped(p) / (1.0 - clamped(p))); };
    return EloEstimate{elo(mean), (elo(mean + 1.96 * error) - elo(mean - 1.96 * error)) / 2};
}

}  // namespace vortana
