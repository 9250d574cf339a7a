#pragma once
// The score the computer levels put on a position for the side to move.
//
// Two things win: six pieces of one's own in a row in a stack, and six
// enemy pieces captured. The score weighs how near each side is to either
// (its longest runs, its prisoners), what it can capture or complete on its
// next half-move, and a little of its presence on the board. A side to move
// that can win at once scores nearly a win; a side that cannot, facing an
// opponent who could, scores a penalty for the threat it must meet.

#include <array>
#include <cstdint>

#include "engine/Position.h"

namespace vortana {

// A won game for the side to move; wins sooner score higher by the plies saved.
constexpr int WinScore = 30000;
// Above this a score is a win (or a loss below its negative) found by the search.
constexpr int DecidedScore = WinScore - 1000;

struct EvaluationWeights {
    // By the number of enemy pieces a side holds (0..5).
    std::array<int, 6> Prisoners{0, 40, 85, 135, 195, 280};
    int PrisonerValuePercent = 150;  // plus this share of the held pieces' point values
    // By the length of a side's runs of own pieces (0..5), summed over the squares.
    std::array<int, 6> Runs{0, 0, 6, 22, 60, 150};
    int SafeRunPercent = 130;       // a run the other side cannot strike at counts this much
    int OnBoard = 4;                // per own piece on the board
    int Reserve = 3;                // per own piece in reserve, up to three
    int TopSquare = 6;              // per square the side tops
    int WeaponTop = 5;              // more when the top face is a weapon
    int ImmediateWin = 20000;       // the side to move can win at once
    int ThreatToMeet = 400;         // the other side could win at once
    int CaptureNowPercent = 60;     // of the best capture the side to move can make
    int CaptureThreatPercent = 25;  // of the best capture the other side threatens
};

// The facts about a position the score is made of, for both sides (index by SideIndex).
struct BoardFacts {
    std::array<int, 2> Held{};              // enemy pieces held as prisoners
    std::array<int, 2> HeldValue{};         // their point values
    std::array<int, 2> Reserve{};           // own pieces in reserve
    std::array<int, 2> OnBoard{};           // own pieces on the board
    std::array<int, 2> RunScore{};          // Runs[] summed over the squares (each square's longest run)
    std::array<int, 2> LongestRun{};        // the longest run anywhere
    std::array<int, 2> Tops{};              // squares topped
    std::array<int, 2> WeaponTops{};        // squares topped by a weapon face
    std::array<int, 2> BestCapture{};       // the most pieces one half-move can capture
    std::array<int, 2> BestCaptureValue{};  // the worth of the best capture (count and points)
    std::array<bool, 2> CanWinNow{};        // a half-move that wins is at hand
    // The most enemy pieces a side could capture on each square with one half-move.
    std::array<std::array<std::int8_t, SquareCount>, 2> Reach{};
};

BoardFacts AnalyseBoard(const Position& position, const EvaluationWeights& weights);

// The score of `position` for `toMove` (higher is better for it).
int EvaluateForSideToMove(const Position& position, Side toMove, const EvaluationWeights& weights);

}  // namespace vortana
