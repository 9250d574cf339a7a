#include "play/flows/MoveEntryFlow.h"

namespace vortana {

namespace {

bool ValidSlot(int slot) { return slot >= 1 && slot <= 32; }

struct TurnOver {
    int Weapon;
    int NewSlot;
};

// Slot clicked -> face it turns to and the slot of that face (0: cannot turn).
TurnOver TurnOverOf(int slot) {
    switch (slot) {
    case 1: return {FaceBlue, 13};
    case 2: return {FaceBlank, 14};
    case 3: return {FaceBlank, 15};
    case 4: return {FaceBlank, 16};
    case 13: return {FaceRed, 1};
    case 14: return {FaceTwister, 2};
    case 15: return {FaceRed, 3};
    case 16: return {FaceBlue, 4};
    case 17: return {FaceBlue, 29};
    case 18: return {FaceBlank, 30};
    case 19: return {FaceBlank, 31};
    case 20: return {FaceBlank, 32};
    case 29: return {FaceRed, 17};
    case 30: return {FaceTwister, 18};
    case 31: return {FaceRed, 19};
    case 32: return {FaceBlue, 20};
    default: return {0, 0};
    }
}

}  // namespace

MoveEntryFlow::MoveEntryFlow(PlayContext& context, ReviewFlow& review, HelpFlow& help, TurnFlow& turn,
                             ExchangeFlow& exchange, BoardDropFlow& boardDrop)
    : context_(context), state_(context.State), view_(context.View), review_(review), help_(help), turn_(turn),
      exchange_(exchange), boardDrop_(boardDrop) {}

void MoveEntryFlow::Press(int slot) {
    if (!state_.Shown.InputReady || !ValidSlot(slot)) return;
    RemoveTints();  // a drag whose release never came
    drag_.DragImage = slot;
    drag_.MouseState = PressKind::Pressed;
    drag_.MouseMoved = false;
}

void MoveEntryFlow::Drag(int slot, bool buttonHeld, const DropPlace& centre) {
    if (!state_.Shown.InputReady || !ValidSlot(slot)) return;
    if (buttonHeld && !drag_.MouseMoved && drag_.MouseState == PressKind::Pressed) TintLegalSquares(slot);
    if (buttonHeld && centre.OverBoard()) {
        drag_.DragSquare = centre.Square;
        if (drag_.DragSquare != drag_.OutlinedSquare) {
            view_.OutlineSquare(drag_.DragSquare);
            drag_.OutlinedSquare = drag_.DragSquare;
        }
    }
    drag_.MouseMoved = true;
}

void MoveEntryFlow::Release(int slot, const DropPlace& centre) {
    if (!state_.Shown.InputReady || !ValidSlot(slot)) return;
    drag_.OutlinedSquare = OffBoard;
    view_.OutlineSquare(OffBoard);
    RemoveTints();
    if (drag_.MouseState == PressKind::Pressed && drag_.MouseMoved) DecideDrop(slot, centre);
    ClosingSteps(slot);
}

void MoveEntryFlow::DoubleClick(int slot) {
    if (!state_.Shown.InputReady || !ValidSlot(slot)) return;
    drag_.MouseState = PressKind::DoubleClicked;
    // A piece is turned over to be played with its other face: only when a
    // half-move may follow, so that the face shown is always the one played.
    if (!state_.LocalPlayerMayMove()) return;
    const TurnOver turn = TurnOverOf(slot);
    if (turn.NewSlot == 0) return;
    state_.WorkingPosition[0][PieceOfSlot(slot)].Weapon = static_cast<std::int16_t>(turn.Weapon);
    drag_.DragImage = turn.NewSlot;
}

void MoveEntryFlow::ClosingSteps(int slot) {
    view_.LetEventsRun();
    if (state_.Turn.Type == GameType::Email) context_.Enable(Control::ComputerMoveButton, false);
    if (state_.Turn.MoveNumber > 2) turn_.EndGame();
    if (drag_.MouseState == PressKind::DoubleClicked) view_.ShowTurnedOver(slot, drag_.DragImage);
}

void MoveEntryFlow::TintLegalSquares(int slot) {
    if (!state_.Shown.LegalMovesShown) return;
    const int piece = PieceOfSlot(slot);
    // Only a piece the player may move now: the drops DecideDrop hands to the board.
    const bool mayMove = !state_.Shown.ReviewView && !state_.Turn.MovesLocked && !state_.Tender.Answering &&
                         state_.Turn.SideToMove == state_.Turn.LocalSide && state_.IsLocalPiece(piece) &&
                         !state_.WorkingPosition[0][piece].IsPrisoner();
    if (!mayMove) return;
    view_.ShowLegalSquares(boardDrop_.LegalSquares(piece));
    drag_.LegalSquaresTinted = true;
}

void MoveEntryFlow::RemoveTints() {
    if (!drag_.LegalSquaresTinted) return;
    drag_.LegalSquaresTinted = false;
    view_.ShowLegalSquares(ReachMap{});
}

void MoveEntryFlow::BoothOrBack(int slot, const DropPlace& centre, const char* refusal) {
    if (centre.InBooth) {
        help_.ShowPieceInformation(state_.Move.ActivePiece);
        view_.PutBack(slot);
        review_.RefreshScreen();
        return;
    }
    view_.PutBack(slot);
    if (refusal != nullptr) context_.Message(refusal);
}

void MoveEntryFlow::DecideDrop(int slot, const DropPlace& centre) {
    state_.Move.ActivePiece = PieceOfSlot(slot);
    if (state_.Shown.ReviewView || state_.Turn.MovesLocked) return BoothOrBack(slot, centre, "Game is in Review mode.");
    if (state_.Tender.Answering) return AnswerTenderDrop(slot, centre);
    if (state_.Turn.SideToMove != state_.Turn.LocalSide) return BoothOrBack(slot, centre, "Sorry, it's not your turn.");

    const Position& working = state_.WorkingPosition[0];
    if (working[state_.Move.ActivePiece].IsPrisoner()) {
        if (state_.IsLocalPiece(state_.Move.ActivePiece))
            return BoothOrBack(slot, centre, "Sorry, you can't move the opponents prisoners.");
        bool somethingToGetBack = false;
        for (int p = FirstPieceOf(state_.Turn.LocalSide); p <= LastPieceOf(state_.Turn.LocalSide); ++p)
            if (working[p].IsPrisoner()) somethingToGetBack = true;
        if (!somethingToGetBack) return BoothOrBack(slot, centre, "Sorry, there are no opposing pieces to exchange.");
        if (centre.InTenderBox) return exchange_.AddToTender(slot);
        return BoothOrBack(slot, centre, nullptr);
    }
    if (centre.OverBoard()) {
        state_.Move.TargetSquare = centre.Square;
        return boardDrop_.Drop(drag_.DragImage, centre.Square);
    }
    BoothOrBack(slot, centre, nullptr);
}

void MoveEntryFlow::AnswerTenderDrop(int slot, const DropPlace& centre) {
    const int piece = state_.Move.ActivePiece;
    if (!state_.WorkingPosition[0][piece].IsPrisoner()) {
        view_.PutBack(slot);
        return;
    }
    if (state_.IsLocalPiece(piece)) return BoothOrBack(slot, centre, "Sorry, you can't move the opponents prisoners.");
    if (!centre.InTenderBox) return BoothOrBack(slot, centre, nullptr);
    exchange_.AddToAnswer(slot);
}

}  // namespace vortana
