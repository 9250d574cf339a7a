/*
 * Turns press, drag, release and double click on a piece into game actions, and keeps the gesture
 * in progress in drag_ between calls. A press records the piece in hand. The first drag with the
 * button down tints the reachable squares. A release clears the outline and the tints, and only a
 * press followed by movement is judged as a drop. DecideDrop refuses the drop, opens the booth
 * page, adds a prisoner to a tender or an answer through the exchange flow, or hands the move to
 * the board-drop flow. Each gesture is ignored while input is not ready or the face is invalid.
 */
#include "play/flows/MoveEntryFlow.h"

namespace vortana {

MoveEntryFlow::MoveEntryFlow(PlayContext& context, ReviewFlow& review, HelpFlow& help, TurnFlow& turn,
                             ExchangeFlow& exchange, BoardDropFlow& boardDrop)
    : context_(context), state_(context.State), review_(review), help_(help), turn_(turn), exchange_(exchange),
      boardDrop_(boardDrop) {}

void MoveEntryFlow::Press(const PieceFace& piece) {
    if (!state_.Shown.InputReady || !piece.Valid()) return;
    RemoveTints();  // a drag whose release never came
    drag_.InHand = piece;
    drag_.MouseState = PressKind::Pressed;
    drag_.MouseMoved = false;
}

void MoveEntryFlow::Drag(const PieceFace& piece, bool buttonHeld, const DropPlace& centre) {
    if (!state_.Shown.InputReady || !piece.Valid()) return;
    // Tints only on the first drag after a press, because MouseMoved is still false then and the
    // end of every drag sets it true.
    if (buttonHeld && !drag_.MouseMoved && drag_.MouseState == PressKind::Pressed) TintLegalSquares(piece.Piece);
    if (buttonHeld && centre.OverBoard()) {
        drag_.DragSquare = centre.Square;
        // The board is told to redraw the outline only when the square under the piece changes,
        // not on every mouse move.
        if (drag_.DragSquare != drag_.OutlinedSquare) {
            context_.Board.OutlineSquare(drag_.DragSquare);
            drag_.OutlinedSquare = drag_.DragSquare;
        }
    }
    drag_.MouseMoved = true;
}

void MoveEntryFlow::Release(const PieceFace& piece, const DropPlace& centre) {
    if (!state_.Shown.InputReady || !piece.Valid()) return;
    drag_.OutlinedSquare = OffBoard;
    context_.Board.OutlineSquare(OffBoard);
    RemoveTints();
    // A click without movement, or the release after a double click, is not judged as a drop, but
    // ClosingSteps still runs.
    if (drag_.MouseState == PressKind::Pressed && drag_.MouseMoved) DecideDrop(piece, centre);
    ClosingSteps(piece);
}

void MoveEntryFlow::DoubleClick(const PieceFace& piece) {
    if (!state_.Shown.InputReady || !piece.Valid()) return;
    drag_.MouseState = PressKind::DoubleClicked;
    // A piece is turned over to be played with its other face: only when a
    // half-move may follow, so that the face shown is always the one played.
    if (!state_.LocalPlayerMayMove() || !CanTurnOver(piece.Piece)) return;
    const Face turned = OtherFace(piece.Piece, piece.Face);
    // Both the working position and the piece in hand take the turned face, so ClosingSteps shows
    // the new face and later steps read it from the position.
    state_.WorkingPosition[piece.Piece].Weapon = turned;
    drag_.InHand = PieceFace{piece.Piece, turned};
}

void MoveEntryFlow::ClosingSteps(const PieceFace& released) {
    context_.Desktop.LetEventsRun();
    if (state_.Turn.Type == GameType::Email) context_.Enable(Control::ComputerMoveButton, false);
    if (state_.Turn.MoveNumber > 2) turn_.EndGame();
    // After a double click the board shows the released piece with the face that drag_.InHand now
    // holds.
    if (drag_.MouseState == PressKind::DoubleClicked) context_.Board.ShowTurnedOver(released, drag_.InHand.Face);
}

void MoveEntryFlow::TintLegalSquares(int piece) {
    if (!state_.Shown.LegalMovesShown) return;
    // Only a piece the player may move now: the drops DecideDrop hands to the board.
    const bool mayMove = !state_.Shown.ReviewView && !state_.Turn.MovesLocked && !state_.Tender.Answering &&
                         state_.Turn.SideToMove == state_.Turn.LocalSide && state_.IsLocalPiece(piece) &&
                         !state_.WorkingPosition[piece].IsPrisoner();
    if (!mayMove) return;
    context_.Board.ShowLegalSquares(boardDrop_.LegalSquares(piece));
    drag_.LegalSquaresTinted = true;
}

void MoveEntryFlow::RemoveTints() {
    // Clears tints from this drag or from a shown suggestion. Both flags are reset, and an empty
    // ReachMap removes every tint.
    if (!drag_.LegalSquaresTinted && !state_.Shown.SuggestionShown) return;
    drag_.LegalSquaresTinted = false;
    state_.Shown.SuggestionShown = false;
    context_.Board.ShowLegalSquares(ReachMap{});
}

void MoveEntryFlow::BoothOrBack(const PieceFace& inHand, const DropPlace& centre, const char* refusal) {
    if (centre.InBooth) {
        // The page is for ActivePiece, which DecideDrop set from the piece in hand before calling
        // here.
        help_.ShowPieceInformation(state_.Move.ActivePiece);
        context_.Board.PutBack(inHand);
        review_.RefreshScreen();
        return;
    }
    context_.Board.PutBack(inHand);
    if (refusal != nullptr) context_.Message(refusal);
}

void MoveEntryFlow::DecideDrop(const PieceFace& inHand, const DropPlace& centre) {
    state_.Move.ActivePiece = inHand.Piece;
    // Each return ends DecideDrop at the first rule that applies, in this order: review or locked
    // moves, answering a tender, the wrong side to move, then prisoners, then the board.
    if (state_.Shown.ReviewView || state_.Turn.MovesLocked)
        return BoothOrBack(inHand, centre, "Game is in Review mode.");
    if (state_.Tender.Answering) return AnswerTenderDrop(inHand, centre);
    if (state_.Turn.SideToMove != state_.Turn.LocalSide)
        return BoothOrBack(inHand, centre, "Sorry, it's not your turn.");

    const Position& working = state_.WorkingPosition;
    // A prisoner is never moved on the board. A local piece held by the opponent is refused. An
    // opponent's piece held by the local player may go into the tender box, but only while at
    // least one local piece is held prisoner and could be got back.
    if (working[state_.Move.ActivePiece].IsPrisoner()) {
        if (state_.IsLocalPiece(state_.Move.ActivePiece))
            return BoothOrBack(inHand, centre, "Sorry, you can't move the opponents prisoners.");
        bool somethingToGetBack = false;
        for (int p = FirstPieceOf(state_.Turn.LocalSide); p <= LastPieceOf(state_.Turn.LocalSide); ++p)
            if (working[p].IsPrisoner()) somethingToGetBack = true;
        if (!somethingToGetBack) return BoothOrBack(inHand, centre, "Sorry, there are no opposing pieces to exchange.");
        if (centre.InTenderBox) return exchange_.AddToTender(inHand);
        return BoothOrBack(inHand, centre, nullptr);
    }
    if (centre.OverBoard()) {
        state_.Move.TargetSquare = centre.Square;
        return boardDrop_.Drop(drag_.InHand, centre.Square);
    }
    BoothOrBack(inHand, centre, nullptr);
}

void MoveEntryFlow::AnswerTenderDrop(const PieceFace& inHand, const DropPlace& centre) {
    const int piece = state_.Move.ActivePiece;
    // While a tender is being answered only prisoners may be dropped; any other piece goes back
    // without a message and without the booth page.
    if (!state_.WorkingPosition[piece].IsPrisoner()) {
        context_.Board.PutBack(inHand);
        return;
    }
    if (state_.IsLocalPiece(piece))
        return BoothOrBack(inHand, centre, "Sorry, you can't move the opponents prisoners.");
    if (!centre.InTenderBox) return BoothOrBack(inHand, centre, nullptr);
    exchange_.AddToAnswer(inHand);
}

}  // namespace vortana
