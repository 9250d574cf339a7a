/*
 * Yes/no tests on a single candidate row, most of them reading the MoveType marks of pieces 1 to
 * PieceCount. Squares are read as a grid four columns wide, with column s % 4 and row s / 4. The
 * onboard tests look only at the first onboarded piece, or at the two-faced pieces, and use
 * FindTopPieces to learn which piece tops a square. The tender tests list legal answers through
 * the engine, which overwrites the caller's scratch `answers` on every call. ChooseTenderAnswer
 * supplies the value each tender is ranked by.
 */
#include "ai/CandidateTests.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "ai/Evaluation.h"
#include "exchange/Exchange.h"

namespace vortana {

namespace {

int FirstOnboarded(const Position& row) {
    for (int p = 1; p <= PieceCount; ++p) {
        if (row[p].MoveType == MoveOnboarded) return p;
    }
    return 0;
}

bool HasTender(const Position& row) {
    for (int p = 1; p <= PieceCount; ++p) {
        if (row[p].MoveType == MoveTendered) return true;
    }
    return false;
}

bool IsTopOfSquare(const Position& row, int piece) {
    const PieceRecord& r = row[piece];
    for (int p = 1; p <= PieceCount; ++p) {
        if (p != piece && row[p].Square == r.Square && row[p].Height > r.Height) return false;
    }
    return true;
}

}  // namespace

bool IsIsolatedOnboard(const Position& row) {
    const int piece = FirstOnboarded(row);
    if (piece == 0) return false;
    const int a = row[piece].Square;
    // An onboarded piece with a square outside the board never counts as isolated.
    if (a < 0 || a >= SquareCount) return false;
    for (int p = 1; p <= PieceCount; ++p) {
        if (p == piece) continue;
        const int s = row[p].Square;
        if (s < 0 || s >= SquareCount) continue;
        // Squares whose columns and rows each differ by at most 1 are neighbours: square 5 (column
        // 1, row 1) and square 10 (column 2, row 2) touch, and a piece on the same square counts
        // as well.
        if (std::abs(s % 4 - a % 4) <= 1 && std::abs(s / 4 - a / 4) <= 1) return false;
    }
    return true;
}

bool IsExposedSpecialOnboard(const Position& row) {
    // The top pieces are found only once a special piece is seen onboarded, and then at most once.
    bool topsKnown = false;
    TopPieces tops;
    for (const int p : TwoFacedPieces) {
        const PieceRecord& r = row[p];
        if (r.MoveType != MoveOnboarded || r.Square < 0 || r.Square >= SquareCount) continue;
        if (!topsKnown) {
            tops = FindTopPieces(row);
            topsKnown = true;
        }
        if (tops.Piece[static_cast<std::size_t>(r.Square)] != p) return true;
        // Every special piece except the Ace must show its Blank face.
        if (KindOf(p) != PieceKind::Ace && r.Weapon != Face::Blank) return true;
    }
    return false;
}

bool IsOnboardUnderEnemy(const Position& row) {
    const int piece = FirstOnboarded(row);
    if (piece == 0) return false;
    const int s = row[piece].Square;
    if (s < 0 || s >= SquareCount) return false;
    const int top = FindTopPieces(row).Piece[static_cast<std::size_t>(s)];
    // A square topped by piece 0 does not count as under an enemy.
    return top != piece && top != 0 && SideOfPiece(top) != SideOfPiece(piece);
}

bool IsQuietStackMove(const Position& row) {
    bool moved = false;
    for (int p = 1; p <= PieceCount; ++p) {
        // Any captured piece rules the row out, and at least one piece must have moved.
        if (row[p].MoveType == MoveCaptured) return false;
        if (row[p].MoveType == MoveMoved) moved = true;
    }
    return moved;
}

bool DeferSpecialOnboard(const Position& row, RandomSource& random) {
    bool special = false;
    for (const int p : TwoFacedPieces) {
        if (row[p].MoveType == MoveOnboarded) special = true;
    }
    // The draw is made on every evaluation, so the sequence of draws does not
    // depend on which candidates happen to onboard a special piece.
    const double r = random.Draw();
    // A special onboard is deferred three times in four.
    return special && r < 0.75;
}

bool RevealsSpecialPiece(const Position& row, const Position& lastHistoryRow) {
    for (const int p : TwoFacedPieces) {
        const PieceRecord& r = row[p];
        // Skips pieces off the board and those whose MoveType is MoveUnchanged or above.
        if (r.Square >= OffBoard || r.Square < 0 || r.MoveType >= MoveUnchanged) continue;
        if (!IsTopOfSquare(row, p)) continue;
        // Only the first special piece that passes the checks decides, and one already revealed in
        // the last history row never counts as a new reveal.
        if (lastHistoryRow[p].Revealed == 1) return false;
        return r.Revealed == 1;
    }
    return false;
}

bool IsRefusableTender(VortanaEngine& engine, const PositionArray& list, int row, PositionArray& answers) {
    engine.ListTenderResponses(list, row, answers);
    // LowestAnswer is read after this row's answers have been listed; a tender worth fewer points
    // than the cheapest answer is refusable.
    return TenderPoints(list.at(static_cast<std::size_t>(row))) < engine.LowestAnswer();
}

int ChooseForcingTender(VortanaEngine& engine, const PositionArray& moveList, PositionArray& answers) {
    const int n = LastRow(moveList);
    // Holds n + 1 slots with slot 0 unused; the max keeps the size at 1 when the list is empty.
    std::vector<int> forcing(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
    for (int row = 1; row <= n; ++row) {
        if (!HasTender(moveList[static_cast<std::size_t>(row)])) continue;
        engine.ListTenderResponses(moveList, row, answers);
        int chosen = 0;
        // The chosen answer is thrown away; only the returned value is kept to rank the tender.
        forcing[static_cast<std::size_t>(row)] = ChooseTenderAnswer(answers, chosen);
    }
    int best = 0;
    int result = 0;
    for (int row = 1; row <= n; ++row) {
        const int f = forcing[static_cast<std::size_t>(row)];
        // The strict comparison keeps the earliest row on ties, and each check lists the answers
        // again, overwriting `answers`.
        if (f > best && !IsRefusableTender(engine, moveList, row, answers)) {
            result = row;
            best = f;
        }
    }
    return result;
}

}  // namespace vortana
