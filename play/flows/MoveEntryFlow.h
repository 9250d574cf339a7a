#pragma once
// The player's hand on the pieces: press, drag, release and double click on
// a piece's hit target. A drag outlines the square under the piece; a
// release decides what the drop was (onto the board, into the tender box,
// onto the info booth) or why it is refused; a double click turns a
// two-faced piece over.

#include "play/DropPlace.h"
#include "play/PlayContext.h"
#include "play/flows/BoardDropFlow.h"
#include "play/flows/ExchangeFlow.h"
#include "play/flows/HelpFlow.h"
#include "play/flows/ReviewFlow.h"
#include "play/flows/TurnFlow.h"

namespace vortana {

// What the last press on a piece was.
enum class PressKind { None, Pressed, DoubleClicked };

// The press and drag in progress.
struct DragState {
    PieceFace InHand;  // the piece pressed as it showed; after a double click, with the face it turned to
    PressKind MouseState = PressKind::None;
    bool MouseMoved = false;  // any movement since the press
    int DragSquare = OffBoard;
    int OutlinedSquare = OffBoard;
    bool LegalSquaresTinted = false;  // Show Legal Moves tinted the board for this drag
};

class MoveEntryFlow {
public:
    MoveEntryFlow(PlayContext& context, ReviewFlow& review, HelpFlow& help, TurnFlow& turn, ExchangeFlow& exchange,
                  BoardDropFlow& boardDrop);

    // Gestures on a piece as the board shows it (a piece that does not have
    // that face is no piece and is ignored).
    void Press(const PieceFace& piece);
    // `buttonHeld`: a mouse button is down. The board moves the piece itself
    // (only while input is taken) and then reports where its centre is.
    void Drag(const PieceFace& piece, bool buttonHeld, const DropPlace& centre);
    void Release(const PieceFace& piece, const DropPlace& centre);
    void DoubleClick(const PieceFace& piece);

    const DragState& Gesture() const { return drag_; }

private:
    // What a drop at `centre` means, refusals included.
    void DecideDrop(const PieceFace& inHand, const DropPlace& centre);
    // A drop while the local player answers the opponent's tender.
    void AnswerTenderDrop(const PieceFace& inHand, const DropPlace& centre);
    // A drop that is not a move: onto the booth it opens the information
    // window on the piece; anywhere else the piece goes back, with `refusal`
    // (if any) said first.
    void BoothOrBack(const PieceFace& inHand, const DropPlace& centre, const char* refusal);
    // After every release: the end of the game, and a turned piece shown.
    void ClosingSteps(const PieceFace& released);
    // With Show Legal Moves on, the squares `piece` can reach are tinted
    // when the player may move it now.
    void TintLegalSquares(int piece);
    void RemoveTints();

    PlayContext& context_;
    GameState& state_;
    ReviewFlow& review_;
    HelpFlow& help_;
    TurnFlow& turn_;
    ExchangeFlow& exchange_;
    BoardDropFlow& boardDrop_;
    DragState drag_;
};

}  // namespace vortana
