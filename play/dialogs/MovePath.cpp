/*
 * Builds the MoveDefinition the move dialog opens with. ComputeMoveDefinition checks the moving
 * piece and target; FindPath finds the line of squares from the piece's square to the target for
 * the face it shows; and LayOutStacks copies the stacks on those squares into per-step columns,
 * with the moving piece placed one above the target's top. InitialPendingPosition makes the
 * matching starting position.
 */
#include "play/dialogs/MovePath.h"

#include <string>

#include "engine/Errors.h"
#include "engine/VortanaEngine.h"

namespace vortana {

namespace {
[[noreturn]] void Refuse(const std::string& why) {
    throw VortanaError(ErrorNumber::InvalidArgument, "Move path: " + why);
}

std::size_t At(int i) { return static_cast<std::size_t>(i); }
}  // namespace

namespace {

// The squares of the path along the line of `face` from FromSquare that
// reaches TargetSquare (the last such line when several do).
void FindPath(MoveDefinition& def, Face face) {
    const MoveLinesTable& lines = MoveLines();
    int length = -1;
    int direction = 0;
    // Every direction 1..8 and distance 0..3 is tried, and a later match overwrites an earlier
    // one, so the highest direction that reaches the target wins, and within it the longest
    // distance.
    for (int d = 1; d <= 8; ++d) {
        for (int k = 0; k <= 3; ++k) {
            if (lines(k, d, face, def.FromSquare) == def.TargetSquare) {
                length = k;
                direction = d;
            }
        }
    }
    if (length < 0) Refuse("no line of the moving piece reaches square " + std::to_string(def.TargetSquare));
    def.PathLength = length;
    def.PathSquare1 = length >= 1 ? lines(1, direction, face, def.FromSquare) : OffBoard;
    def.PathSquare2 = length >= 2 ? lines(2, direction, face, def.FromSquare) : OffBoard;
    const std::array<int, 4> squares{def.FromSquare, def.PathSquare1, def.PathSquare2, def.TargetSquare};
    // Height 0 of each column holds no piece, only the step's square. The last step's column is
    // written again so that it holds the target square even when the path has no steps.
    for (int k = 0; k < 4; ++k) def.PathStacks[At(k)][0] = MovePathCell{0, squares[At(k)], Face::Blank};
    def.PathStacks[At(length)][0] = MovePathCell{0, def.TargetSquare, Face::Blank};
}

// The stacks on the path, their tops and enemy tops, the moving piece on top of the target.
void LayOutStacks(MoveDefinition& def, const Position& working) {
    const int length = def.PathLength;
    const std::array<int, 4> squares{def.FromSquare, def.PathSquare1, def.PathSquare2, def.TargetSquare};
    const Side mover = SideOfPiece(def.ActivePiece);
    std::array<int, 4> top{};
    std::array<int, 4> enemyTop{};
    std::array<int, 4> enemyPiece{};
    auto place = [&](int step, int piece) {
        const PieceRecord& r = working[piece];
        // Heights index the column directly, so a piece outside 1..MaxHeight is refused before it
        // is written.
        if (r.Height < 1 || r.Height > MaxHeight)
            Refuse("piece " + std::to_string(piece) + " stands at height " + std::to_string(r.Height));
        def.PathStacks[At(step)][At(r.Height)] = MovePathCell{piece, r.Square, r.Weapon};
        if (r.Height > top[At(step)]) top[At(step)] = r.Height;
        if (SideOfPiece(piece) != mover && r.Height > enemyTop[At(step)]) {
            enemyTop[At(step)] = r.Height;
            enemyPiece[At(step)] = piece;
        }
    };
    for (int p = 1; p <= PieceCount; ++p) {
        // The moving piece is left out here and put on top of the target afterwards.
        if (p == def.ActivePiece) continue;
        const int square = working[p].Square;
        if (square < 0 || square >= SquareCount) continue;
        for (int step = 0; step <= 2; ++step) {
            if (squares[At(step)] == square) place(step, p);
        }
        // The target step takes its stack once even when it is also step 0, 1 or 2.
        if (square == def.TargetSquare && length == 3) place(length, p);
    }

    const int targetTop = top[At(length)];
    // There must be room for the moving piece above the target stack.
    if (targetTop + 1 > MaxHeight) Refuse("the target stack is already 24 pieces high");
    def.PathStacks[At(length)][At(targetTop + 1)] =
        MovePathCell{def.ActivePiece, def.TargetSquare, working[def.ActivePiece].Weapon};

    // The moving pieces are those above the highest enemy on the start square, plus the moving
    // piece itself: with an enemy top at 2 and other pieces up to 4, MovingCount is 3.
    def.MovingCount = top[0] - enemyTop[0] + 1;
    for (int s = 0; s <= 2; ++s) {
        def.EnemyTop[At(s)] = enemyTop[At(s)];
        def.EnemyTopPiece[At(s)] = enemyPiece[At(s)];
        // The last step's column counts the moving piece placed on it.
        def.PathTop[At(s)] = top[At(s)] + (s == length ? 1 : 0);
    }
    // Slot 3 always describes the target, whatever the path length.
    def.EnemyTop[3] = enemyTop[At(length)];
    def.EnemyTopPiece[3] = enemyPiece[At(length)];
    def.PathTop[3] = targetTop + 1;
}

}  // namespace

MoveDefinition ComputeMoveDefinition(const Position& working, int activePiece, int targetSquare) {
    if (activePiece < 1 || activePiece > PieceCount) Refuse("no piece " + std::to_string(activePiece));
    if (targetSquare < 0 || targetSquare >= SquareCount) Refuse("no square " + std::to_string(targetSquare));
    const PieceRecord& active = working[activePiece];
    if (active.Square < 0 || active.Square >= SquareCount) Refuse("the moving piece is not on the board");
    if (!IsKnownFace(active.Weapon)) Refuse("the moving piece shows no known face");

    MoveDefinition def;
    def.ActivePiece = activePiece;
    def.FromSquare = active.Square;
    def.TargetSquare = targetSquare;
    FindPath(def, active.Weapon);
    LayOutStacks(def, working);
    return def;
}

Position InitialPendingPosition(const Position& working, const MoveDefinition& definition, ViewSides sides) {
    Position pending;
    LoadWorkingPosition(working, pending, sides);
    PieceRecord& active = pending[definition.ActivePiece];
    active.Square = static_cast<std::int16_t>(definition.TargetSquare);
    // The moving piece is moved onto the target and marked moved before the player arranges
    // anything.
    active.Height = static_cast<std::int16_t>(definition.TargetTop() + 1);
    active.MoveType = MoveMoved;
    return pending;
}

}  // namespace vortana
