// Resignation and Do Move Over: the two ways the local player can end or take
// back his part of the game.

#include "play/Game.h"

namespace vortana {

void Game::OnResign() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        // A finished game has nobody left to resign.
        if (state_.Turn.Type == GameType::Review) return;
        const Answer answer = view_.ShowMessage(MessageKind::YesNo, "Game Resignation",
                                                std::string("Do you wish to resign from this game?") + "\r" +
                                                    "If you select Yes the game will be terminated and" + "\r" +
                                                    "you will have lost the game.",
                                                Answer::No);
        if (answer != Answer::Yes) {
            RefreshScreen();
            return;
        }
        Enable(Control::ResignButton, false);
        state_.Turn.MovesLocked = true;
        if (state_.Turn.Type == GameType::Computer) {
            SetPhase(GamePhase::GameOver);
            state_.Turn.Type = GameType::Review;
            SetGameTypeLabel();
            SetPrompt(std::string("You chose to resign from this game.  I, the computer, ") +
                      "will take a win any way I can get it.  Do you want to play another one?");
        } else {
            SetPhase(GamePhase::ResignSent);
            Message(std::string("You chose to resign from this game.  Send the game to ") + "\r" +
                    "your opponent so that he can confirm the resignation.");
            SetPrompt("You chose to resign from this game.  Your opponent, " + state_.OpponentName() +
                      ", will have to confirm the resignation in order to " +
                      "complete the game and set it up for review.  ");
        }
        EnableSaving();
        // The resignation exists only in memory until it is saved or sent:
        // leaving or starting anew must ask about it.
        state_.Saving.GameSaved = false;
    });
}

void Game::OnDoMoveOver() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        const GamePhase phase = state_.Turn.Phase;
        const bool localWhite = state_.Turn.LocalSide == Side::White;
        if (state_.Turn.Type == GameType::Review) return Message("Moves in Review games can't be undone.");
        if (state_.Turn.Type == GameType::Email) return Message("To undo an email move reload or re-paste the game.");
        // A tender of the computer's that waits for its answer is the
        // computer's half-move, not the player's.
        const bool answering = state_.Tender.Answering || phase == GamePhase::TenderPending;
        if ((state_.Turn.SideToMove != state_.Turn.OpponentSide || answering) && phase >= GamePhase::Playing) {
            Message("Your opponent's move can't be undone.");
            RefreshScreen();
            return;
        }
        if (phase <= GamePhase::BlackFirstPiece) return Message("To undo Black's opening start a new game.");
        if (phase == GamePhase::BlackOpened)
            return Message(localWhite ? "White can't undo Black's opening 2-stack."
                                      : "To undo Black's opening start a new game.");
        if (phase == GamePhase::WhiteFirstPiece)
            return Message(localWhite ? std::string("You can undo your opening 2-stack") + "\r" +
                                            "after completing your turn."
                                      : std::string("Black can't undo White's opening."));
        if (state_.LastHistoryRow() == 2) {
            if (!localWhite) return Message("Black can not undo White's opening 2-stack.");
            return Undo(Side::White, GamePhase::BlackOpened);
        }
        state_.Shown.CapturesHidden = false;
        // The phase before the half-move, unless that was a tender of the
        // computer's which is no longer in the history (it was refused).
        const GamePhase before = state_.Turn.PreviousPhase == GamePhase::TenderPending ? GamePhase::Playing : state_.Turn.PreviousPhase;
        Undo(state_.Turn.LocalSide, before);
    });
}

void Game::Undo(Side sideToMove, GamePhase phase) {
    Enable(Control::ResignButton, true);
    const int r = state_.LastHistoryRow() - 1;
    if (r < 1) return;
    state_.Turn.SideToMove = sideToMove;
    LoadWorkingPosition(state_.GameHistory, r, state_.WorkingPosition, state_.Sides());
    state_.GameHistory.resize(static_cast<std::size_t>(r) + 1);
    state_.PendingPosition = EmptyPositionArray();
    state_.Tender.Answering = false;
    state_.Shown.Row = r;
    state_.Turn.MoveNumber = r + 1;
    view_.SetCaption(Control::ShownRowBox, std::to_string(r));
    state_.Turn.MovesLocked = false;
    SetPhase(phase);
    state_.Shown.UndoPrompt = true;
    struct ClearUndoPrompt {
        bool& flag;
        ~ClearUndoPrompt() { flag = false; }
    } clear{state_.Shown.UndoPrompt};
    DrawReview();
}

}  // namespace vortana
