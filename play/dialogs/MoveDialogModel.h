#pragma once
// MoveDialog without widgets: the player walks a moving stack along its path with
// Advance, leaves pieces behind from the bottom up (and takes them back), picks
// up his own pieces on the squares passed over, and OK matches the arrangement
// against the legal results of the move. The widget dialog paints what this
// model exposes and forwards clicks to it; tests drive it directly.

#include <array>
#include <string>

#include "engine/Position.h"
#include "engine/VortanaEngine.h"
#include "play/dialogs/MovePath.h"
#include "play/dialogs/SeenFaces.h"

namespace vortana {

namespace MoveDialogText {
inline constexpr const char* Title = "Vortana Move Options";
inline constexpr const char* Heading = "Define pieces to pick up and drop off.";
inline constexpr const char* Instruction =
    "Click Advance to advance pieces to the next square.  "
    "Click a piece to leave it behind - start from the "
    "bottom of the stack.";
inline constexpr const char* Advance = "Advance ->";
inline constexpr const char* Ok = "OK";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* Reset = "Reset";
inline constexpr const char* Captured = "CAPTURED";
inline constexpr const char* NoMatch = "A Piece with a blank side facing up can't be dropped on a free enemy stack.";
}  // namespace MoveDialogText

// How a square of the mini-map, and the bar under a column of the path, is marked.
enum class PathMark {
    None,    // not on the path
    Here,    // where the moving stack stands
    OnPath,  // passed over or still ahead
    Target,  // the last square, with enemy pieces on it
};

// One picture of the path: a piece on it, or parked out of sight.
struct MovePicture {
    bool Placed = false;    // false: parked, not drawn
    int Step = 0;           // column
    int Height = 0;         // slot in the column
    bool Enabled = false;   // reacts to a click
    bool Captured = false;  // shows the "CAPTURED" label
    SeenFaces Faces{};
};

// The green drop bar: at the left of column Step, from the bar row up to the top
// of the picture at TopHeight (0: no height at all).
struct DropBar {
    int Step = 0;
    int TopHeight = 0;
    bool operator==(const DropBar&) const = default;
};

struct MoveOkOutcome {
    bool Accepted = false;
    std::string Message;  // for a message box when not accepted; the dialog has been reset
};

class MoveDialogModel {
public:
    // Opens the dialog (form load). `lastHistoryRow` is the last row of the game
    // history (move generation reads it); `sides` are those of the window.
    MoveDialogModel(VortanaEngine& engine, const MoveDefinition& definition, const Position& workingPosition,
                    const Position& lastHistoryRow, ViewSides sides);

    // ---- What the dialog shows -------------------------------------------------
    const MoveDefinition& Definition() const { return def_; }
    // Picture of piece 1..24 (any other number reads a parked picture).
    const MovePicture& Picture(int piece) const;
    // Mini-map square 0..15 (None unless on the path).
    PathMark MapMark(int square) const;
    // Bar under column 0..3, marked like that step's map square.
    PathMark BarMark(int step) const;
    bool BarVisible(int step) const { return step >= 0 && step <= def_.PathLength; }
    DropBar CurrentDropBar() const { return dropBar_; }
    bool AdvanceEnabled() const { return advanceEnabled_; }
    const char* Instruction() const { return MoveDialogText::Instruction; }

    int CurrentStep() const { return currentStep_; }
    int CutHeight() const { return cutHeight_; }
    int LeftTop() const { return cutHeight_ - 1; }
    int PathTop(int step) const { return pathTop_[static_cast<std::size_t>(step)]; }
    const MovePathTable& PathLayout() const { return layout_; }
    // The position as defined so far (after OK: the matching legal result;
    // after Cancel: a fresh copy of the working position).
    const Position& PendingPosition() const { return pending_; }

    // ---- What the player does --------------------------------------------------
    // Click on a picture: leaves the lowest moving piece behind, or takes the
    // highest left-behind piece back. Returns whether anything changed.
    bool ClickPiece(int piece);
    // Advance: the moving stack goes to the next square, picking up the
    // mover's pieces on top there. Nothing at the target.
    void Advance();
    // OK: accepted and closed when a legal result matches; otherwise the dialog
    // is reset and the message is to be shown.
    MoveOkOutcome Ok();
    void Reset();
    void Cancel();
    // Closing through the window's title bar is a Cancel.
    void CloseByTitleBar() { Cancel(); }

    // ---- Result ----------------------------------------------------------------
    bool Closed() const { return closed_; }
    // Whether OK found a legal result (false when cancelled, closed, or still open).
    bool Accepted() const { return accepted_; }

private:
    void Open();  // pictures and marks of step 0
    void PlacePathPieces();
    void SetStartState();  // cut height, drop bar, path colours
    void ShowCaptureMarks(bool compareWeapon);
    MovePicture& PictureOf(int piece);
    int PieceAt(int step, int height) const;
    void SetEnabled(int step, int height, bool enabled);
    void Mark(int step, PathMark mark);

    VortanaEngine& engine_;
    const MoveDefinition def_;
    const Position working_;
    const Position lastHistoryRow_;
    const ViewSides sides_;

    MovePathTable layout_{};
    std::array<int, 4> pathTop_{};
    Position pending_{};
    std::array<MovePicture, PieceCount + 1> pictures_{};
    std::array<PathMark, SquareCount> map_{};
    std::array<PathMark, 4> barMark_{};
    DropBar dropBar_{};
    int currentStep_ = 0;
    int cutHeight_ = 1;
    bool advanceEnabled_ = true;
    bool closed_ = false;
    bool accepted_ = false;
};

}  // namespace vortana
