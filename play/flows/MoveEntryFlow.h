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
    int DragImage = 0;  // display slot pressed; after a double click, the new face's slot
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

    // Gestures on the hit target of display slot `slot` (1..32).
    void Press(int slot);
    // `buttonHeld`: a mouse button is down. The window moves the sprite itself
    // (only while input is taken) and then reports where its centre is.
    void Drag(int slot, bool buttonHeld, const DropPlace& centre);
    void Release(int slot, const DropPlace& centre);
    void DoubleClick(int slot);

    const DragState& Gesture() const { return drag_; }

private:
    // What a drop at `centre` means, refusals included.
    void DecideDrop(int slot, const DropPlace& centre);
    // A drop while the local player answers the opponent's tender.
    void AnswerTenderDrop(int slot, const DropPlace& centre);
    // A drop that is not a move: onto the booth it opens the information
    // window on the piece; anywhere else the piece goes back, with `refusal`
    // (if any) said first.
    void BoothOrBack(int slot, const DropPlace& centre, const char* refusal);
    // After every release: the end of the game, and a turned piece shown.
    void ClosingSteps(int slot);
    // With Show Legal Moves on, the squares the piece of `slot` can reach
    // are tinted when the player may move it now.
    void TintLegalSquares(int slot);
    void RemoveTints();

    PlayContext& context_;
    GameState& state_;
    GameView& view_;
    ReviewFlow& review_;
    HelpFlow& help_;
    TurnFlow& turn_;
    ExchangeFlow& exchange_;
    BoardDropFlow& boardDrop_;
    DragState drag_;
};

}  // namespace vortana
