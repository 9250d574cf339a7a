#include "play/flows/NewGameFlow.h"

namespace vortana {

NewGameFlow::NewGameFlow(PlayContext& context) : context_(context), state_(context.State), view_(context.View) {}

void NewGameFlow::OpenGame() {
    view_.ParkPieces();
    view_.LetEventsRun();

    state_.GameHistory = EmptyPositionArray();
    state_.WorkingPosition = EmptyPositionArray();
    SetInitialPosition(state_.WorkingPosition);
    AppendHistoryRow(state_.WorkingPosition, 0, state_.GameHistory, state_.Sides());
    state_.PendingPosition = EmptyPositionArray();

    state_.Shown.Row = 1;
    view_.SetCaption(Control::ShownRowBox, "1");
    view_.SetCaption(Control::LastRowBox, "1");
    context_.DrawPosition(state_.GameHistory, 1);
    state_.Turn.MoveNumber = 1;
    state_.Move.FirstOpeningPiecePlaced = false;
    state_.Shown.CapturesHidden = false;

    context_.SetComments(DefaultComments);
    context_.Enable(Control::ResignButton, false);
    context_.DisableSaving();

    const bool computerOpens = state_.Turn.LocalSide != Side::Black;
    context_.Enable(Control::ComputerMoveButton, computerOpens);
    if (computerOpens) {
        view_.SetFocus(Control::ComputerMoveButton);
        view_.SetCaption(Control::ComputerMoveButton, "Computer Move");
    }
    context_.SetPrompt(FirstPrompt());
    context_.SetPhase(GamePhase::NewGame);
    context_.SetGameTypeLabel();
}

std::string NewGameFlow::FirstPrompt() const {
    if (state_.Turn.LocalSide != Side::Black) {
        return std::string("Since you are playing White, the computer gets to ") +
               "make the first move.  The computer will open the game by placing " +
               "two pieces in a stack on an outside square.  Click Computer Move " + "when ready.";
    }
    if (state_.Turn.Phase == GamePhase::NotSetUp) {
        return std::string("Welcome to Vortana!!  If you are new to the game click ") +
               "the green info box for more info." + "\r\n" +
               "You can set up a game under the File menu or play this one.  " +
               "You're playing Black and the computer is playing White.   " +
               "Start by dragging one of your pieces to any square around the " + "outside of the board.";
    }
    std::string prompt = std::string("It's your move!  Black always goes first ") +
                         "and places two pieces in a stack on a perimeter square.  Start " +
                         "by dragging one of your pieces to any square around the outside " + "of the board.";
    if (state_.Turn.Type == GameType::Email)
        prompt += std::string("  Since this is an email type game you will need to ") +
                  "send your completed opening 2-stack move to your opponent.";
    return prompt;
}

}  // namespace vortana
