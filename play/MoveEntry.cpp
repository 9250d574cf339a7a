// Press, drag, release and double click on the pieces' hit targets: which
// kind of drop the player made, every refusal, tendering and answering
// prisoners, turning pieces over.

#include "play/Game.h"

namespace vortana {

namespace {

// Slots 1 to 32 are the hit targets these handlers accept. Every entry point ignores any other
// number before it touches state.
bool ValidSlot(int slot) { return slot >= 1 && slot <= 32; }

// True when at least one piece from 1 to PieceCount carries `moveType`. The tender code uses it to
// tell whether the pending position was already seeded this turn, so the seeding happens only
// once.
bool AnyMoveType(const Position& position, int moveType) {
    for (int p = 1; p <= PieceCount; ++p)
        if (position[p].MoveType == moveType) return true;
    return false;
}

// Result of TurnOverOf: the face the clicked piece takes, and the slot whose image shows that
// face.
struct TurnOver {
    int Weapon;
    int NewSlot;
};

// Slot clicked -> face it turns to and the slot of that face (0: cannot turn).
TurnOver TurnOverOf(int slot) {
    // Slots pair up both ways: 1 to 4 with 13 to 16, and 17 to 20 with 29 to 32. For example, slot
    // 14 turns to Twister and shows slot 2, and slot 2 turns back to Blank and shows 14. Any other
    // slot gives {0, 0}, which the caller reads as not turnable.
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

// Starts a possible drag. It records the pressed slot and clears MouseMoved, so a release with no
// drag event in between is not taken as a drop.
void Game::PiecePressed(int slot) {
    Guarded([&] {
        if (!state_.Shown.InputReady || !ValidSlot(slot)) return;
        state_.Drag.DragImage = slot;
        state_.Drag.MouseState = PressKind::Pressed;
        state_.Drag.MouseMoved = false;
    });
}

// While the button is held over the board, outlines the square under the piece's centre. The view
// is called only when that square differs from the last outlined one. Any drag event marks the
// mouse as moved, even off the board.
void Game::PieceDragged(int slot, bool buttonHeld, const DropPlace& centre) {
    Guarded([&] {
        if (!state_.Shown.InputReady || !ValidSlot(slot)) return;
        if (buttonHeld && centre.OverBoard()) {
            state_.Drag.DragSquare = centre.Square;
            if (state_.Drag.DragSquare != state_.Drag.OutlinedSquare) {
                view_.OutlineSquare(state_.Drag.DragSquare);
                state_.Drag.OutlinedSquare = state_.Drag.DragSquare;
            }
        }
        state_.Drag.MouseMoved = true;
    });
}

// Clears the outline first. A drop is decided only for a press followed by movement; after a
// double click MouseState stays DoubleClicked, so no drop is made. ClosingSteps runs whenever the
// input check passes.
void Game::PieceReleased(int slot, const DropPlace& centre) {
    Guarded([&] {
        if (!state_.Shown.InputReady || !ValidSlot(slot)) return;
        state_.Drag.OutlinedSquare = OffBoard;
        view_.OutlineSquare(OffBoard);
        if (state_.Drag.MouseState == PressKind::Pressed && state_.Drag.MouseMoved) DecideDrop(slot, centre);
        ClosingSteps(slot);
    });
}

// Changes only the weapon in the working position and the image slot to show. The turned image
// itself is shown by ClosingSteps, which only PieceReleased calls.
void Game::PieceDoubleClicked(int slot) {
    Guarded([&] {
        if (!state_.Shown.InputReady || !ValidSlot(slot)) return;
        state_.Drag.MouseState = PressKind::DoubleClicked;
        const TurnOver turn = TurnOverOf(slot);
        if (turn.NewSlot == 0) return;
        state_.WorkingPosition[0][CalcPiece(slot)].Weapon = static_cast<std::int16_t>(turn.Weapon);
        state_.Drag.DragImage = turn.NewSlot;
    });
}

// Pending window events run before the controls and board change. A move number above 2 ends the
// game here, and a double click shows the piece with its new image slot.
void Game::ClosingSteps(int slot) {
    view_.LetEventsRun();
    if (state_.Turn.Type == GameType::Email) Enable(Control::ComputerMoveButton, false);
    if (state_.Turn.MoveNumber > 2) EndGame();
    if (state_.Drag.MouseState == PressKind::DoubleClicked) view_.ShowTurnedOver(slot, state_.Drag.DragImage);
}

// A drop on the info booth shows the piece's info window, puts the piece back and refreshes the
// screen. It never counts as a move.
void Game::HandleBoothDrop(int slot) {
    state_.Shown.InfoForPiece = true;
    view_.ShowInfoWindow(state_.Move.ActivePiece);
    view_.PutBack(slot);
    RefreshScreen();
}

// Checks run in a fixed order: review or locked moves, then answering a tender, then whose turn it
// is, then prisoners, then a board drop. Answering a tender skips the turn check because it has
// its own rules. Every refusal except the answer path still accepts a booth drop.
void Game::DecideDrop(int slot, const DropPlace& centre) {
    state_.Move.ActivePiece = CalcPiece(slot);
    // Drops onto the booth are always welcome; anything else returns with `refusal` (if any).
    auto boothOr = [&](const char* refusal) {
        if (centre.InBooth) {
            HandleBoothDrop(slot);
            return;
        }
        view_.PutBack(slot);
        if (refusal != nullptr) Message(refusal);
    };

    if (state_.Shown.ReviewView || state_.Turn.MovesLocked) return boothOr("Game is in Review mode.");
    if (state_.Tender.Answering) return AnswerTenderDrop(slot, centre);
    if (state_.Turn.SideToMove != state_.Turn.LocalSide) return boothOr("Sorry, it's not your turn.");

    const Position& working = state_.WorkingPosition[0];
    // A prisoner can only be tendered. It is refused if it is a local piece, or if no piece of the
    // local side is a prisoner. Otherwise a tender-box drop tenders it, and any other drop just
    // puts it back.
    if (working[state_.Move.ActivePiece].IsPrisoner()) {
        if (state_.IsLocalPiece(state_.Move.ActivePiece))
            return boothOr("Sorry, you can't move the opponents prisoners.");
        bool somethingToGetBack = false;
        for (int p = FirstPieceOf(state_.Turn.LocalSide); p <= LastPieceOf(state_.Turn.LocalSide); ++p)
            if (working[p].IsPrisoner()) somethingToGetBack = true;
        if (!somethingToGetBack) return boothOr("Sorry, there are no opposing pieces to exchange.");
        if (centre.InTenderBox) return TenderDrop(slot);
        return boothOr(nullptr);
    }
    if (centre.OverBoard()) {
        // The square is kept in TargetSquare before BoardDrop uses it.
        state_.Move.TargetSquare = centre.Square;
        return BoardDrop(centre.Square);
    }
    boothOr(nullptr);
}

// Finds the piece in the last drawing's held list. Position j gives caption slot j+1, so the first
// entry uses caption 1. A piece not in the list shows no caption.
void Game::ShowPrisonerCaption(int piece) {
    const auto& held = lastDrawing_.HeldList;
    for (std::size_t j = 0; j < held.size(); ++j) {
        if (held[j] != piece) continue;
        const int slot = static_cast<int>(j) + 1;
        view_.SetCaption(Control::HeldPrisonerCaption, PrisonerCaption(piece), slot);
        view_.SetVisible(Control::HeldPrisonerCaption, true, slot);
        return;
    }
}

// Same lookup as ShowPrisonerCaption, over the lost list and its captions.
void Game::ShowLostPrisonerCaption(int piece) {
    const auto& lost = lastDrawing_.LostList;
    for (std::size_t j = 0; j < lost.size(); ++j) {
        if (lost[j] != piece) continue;
        const int slot = static_cast<int>(j) + 1;
        view_.SetCaption(Control::LostPrisonerCaption, PrisonerCaption(piece), slot);
        view_.SetVisible(Control::LostPrisonerCaption, true, slot);
        return;
    }
}

void Game::TenderDrop(int slot) {
    // The first tender of a turn copies the working position into the pending one. Later tenders
    // in the same turn add to it, each tendered piece marked MoveTendered.
    if (!AnyMoveType(state_.PendingPosition[0], MoveTendered))
        LoadWorkingPosition(state_.WorkingPosition, 0, state_.PendingPosition, state_.Sides());
    state_.PendingPosition[0][state_.Move.ActivePiece].MoveType = MoveTendered;
    view_.SetHitTargetEnabled(slot, false);
    view_.PutBack(slot);
    ShowPrisonerCaption(state_.Move.ActivePiece);
    view_.SetCaption(Control::ExchangeButton, "Tender");
    Enable(Control::ExchangeButton, true);
    view_.SetCaption(Control::ExchangeCancelButton, "Cancel");
    Enable(Control::ExchangeCancelButton, true);
    SetPrompt(std::string("You are tendering prisoners for exchange.  ") +
              "Click the _Tender_ button when you are ready for your " +
              "opponent to respond.  Click Cancel if you wish to start over " + "or make another move.");
    // Tendering changes the game, so saving is switched off and the game is marked unsaved.
    DisableSaving();
    state_.Saving.GameSaved = false;
}

// Answers the opponent's tender. Non-prisoners simply go back. Local prisoners and drops outside
// the tender box are refused, though a booth drop is still honoured.
void Game::AnswerTenderDrop(int slot, const DropPlace& centre) {
    const int piece = state_.Move.ActivePiece;
    if (!state_.WorkingPosition[0][piece].IsPrisoner()) {
        view_.PutBack(slot);
        return;
    }
    if (state_.IsLocalPiece(piece)) {
        if (centre.InBooth) return HandleBoothDrop(slot);
        view_.PutBack(slot);
        Message("Sorry, you can't move the opponents prisoners.");
        return;
    }
    if (!centre.InTenderBox) {
        if (centre.InBooth) return HandleBoothDrop(slot);
        view_.PutBack(slot);
        return;
    }
    // On the first answer piece, the pending position is rebuilt from the tender position. Each
    // tendered piece becomes MoveTenderReturned and is freed, and every other piece becomes
    // MoveUnchanged. Later answer pieces add to that without resetting it.
    if (!AnyMoveType(state_.PendingPosition[0], MoveAnswerReturned)) {
        LoadWorkingPosition(state_.Tender.TenderPosition, 0, state_.PendingPosition, state_.Sides());
        Position& pending = state_.PendingPosition[0];
        for (int p = 1; p <= PieceCount; ++p) {
            PieceRecord& r = pending[p];
            if (r.MoveType == MoveTendered) {
                r.MoveType = MoveTenderReturned;
                r.Prisoner = NotPrisoner;
            } else {
                r.MoveType = MoveUnchanged;
            }
        }
    }
    Position& pending = state_.PendingPosition[0];
    pending[piece].MoveType = MoveAnswerReturned;
    pending[piece].Prisoner = NotPrisoner;
    view_.SetHitTargetEnabled(slot, false);
    view_.PutBack(slot);
    ShowPrisonerCaption(piece);
    Enable(Control::ExchangeButton, true);
    // While answering, the cancel button reads Reset rather than Cancel.
    view_.SetCaption(Control::ExchangeCancelButton, "Reset");
    Enable(Control::ExchangeCancelButton, true);
    DisableSaving();
    state_.Saving.GameSaved = false;
}

}  // namespace vortana
