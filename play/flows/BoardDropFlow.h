#pragma once
// A piece of the local player dropped on a board square during his turn: one
// of the two placements of an opening 2-stack, an onboard from the reserve,
// or a move of the stack the piece tops. The engine lists what is legal; the
// move and onboarding dialogs let the player pick heights, drop-offs and
// pick-ups among that.

#include <string>

#include "engine/Reach.h"
#include "play/PlayContext.h"
#include "play/flows/ExchangeFlow.h"
#include "play/flows/ReviewFlow.h"
#include "play/flows/TurnFlow.h"

namespace vortana {

class BoardDropFlow {
public:
    BoardDropFlow(PlayContext& context, ReviewFlow& review, TurnFlow& turn, ExchangeFlow& exchange);

    // The active piece (`inHand`, as the player holds it) dropped on `square`.
    void Drop(const PieceFace& inHand, int square);

    // Where a drop of the local player's `piece` would make a legal
    // half-move now: for a piece on the board the squares its unit can move
    // to (Move) or capture on (Capture, its own square for a capture
    // standing) with the face it shows; for a reserve piece the squares it
    // can be onboarded to, or in the openings placed on (Move). The caller
    // makes sure it is the local player's turn to move.
    ReachMap LegalSquares(int piece);

private:
    // Each returns whether the half-move (or half of an opening) was made.
    bool OpeningDrop(const PieceFace& inHand, Side side);
    bool FirstOpeningPiece(const PieceFace& inHand, Side side);
    bool SecondOpeningPiece(const PieceFace& inHand, Side side);
    // Whether the first piece of `side`'s opening may go to `square`.
    bool OpeningSquareAllowed(Side side, int square) const;
    bool OnboardDrop(const PieceFace& inHand);
    bool StackMoveDrop(const PieceFace& inHand);
    // The move dialog over the stack move being defined; the pending position
    // when the player accepted a legal result.
    bool DefineStackMove();
    // The onboarding dialog over MoveList; returns the height chosen (0: abandoned).
    int AskOnboardHeight();
    // The half-move just recorded is shown and the turn passes.
    void HalfMoveRecorded(GamePhase phase);
    // "You moved your ..." for the stack move just recorded.
    std::string DescribeLocalMove() const;

    PlayContext& context_;
    GameState& state_;
    ReviewFlow& review_;
    TurnFlow& turn_;
    ExchangeFlow& exchange_;
};

}  // namespace vortana
