// The Elo line a match ends with.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ai/MatchScore.h"

namespace vortana {
namespace {

std::vector<double> Games(int wins, int losses, int unfinished = 0) {
    std::vector<double> scores;
    scores.insert(scores.end(), static_cast<std::size_t>(wins), 1.0);
    scores.insert(scores.end(), static_cast<std::size_t>(losses), 0.0);
    scores.insert(scores.end(), static_cast<std::size_t>(unfinished), 0.5);
    return scores;
}

TEST(MatchScore, AnEvenMatchIsNoDifference) {
    const EloEstimate even = EloOf(Games(50, 50));
    EXPECT_NEAR(even.Difference, 0, 1e-9);
    // 100 games at 50 %: a standard error of 5 points of score, about 70 Elo either way.
    EXPECT_NEAR(even.Margin, 68, 2);
    EXPECT_NEAR(EloOf(Games(0, 0, 8)).Difference, 0, 1e-9);
    EXPECT_FALSE(std::signbit(EloOf(Games(1, 0)).Difference));  // printed "-0" before
}

TEST(MatchScore, ThreeQuartersIsAboutPlus191) {
    const EloEstimate e = EloOf(Games(150, 50));
    EXPECT_NEAR(e.Difference, 190.8, 0.5);
    EXPECT_LT(EloOf(Games(150, 50)).Margin, EloOf(Games(15, 5)).Margin);
    EXPECT_NEAR(EloOf(Games(50, 150)).Difference, -190.8, 0.5);
}

// A match in which every game ended alike still has an interval: four wins
// out of four say much less than forty out of forty.
TEST(MatchScore, AOneSidedMatchKeepsAnInterval) {
    for (const auto& [wins, losses] : {std::pair{4, 0}, std::pair{40, 0}, std::pair{0, 4}}) {
        const EloEstimate e = EloOf(Games(wins, losses));
        EXPECT_GT(e.Margin, 50) << wins << "-" << losses;
        EXPECT_EQ(e.Difference > 0, wins > 0) << wins << "-" << losses;
    }
    EXPECT_GT(EloOf(Games(4, 0)).Margin, EloOf(Games(40, 0)).Margin);
    EXPECT_LT(EloOf(Games(4, 0)).Difference, EloOf(Games(40, 0)).Difference);
}

}  // namespace
}  // namespace vortana
