/*
 * Carries the local player's turn through its end, the end of the game, resignation and taking a
 * half-move back, all on the shared state_. LocalHalfMoveDone arms the Computer Move button, or
 * for an e-mail game locks the moves until the game is sent. EndGame turns a won last history row
 * into a finished game shown for review. Resign asks first. Against the computer it ends the game
 * at once; in any other game it waits in ResignSent for the opponent to confirm. DoMoveOver
 * screens the request with its own test and UndoRefusal, then Undo cuts the history by one row and
 * restores the turn and phase.
 */
#include "play/flows/TurnFlow.h"

namespace vortana {

namespace {

// Gives an empty text for None; EndGame only asks after IsWin holds.
const char* WinAnnouncement(GameOutcome outcome) {
    switch (outcome) {
    case GameOutcome::WhiteByCapture: return "White Won by Capturing Six!!!!!!!!!!";
    case GameOutcome::WhiteBySixStack: return "White Won by Six-Stack!!!!!!!!!!!!!!";
    case GameOutcome::BlackByCapture: return "Black Won by Capturing Six!!!!!!!!!!";
    case GameOutcome::BlackBySixStack: return "Black Won by Six-Stack!!!!!!!!!!!!!!";
    case GameOutcome::None: break;
    }
    return "";
}

}  // namespace

TurnFlow::TurnFlow(PlayContext& context, ReviewFlow& review)
    : context_(context), state_(context.State), review_(review) {}

void TurnFlow::LocalHalfMoveDone(const std::string& computerPrompt, const std::string& emailPrompt) {
    // By e-mail the player has nothing more to do until the game is sent, so neither the computer
    // nor resigning may act.
    if (state_.Turn.Type == GameType::Email) {
        context_.Enable(Control::ComputerMoveButton, false);
        context_.Enable(Control::ResignButton, false);
        context_.Keeper.LockMoves(true);
        context_.SetPrompt(emailPrompt);
        return;
    }
    // Focus goes to Computer Move, the one step left; resigning waits while the computer's
    // half-move is due.
    context_.Enable(Control::ComputerMoveButton, true);
    context_.Controls.SetFocus(Control::ComputerMoveButton);
    context_.Enable(Control::ResignButton, false);
    context_.Keeper.LockMoves(false);
    context_.SetPrompt(computerPrompt);
}

bool TurnFlow::EndGame() {
    const GameOutcome result = GameResult(state_.GameHistory, state_.LastHistoryRow());
    // A review game is already finished, so its winning row is not ended again.
    if (!IsWin(result) || state_.Turn.Type == GameType::Review) return false;
    // A finished game shows every capture for review.
    state_.Shown.CapturesHidden = false;
    context_.Keeper.EndGame();
    DisarmTurnControls();
    context_.Controls.SetCaption(Control::GameTypeLabel, "Review Game.");
    review_.DrawReview();
    context_.Message(WinAnnouncement(result));
    return true;
}

void TurnFlow::Resign() {
    // A finished game has nobody left to resign.
    if (state_.Turn.Type == GameType::Review) return;
    const Answer answer = context_.Desktop.ShowMessage(MessageKind::YesNo, "Game Resignation",
                                                       std::string("Do you wish to resign from this game?") + "\r" +
                                                           "If you select Yes the game will be terminated and" + "\r" +
                                                           "you will have lost the game.",
                                                       Answer::No);
    // Any answer but Yes leaves the game as it was; the screen is refreshed once the dialog
    // closes.
    if (answer != Answer::Yes) {
        review_.RefreshScreen();
        return;
    }
    DisarmTurnControls();
    context_.Keeper.LockMoves(true);
    // Only the computer needs no confirmation; any other opponent must receive the game and
    // confirm, hence ResignSent.
    if (state_.Turn.Type == GameType::Computer) {
        context_.Keeper.EndGame();
        context_.SetGameTypeLabel();
        context_.SetPrompt(std::string("You chose to resign from this game.  I, the computer, ") +
                           "will take a win any way I can get it.  Do you want to play another one?");
    } else {
        context_.Keeper.SetPhase(GamePhase::ResignSent);
        context_.Message(std::string("You chose to resign from this game.  Send the game to ") + "\r" +
                         "your opponent so that he can confirm the resignation.");
        context_.SetPrompt("You chose to resign from this game.  Your opponent, " + state_.OpponentName() +
                           ", will have to confirm the resignation in order to " +
                           "complete the game and set it up for review.  ");
    }
    // Saving is what lets the resignation reach the opponent.
    context_.EnableSaving();
    // The resignation exists only in memory until it is saved or sent:
    // leaving or starting anew must ask about it.
    context_.Keeper.MarkChanged();
}

void TurnFlow::DisarmTurnControls() {
    for (Control c : {Control::ComputerMoveButton, Control::ResignButton, Control::ExchangeButton,
                      Control::ExchangeCancelButton, Control::ExchangeRefuseButton})
        context_.Enable(c, false);
    state_.Tender.Answering = false;
    // Drops any half-built position along with the tender.
    state_.PendingPosition = Position{};
    context_.HidePrisonerCaptions(Control::HeldPrisonerCaption);
    context_.HidePrisonerCaptions(Control::LostPrisonerCaption);
    context_.MakePrisonersDraggable();
}

std::string TurnFlow::UndoRefusal() const {
    const GamePhase phase = state_.Turn.Phase;
    const bool localWhite = state_.Turn.LocalSide == Side::White;
    if (state_.Turn.Type == GameType::Review) return "Moves in Review games can't be undone.";
    if (state_.Turn.Type == GameType::Email) return "To undo an email move reload or re-paste the game.";
    // Checks run in order and the first that applies is the answer; an empty string lets the undo
    // go ahead.
    if (phase <= GamePhase::BlackFirstPiece) return "To undo Black's opening start a new game.";
    if (phase == GamePhase::BlackOpened)
        return localWhite ? "White can't undo Black's opening 2-stack." : "To undo Black's opening start a new game.";
    if (phase == GamePhase::WhiteFirstPiece)
        return localWhite ? std::string("You can undo your opening 2-stack") + "\r" + "after completing your turn."
                          : std::string("Black can't undo White's opening.");
    // Row 2 holds White's opening 2-stack. Black may not take it back, while White reaches
    // Undo(White, BlackOpened) in DoMoveOver.
    if (state_.LastHistoryRow() == 2 && !localWhite) return "Black can not undo White's opening 2-stack.";
    return std::string();
}

void TurnFlow::DoMoveOver() {
    const GamePhase phase = state_.Turn.Phase;
    const bool computerGame = state_.Turn.Type == GameType::Computer;
    // A tender of the computer's that waits for its answer is the
    // computer's half-move, not the player's.
    const bool answering = state_.Tender.Answering || phase == GamePhase::TenderPending;
    // In a computer game from Playing on, the last row is the player's own only when the computer
    // is to move and no tender of its waits for an answer; anything else would undo the computer's
    // half-move.
    if (computerGame && (state_.Turn.SideToMove != state_.Turn.OpponentSide || answering) &&
        phase >= GamePhase::Playing) {
        context_.Message("Your opponent's move can't be undone.");
        review_.RefreshScreen();
        return;
    }
    const std::string refusal = UndoRefusal();
    if (!refusal.empty()) return context_.Message(refusal);
    if (state_.LastHistoryRow() == 2) return Undo(Side::White, GamePhase::BlackOpened);
    state_.Shown.CapturesHidden = false;
    // The phase before the half-move, unless that was a tender of the
    // computer's which is no longer in the history (it was refused).
    const GamePhase before =
        state_.Turn.PreviousPhase == GamePhase::TenderPending ? GamePhase::Playing : state_.Turn.PreviousPhase;
    Undo(state_.Turn.LocalSide, before);
}

void TurnFlow::Undo(Side sideToMove, GamePhase phase) {
    // r is the row to go back to. Row 1 is the first position and cannot be taken back, so a
    // history ending at row 1 gives r = 0 and nothing happens. With last row 5, r = 4 and the
    // history keeps entries 0..4.
    const int r = state_.LastHistoryRow() - 1;
    if (r < 1) return;
    // The controls of the player's own turn: the computer has nothing to
    // play, and resigning waits until both openings stand.
    context_.Enable(Control::ComputerMoveButton, false);
    context_.Enable(Control::ResignButton, phase >= GamePhase::Playing);
    context_.Keeper.HandTurnTo(sideToMove);
    LoadWorkingPosition(state_.GameHistory, r, state_.WorkingPosition, state_.Sides());
    state_.GameHistory.resize(static_cast<std::size_t>(r) + 1);
    state_.PendingPosition = Position{};
    state_.Tender.Answering = false;
    state_.Shown.Row = r;
    // Reads the shortened history, so it must follow the resize.
    context_.Keeper.MoveNumberFromHistory();
    context_.Controls.SetCaption(Control::ShownRowBox, std::to_string(r));
    context_.Keeper.LockMoves(false);
    context_.Keeper.SetPhase(phase);
    review_.DrawAfterUndo();
}

}  // namespace vortana
