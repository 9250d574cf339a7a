// The Computer Move button: the computer chooses its half-move, it is
// recorded and announced, and a tender of prisoners hands over to the
// exchange, where the player answers.

#include "ai/Announcement.h"
#include "exchange/Exchange.h"
#include "play/Game.h"

namespace vortana {

void Game::OnComputerMove() {
    Guarded([&] {
        if (!state_.InputReady) return;
        // Only a game against the computer has a computer to move, and a
        // tender of its own that waits for the player's answer is its move.
        if (state_.Type != GameType::Computer) return;
        if (state_.AnsweringTender && state_.Phase == GamePhase::TenderPending) return;
        // However the handler ends, the window takes input again and the bar is empty.
        struct Finish {
            Game& game;
            ~Finish() {
                game.state_.InputReady = true;
                try {
                    game.view_.ShowProgress(0, 0);
                } catch (...) {
                }
            }
        } finish{*this};
        state_.InputReady = false;
        state_.GameSaved = false;
        state_.AnsweringTender = false;

        if (state_.SideToMove != state_.OpponentSide) {
            Message(state_.MoveNumber == 1   ? "You get to make the first move."
                    : state_.MoveNumber == 2 ? "It's your turn to place your opening two stack."
                                             : "It's your move!");
            return;
        }

        const bool ordinary = state_.MoveNumber > 2;
        const bool wasEnabled = IsEnabled(Control::cmdCompMove);
        Enable(Control::cmdCompMove, false);
        if (!ordinary) Enable(Control::cmdResign, false);

        const ProgressCallback progress = [this](int examined, int total) {
            view_.ShowProgress(examined, total);
            view_.LetEventsRun();
        };
        const ComputerTurn turn =
            computer_->ChooseHalfMove(state_.OpponentSide, state_.MoveNumber, state_.GameHistory,
                                      state_.WorkingPosition, state_.MoveList, *random_, progress);
        state_.SelectedRow = turn.SelectedRow;
        view_.SetCaption(Control::txtSelected, std::to_string(turn.SelectedRow));
        view_.SetCaption(Control::txtDivider, std::to_string(turn.WhiteCandidateEnd));
        view_.SetCaption(Control::txtTotal, std::to_string(turn.Candidates));

        if (turn.Kind == ComputerTurnKind::NoMove) {
            // Nothing to play: the game stays exactly as it was.
            Enable(Control::cmdCompMove, wasEnabled);
            Message("The computer has no legal move.");
            return;
        }

        if (turn.Kind == ComputerTurnKind::Tender) {
            SetPhase(GamePhase::TenderPending);
            ApplyComputerTurn(turn, state_.MoveList, state_.GameHistory, state_.WorkingPosition,
                              state_.TenderPosition, state_.LocalSide, state_.OpponentSide);
            // The tender row is the one the player answers: show it, so that
            // the board and every redraw agree with the history.
            state_.ReviewView = false;
            state_.ShownRow = state_.LastHistoryRow();
            view_.SetCaption(Control::txtCurSub, std::to_string(state_.ShownRow));
            view_.SetCaption(Control::txtNewMove, std::to_string(state_.ShownRow));
            DrawPosition(state_.GameHistory, state_.ShownRow);
            state_.InputReady = false;
            OpenTenderForAnswer();
            SetPrompt(ComputerTenderPrompt(state_.TenderPosition[0], state_.LocalSide));
            Enable(Control::cmdCompMove, false);
            Enable(Control::cmdResign, true);
            DisableSaving();
            return;
        }

        if (turn.Kind == ComputerTurnKind::BlackOpening || turn.Kind == ComputerTurnKind::WhiteOpening) {
            state_.SideToMove = state_.LocalSide;
            ApplyComputerTurn(turn, state_.MoveList, state_.GameHistory, state_.WorkingPosition,
                              state_.TenderPosition, state_.LocalSide, state_.OpponentSide);
            DrawPosition(state_.GameHistory, state_.LastHistoryRow());
            state_.InputReady = false;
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
            state_.SideToMove = state_.LocalSide;
            SetPhase(GamePhase::Playing);
            Enable(Control::cmdResign, true);
            ApplyComputerTurn(turn, state_.MoveList, state_.GameHistory, state_.WorkingPosition,
                              state_.TenderPosition, state_.LocalSide, state_.OpponentSide);
            DrawPosition(state_.GameHistory, state_.LastHistoryRow());
            state_.InputReady = false;
        }
        state_.ReviewView = false;
        state_.MovesLocked = false;
        EnableSaving();

        state_.MoveNumber += 1;
        ShowRowNumbers();
        if (state_.MoveNumber > 3 && !EndGame()) {
            SetPrompt("It is now your move.  " + ComputerAnnouncement(state_.GameHistory));
            state_.MovesLocked = false;
        }
    });
}

int Game::OpenTenderForAnswer() {
    const int last = state_.LastHistoryRow();
    if (last < 1) return 0;
    LoadWorkingPosition(state_.GameHistory, last, state_.TenderPosition, state_.Sides());
    const Position& tender = state_.TenderPosition[0];
    const int firstLocal = FirstPieceOf(state_.LocalSide);
    for (int p = firstLocal; p < firstLocal + 12; ++p) {
        if (tender[p].MoveType != MoveTendered) continue;
        state_.AnsweringTender = true;
        ShowLostPrisonerCaption(p);
    }
    view_.SetCaption(Control::cmdExch, "Exchange");
    Enable(Control::cmdExch, false);
    view_.SetCaption(Control::cmdExchCancel, "Reset");
    Enable(Control::cmdExchCancel, false);
    state_.PendingPosition = EmptyPositionArray();
    state_.TenderTotal = TenderPoints(tender);
    PositionArray answers;
    engine_.ListTenderResponses(state_.TenderPosition, 0, answers);
    Enable(Control::cmdExchRefuse, CanRefuseTender(state_.TenderTotal, engine_.LowestAnswer()));
    return state_.TenderTotal;
}

}  // namespace vortana
