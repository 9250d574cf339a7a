#pragma once
// What a match between two levels says about their difference in strength.

#include <vector>

namespace vortana {

// The Elo difference of A over B and the half width of its 95 % interval.
struct EloEstimate {
    double Difference = 0;
    double Margin = 0;
};

// From A's score in each game (1 a win, 0 a loss, 0.5 an unfinished game).
// A score of 0 or 1 is taken as half a game from it, so that the numbers stay
// finite; a match in which every game ended alike has no spread of its own,
// so the interval then takes the spread a match of that mean score would
// have.
EloEstimate EloOf(const std::vector<double>& scores);

}  // namespace vortana
