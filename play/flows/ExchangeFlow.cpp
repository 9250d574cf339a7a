/*
 * Carries the prisoner-exchange commands from the first drop into the tender box to the row the
 * exchange leaves in the history. When tendering, the prisoners picked are marked on
 * PendingPosition, which the first drop copies from WorkingPosition. Exchange then either records
 * the tender for e-mail or lets the computer answer at once. When answering, the flow starts in
 * OpenTenderForAnswer, which keeps the opponent's tender as TenderPosition. Drops mark the answer
 * on a copy of that tender, and Exchange either settles the answer into the history or sends it
 * back as too low. Clearing PendingPosition makes the next drop start again from a fresh copy.
 */
#include "play/flows/ExchangeFlow.h"

#include "ai/Announcement.h"
#include "exchange/Exchange.h"

namespace vortana {

namespace {

// Pieces are numbered from 1 to PieceCount, so slot 0 is never read. The result is true as soon as
// one piece carries the mark.
bool AnyMoveType(const Position& position, int moveType) {
    for (int p = 1; p <= PieceCount; ++p)
        if (position[p].MoveType == moveType) return true;
    return false;
}

// One piece marked tendered is enough to count as a tender. The flow tests this on
// PendingPosition, to see whether a tender is under way, and on history rows, to see whether the
// last row still waits for an answer.
bool CarriesTender(const Position& position) { return AnyMoveType(position, MoveTendered); }

// "Red(5 points)" for each piece of `position` marked `moveType`, each preceded by `before` and followed by `after`.
std::string PiecesWithPoints(const Position& position, int moveType, const char* before, const char* after) {
    // Marked pieces are listed in piece-number order. A position with no marked piece gives an
    // empty string.
    std::string text;
    for (int p = 1; p <= PieceCount; ++p)
        if (position[p].MoveType == moveType) text += before + PieceWithPoints(p) + after;
    return text;
}

}  // namespace

// state_ refers to the context's own GameState, so every change made here is seen by the other
// flows.
ExchangeFlow::ExchangeFlow(PlayContext& context) : context_(context), state_(context.State) {}

// Caption slots follow the order of the last drawing's held or lost list, so the piece at index 0
// gets slot 1. Only the piece's first occurrence is captioned. A piece missing from the list
// leaves every caption as it was, so this must run after a drawing that placed the prisoner.
void ExchangeFlow::ShowPrisonerCaption(Control captions, int piece) {
    const PositionDrawing& drawing = context_.LastDrawing();
    const std::vector<int>& row = captions == Control::HeldPrisonerCaption ? drawing.HeldList : drawing.LostList;
    for (std::size_t j = 0; j < row.size(); ++j) {
        if (row[j] != piece) continue;
        const int slot = static_cast<int>(j) + 1;
        context_.Controls.SetCaption(captions, PrisonerCaption(piece), slot);
        context_.Controls.SetVisible(captions, true, slot);
        return;
    }
}

// ---- Tendering ----------------------------------------------------------------------------

void ExchangeFlow::AddToTender(const PieceFace& inHand) {
    // The mark and the caption go by Move.ActivePiece; inHand is used only for the face on the
    // board.
    const int piece = state_.Move.ActivePiece;
    // On the first drop PendingPosition holds no tender, so it is filled from WorkingPosition
    // first. Later drops add their marks to that same copy.
    if (!CarriesTender(state_.PendingPosition))
        LoadWorkingPosition(state_.WorkingPosition, state_.PendingPosition, state_.Sides());
    state_.PendingPosition[piece].MoveType = MoveTendered;
    context_.Board.SetDraggable(inHand.Piece, false);
    context_.Board.PutBack(inHand);
    ShowPrisonerCaption(Control::HeldPrisonerCaption, piece);
    context_.Controls.SetCaption(Control::ExchangeButton, "Tender");
    context_.Enable(Control::ExchangeButton, true);
    context_.Controls.SetCaption(Control::ExchangeCancelButton, "Cancel");
    context_.Enable(Control::ExchangeCancelButton, true);
    context_.SetPrompt(std::string("You are tendering prisoners for exchange.  ") +
                       "Click the Tender button when you are ready for your " +
                       "opponent to respond.  Click Cancel if you wish to start over " + "or make another move.");
    // Saving goes off here and comes back on in SendTender, TenderToComputer, RefusedByComputer or
    // Cancel.
    context_.DisableSaving();
    context_.Keeper.MarkChanged();
}

void ExchangeFlow::Exchange() {
    // While answering, IsAcceptedAnswer weighs the answer built in PendingPosition against the
    // legal answers to the tender. An accepted answer completes the exchange; any other is sent
    // back as too low.
    if (state_.Tender.Answering) {
        if (IsAcceptedAnswer(TenderAnswers(), state_.PendingPosition)) {
            CompleteAnswer();
        } else {
            RefuseLowAnswer();
        }
        return;
    }
    // Nothing put into the tender box: nothing to tender.
    if (!CarriesTender(state_.PendingPosition)) return;
    // An e-mail game records the tender and waits for the file to come back. Any other game type
    // asks the computer for its answer now.
    if (state_.Turn.Type == GameType::Email) {
        SendTender();
    } else {
        TenderToComputer();
    }
}

void ExchangeFlow::SendTender() {
    // The tender becomes the player's half-move and the turn passes to the opponent. Moves stay
    // locked, which is also what MaySendByEmail asks for before the game may be mailed.
    context_.Keeper.SetPhase(GamePhase::TenderPending);
    context_.Keeper.LockMoves(true);
    context_.Enable(Control::ExchangeButton, false);
    context_.Enable(Control::ExchangeCancelButton, false);
    context_.Enable(Control::ResignButton, false);
    context_.Keeper.HandTurnTo(state_.Turn.OpponentSide);
    // RecordHalfMove reads PendingPosition, so it must come before PendingPosition is cleared
    // below.
    context_.RecordHalfMove(state_.PendingPosition);
    context_.ShowRowNumbers();
    context_.DrawPosition(state_.GameHistory, state_.Shown.Row);
    state_.PendingPosition = Position{};
    context_.SetPrompt(std::string("You have tendered prisoners for exchange.  ") +
                       "You should now send the game to your opponent.  He will respond " +
                       "to or refuse the exchange.  After he responds to the exchange " + "it will be his turn.");
    context_.Message(std::string("You have tendered prisoners for exchange.  ") + "\r" +
                     "Send the game to your opponent.");
    context_.EnableSaving();
    context_.Keeper.MarkChanged();
}

void ExchangeFlow::TenderToComputer() {
    // The computer answers at its level, from the game with the tender as its last row.
    PositionArray tendered = state_.GameHistory;
    // tendered.back() is the tender row just appended. The computer's chosen answer comes back as
    // a row of answers.
    AppendHistoryRow(state_.PendingPosition, tendered, state_.Sides());
    PositionArray answers;
    ComputerTurn choice;
    context_.Computer.SetLevel(state_.Turn.Level);
    context_.Think([&](const ThinkingControl& control) {
        // The thinking window's stop signal is handed to the computer only for this one call and
        // taken back right after it.
        context_.Computer.SetStop(control.Stop);
        choice = context_.Computer.Choose(tendered, tendered.back(), answers, context_.Random, control.Progress);
        context_.Computer.SetStop(nullptr);
    });
    // A refusal gives the tender back to the player before anything is recorded.
    if (choice.Kind == ComputerTurnKind::Refusal) return RefusedByComputer();
    context_.MakeAllDraggable();
    const int chosen = choice.SelectedRow;
    // SelectedRow must name a row of answers, counted from 1. Any other row, or a turn kind that
    // is neither a refusal nor an answer, stops the command with an error.
    if (choice.Kind != ComputerTurnKind::Answer || chosen < 1 || chosen > LastRow(answers))
        throw VortanaError(ErrorNumber::InvalidArgument, "The computer found no answer to the tender.");
    const Position& answer = answers[static_cast<std::size_t>(chosen)];
    context_.SetPrompt(
        "The computer's response to your exchange was:  " + PiecesWithPoints(answer, MoveAnswerReturned, "", ", ") +
        " -- Total Value = " + std::to_string(AnswerPoints(answer)) + "." +
        "  It is now the computer's turn.  Click Computer Move when ready.");

    context_.Enable(Control::ExchangeButton, false);
    context_.Enable(Control::ExchangeCancelButton, false);
    context_.Enable(Control::ExchangeRefuseButton, false);
    context_.Keeper.HandTurnTo(state_.Turn.OpponentSide);
    // Only the chosen answer row is recorded, standing for tender and answer together; the tender
    // row itself never enters the history on this path.
    context_.RecordHalfMove(answers, chosen);
    context_.ShowRowNumbers();
    context_.DrawPosition(state_.GameHistory, state_.Shown.Row);
    state_.PendingPosition = Position{};
    // The exchange uses up the player's half-move, so the count advances and the computer moves
    // next, through Computer Move.
    context_.Keeper.CountHalfMove();
    context_.Keeper.SetPhase(GamePhase::Playing);
    context_.Enable(Control::ComputerMoveButton, true);
    context_.Enable(Control::ResignButton, false);
    context_.EnableSaving();
}

// The offer leaves the board: the prisoners go back to the player's hand
// and the position before it is shown again.
void ExchangeFlow::WithdrawTender() {
    state_.PendingPosition = Position{};
    context_.MakePrisonersDraggable();
    context_.Enable(Control::ExchangeButton, false);
    context_.Enable(Control::ExchangeCancelButton, false);
    context_.Enable(Control::ExchangeRefuseButton, false);
    context_.HidePrisonerCaptions(Control::HeldPrisonerCaption);
    context_.Board.ClearSurface();
    // The board falls back to WorkingPosition, the copy the first drop started from, because the
    // marks lived only in PendingPosition.
    context_.DrawPosition(state_.WorkingPosition);
}

// The tender goes back to the player, whose turn it still is.
void ExchangeFlow::RefusedByComputer() {
    WithdrawTender();
    context_.Message(std::string("Your opponent refused your offer of prisoners for exchange.") + "\r" +
                     "It is your turn to offer another amount or make another move.");
    context_.SetPrompt(std::string("Prisoner Exchange offer refused.  It is your ") +
                       "turn to offer another amount or make another move.");
    // The first drop turned saving off; with the tender gone, the game can be written again.
    context_.EnableSaving();
}

void ExchangeFlow::CancelOrReset() {
    // Reset keeps the tender open. Answering stays true and Refuse keeps whatever state it had;
    // only the answer built so far is dropped.
    if (state_.Tender.Answering) {
        // Reset: the answer starts over from the tender.
        context_.MakePrisonersDraggable();
        context_.HidePrisonerCaptions(Control::HeldPrisonerCaption);
        context_.Enable(Control::ExchangeButton, false);
        context_.Enable(Control::ExchangeCancelButton, false);
        // With PendingPosition empty, the next AddToAnswer starts again from a fresh copy of
        // TenderPosition.
        state_.PendingPosition = Position{};
        context_.Board.ClearSurface();
        // A computer game shows the tender again; any other game type shows WorkingPosition.
        if (state_.Turn.Type == GameType::Computer) {
            context_.DrawPosition(state_.Tender.TenderPosition);
        } else {
            context_.DrawPosition(state_.WorkingPosition);
        }
        return;
    }
    // Cancel on one's own tender ends it as the computer's refusal does, but without the message.
    WithdrawTender();
    context_.SetPrompt("You canceled the exchange, it is your move.");
    context_.EnableSaving();
}

void ExchangeFlow::DropUnfinishedTender() {
    // An answer in progress is left alone, because the tender it answers belongs to the opponent.
    if (state_.Tender.Answering) return;
    // There is nothing to drop when the Tender button is off and no piece is marked. Either sign
    // alone means a tender was started.
    if (!context_.IsEnabled(Control::ExchangeButton) && !CarriesTender(state_.PendingPosition)) return;
    context_.Enable(Control::ExchangeButton, false);
    context_.Enable(Control::ExchangeCancelButton, false);
    context_.HidePrisonerCaptions(Control::HeldPrisonerCaption);
    // PendingPosition is left as it is; only the buttons, the captions and the prisoners' dragging
    // are set back.
    context_.MakePrisonersDraggable();
}

// ---- Answering ------------------------------------------------------------------------------

int ExchangeFlow::OpenTenderForAnswer() {
    // Without a history row there is no tender to answer, so 0 is returned and nothing changes.
    const int last = state_.LastHistoryRow();
    if (last < 1) return 0;
    LoadWorkingPosition(state_.GameHistory, last, state_.Tender.TenderPosition, state_.Sides());
    const Position& tender = state_.Tender.TenderPosition;
    // Only the local side's twelve pieces are searched. The opponent's tender marks local pieces,
    // which this player has lost, so their captions go into the lost row. Answering turns true
    // only if at least one such piece is found.
    const int firstLocal = FirstPieceOf(state_.Turn.LocalSide);
    for (int p = firstLocal; p < firstLocal + 12; ++p) {
        if (tender[p].MoveType != MoveTendered) continue;
        state_.Tender.Answering = true;
        ShowPrisonerCaption(Control::LostPrisonerCaption, p);
    }
    context_.Controls.SetCaption(Control::ExchangeButton, "Exchange");
    // Exchange and Reset stay off until the first prisoner is dropped into the answer.
    context_.Enable(Control::ExchangeButton, false);
    context_.Controls.SetCaption(Control::ExchangeCancelButton, "Reset");
    context_.Enable(Control::ExchangeCancelButton, false);
    state_.PendingPosition = Position{};
    state_.Tender.Total = TenderPoints(tender);
    // The list itself is dropped here; the engine is asked for the answers just before
    // LowestAnswer is read from it.
    TenderAnswers();
    context_.Enable(Control::ExchangeRefuseButton,
                    CanRefuseTender(state_.Tender.Total, context_.Engine.LowestAnswer()));
    return state_.Tender.Total;
}

PositionArray ExchangeFlow::TenderAnswers() {
    PositionArray answers;
    context_.Engine.ListTenderResponses(state_.Tender.TenderPosition, answers);
    return answers;
}

void ExchangeFlow::AddToAnswer(const PieceFace& inHand) {
    const int piece = state_.Move.ActivePiece;
    // On the first drop the answer starts from a fresh copy of the tender, prepared by
    // StartAnswer. Later drops only add the piece given back.
    if (!AnyMoveType(state_.PendingPosition, MoveAnswerReturned)) {
        LoadWorkingPosition(state_.Tender.TenderPosition, state_.PendingPosition, state_.Sides());
        state_.PendingPosition = StartAnswer(state_.PendingPosition);
    }
    GiveBackInAnswer(state_.PendingPosition, piece);
    context_.Board.SetDraggable(inHand.Piece, false);
    context_.Board.PutBack(inHand);
    ShowPrisonerCaption(Control::HeldPrisonerCaption, piece);
    // Any drop lets the answer be submitted; whether it is high enough is decided only when
    // Exchange is clicked.
    context_.Enable(Control::ExchangeButton, true);
    context_.Controls.SetCaption(Control::ExchangeCancelButton, "Reset");
    context_.Enable(Control::ExchangeCancelButton, true);
    context_.DisableSaving();
    context_.Keeper.MarkChanged();
}

void ExchangeFlow::RefuseLowAnswer() {
    // The message is built from the rejected answer before PendingPosition is reloaded from the
    // tender.
    context_.Message(AnswerTooLowMessage(state_.PendingPosition));
    context_.MakePrisonersDraggable();
    context_.Keeper.HandTurnTo(state_.Turn.OpponentSide);
    // Answering stays true, so the player may build a new answer on the tender shown again, or
    // refuse it if Refuse is enabled.
    LoadWorkingPosition(state_.Tender.TenderPosition, state_.PendingPosition, state_.Sides());
    context_.Board.ClearSurface();
    context_.DrawPosition(state_.PendingPosition);
    context_.HidePrisonerCaptions(Control::HeldPrisonerCaption);
    context_.Enable(Control::ExchangeButton, false);
    context_.Enable(Control::ExchangeCancelButton, false);
    context_.Enable(Control::ResignButton, true);
    context_.Keeper.MarkChanged();
    context_.EnableSaving();
}

void ExchangeFlow::CompleteAnswer() {
    Position& pending = state_.PendingPosition;
    // The prompt reads the answer's marks before SettleAnswer works on the same position.
    std::string prompt =
        "The exchange is now complete.  You responded with: " + PiecesWithPoints(pending, MoveAnswerReturned, " ", "") +
        ", for a grand total of " + std::to_string(AnswerPoints(pending)) + " points.  ";
    if (state_.Turn.Type == GameType::Email) {
        prompt += std::string("You can send the game to your opponent now or ") +
                  "wait till you make your next move and then send the game.  If " +
                  "you do that then the game will include both your response to his " +
                  "prisoner tender and your next move.";
        context_.Message(std::string("The Prisoner Exchange is now complete.  You should send the") + "\r" +
                         "game to your opponent now.  The Exchange consumed his move so" + "\r" +
                         "it is next your turn to make a move.  When your next move is" + "\r" +
                         "complete send the game to your opponent again.");
    } else {
        prompt += "It is now your turn.";
    }
    context_.SetPrompt(prompt);

    context_.Enable(Control::ResignButton, true);
    context_.Enable(Control::ExchangeButton, false);
    context_.Enable(Control::ExchangeCancelButton, false);
    context_.Enable(Control::ExchangeRefuseButton, false);
    context_.MakeAllDraggable();
    // The turn comes back to the local player, who moves next after the exchange.
    context_.Keeper.SetPhase(GamePhase::ExchangeDone);
    state_.Tender.Answering = false;
    context_.Keeper.HandTurnTo(state_.Turn.LocalSide);
    SettleAnswer(pending);
    // WorkingPosition takes the settled position, so the local player's next move starts from the
    // result of the exchange.
    LoadWorkingPosition(state_.PendingPosition, state_.WorkingPosition, state_.Sides());
    // The answer takes the place of the tender it answers; should the tender
    // not stand last any more, the answer must not overwrite a half-move.
    const int last = state_.LastHistoryRow();
    if (last >= 1 && CarriesTender(state_.GameHistory[static_cast<std::size_t>(last)])) {
        ReplaceLastHistoryRow(state_.PendingPosition, state_.GameHistory, state_.Sides());
    } else {
        AppendHistoryRow(state_.PendingPosition, state_.GameHistory, state_.Sides());
    }
    context_.ShowRowNumbers();
    context_.DrawPosition(state_.GameHistory, state_.Shown.Row);
    state_.PendingPosition = Position{};
    context_.Keeper.CountHalfMove();
    context_.EnableSaving();
    context_.Keeper.MarkChanged();
}

// ---- Refusing ----------------------------------------------------------------------------------

void ExchangeFlow::Refuse() {
    // Only a tender worth less than every possible answer may be refused.
    if (!context_.IsEnabled(Control::ExchangeRefuseButton)) return;
    const int last = state_.LastHistoryRow();
    // The opponent's tender row is removed, so the last row is again the position before it. The
    // test asks for at least two rows, so a history of one row is never shortened.
    if (last > 1 && CarriesTender(state_.GameHistory[static_cast<std::size_t>(last)])) state_.GameHistory.pop_back();
    // WorkingPosition is reloaded from the new last row, and play goes on from the position before
    // the tender.
    LoadWorkingPosition(state_.GameHistory, state_.LastHistoryRow(), state_.WorkingPosition, state_.Sides());

    context_.Keeper.SetPhase(GamePhase::TenderRefused);
    // By e-mail the refusal is the whole turn, so moves lock until the game is sent. Against the
    // computer, moves stay open and the computer is asked to move again.
    if (state_.Turn.Type == GameType::Email) {
        context_.Keeper.LockMoves(true);
        context_.SetPrompt(std::string("You have chosen to Refuse your opponent's offer of ") +
                           "prisoners for exchange.  You should now send the game to your opponent.");
        context_.Message(std::string("You have chosen to Refuse your opponent's offer of prisoners") + "\r" +
                         "for exchange.  You should now send the game to your opponent.");
    } else {
        context_.Keeper.LockMoves(false);
        context_.SetPrompt(std::string("You chose to Refuse the computer's offer for exchanging ") +
                           "prisoners.  The computer will now select another move.  Click " +
                           "Computer Move when ready.");
        context_.Enable(Control::ComputerMoveButton, true);
        context_.Controls.SetFocus(Control::ComputerMoveButton);
    }
    context_.Enable(Control::ResignButton, false);
    // The move number is counted again from the shortened history.
    context_.Keeper.MoveNumberFromHistory();
    context_.Enable(Control::ExchangeButton, false);
    context_.Enable(Control::ExchangeCancelButton, false);
    context_.Enable(Control::ExchangeRefuseButton, false);
    context_.HidePrisonerCaptions(Control::LostPrisonerCaption);
    context_.HidePrisonerCaptions(Control::HeldPrisonerCaption);
    context_.MakePrisonersDraggable();
    state_.PendingPosition = Position{};
    context_.Board.ClearSurface();
    // The shown row follows the shortened history, and its box is set to match.
    state_.Shown.Row = state_.LastHistoryRow();
    context_.Controls.SetCaption(Control::ShownRowBox, std::to_string(state_.Shown.Row));
    context_.DrawPosition(state_.WorkingPosition);
    context_.Keeper.MarkChanged();
    context_.EnableSaving();
}

}  // namespace vortana
