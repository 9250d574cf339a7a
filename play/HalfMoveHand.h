#pragma once
// Plays a chosen half-move the way a person enters it: turns pieces over
// with a double click, drags them onto the board or into the tender box, and
// acts in the move and onboarding dialogs when they open. For programs that
// pick their half-moves from the engine's lists (vortana-cli mail, tests)
// and must still go through every step a player's hand goes through.

#include <functional>
#include <vector>

#include "engine/VortanaEngine.h"
#include "play/Game.h"

namespace vortana {

class MoveDialogModel;
class OnboardDialogModel;

// In the onboarding dialog: the piece to `height` (on a piece of the stack,
// or above it), then OK.
void ChooseOnboardHeight(OnboardDialogModel& model, int height);
// In the move dialog: walks the moving stack so that the mover's pieces end
// where `row` has them (each left behind on the square it ends on), then OK.
// Returns whether OK found a matching legal result.
bool WalkStackTo(MoveDialogModel& model, const Position& row);

class HalfMoveHand {
public:
    using MoveDialogHook = std::function<void(MoveDialogModel&)>;
    using OnboardDialogHook = std::function<void(OnboardDialogModel&)>;

    // `moveDialog` and `onboardDialog` are what the view calls when the
    // dialogs open; the hand sets them while it needs them.
    HalfMoveHand(Game& game, MoveDialogHook& moveDialog, OnboardDialogHook& onboardDialog);

    // An opening 2-stack of the local side (a row of GenerateBlackOpenings or
    // GenerateWhiteOpenings): the lower piece, then the upper one.
    void EnterOpening(const Position& chosen);
    // An onboard or a stack move of the local side (a row of its candidates).
    // False when no piece of the local side makes it.
    bool EnterMove(const Position& chosen);
    // Prisoners (piece numbers) dragged into the tender box, one by one.
    void PutInTenderBox(const std::vector<int>& pieces);

    // Whether the last history row holds the half-move `chosen` (in every
    // field a half-move decides).
    bool Entered(const Position& chosen) const;

    // Gestures on one piece: press, drag over `place`, release there; and the
    // click and double click that turn a two-faced piece over.
    void Drag(int piece, const DropPlace& place);
    void TurnOver(int piece);
    // Turns `piece` over when it does not show `face`.
    void FaceUp(int piece, Face face);

private:
    // `piece` with the face it shows in the working position.
    PieceFace Shown(int piece) const;

    Game& game_;
    MoveDialogHook& moveDialog_;
    OnboardDialogHook& onboardDialog_;
    VortanaEngine engine_;
};

}  // namespace vortana
