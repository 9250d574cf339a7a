// The buttons beside the tender box: the local player tenders prisoners
// (Tender, Cancel) or answers the opponent's tender (Exchange, Reset, Refuse).
// A tender and its answer make one half-move of the tenderer and one history
// row; while an answer is awaited the tender row stands last in the history.

#include "exchange/Exchange.h"
#include "play/Game.h"

namespace vortana {

namespace {

// True when any of pieces 1..PieceCount is marked MoveTendered. It tells both whether the local
// player has put anything into the tender box and whether a history row is a tender row; entry 0
// is never looked at.
bool CarriesTender(const Position& position) {
    for (int p = 1; p <= PieceCount; ++p)
        if (position[p].MoveType == MoveTendered) return true;
    return false;
}

}  // namespace

// One button with two roles: while the local player is answering the opponent's tender it submits
// the answer, otherwise it submits the local player's own tender. Clicks are ignored while the
// shown state is not ready for input.
void Game::OnExchange() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        if (state_.Tender.Answering) {
            AnswerClicked();
        } else {
            TenderClicked();
        }
    });
}

// An email game stops after the tender: the tender row goes into the history and the game waits
// for the opponent. Against the computer the engine's answer is chosen and recorded at once, and
// the computer moves next.
void Game::TenderClicked() {
    // Nothing put into the tender box: nothing to tender.
    if (!CarriesTender(state_.PendingPosition[0])) return;

    if (state_.Turn.Type == GameType::Email) {
        SetPhase(GamePhase::TenderPending);
        state_.Turn.MovesLocked = true;
        Enable(Control::ExchangeButton, false);
        Enable(Control::ExchangeCancelButton, false);
        Enable(Control::ResignButton, false);
        // The side to move is switched before the calls that take state_.Sides(), so both calls
        // get the sides as they stand after the tender.
        state_.Turn.SideToMove = state_.Turn.OpponentSide;
        LoadWorkingPosition(state_.PendingPosition, 0, state_.WorkingPosition, state_.Sides());
        AppendHistoryRow(state_.PendingPosition, 0, state_.GameHistory, state_.Sides());
        ShowRowNumbers();
        DrawPosition(state_.GameHistory, state_.Shown.Row);
        // The tender box is emptied only after its row has been copied into both the working
        // position and the history.
        state_.PendingPosition = EmptyPositionArray();
        SetPrompt(std::string("You have tendered prisoners for exchange.  ") +
                  "You should now send the game to your opponent.  He will respond " +
                  "to or refuse the exchange.  After he responds to the exchange " + "it will be his turn.");
        Message(std::string("You have tendered prisoners for exchange.  ") + "\r" + "Send the game to your opponent.");
        EnableSaving();
        state_.Saving.GameSaved = false;
        return;
    }

    // Against the computer the answer comes at once.
    EnableAllHitTargets();
    PositionArray answers;
    engine_.ListTenderResponses(state_.PendingPosition, 0, answers);
    int chosen = 0;
    // A zero from the chooser, or an index outside 1..LastRow(answers), is raised as an error
    // before answers is indexed with it.
    if (ChooseTenderAnswer(answers, chosen) == 0 || chosen < 1 || chosen > LastRow(answers))
        throw VortanaError(ErrorNumber::InvalidArgument, "The computer found no answer to the tender.");
    state_.Tender.ChosenAnswer = chosen;
    const Position& answer = answers[static_cast<std::size_t>(chosen)];
    std::string prompt = "The computer's response to your exchange was:  ";
    // Each piece the answer hands back adds its name and value; a piece worth 3, for instance,
    // adds "(3 points), " after its name.
    for (int p = 1; p <= PieceCount; ++p)
        if (answer[p].MoveType == MoveAnswerReturned)
            prompt += PieceName(p) + "(" + std::to_string(PieceValue(p)) + " points), ";
    prompt += " -- Total Value = " + std::to_string(AnswerPoints(answer)) + "." +
              "  It is now the computer's turn.  Click Computer Move when ready.";
    SetPrompt(prompt);

    Enable(Control::ExchangeButton, false);
    Enable(Control::ExchangeCancelButton, false);
    Enable(Control::ExchangeRefuseButton, false);
    state_.Turn.SideToMove = state_.Turn.OpponentSide;
    LoadWorkingPosition(answers, chosen, state_.WorkingPosition, state_.Sides());
    AppendHistoryRow(answers, chosen, state_.GameHistory, state_.Sides());
    ShowRowNumbers();
    DrawPosition(state_.GameHistory, state_.Shown.Row);
    state_.PendingPosition = EmptyPositionArray();
    // The tender and its answer count as one half-move, so the move number rises once here.
    state_.Turn.MoveNumber += 1;
    SetPhase(GamePhase::Playing);
    Enable(Control::ComputerMoveButton, true);
    Enable(Control::ResignButton, false);
    EnableSaving();
}

