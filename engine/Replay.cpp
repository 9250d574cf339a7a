/*
 * Replays a history and reports the first row that no rule produces from the row before it. Rows 1
 * and 2 are checked as openings against the initial position. From row 3 on, each row is matched
 * by its kind. An answer row is compared with the engine's listed answers, and a pending tender
 * with the tender rebuilt from the previous row. Any other row is compared with the
 * move-generation candidates for the side to move. Every match goes through SameHalfMove, so a row
 * passes only when it equals some legal result in every compared field.
 */
#include "engine/Replay.h"

#include <vector>

namespace vortana {

namespace {

// Equal in every field a half-move decides, except the face of a piece that
// is off the board in both positions.
bool SameHalfMove(const Position& a, const Position& b) {
    // Only square, height, prisoner, move type and face are compared; any other field of a piece
    // record is ignored.
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceRecord& x = a[p];
        const PieceRecord& y = b[p];
        if (x.Square != y.Square || x.Height != y.Height || x.Prisoner != y.Prisoner || x.MoveType != y.MoveType)
            return false;
        // Faces may differ only when the piece is off the board in both rows and both faces are
        // ones it has. A turned-over reserve piece passes; a face the piece lacks does not.
        if (x.Weapon != y.Weapon && (x.OnBoard() || y.OnBoard() || !HasFace(p, x.Weapon) || !HasFace(p, y.Weapon)))
            return false;
    }
    return true;
}

bool AnySame(const PositionArray& list, const Position& row) {
    for (int r = 1; r <= LastRow(list); ++r)
        if (SameHalfMove(list[static_cast<std::size_t>(r)], row)) return true;
    return false;
}

// Odd rows are Black's, in line with row 1 being Black's opening: row 3 is Black's, row 4 White's.
Side SideOfRow(int row) { return row % 2 == 1 ? Side::Black : Side::White; }

const char* SideName(Side side) { return side == Side::Black ? "Black" : "White"; }

IllegalHalfMove Finding(int row, std::string reason) { return IllegalHalfMove{row, std::move(reason)}; }

bool HasMoveType(const Position& position, int moveType) {
    for (int p = 1; p <= PieceCount; ++p)
        if (position[p].MoveType == moveType) return true;
    return false;
}

// An opening row: `before` with one or two pieces of `side` brought from the
// reserve onto one perimeter square. `complete` asks for both pieces.
std::optional<std::string> CheckOpening(const Position& before, const Position& row, Side side, bool complete) {
    std::vector<int> placed;
    for (int p = FirstPieceOf(side); p <= LastPieceOf(side); ++p)
        if (row[p].OnBoard()) placed.push_back(p);
    const std::string who = SideName(side);
    // No piece placed passes only when the opening may be incomplete. Three or more pieces always
    // fail, and one piece fails when the opening must be complete.
    if (placed.empty()) {
        if (complete) return who + "'s opening 2-stack is missing.";
    } else if (placed.size() > 2 || (complete && placed.size() != 2)) {
        return who + "'s opening must be a stack of two pieces.";
    }

    // `expected` is `before` with every move type reset and only the placed pieces copied in, so
    // the final comparison catches any other piece that changed.
    Position expected = before;
    for (int p = 1; p <= PieceCount; ++p) expected[p].MoveType = MoveUnchanged;
    int square = OffBoard;
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const int p = placed[i];
        const PieceRecord& r = row[p];
        if (!before[p].InReserve()) return who + "'s opening uses a piece that was not in the reserve.";
        // The first placed piece fixes the square the second must share.
        if (i == 0) square = r.Square;
        if (r.Square != square) return who + "'s opening pieces stand on two squares.";
        if (!HasFace(p, r.Weapon))
            return "the " + PieceName(p) + " of " + who + "'s opening shows a face it does not have.";
        expected[p].Square = r.Square;
        expected[p].Height = r.Height;
        expected[p].Weapon = r.Weapon;
        expected[p].MoveType = MoveOpening;
    }
    if (!placed.empty()) {
        if (!IsPerimeter(square)) return who + "'s opening stack is not on a square at the edge of the board.";
        // The loop condition makes this run only for White; for Black it runs zero times. White
        // may not open on a square holding any Black piece.
        for (int p = FirstPieceOf(Side::Black); p <= LastPieceOf(Side::Black) && side == Side::White; ++p)
            if (before[p].Square == square) return "White's opening stack stands on Black's.";
        // A lone piece must be at height 1; a pair must be at heights 1 and 2, in either order.
        const bool heightsRight = placed.size() == 1 ? row[placed[0]].Height == 1
                                                     : (row[placed[0]].Height == 1 && row[placed[1]].Height == 2) ||
                                                           (row[placed[0]].Height == 2 && row[placed[1]].Height == 1);
        if (!heightsRight) return who + "'s opening stack has pieces at the wrong heights.";
    }
    if (!SameHalfMove(expected, row)) return who + "'s opening changed pieces other than its own two.";
    return std::nullopt;
}

