/*
 * Decides whether a position is won. A six-stack is looked for first: six pieces of one side at
 * consecutive heights on one square. Then a capture win is looked for: six pieces of one army held
 * as prisoners. White is tested before Black in each check, so a six-stack takes precedence over a
 * capture win.
 */
#include "engine/RowAccess.h"
#include "engine/VortanaEngine.h"

namespace vortana {

namespace {
// Counts consecutive marked heights upward from 1. Because the test comes before the increment,
// the sixth consecutive height returns true; heights 3 to 8, for example, reach run 5 at height 8.
bool HasRunOfSix(const bool (&marked)[MaxHeight + 1]) {
    int run = 0;
    for (int h = 1; h <= MaxHeight; ++h) {
        if (!marked[h]) {
            run = 0;
            continue;
        }
        if (run == 5) return true;
        ++run;
    }
    return false;
}
}  // namespace

GameOutcome GameResult(const Position& p) {
    int lastSquare = OffBoard;
    for (int i = 1; i <= PieceCount; ++i) {
        const PieceRecord& r = p[i];
        // Only a piece at height 6 or more can top a run of six. lastSquare skips a square that
        // was just scanned by the previous qualifying piece.
        if (r.Height < 6 || r.Square == lastSquare || !detail::OnSquare(r)) continue;
        const int s = r.Square;
        lastSquare = s;
        bool white[MaxHeight + 1] = {};
        bool black[MaxHeight + 1] = {};
        int whiteCount = 0;
        int blackCount = 0;
        // Every piece on the square is tallied by side, and heights in 1..MaxHeight are marked for
        // the run test.
        for (int j = 1; j <= PieceCount; ++j) {
            const PieceRecord& q = p[j];
            if (q.Square != s) continue;
            const bool inRange = q.Height >= 1 && q.Height <= MaxHeight;
            if (IsWhitePiece(j)) {
                if (inRange) white[q.Height] = true;
                ++whiteCount;
            } else {
                if (inRange) black[q.Height] = true;
                ++blackCount;
            }
        }
        // A square crowded with White pieces may still carry a Black run.
        if (whiteCount >= 6 && HasRunOfSix(white)) return GameOutcome::WhiteBySixStack;
        if (blackCount >= 6 && HasRunOfSix(black)) return GameOutcome::BlackBySixStack;
    }
    int prisoners = 0;
    // Pieces 1 to 12 are White's army, so six of them held as prisoners give Black the win.
    for (int j = 1; j <= 12; ++j) {
        if (p[j].Prisoner < NotPrisoner && ++prisoners == 6) return GameOutcome::BlackByCapture;
    }
    prisoners = 0;
    for (int j = 13; j <= 24; ++j) {
        if (p[j].Prisoner < NotPrisoner && ++prisoners == 6) return GameOutcome::WhiteByCapture;
    }
    return GameOutcome::None;
}

GameOutcome GameResult(const PositionArray& array, int row) {
    return GameResult(detail::RowAt(array, row, "GameResult"));
}

}  // namespace vortana