// Checks the local player's answer, held in PendingPosition[0], against every response the engine
// allows to the stored tender. A rejected answer puts the tender back into the pending position to
// be answered again; an accepted one becomes the working position and takes the tender's place in
// the history.
void Game::AnswerClicked() {
    PositionArray answers;
    engine_.ListTenderResponses(state_.Tender.TenderPosition, 0, answers);
    Position& pending = state_.PendingPosition[0];
    if (!IsAcceptedAnswer(answers, pending)) {
        Message(AnswerTooLowMessage(pending));
        EnablePrisonerTargets();
        // Reloading the tender into the pending position throws away the answer the player built;
        // the prisoner targets and the Resign button come back for another try.
        state_.Turn.SideToMove = state_.Turn.OpponentSide;
        LoadWorkingPosition(state_.Tender.TenderPosition, 0, state_.PendingPosition, state_.Sides());
        view_.ClearSurface();
        DrawPosition(state_.PendingPosition, 0);
        HidePrisonerCaptions(Control::HeldPrisonerCaption);
        Enable(Control::ExchangeButton, false);
        Enable(Control::ExchangeCancelButton, false);
        Enable(Control::ResignButton, true);
        state_.Saving.GameSaved = false;
        EnableSaving();
        return;
    }

    std::string prompt = "The exchange is now complete.  You responded with: ";
    for (int p = 1; p <= PieceCount; ++p)
        if (pending[p].MoveType == MoveAnswerReturned)
            prompt += " " + PieceName(p) + "(" + std::to_string(PieceValue(p)) + " points)";
    prompt += ", for a grand total of " + std::to_string(AnswerPoints(pending)) + " points.  ";
    // Only the email game has to be sent; against the computer play simply goes on.
    if (state_.Turn.Type == GameType::Email) {
        prompt += std::string("You can send the game to your opponent now or ") +
                  "wait till you make your next move and then send the game.  If " +
                  "you do that then the game will include both your response to his " +
                  "prisoner tender and your next move.";
        Message(std::string("The Prisoner Exchange is now complete.  You should send the") + "\r" +
                "game to your opponent now.  The Exchange consumed his move so" + "\r" +
                "it is next your turn to make a move.  When your next move is" + "\r" +
                "complete send the game to your opponent again.");
    } else {
        prompt += "It is now your turn.";
    }
    SetPrompt(prompt);

    Enable(Control::ResignButton, true);
    Enable(Control::ExchangeButton, false);
    Enable(Control::ExchangeCancelButton, false);
    Enable(Control::ExchangeRefuseButton, false);
    EnableAllHitTargets();
    SetPhase(GamePhase::ExchangeDone);
    state_.Tender.Answering = false;
    // The turn returns to the local player, since the exchange used up the opponent's half-move.
    state_.Turn.SideToMove = state_.Turn.LocalSide;
    // Pieces handed over in either direction have Revealed cleared before the position is stored.
    for (int p = 1; p <= PieceCount; ++p)
        if (pending[p].MoveType == MoveTenderReturned || pending[p].MoveType == MoveAnswerReturned)
            pending[p].Revealed = 0;
    LoadWorkingPosition(state_.PendingPosition, 0, state_.WorkingPosition, state_.Sides());
    // The answer takes the place of the tender it answers; should the tender
    // not stand last any more, the answer must not overwrite a half-move.
    const int last = state_.LastHistoryRow();
    if (last >= 1 && CarriesTender(state_.GameHistory[static_cast<std::size_t>(last)])) {
        ReplaceLastHistoryRow(state_.PendingPosition, 0, state_.GameHistory, state_.Sides());
    } else {
        AppendHistoryRow(state_.PendingPosition, 0, state_.GameHistory, state_.Sides());
    }
    ShowRowNumbers();
    DrawPosition(state_.GameHistory, state_.Shown.Row);
    state_.PendingPosition = EmptyPositionArray();
    state_.Turn.MoveNumber += 1;
    EnableSaving();
    state_.Saving.GameSaved = false;
}

