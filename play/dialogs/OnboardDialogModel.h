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
#include "play/dialogs/DialogArt.h"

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

// Design geometry in twips (client area 5805 x 4650 before it grows for tall stacks).
namespace OnboardDialogLayout {
constexpr int ClientWidth = 5805;
constexpr int DesignClientHeight = 4650;
constexpr int PictureWidth = 1455;
constexpr int PictureHeight = 375;
constexpr int SlotPitch = 480;
constexpr int ColumnLeft = 360;            // left edge of the stack column
constexpr int DesignBoardLevelTop = 4200;  // Shape1, the bar under the stack
constexpr int BoardLevelLeft = 120;
constexpr int BoardLevelWidth = 1935;
constexpr int BoardLevelHeight = 135;
constexpr int HomeLeft = 2880;  // the onboarded piece when the dialog opens
constexpr int HomeTop = 3240;
constexpr int MessageLeft = 2280;  // the message under the instruction
constexpr int MessageTop = 1920;
constexpr int MessageWidth = 3015;
constexpr int OkTop = 240;
constexpr int CancelTop = 840;
constexpr int MapLeft = 2280;  // top-left corner of map square 0
constexpr int MapTop = 1320;
constexpr int TallestUngrown = 7;  // stacks above this make the dialog taller
// Face bands: 20 % in, 60 % wide, a fifth of the picture high; the lower band
// ends a tenth of the height above the bottom edge.
constexpr BandRect UpperBand{0.2, 0.0, 0.6, 0.2};
constexpr BandRect LowerBand{0.2, 0.7, 0.6, 0.2};
}  // namespace OnboardDialogLayout

// A picture of the target stack.
struct StackPicture {
    int Piece = 0;  // 0: no piece at this height
    Rgb Background{};
    FaceBands Bands{};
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
    // Whether the picture of `height` stands one pitch higher to make room for the new piece.
    bool Raised(int height) const;
    // Top of the picture of `height` as it stands now (raised or not).
    int PictureTop(int height) const;

    Rgb OnboardBackground() const;
    FaceBands OnboardBands() const;
    // Height whose slot the onboarded piece occupies; 0 while it is at home.
    int OnboardPlace() const { return place_; }
    int OnboardLeft() const;
    int OnboardTop() const;

    bool OkEnabled() const { return okEnabled_; }
    // The message: empty, a comment or a refusal.
    const std::string& Message() const { return message_; }
    const char* Instruction() const { return OnboardDialogText::Instruction; }
    Rgb MapColour(int square) const;
    Rgb BoardLevelColour() const { return DialogColour::OnboardYellow; }

    // Geometry after growing for the stack.
    int ClientHeight() const;
    int BoardLevelTop() const;
    int SlotTop(int height) const;  // SlotTop(1) one pitch above the board-level bar

    // ---- What the player does --------------------------------------------------
    // Drop on the picture of the stack at `height` (1..StackHeight()): slide in there.
    OnboardDrop DropOnPiece(int height);
    // Drop on the dialog's background at (x, y) twips: counts only inside the
    // column and above the top edge of the highest piece (a place on top).
    OnboardDrop DropOnBackground(int x, int y);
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
    std::int16_t ActiveWeapon() const { return working_[activePiece_].Weapon; }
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
    int place_ = 0;
    bool okEnabled_ = false;
    std::string message_;
    int lastAccepted_ = 0;
    int result_ = 0;
    bool closed_ = false;
};

}  // namespace vortana
