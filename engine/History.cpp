/*
 * Loads working positions, appends to or replaces the last row of the game history, and copies
 * rows or parts of rows between position arrays. Each function copies its source row into a local
 * first, so a source row that is also the target is read in full before anything is written. Rows
 * are fetched through RowAt, which is given the caller's name. Loading, appending and replacing
 * end with SetViewCodes, so the written row's view codes match the given sides.
 */
#include "engine/RowAccess.h"
#include "engine/VortanaEngine.h"

namespace vortana {

using detail::RowAt;

void LoadWorkingPosition(const Position& source, Position& target, ViewSides sides) {
    Position p = source;  // copy first: source may be target
    for (int n = 1; n <= PieceCount; ++n) {
        // Only MoveTendered survives the load; every other half-move mark is reset to
        // MoveUnchanged.
        if (p[n].MoveType != MoveTendered) p[n].MoveType = MoveUnchanged;
    }
    target = p;
    SetViewCodes(target, sides);
}

void LoadWorkingPosition(const PositionArray& source, int sourceRow, Position& target, ViewSides sides) {
    LoadWorkingPosition(RowAt(source, sourceRow, "LoadWorkingPosition"), target, sides);
}

void LoadWorkingPosition(const PositionArray& source, int sourceRow, PositionArray& target, ViewSides sides) {
    const Position p = RowAt(source, sourceRow, "LoadWorkingPosition");  // copy first: source may be target
    // An empty target first gets a row, so target[0] exists to receive the working position.
    if (target.empty()) target.resize(1);
    LoadWorkingPosition(p, target[0], sides);
}

void AppendHistoryRow(const PositionArray& source, int sourceRow, PositionArray& history, ViewSides sides) {
    AppendHistoryRow(RowAt(source, sourceRow, "AppendHistoryRow"), history, sides);
}

void AppendHistoryRow(const Position& source, PositionArray& history, ViewSides sides) {
    Position p = source;  // copy first: source may be a row of history
    // An empty history gets its row 0 first, so the first appended position lands at index 1.
    if (history.empty()) history.resize(1);
    // The check comes before growing, so the last row index never passes MaxHistoryRows.
    if (LastRow(history) >= MaxHistoryRows) {
        throw VortanaError(ErrorNumber::LimitExceeded,
                           "The game history cannot grow beyond " + std::to_string(MaxHistoryRows) + " rows.");
    }
    // n is the index the new row will take. With n > 2 the previous row is row 2 or later, so the
    // rows at index 1 and 2 are stored as given. Example: rows 0..2 exist, n = 3, previous is row
    // 2.
    const int n = LastRow(history) + 1;
    if (n > 2) {
        // Only pieces that took part in the half-move may show a new face.
        const Position& previous = history[static_cast<std::size_t>(n - 1)];
        for (int j = 1; j <= PieceCount; ++j) {
            PieceRecord& r = p[j];
            // A piece for which OnSquare holds and that has MoveType MoveUnchanged keeps the
            // previous row's Weapon. Pieces with any other move type keep the source's face.
            if (detail::OnSquare(r) && r.MoveType == MoveUnchanged && r.Weapon != previous[j].Weapon) {
                r.Weapon = previous[j].Weapon;
            }
        }
    }
    history.push_back(p);
    // The view codes are set on the stored copy, not on the source.
    SetViewCodes(history.back(), sides);
}

void ReplaceLastHistoryRow(const PositionArray& source, int sourceRow, PositionArray& history, ViewSides sides) {
    ReplaceLastHistoryRow(RowAt(source, sourceRow, "ReplaceLastHistoryRow"), history, sides);
}

void ReplaceLastHistoryRow(const Position& source, PositionArray& history, ViewSides sides) {
    const Position p = source;
    // Row 0 is never replaced. A history that is empty or holds only row 0 throws.
    if (LastRow(history) < 1) {
        throw VortanaError(ErrorNumber::InvalidArgument, "ReplaceLastHistoryRow: the history holds no position");
    }
    // p was copied first, so the source may be history.back() itself.
    history.back() = p;
    SetViewCodes(history.back(), sides);
}

void CopyPositionRow(const PositionArray& source, int sourceRow, PositionArray& target, int targetRow) {
    const Position p = RowAt(source, sourceRow, "CopyPositionRow");
    // The whole row is copied, view codes included, without recomputing them.
    RowAt(target, targetRow, "CopyPositionRow") = p;
}

void CopyAsCandidate(const PositionArray& source, int sourceRow, PositionArray& target, int targetRow) {
    Position p = RowAt(source, sourceRow, "CopyAsCandidate");
    // Unlike LoadWorkingPosition, this clears MoveTendered too.
    for (int n = 1; n <= PieceCount; ++n) p[n].MoveType = MoveUnchanged;
    RowAt(target, targetRow, "CopyAsCandidate") = p;
}

void CopyMoveFields(const PositionArray& source, int sourceRow, PositionArray& target, int targetRow) {
    const Position p = RowAt(source, sourceRow, "CopyMoveFields");
    Position& t = RowAt(target, targetRow, "CopyMoveFields");
    // Only Square, Height, Weapon, MoveType and Revealed are copied. The target keeps its own
    // Prisoner and Army values.
    for (int n = 1; n <= PieceCount; ++n) {
        t[n].Square = p[n].Square;
        t[n].Height = p[n].Height;
        t[n].Weapon = p[n].Weapon;
        t[n].MoveType = p[n].MoveType;
        t[n].Revealed = p[n].Revealed;
    }
}

}  // namespace vortana