// The pieces of `position` with `moveType`, in order.
std::vector<int> PiecesWith(const Position& position, int moveType) {
    std::vector<int> pieces;
    for (int p = 1; p <= PieceCount; ++p)
        if (position[p].MoveType == moveType) pieces.push_back(p);
    return pieces;
}

// The tender of `pieces` that `side` makes from `before`: prisoners it holds,
// offered back while it has pieces of its own to get back. Nothing when
// those pieces cannot be tendered.
std::optional<Position> TenderOf(const Position& before, const std::vector<int>& pieces, Side side) {
    if (pieces.empty()) return std::nullopt;
    // A side with none of its own pieces held prisoner has nothing to get back, so it cannot
    // tender.
    bool somethingToGetBack = false;
    for (int p = FirstPieceOf(side); p <= LastPieceOf(side); ++p)
        if (before[p].IsPrisoner()) somethingToGetBack = true;
    if (!somethingToGetBack) return std::nullopt;
    Position tender = before;
    for (int p = 1; p <= PieceCount; ++p) tender[p].MoveType = MoveUnchanged;
    for (int p : pieces) {
        // Every tendered piece must belong to the other side and be a prisoner in `before`; one
        // bad piece voids the whole tender.
        if (SideOfPiece(p) == side || !before[p].IsPrisoner()) return std::nullopt;
        tender[p].MoveType = MoveTendered;
    }
    return tender;
}

// A tender of `side` still waiting for its answer.
bool IsTender(const Position& before, const Position& row, Side side) {
    const std::optional<Position> tender = TenderOf(before, PiecesWith(row, MoveTendered), side);
    return tender && SameHalfMove(*tender, row);
}

// A tender of `side` from `before`, answered in one of the ways the rules allow.
bool IsAnsweredTender(VortanaEngine& engine, const Position& before, const Position& row, Side side) {
    // The tender is rebuilt from `before` using the pieces the answer row marks as
    // tender-returned. A row whose tender cannot be rebuilt fails; otherwise it passes only if it
    // equals one of the engine's listed answers.
    const std::optional<Position> tender = TenderOf(before, PiecesWith(row, MoveTenderReturned), side);
    if (!tender) return false;
    PositionArray answers;
    engine.ListTenderResponses(*tender, answers);
    return AnySame(answers, row);
}

}  // namespace

std::optional<IllegalHalfMove> FindIllegalHalfMove(const PositionArray& history, VortanaEngine& engine) {
    const int last = LastRow(history);
    if (last < 1) return std::nullopt;
    const Position start = InitialPosition();
    // Row 1 must be a full 2-stack only when more rows follow; row 2 gets the same treatment.
    if (auto wrong = CheckOpening(start, history[1], Side::Black, last > 1)) return Finding(1, *wrong);
    if (last < 2) return std::nullopt;
    if (auto wrong = CheckOpening(history[1], history[2], Side::White, last > 2)) return Finding(2, *wrong);

    Position working;
    PositionArray candidates;
    for (int row = 3; row <= last; ++row) {
        const Position& before = history[static_cast<std::size_t>(row - 1)];
        const Position& now = history[static_cast<std::size_t>(row)];
        const Side side = SideOfRow(row);
        if (IsWin(GameResult(before)))
            return Finding(row, "the game was already over after half-move " + std::to_string(row - 1) + ".");
        // A tender left pending in the row before is blamed on that row, so the finding names row
        // − 1.
        if (HasMoveType(before, MoveTendered))
            return Finding(row - 1, "the prisoner tender of half-move " + std::to_string(row - 1) +
                                        " was never answered, yet the game goes on.");
        bool reached = false;
        // Answer markers are tested before MoveTendered, so a row carrying either answer marker is
        // judged as an answer.
        if (HasMoveType(now, MoveTenderReturned) || HasMoveType(now, MoveAnswerReturned)) {
            reached = IsAnsweredTender(engine, before, now, side);
        } else if (HasMoveType(now, MoveTendered)) {
            reached = IsTender(before, now, side);
        } else {
            // The previous row is loaded with ViewSides{side, side}. Generation covers only the
            // mover's pieces, with `before` as the last history row.
            LoadWorkingPosition(history, row - 1, working, ViewSides{side, side});
            engine.GenerateMoves(working, candidates, FirstPieceOf(side), LastPieceOf(side), GenerationMode::MovesOnly,
                                 before);
            reached = AnySame(candidates, now);
        }
        if (!reached)
            return Finding(row, std::string(SideName(side)) + "'s half-move " + std::to_string(row) +
                                    " is not a move the rules allow from the position before it.");
    }
    return std::nullopt;
}

}  // namespace vortana
