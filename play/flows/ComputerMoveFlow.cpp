/*
 * Runs the Computer Move button. ComputerMove checks that the game is against the computer and
 * that the computer is on move. It then has Choose run the search inside Think with a stop flag
 * and progress, and passes the result to one record handler per turn kind. Only openings and moves
 * go on to HandOver, which counts the half-move and gives the player the turn. A Finish guard on
 * the stack restores InputReady and clears the progress bar on every exit, including an exception.
 */
#include "play/flows/ComputerMoveFlow.h"

#include "ai/Announcement.h"

namespace vortana {

ComputerMoveFlow::ComputerMoveFlow(PlayContext& context, TurnFlow& turn, ExchangeFlow& exchange)
    : context_(context), state_(context.State), turn_(turn), exchange_(exchange) {}

void ComputerMoveFlow::ComputerMove() {
    // Only a game against the computer has a computer to move, and a
    // tender of its own that waits for the player's answer is its move.
    if (state_.Turn.Type != GameType::Computer) return;
    if (state_.Tender.Answering && state_.Turn.Phase == GamePhase::TenderPending) return;
    // However the handler ends, the window takes input again and the bar is empty.
    struct Finish {
        PlayContext& context;
        // ShowProgress is wrapped so that an exception from it cannot leave the destructor, which
        // would terminate the program during unwinding.
        ~Finish() {
            context.State.Shown.InputReady = true;
            try {
                context.Desktop.ShowProgress(0, 0);
            } catch (...) {}
        }
    } finish{context_};
    state_.Shown.InputReady = false;
    context_.Keeper.MarkChanged();
    // Cleared here, after the early returns, so a tender still waiting for the player's answer
    // keeps its flag.
    state_.Tender.Answering = false;

    // When the side to move is not the computer's, the player only gets a message naming what is
    // expected of him.
    if (state_.Turn.SideToMove != state_.Turn.OpponentSide) {
        const int moveNumber = state_.Turn.MoveNumber;
        context_.Message(moveNumber == 1   ? "You get to make the first move."
                         : moveNumber == 2 ? "It's your turn to place your opening two stack."
                                           : "It's your move!");
        return;
    }

    // The button's prior state is kept so that RecordNoMove can restore it.
    const bool wasEnabled = context_.IsEnabled(Control::ComputerMoveButton);
    context_.Enable(Control::ComputerMoveButton, false);
    // Resign stays off while the openings are still being played.
    if (state_.Turn.MoveNumber <= 2) context_.Enable(Control::ResignButton, false);

    const ComputerTurn turn = Choose();
    switch (turn.Kind) {
    // A tender of the player's waits for no Computer Move: the computer answers it at once.
    case ComputerTurnKind::Answer:
    case ComputerTurnKind::Refusal:
    // Answer, Refusal and NoMove all end in RecordNoMove and return without HandOver, so no
    // half-move is counted.
    case ComputerTurnKind::NoMove: return RecordNoMove(wasEnabled);
    // A tender also skips HandOver: the turn stays open until the player answers it in the
    // exchange.
    case ComputerTurnKind::Tender: return RecordTender(turn);
    case ComputerTurnKind::BlackOpening:
    case ComputerTurnKind::WhiteOpening: RecordOpening(turn); break;
    case ComputerTurnKind::Move: RecordMove(turn); break;
    }
    HandOver();
}

ComputerTurn ComputerMoveFlow::Choose() {
    ComputerTurn turn;
    context_.Computer.SetLevel(state_.Turn.Level);
    context_.Think([&](const ThinkingControl& control) {
        // The stop flag is set only for the search and reset to nullptr afterwards.
        context_.Computer.SetStop(control.Stop);
        turn = context_.Computer.Choose(state_.GameHistory, state_.WorkingPosition, state_.MoveList, context_.Random,
                                        control.Progress);
        context_.Computer.SetStop(nullptr);
    });
    // Fills the developer boxes with the chosen row, the end of White's candidates and the
    // candidate count.
    context_.Controls.SetCaption(Control::SelectedRowBox, std::to_string(turn.SelectedRow));
    context_.Controls.SetCaption(Control::DividerBox, std::to_string(turn.WhiteCandidateEnd));
    context_.Controls.SetCaption(Control::TotalBox, std::to_string(turn.Candidates));
    return turn;
}

void ComputerMoveFlow::RecordNoMove(bool buttonWasEnabled) {
    // Nothing to play: the game stays exactly as it was.
    context_.Enable(Control::ComputerMoveButton, buttonWasEnabled);
    context_.Message("The computer has no legal move.");
}

void ComputerMoveFlow::RecordTender(const ComputerTurn& turn) {
    context_.Keeper.SetPhase(GamePhase::TenderPending);
    // ApplyComputerTurn writes the tender into TenderPosition as well as the history.
    ApplyComputerTurn(turn, state_.MoveList, state_.GameHistory, state_.WorkingPosition, state_.Tender.TenderPosition,
                      state_.Turn.LocalSide, state_.Turn.OpponentSide);
    // The tender row is the one the player answers: show it, so that the
    // board and every redraw agree with the history.
    state_.Shown.ReviewView = false;
    context_.ShowRowNumbers();
    context_.DrawPosition(state_.GameHistory, state_.Shown.Row);
    state_.Shown.InputReady = false;
    exchange_.OpenTenderForAnswer();
    context_.SetPrompt(ComputerTenderPrompt(state_.Tender.TenderPosition, state_.Turn.LocalSide));
    context_.Enable(Control::ComputerMoveButton, false);
    context_.Enable(Control::ResignButton, true);
    context_.DisableSaving();
}

void ComputerMoveFlow::RecordOpening(const ComputerTurn& turn) {
    // The turn is handed to the local side before the opening is applied and drawn.
    context_.Keeper.HandTurnTo(state_.Turn.LocalSide);
    ApplyComputerTurn(turn, state_.MoveList, state_.GameHistory, state_.WorkingPosition, state_.Tender.TenderPosition,
                      state_.Turn.LocalSide, state_.Turn.OpponentSide);
    context_.DrawPosition(state_.GameHistory, state_.LastHistoryRow());
    state_.Shown.InputReady = false;
    if (turn.Kind == ComputerTurnKind::BlackOpening) {
        context_.SetPrompt(std::string("Now it's your turn to assemble your opening 2-stack.  ") +
                           "Start by dragging a piece to an outside square.");
        context_.Keeper.SetPhase(GamePhase::BlackOpened);
    } else {
        context_.SetPrompt(std::string("The opening sequence is now complete.  ") +
                           "You may onboard additional pieces one at a time.  These may be " +
                           "placed ANYWHERE except on an enemy piece.  Or you can move pieces " +
                           "by dragging the TOP piece of a stack to the desired square.");
        context_.Keeper.SetPhase(GamePhase::Playing);
    }
}

void ComputerMoveFlow::RecordMove(const ComputerTurn& turn) {
    context_.Keeper.HandTurnTo(state_.Turn.LocalSide);
    context_.Keeper.SetPhase(GamePhase::Playing);
    context_.Enable(Control::ResignButton, true);
    ApplyComputerTurn(turn, state_.MoveList, state_.GameHistory, state_.WorkingPosition, state_.Tender.TenderPosition,
                      state_.Turn.LocalSide, state_.Turn.OpponentSide);
    context_.DrawPosition(state_.GameHistory, state_.LastHistoryRow());
    state_.Shown.InputReady = false;
}

void ComputerMoveFlow::HandOver() {
    state_.Shown.ReviewView = false;
    context_.Keeper.LockMoves(false);
    context_.EnableSaving();

    context_.Keeper.CountHalfMove();
    context_.ShowRowNumbers();
    // The prompt with the computer's announcement appears only from move 4 on, and only when
    // EndGame reports false.
    if (state_.Turn.MoveNumber > 3 && !turn_.EndGame()) {
        context_.SetPrompt("It is now your move.  " + ComputerAnnouncement(state_.GameHistory));
        context_.Keeper.LockMoves(false);
    }
}

}  // namespace vortana
