// The Computer Move button: the computer chooses its half-move, it is
// recorded and announced, and a tender of prisoners hands over to the
// exchange, where the player answers.

#include "ai/Announcement.h"
#include "exchange/Exchange.h"
#include "play/Game.h"

namespace vortana {

// Runs one computer half-move inside Guarded: it checks that the computer may move, asks the
// computer for its choice, then records it by one of three paths (a tender, an opening, or an
// ordinary half-move) and updates the prompt, buttons and row boxes.
void Game::OnComputerMove() {
    Guarded([&] {
        // A click while the window is not taking input does nothing.
        if (!state_.Shown.InputReady) return;
        // Only a game against the computer has a computer to move, and a
        // tender of its own that waits for the player's answer is its move.
        if (state_.Turn.Type != GameType::Computer) return;
        if (state_.Tender.Answering && state_.Turn.Phase == GamePhase::TenderPending) return;
        // However the handler ends, the window takes input again and the bar is empty.
        struct Finish {
            Game& game;
            ~Finish() {
                game.state_.Shown.InputReady = true;
                try {
                    game.view_.ShowProgress(0, 0);
                } catch (...) {
                }
            }
        } finish{*this};
        state_.Shown.InputReady = false;
        state_.Saving.GameSaved = false;
        state_.Tender.Answering = false;

        // When the side to move is not the computer's, the player is reminded instead: move 1 is
        // his first move, move 2 his opening two-stack, and any later number a plain reminder.
        if (state_.Turn.SideToMove != state_.Turn.OpponentSide) {
            Message(state_.Turn.MoveNumber == 1   ? "You get to make the first move."
                    : state_.Turn.MoveNumber == 2 ? "It's your turn to place your opening two stack."
                                             : "It's your move!");
            return;
        }

        // Move numbers 1 and 2 are the openings, so Resign is switched off while the computer
        // plays an opening.
        const bool ordinary = state_.Turn.MoveNumber > 2;
        // The button's state is kept so that the NoMove case can put it back as it was.
        const bool wasEnabled = IsEnabled(Control::ComputerMoveButton);
        Enable(Control::ComputerMoveButton, false);
        if (!ordinary) Enable(Control::ResignButton, false);

        // Each report repaints the bar and lets window events run once, so the window stays drawn
        // while the computer thinks on this thread.
        const ProgressCallback progress = [this](int examined, int total) {
            view_.ShowProgress(examined, total);
            view_.LetEventsRun();
        };
        const ComputerTurn turn =
            computer_->ChooseHalfMove(state_.Turn.OpponentSide, state_.Turn.MoveNumber, state_.GameHistory,
                                      state_.WorkingPosition, state_.MoveList, *random_, progress);
        // The chosen row, the end of White's candidates and the candidate count go to the
        // developer boxes, even when no move is found.
        state_.SelectedRow = turn.SelectedRow;
        view_.SetCaption(Control::SelectedRowBox, std::to_string(turn.SelectedRow));
        view_.SetCaption(Control::DividerBox, std::to_string(turn.WhiteCandidateEnd));
        view_.SetCaption(Control::TotalBox, std::to_string(turn.Candidates));

        if (turn.Kind == ComputerTurnKind::NoMove) {
            // Nothing to play: the game stays exactly as it was.
            Enable(Control::ComputerMoveButton, wasEnabled);
            Message("The computer has no legal move.");
            return;
        }

        // A tender sets TenderPending before it is applied, and it returns before the move number
        // is advanced. The computer button stays off, Resign stays on and saving is disabled until
        // the player answers.
        if (turn.Kind == ComputerTurnKind::Tender) {
            SetPhase(GamePhase::TenderPending);
            ApplyComputerTurn(turn, state_.MoveList, state_.GameHistory, state_.WorkingPosition,
                              state_.Tender.TenderPosition, state_.Turn.LocalSide, state_.Turn.OpponentSide);
            // The tender row is the one the player answers: show it, so that
            // the board and every redraw agree with the history.
            state_.Shown.ReviewView = false;
            state_.Shown.Row = state_.LastHistoryRow();
            view_.SetCaption(Control::ShownRowBox, std::to_string(state_.Shown.Row));
            view_.SetCaption(Control::LastRowBox, std::to_string(state_.Shown.Row));
            DrawPosition(state_.GameHistory, state_.Shown.Row);
            state_.Shown.InputReady = false;
            OpenTenderForAnswer();
            SetPrompt(ComputerTenderPrompt(state_.Tender.TenderPosition[0], state_.Turn.LocalSide));
            Enable(Control::ComputerMoveButton, false);
            Enable(Control::ResignButton, true);
            DisableSaving();
            return;
        }

        // After either opening the side to move passes to the player. Black's opening leaves phase
        // BlackOpened for his two-stack, and White's opening completes the sequence, so play
        // begins.
        if (turn.Kind == ComputerTurnKind::BlackOpening || turn.Kind == ComputerTurnKind::WhiteOpening) {
            state_.Turn.SideToMove = state_.Turn.LocalSide;
            ApplyComputerTurn(turn, state_.MoveList, state_.GameHistory, state_.WorkingPosition,
                              state_.Tender.TenderPosition, state_.Turn.LocalSide, state_.Turn.OpponentSide);
            DrawPosition(state_.GameHistory, state_.LastHistoryRow());
            state_.Shown.InputReady = false;
            if (turn.Kind == ComputerTurnKind::BlackOpening) {
                SetPrompt(std::string("Now it's your turn to assemble your opening 2-stack.  ") +
                          "Start by dragging a piece to an outside square.");
                SetPhase(GamePhase::BlackOpened);
            } else {
                SetPrompt(std::string("The opening sequence is now complete.  ") +
                          "You may onboard additional pieces one at a time.  These may be " +
                          "placed ANYWHERE except on an enemy piece.  Or you can move pieces " +
                          "by dragging the TOP piece of a stack to the desired square.");
                SetPhase(GamePhase::Playing);
            }
        } else {
            // Ordinary half-move: the turn passes to the player and Resign is switched back on
            // before the move is applied.
            state_.Turn.SideToMove = state_.Turn.LocalSide;
            SetPhase(GamePhase::Playing);
            Enable(Control::ResignButton, true);
            ApplyComputerTurn(turn, state_.MoveList, state_.GameHistory, state_.WorkingPosition,
                              state_.Tender.TenderPosition, state_.Turn.LocalSide, state_.Turn.OpponentSide);
            DrawPosition(state_.GameHistory, state_.LastHistoryRow());
            state_.Shown.InputReady = false;
        }
        // Both the opening and the ordinary paths end here. The board leaves review, moves unlock
        // and saving is allowed again.
        state_.Shown.ReviewView = false;
        state_.Turn.MovesLocked = false;
        EnableSaving();

        // The number counts half-moves. For example, a computer Black opening at 1 leaves 2, the
        // player's opening, and a first ordinary computer move at 3 leaves 4.
        state_.Turn.MoveNumber += 1;
        ShowRowNumbers();
        // The announcement prompt appears only from move 4 on, and only when EndGame() returns
        // false.
        if (state_.Turn.MoveNumber > 3 && !EndGame()) {
            SetPrompt("It is now your move.  " + ComputerAnnouncement(state_.GameHistory));
            state_.Turn.MovesLocked = false;
        }
    });
}

// Loads the last history row as the tender and marks Answering when any of the local side's 12
// pieces is tendered. It resets the exchange buttons, totals the tender and enables Refuse from
// that total and the lowest answer. It returns 0 without change when there is no row after row 0.
int Game::OpenTenderForAnswer() {
    const int last = state_.LastHistoryRow();
    if (last < 1) return 0;
    LoadWorkingPosition(state_.GameHistory, last, state_.Tender.TenderPosition, state_.Sides());
    const Position& tender = state_.Tender.TenderPosition[0];
    const int firstLocal = FirstPieceOf(state_.Turn.LocalSide);
    for (int p = firstLocal; p < firstLocal + 12; ++p) {
        if (tender[p].MoveType != MoveTendered) continue;
        state_.Tender.Answering = true;
        ShowLostPrisonerCaption(p);
    }
    view_.SetCaption(Control::ExchangeButton, "Exchange");
    Enable(Control::ExchangeButton, false);
    view_.SetCaption(Control::ExchangeCancelButton, "Reset");
    Enable(Control::ExchangeCancelButton, false);
    state_.PendingPosition = EmptyPositionArray();
    state_.Tender.Total = TenderPoints(tender);
    PositionArray answers;
    // LowestAnswer is read only after the responses have been listed. The listed positions
    // themselves are not kept.
    engine_.ListTenderResponses(state_.Tender.TenderPosition, 0, answers);
    Enable(Control::ExchangeRefuseButton, CanRefuseTender(state_.Tender.Total, engine_.LowestAnswer()));
    return state_.Tender.Total;
}

}  // namespace vortana
