#pragma once
// The example game the program carries inside itself: a short finished game,
// Black winning with a six-stack on the fifteenth half-move, that Help >
// Example Game opens for review with a commentary on every half-move. It is
// an ordinary record text; its name makes the reader treat it as a review.

#include <string_view>

namespace vortana {

// Half-moves (history rows) of the example game.
constexpr int ExampleGameRows = 15;

// The record text exactly as the program reads it: every line closed with
// CR LF, the move lines scrambled under the name "Example Game 1" and
// written without the Weapon offset.
std::string_view ExampleGameRecord();

}  // namespace vortana
