/*
 * Holds the state of the move dialog. The constructor checks the definition and opens it, building
 * the piece pictures, the map and bar marks, and a pending position in which the moving piece
 * already sits on top of the target. ClickPiece shifts the cut between left-behind and moving
 * pieces of the current step, and Advance carries the moving pieces to the next step in both
 * layout_ and pending_. Ok compares pending_ with the engine's legal results. Once Ok succeeds or
 * Cancel runs, every action is ignored.
 */
#include "play/dialogs/MoveDialogModel.h"

#include <string>

#include "engine/Errors.h"

namespace vortana {

namespace {
std::size_t At(int i) { return static_cast<std::size_t>(i); }

[[noreturn]] void Refuse(const std::string& why) {
    throw VortanaError(ErrorNumber::InvalidArgument, "Move dialog: " + why);
}

bool IsPiece(int piece) { return piece >= 1 && piece <= PieceCount; }

// Whether `piece` tops its stack in `position`: the board shows its face.
bool ShowsItsFace(const Position& position, int piece) {
    // A piece is on top when no other piece on its square stands higher; only heights are
    // compared, so a gap in the stack does not matter.
    const PieceRecord& r = position[piece];
    for (int p = 1; p <= PieceCount; ++p)
        if (p != piece && position[p].Square == r.Square && position[p].Height > r.Height) return false;
    return true;
}
}  // namespace

MoveDialogModel::MoveDialogModel(VortanaEngine& engine, const MoveDefinition& definition,
                                 const Position& workingPosition, const Position& lastHistoryRow, ViewSides sides)
    : engine_(engine), def_(definition), working_(workingPosition), lastHistoryRow_(lastHistoryRow), sides_(sides) {
    // Checking the definition here keeps the array indexing below in range: four steps, heights
    // 0..MaxHeight, and only real pieces or 0 in the path cells.
    if (!IsPiece(def_.ActivePiece)) Refuse("no moving piece");
    if (def_.PathLength < 0 || def_.PathLength > 3) Refuse("a path of " + std::to_string(def_.PathLength) + " steps");
    if (def_.TargetSquare < 0 || def_.TargetSquare >= SquareCount) Refuse("no target square");
    for (int k = 0; k < 4; ++k) {
        if (def_.EnemyTop[At(k)] < 0 || def_.EnemyTop[At(k)] > MaxHeight || def_.PathTop[At(k)] < 0 ||
            def_.PathTop[At(k)] > MaxHeight) {
            Refuse("stack heights out of range");
        }
        for (int h = 1; h <= MaxHeight; ++h) {
            const int p = def_.PathStacks[At(k)][At(h)].Piece;
            if (p != 0 && !IsPiece(p)) Refuse("no piece " + std::to_string(p) + " on the path");
        }
    }
    Open();
}

const MovePicture& MoveDialogModel::Picture(int piece) const {
    // Out-of-range numbers read this shared default picture, which is never placed, enabled or
    // captured.
    static const MovePicture parked{};
    return IsPiece(piece) ? pictures_[At(piece)] : parked;
}

PathMark MoveDialogModel::MapMark(int square) const {
    return square >= 0 && square < SquareCount ? map_[At(square)] : PathMark::None;
}

PathMark MoveDialogModel::BarMark(int step) const {
    return step >= 0 && step < 4 ? barMark_[At(step)] : PathMark::None;
}

MovePicture& MoveDialogModel::PictureOf(int piece) {
    if (!IsPiece(piece)) Refuse("no picture for piece " + std::to_string(piece));
    return pictures_[At(piece)];
}

int MoveDialogModel::PieceAt(int step, int height) const {
    // Out of range reads as no piece, so callers may put the cut height one past the top of a
    // column without a check.
    if (step < 0 || step > 3 || height < 1 || height > MaxHeight) return 0;
    return layout_[At(step)][At(height)].Piece;
}

void MoveDialogModel::SetEnabled(int step, int height, bool enabled) {
    const int p = PieceAt(step, height);
    if (p != 0) PictureOf(p).Enabled = enabled;
}

void MoveDialogModel::Mark(int step, PathMark mark) {
    // A step whose square is off the board marks only its bar.
    const int square = def_.StepSquare(step);
    if (square >= 0 && square < SquareCount) map_[At(square)] = mark;
    barMark_[At(step)] = mark;
}

void MoveDialogModel::Open() {
    const Side mover = SideOfPiece(def_.ActivePiece);
    map_.fill(PathMark::None);
    barMark_.fill(PathMark::None);

    // Advance rewrites layout_, while def_.PathStacks stays as opened so that Reset can start
    // over.
    layout_ = def_.PathStacks;
    PlacePathPieces();
    // The faces seen never change while the dialog is open: nothing here turns a piece over.
    for (int k = 0; k < 4; ++k) {
        for (int h = 1; h <= MaxHeight; ++h) {
            const MovePathCell& cell = def_.PathStacks[At(k)][At(h)];
            if (cell.Piece == 0) continue;
            MovePicture& pic = PictureOf(cell.Piece);
            if (SideOfPiece(cell.Piece) == mover) {
                pic.Faces = OwnPieceFaces(cell.Piece, cell.Weapon);
            } else {
                // The opponent's pieces are seen as the board shows them: a
                // covered one shows no face until the half-move is made.
                for (int top : def_.EnemyTopPiece) {
                    if (top == cell.Piece && ShowsItsFace(working_, cell.Piece)) pic.Faces = EnemyTopFaces(cell.Weapon);
                }
            }
        }
    }
    currentStep_ = 0;
    SetStartState();
    pathTop_ = def_.PathTop;
    // The capture check generates moves from pending_, so it sees the moving piece already on the
    // target.
    pending_ = InitialPendingPosition(working_, def_, sides_);
    advanceEnabled_ = true;
    ShowCaptureMarks(true);
}

void MoveDialogModel::PlacePathPieces() {
    for (int p = 1; p <= PieceCount; ++p) {
        MovePicture& pic = pictures_[At(p)];
        pic.Placed = false;
        pic.Enabled = false;
        pic.Captured = false;
        pic.Step = 0;
        pic.Height = 0;
    }
    for (int k = 0; k < 4; ++k) {
        for (int h = 1; h <= MaxHeight; ++h) {
            const int p = def_.PathStacks[At(k)][At(h)].Piece;
            if (p == 0) continue;
            MovePicture& pic = PictureOf(p);
            pic.Placed = true;
            pic.Step = k;
            pic.Height = h;
        }
    }
}

void MoveDialogModel::SetStartState() {
    // The cut is the lowest moving slot, one above the highest enemy on the start square: with
    // EnemyTop[0] = 2, the piece at height 3 is the first that can be left behind; with no enemy,
    // height 1.
    cutHeight_ = def_.EnemyTop[0] + 1;
    // Only when something besides the moving piece travels is there a piece to leave behind.
    if (def_.MovingCount > 1) SetEnabled(0, cutHeight_, true);
    dropBar_ = DropBar{0, 0};

    Mark(0, PathMark::Here);
    if (def_.PathSquare1 != OffBoard) Mark(1, PathMark::OnPath);
    if (def_.PathSquare2 != OffBoard) Mark(2, PathMark::OnPath);
    // This comes after the OnPath marks, so it overwrites them when step 1 or 2 is the last.
    Mark(def_.PathLength, def_.EnemyTop[At(def_.PathLength)] < 1 ? PathMark::OnPath : PathMark::Target);
}

void MoveDialogModel::ShowCaptureMarks(bool compareWeapon) {
    if (def_.EnemyTop[At(def_.PathLength)] < 1) return;
    PositionArray list = EmptyPositionArray();
    // A piece is marked when some legal result from pending_ captures it while it stands on the
    // target; with compareWeapon, only when that result keeps its face. Marks are only set here,
    // and PlacePathPieces is what clears them.
    engine_.GenerateMoves(pending_, list, def_.ActivePiece, def_.ActivePiece, GenerationMode::MovesOnly,
                          lastHistoryRow_);
    for (int r = 1; r <= LastRow(list); ++r) {
        const Position& row = list[At(r)];
        for (int p = 1; p <= PieceCount; ++p) {
            if (row[p].MoveType != MoveCaptured) continue;
            if (compareWeapon && row[p].Weapon != pending_[p].Weapon) continue;
            if (pending_[p].Square != def_.TargetSquare) continue;
            pictures_[At(p)].Captured = true;
        }
    }
}

bool MoveDialogModel::ClickPiece(int piece) {
    if (closed_ || !IsPiece(piece)) return false;
    if (!pictures_[At(piece)].Placed || !pictures_[At(piece)].Enabled) return false;
    const int s = currentStep_;
    // With EnemyTop = 2 and moving pieces at 3, 4 and 5, clicking 3 raises the cut to 4, enables 4
    // and raises the drop bar to height 3; clicking 3 again lowers the cut back to 3.
    if (PieceAt(s, cutHeight_) == piece) {
        // Leave the lowest moving piece behind.
        SetEnabled(s, LeftTop(), false);
        ++cutHeight_;
        SetEnabled(s, cutHeight_, true);
        dropBar_ = DropBar{s, LeftTop()};
        return true;
    }
    // A piece at or below this square's highest enemy is never taken back, so the cut does not
    // sink into the enemy's part of the stack.
    if (PieceAt(s, LeftTop()) == piece && LeftTop() > def_.EnemyTop[At(s)]) {
        // Take the highest left-behind piece back into the moving stack.
        SetEnabled(s, cutHeight_, false);
        --cutHeight_;
        // A piece just below the cut, even an enemy one, is enabled and tops the drop bar; with
        // none there, the bar has no height.
        if (PieceAt(s, LeftTop()) != 0) {
            SetEnabled(s, LeftTop(), true);
            dropBar_ = DropBar{s, LeftTop()};
        } else {
            dropBar_ = DropBar{s, 0};
        }
        return true;
    }
    return false;
}

void MoveDialogModel::Advance() {
    if (closed_) return;
    const int s = currentStep_;
    const int length = def_.PathLength;
    if (s >= length) return;

    const int next = s + 1;
    // c is the top of the next column before anything arrives, so arrivals stack from c + 1 upward
    // in the order of their old heights.
    const int c = pathTop_[At(next)];
    const int nextSquare = def_.StepSquare(next);
    const int active = def_.ActivePiece;
    int n = 0;
    int lastH = 0;
    for (int h = cutHeight_; h <= pathTop_[At(s)]; ++h) {
        const int p = PieceAt(s, h);
        if (p == 0) continue;
        // Pieces whose pending height is not above this square's highest enemy are skipped.
        if (pending_[p].Height <= def_.EnemyTop[At(s)]) continue;
        const int H = c + n + 1;
        if (H > MaxHeight) Refuse("a stack higher than 24 pieces");
        const Face weapon = layout_[At(s)][At(h)].Weapon;
        // On the target the moving piece stays above every arrival. Each arrival takes the moving
        // piece's slot and the moving piece goes one higher: with c = 4 and two arrivals, the
        // first goes to 4 and the mover to 5, then the second goes to 5 and the mover to 6.
        if (next == length) {
            layout_[At(length)][At(H)] = MovePathCell{active, def_.TargetSquare, pending_[active].Weapon};
            pending_[active].Height = static_cast<std::int16_t>(H);
            layout_[At(length)][At(H - 1)] = MovePathCell{p, def_.TargetSquare, weapon};
            pending_[p].Square = static_cast<std::int16_t>(def_.TargetSquare);
            pending_[p].Height = static_cast<std::int16_t>(c + n);
        } else {
            layout_[At(next)][At(H)] = MovePathCell{p, nextSquare, weapon};
            pending_[p].Square = static_cast<std::int16_t>(nextSquare);
            pending_[p].Height = static_cast<std::int16_t>(H);
        }
        pending_[p].MoveType = MoveMoved;
        layout_[At(s)][At(h)] = MovePathCell{};
        ++n;
        lastH = H;
    }

    currentStep_ = next;
    advanceEnabled_ = next != length;
    Mark(s, PathMark::OnPath);
    Mark(next, PathMark::Here);
    // Marking the new step Here hides the target mark; the mark comes back unless the moving piece
    // shows a blank face.
    if (def_.EnemyTop[At(length)] > 0 && pending_[active].Weapon != Face::Blank) {
        Mark(length, PathMark::Target);
    }
    // pathTop_ grows only when something arrived.
    if (n > 0) pathTop_[At(next)] = lastH;

    // The new moving stack: the mover's pieces on top of this square, then the arrivals.
    bool lowest = true;
    // Pictures are placed again from the enemy top up, so the mover's own pieces already on this
    // square join the moving stack, and only its lowest piece is enabled.
    for (int h = def_.EnemyTop[At(next)] + 1; h <= pathTop_[At(next)]; ++h) {
        const int p = PieceAt(next, h);
        if (p == 0) continue;
        MovePicture& pic = PictureOf(p);
        pic.Placed = true;
        pic.Step = next;
        pic.Height = h;
        pic.Enabled = lowest;
        lowest = false;
    }
    dropBar_ = DropBar{next, 0};
    cutHeight_ = def_.EnemyTop[At(next)] + 1;
    ShowCaptureMarks(true);
}

MoveOkOutcome MoveDialogModel::Ok() {
    if (closed_) return MoveOkOutcome{accepted_, ""};
    PositionArray list = EmptyPositionArray();
    // Legal results come from working_, not pending_. The first row that agrees with pending_ on
    // every piece of the mover's side is taken over whole, faces and captures included.
    engine_.GenerateMoves(working_, list, def_.ActivePiece, def_.ActivePiece, GenerationMode::MovesOnly,
                          lastHistoryRow_);

    const Side side = SideOfPiece(def_.ActivePiece);
    for (int r = 1; r <= LastRow(list); ++r) {
        const Position& row = list[At(r)];
        bool all = true;
        for (int p = FirstPieceOf(side); p <= LastPieceOf(side) && all; ++p) {
            const PieceRecord& mine = pending_[p];
            // Heights on the target are not compared: captures there lower the pieces above.
            if (mine.Square == def_.TargetSquare) {
                all = mine.Square == row[p].Square && mine.Weapon == row[p].Weapon;
            } else {
                all = mine.Square == row[p].Square && mine.Height == row[p].Height;
            }
        }
        if (!all) continue;
        pending_ = row;
        accepted_ = true;
        closed_ = true;
        return MoveOkOutcome{true, ""};
    }
    // A failed match throws away everything the player arranged.
    Reset();
    return MoveOkOutcome{false, MoveDialogText::NoMatch};
}

void MoveDialogModel::Reset() {
    if (closed_) return;
    advanceEnabled_ = true;
    layout_ = def_.PathStacks;
    PlacePathPieces();
    currentStep_ = 0;
    SetStartState();
    pathTop_ = def_.PathTop;
    pending_ = InitialPendingPosition(working_, def_, sides_);
    // Unlike Open and Advance, the capture marks made here ignore faces.
    ShowCaptureMarks(false);
}

void MoveDialogModel::Cancel() {
    if (closed_) return;
    accepted_ = false;
    closed_ = true;
    // pending_ goes back to the working position, so PendingPosition shows no move after Cancel.
    LoadWorkingPosition(working_, pending_, sides_);
}

}  // namespace vortana
