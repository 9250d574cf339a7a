/*
 * Drives a Game through the gestures a player makes, to enter a half-move chosen in advance. Each
 * gesture goes to Game's piece entry points, with the face the piece shows in the working
 * position. A dialog hook is set just before the one drag that opens its dialog and cleared right
 * after, so it acts only inside that drag.
 */
#include "play/HalfMoveHand.h"

#include "play/dialogs/MoveDialogModel.h"
#include "play/dialogs/OnboardDialogModel.h"

namespace vortana {

// Heights up to the stack's height drop on that piece; any greater height drops above the stack.
// For example, with a stack of 1, height 2 drops above it.
void ChooseOnboardHeight(OnboardDialogModel& model, int height) {
    if (height <= model.StackHeight()) {
        model.DropOnPiece(height);
    } else {
        model.DropAboveStack();
    }
    model.Ok();
}

// For each step of the path, pieces are clicked at the cut height while the one there is a mover's
// piece that `row` puts on this step's square; then the walk advances.
bool WalkStackTo(MoveDialogModel& model, const Position& row) {
    const MoveDefinition& def = model.Definition();
    for (int step = 0; step < def.PathLength; ++step) {
        const int square = def.StepSquare(step);
        // Bounded by MaxHeight so that a click which leaves the cut unchanged cannot loop forever.
        for (int guard = 0; guard < MaxHeight; ++guard) {
            const int cut = model.CutHeight();
            if (cut < 1 || cut > MaxHeight) break;
            const int p = model.PathLayout()[static_cast<std::size_t>(step)][static_cast<std::size_t>(cut)].Piece;
            // Stops at an empty slot, at the active piece, or at a piece `row` puts elsewhere:
            // those move on with the stack.
            if (p == 0 || p == def.ActivePiece || row[p].Square != square) break;
            if (!model.ClickPiece(p)) break;
        }
        // Advances after every step, whether or not any piece was left behind.
        model.Advance();
    }
    return model.Ok().Accepted;
}

HalfMoveHand::HalfMoveHand(Game& game, MoveDialogHook& moveDialog, OnboardDialogHook& onboardDialog)
    : game_(game), moveDialog_(moveDialog), onboardDialog_(onboardDialog) {}

PieceFace HalfMoveHand::Shown(int piece) const { return PieceFace{piece, game_.State().WorkingPosition[piece].Weapon}; }

// One press, one drag with the button held over `place`, and one release there make a single drop.
void HalfMoveHand::Drag(int piece, const DropPlace& place) {
    const PieceFace shown = Shown(piece);
    game_.PiecePressed(shown);
    game_.PieceDragged(shown, true, place);
    game_.PieceReleased(shown, place);
}

// Press and release in place, then a double click and a second release, as a person's hand turns a
// piece over.
void HalfMoveHand::TurnOver(int piece) {
    const PieceFace shown = Shown(piece);
    const DropPlace nowhere{};
    game_.PiecePressed(shown);
    game_.PieceReleased(shown, nowhere);
    game_.PieceDoubleClicked(shown);
    game_.PieceReleased(shown, nowhere);
}

// A piece has two faces, so one turn is enough to bring up `face`.
void HalfMoveHand::FaceUp(int piece, Face face) {
    if (game_.State().WorkingPosition[piece].Weapon != face) TurnOver(piece);
}

// The opening piece of height 2 or more is the upper one and any other is the lower; if the row
// has several, the last found in each role wins.
void HalfMoveHand::EnterOpening(const Position& chosen) {
    int lower = 0;
    int upper = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        if (chosen[p].MoveType != MoveOpening) continue;
        (chosen[p].Height >= 2 ? upper : lower) = p;
    }
    // Without both pieces no gesture is made at all.
    if (lower == 0 || upper == 0) return;
    const int square = chosen[lower].Square;
    FaceUp(lower, chosen[lower].Weapon);
    Drag(lower, DropPlace{square, false, false});
    FaceUp(upper, chosen[upper].Weapon);
    // Only the second drop opens the onboarding dialog hooked here. The stack then holds 1 piece,
    // so height 2 goes above it.
    onboardDialog_ = [](OnboardDialogModel& m) { ChooseOnboardHeight(m, 2); };
    Drag(upper, DropPlace{square, false, false});
    onboardDialog_ = nullptr;
}

// Only the first onboarded piece of `chosen` is entered, and true is returned without checking the
// result; Entered can confirm it.
bool HalfMoveHand::EnterMove(const Position& chosen) {
    const GameState& s = game_.State();
    for (int p = 1; p <= PieceCount; ++p) {
        if (chosen[p].MoveType != MoveOnboarded) continue;
        FaceUp(p, chosen[p].Weapon);
        const int height = chosen[p].Height;
        onboardDialog_ = [height](OnboardDialogModel& m) { ChooseOnboardHeight(m, height); };
        Drag(p, DropPlace{chosen[p].Square, false, false});
        onboardDialog_ = nullptr;
        return true;
    }
    // A stack move: the dragged piece is the one whose own moves hold the chosen row.
    const int first = FirstPieceOf(s.Turn.LocalSide);
    // The local side's 12 pieces, starting at FirstPieceOf; only those on board and marked moved
    // or capturing on top can start a stack move.
    for (int p = first; p < first + 12; ++p) {
        const int type = chosen[p].MoveType;
        if ((type != MoveMoved && type != MoveCaptureTop) || !s.WorkingPosition[p].OnBoard()) continue;
        PositionArray own;
        // Moves are generated for piece `p` alone (range p..p), from the working position and the
        // newest history row.
        engine_.GenerateMoves(s.WorkingPosition, own, p, p, VortanaEngine::IdentityFilter(), GenerationMode::MovesOnly,
                              s.GameHistory.back());
        bool found = false;
        for (int r = 1; r <= LastRow(own) && !found; ++r)
            found = SameMoveFields(own[static_cast<std::size_t>(r)], chosen);
        if (!found) continue;
        FaceUp(p, chosen[p].Weapon);
        // `chosen` is captured by reference, and the hook is cleared before this function returns.
        moveDialog_ = [&chosen](MoveDialogModel& m) { WalkStackTo(m, chosen); };
        Drag(p, DropPlace{chosen[p].Square, false, false});
        moveDialog_ = nullptr;
        return true;
    }
    // No piece of the local side generates `chosen`: nothing was dragged.
    return false;
}

// Numbers outside 1..PieceCount are skipped; each other piece is its own drag to the off-board
// place.
void HalfMoveHand::PutInTenderBox(const std::vector<int>& pieces) {
    for (int piece : pieces) {
        if (piece < 1 || piece > PieceCount) continue;
        Drag(piece, DropPlace{OffBoard, false, true});
    }
}

// Row 0 alone does not count, so a history with no half-move never matches.
bool HalfMoveHand::Entered(const Position& chosen) const {
    const PositionArray& history = game_.State().GameHistory;
    return LastRow(history) >= 1 && SameMoveFields(history.back(), chosen);
}

}  // namespace vortana