// The Cancel button also has two roles: Reset while answering, which discards the answer and
// redraws the tender, and Cancel while tendering, which empties the tender box and redraws the
// working position so the player can move instead.
void Game::OnExchangeCancel() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        if (state_.Tender.Answering) {
            // Reset: the answer starts over from the tender.
            EnablePrisonerTargets();
            HidePrisonerCaptions(Control::HeldPrisonerCaption);
            Enable(Control::ExchangeButton, false);
            Enable(Control::ExchangeCancelButton, false);
            state_.PendingPosition = EmptyPositionArray();
            view_.ClearSurface();
            // In a computer game the tender is kept in Tender.TenderPosition; other games draw the
            // working position.
            if (state_.Turn.Type == GameType::Computer) {
                DrawPosition(state_.Tender.TenderPosition, 0);
            } else {
                DrawPosition(state_.WorkingPosition, 0);
            }
            return;
        }
        state_.PendingPosition = EmptyPositionArray();
        EnablePrisonerTargets();
        Enable(Control::ExchangeButton, false);
        Enable(Control::ExchangeCancelButton, false);
        Enable(Control::ExchangeRefuseButton, false);
        HidePrisonerCaptions(Control::HeldPrisonerCaption);
        view_.ClearSurface();
        DrawPosition(state_.WorkingPosition, 0);
        SetPrompt("You canceled the exchange, it is your move.");
        EnableSaving();
    });
}

void Game::OnExchangeRefuse() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        // Only a tender worth less than every possible answer may be refused.
        if (!IsEnabled(Control::ExchangeRefuseButton)) return;
        // The tender row is removed from the history only when it stands after row 1; the working
        // position is then reloaded from whichever row is now last.
        const int last = state_.LastHistoryRow();
        if (last > 1 && CarriesTender(state_.GameHistory[static_cast<std::size_t>(last)]))
            state_.GameHistory.pop_back();
        LoadWorkingPosition(state_.GameHistory, state_.LastHistoryRow(), state_.WorkingPosition, state_.Sides());

        SetPhase(GamePhase::TenderRefused);
        // An email game locks moves until it is sent; against the computer moves unlock and
        // Computer Move is offered, so the computer plays another half-move.
        if (state_.Turn.Type == GameType::Email) {
            state_.Turn.MovesLocked = true;
            SetPrompt(std::string("You have chosen to Refuse your opponent's offer of ") +
                      "prisoners for exchange.  You should now send the game to your opponent.");
            Message(std::string("You have chosen to Refuse your opponent's offer of prisoners") + "\r" +
                    "for exchange.  You should now send the game to your opponent.");
        } else {
            state_.Turn.MovesLocked = false;
            SetPrompt(std::string("You chose to Refuse the computer's offer for exchanging ") +
                      "prisoners.  The computer will now select another move.  Click " + "Computer Move when ready.");
            Enable(Control::ComputerMoveButton, true);
            view_.SetFocus(Control::ComputerMoveButton);
        }
        Enable(Control::ResignButton, false);
        // The move number is recomputed from the history rather than incremented, because a row
        // may just have been removed: with 8 rows left it becomes 9.
        state_.Turn.MoveNumber = state_.LastHistoryRow() + 1;
        Enable(Control::ExchangeButton, false);
        Enable(Control::ExchangeCancelButton, false);
        Enable(Control::ExchangeRefuseButton, false);
        HidePrisonerCaptions(Control::LostPrisonerCaption);
        HidePrisonerCaptions(Control::HeldPrisonerCaption);
        EnablePrisonerTargets();
        state_.PendingPosition = EmptyPositionArray();
        view_.ClearSurface();
        // The shown row and the row number box are both set to the last history row, so the
        // display matches the position drawn below.
        state_.Shown.Row = state_.LastHistoryRow();
        view_.SetCaption(Control::ShownRowBox, std::to_string(state_.Shown.Row));
        DrawPosition(state_.WorkingPosition, 0);
        state_.Saving.GameSaved = false;
        EnableSaving();
    });
}

}  // namespace vortana
