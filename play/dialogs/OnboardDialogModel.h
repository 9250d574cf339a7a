#pragma once
// OnboardDialog without widgets: the target stack beside the piece being
// onboarded; each drop of that piece on the stack is judged against the legal
// placements of the caller's candidate list, with a random comment when it is
// accepted. The widget dialog paints what this model exposes and forwards the
// drops, the double click and the buttons to it.

#include <array>
#include <cstdint>
#include <string>

#include "engine/Position.h"
#include "engine/Random.h"
#include "play/dialogs/SeenFaces.h"

namespace vortana {

namespace OnboardDialogText {
inline constexpr const char* Title = "Onboard to stack.";
inline constexpr const char* Instruction = "Drag your Onboarded piece to the desired location in the stack.";
inline constexpr const char* Ok = "OK";
inline constexpr const char* Cancel = "Cancel";
inline constexpr const char* CannotBreakUp = "Sorry, an onboarded piece can't break up an enemy stack.";
inline constexpr const char* CannotPin = "Sorry, an onboarded piece can't Pin an enemy stack.";
// Comments for an accepted drop, entries 1..12 (index 0 unused).
extern const std::array<const char*, 13> CommentsOnPiece;
extern const std::array<const char*, 13> CommentsAboveStack;
}  // namespace OnboardDialogText

// A picture of the target stack.
struct StackPicture {
    int Piece = 0;  // 0: no piece at this height
    SeenFaces Faces{};
};

enum class OnboardDrop {
    Ignored,   // outside the places that take a drop
    Accepted,  // placed; OK is enabled and the comment shown
    Refused,   // sent home; OK is disabled and the refusal shown
};

class OnboardDialogModel {
public:
    // Opens the dialog. `moveList` holds the legal placements of `activePiece`
    // (rows 1..n); `random` draws the comments.
    OnboardDialogModel(const Position& workingPosition, const PositionArray& moveList, int activePiece,
                       int targetSquare, RandomSource& random);

    // ---- What the dialog shows -------------------------------------------------
    int ActivePiece() const { return activePiece_; }
    int TargetSquare() const { return targetSquare_; }
    // Highest occupied height on the target square.
    int StackHeight() const { return stackHeight_; }
    // Picture of height 1..StackHeight().
    const StackPicture& Picture(int height) const;
    // Whether the picture of `height` stands one place higher to make room
    // for the new piece: where it was placed, or where a drag shows it would go.
    bool Raised(int height) const;
    // Where the stack makes room for the piece being dragged; 0 while it makes none.
    int PreviewHeight() const { return preview_; }

    // The faces seen of the piece being onboarded.
    SeenFaces OnboardFaces() const;
    // Height whose slot the onboarded piece occupies; 0 while it is at home.
    int OnboardPlace() const { return place_; }

    bool OkEnabled() const { return okEnabled_; }
    // The message: empty, a comment or a refusal.
    const std::string& Message() const { return message_; }
    const char* Instruction() const { return OnboardDialogText::Instruction; }

    // ---- What the player does --------------------------------------------------
    // While the piece is dragged: the stack makes room at `height`
    // (1..StackHeight() + 1), where a drop would put it; 0 (or any other
    // height) shows the stack as the last drop left it.
    void Preview(int height);
    // Drop on the picture of the stack at `height` (1..StackHeight()): slide in there.
    OnboardDrop DropOnPiece(int height);
    // Drop on the place above the stack: on top of it.
    OnboardDrop DropAboveStack();
    // Double click: turn the piece over (pieces with one face stay as they are).
    void Flip();
    // OK only counts while enabled (after an accepted drop).
    void Ok();
    void Cancel();
    // Closing through the window's title bar is a Cancel.
    void CloseByTitleBar() { Cancel(); }

    // ---- Result ----------------------------------------------------------------
    bool Closed() const { return closed_; }
    // The chosen height after OK; 0 after Cancel, a title-bar close, or while open.
    int OnboardHeight() const { return result_; }
    // The face of the piece (a flip stays whether the dialog ends with OK or Cancel).
    Face ActiveWeapon() const { return working_[activePiece_].Weapon; }
    const Position& WorkingPosition() const { return working_; }
    // The last accepted height, even after a later refusal (what OK would choose if it were enabled).
    int LastAcceptedHeight() const { return lastAccepted_; }

private:
    int DrawComment();
    OnboardDrop Judge(int height, const std::array<const char*, 13>& comments, const char* refusal);

    Position working_;
    PositionArray moveList_;
    int activePiece_;
    int targetSquare_;
    RandomSource& random_;

    int stackHeight_ = 0;
    std::array<StackPicture, MaxHeight + 1> pictures_{};
    int raisedFrom_ = 0;  // pictures of this height and above are raised; 0: none
    int preview_ = 0;     // room made for the dragged piece; 0: none
    int place_ = 0;
    bool okEnabled_ = false;
    std::string message_;
    int lastAccepted_ = 0;
    int result_ = 0;
    bool closed_ = false;
};

}  // namespace vortana
