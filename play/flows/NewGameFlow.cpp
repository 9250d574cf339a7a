/*
 * Starts a new game in three steps. The files flow first decides whether the game on the board may
 * go. The new-game dialog then fixes the names, passwords, type and sides. OpenGame resets the
 * board and the state to the starting position as history row 1. The game is then marked changed
 * through the keeper, and the first prompt depends on the local side, the phase before and the
 * game type.
 */
#include "play/flows/NewGameFlow.h"

#include "play/dialogs/NewGameDialogModel.h"

namespace vortana {

NewGameFlow::NewGameFlow(PlayContext& context, ReviewFlow& review, FilesFlow& files)
    : context_(context), state_(context.State), review_(review), files_(files) {}

bool NewGameFlow::MayReplaceGame() {
    // Both sets of questions carry the same title; a game that cannot be saved now is asked about
    // with OK/Cancel.
    return files_.CurrentGameMayGo(LetGoQuestions{
        "New Vortana Game", "Do you wish to save the current game before starting a new one?", MessageKind::OKCancel,
        "New Vortana Game", "Do you wish to throw this game away and start a new game?"});
}

void NewGameFlow::StartNewGame() {
    if (!MayReplaceGame()) return;
    NewGameDialogModel model;
    // The dialog opens on the level now in the state, which LoadSettings fills from the stored
    // settings.
    model.ChooseLevel(state_.Turn.Level);
    context_.Dialogs.RunNewGameDialog(model);
    // A cancelled dialog leaves the old game on the board, only redrawn, even after the player
    // answered the save question.
    if (!model.Accepted()) {
        review_.RefreshScreen();
        return;
    }
    TakeChoice(model.Choice());
    OpenGame();
    context_.Keeper.MarkChanged();
}

void NewGameFlow::TakeChoice(const NewGameChoice& choice) {
    state_.Identity = GameIdentity{choice.GameName, choice.Identities.WhiteName, choice.Identities.BlackName,
                                   choice.Identities.WhitePassword, choice.Identities.BlackPassword};
    state_.Turn.Type = choice.Type;
    state_.Turn.LocalSide = choice.LocalSide;
    // The level and its stored name change only for a game against the computer; other types keep
    // the level from before.
    if (choice.Type == GameType::Computer) {
        state_.Turn.Level = choice.Level;
        context_.Desktop.StoreText(Setting::ComputerLevel, LevelName(choice.Level));
    }
    state_.Turn.OpponentSide = Opponent(choice.LocalSide);
    context_.Keeper.BeginNewGame();
    state_.Shown.ReviewView = false;
    context_.Controls.SetCaption(Control::GameNameLabel, state_.Identity.GameName);
    context_.Enable(Control::ComputerMoveButton, false);
}

void NewGameFlow::OpenGame() {
    context_.Board.ResetPieces();
    context_.Desktop.LetEventsRun();

    // A new game has no file of its own yet: the first Save asks for one.
    state_.Saving.SavePath.clear();
    // The history starts empty and gets the initial position appended, so it holds one row, which
    // the captions and Shown.Row below show as row 1.
    state_.GameHistory = EmptyPositionArray();
    state_.WorkingPosition = InitialPosition();
    AppendHistoryRow(state_.WorkingPosition, state_.GameHistory, state_.Sides());
    state_.PendingPosition = Position{};
    // Nothing of a tender or a half-made move of the game before stays.
    state_.Tender = TenderState{};
    state_.Move = MoveInHand{};
    for (Control c : {Control::ExchangeButton, Control::ExchangeCancelButton, Control::ExchangeRefuseButton})
        context_.Enable(c, false);
    context_.HidePrisonerCaptions(Control::HeldPrisonerCaption);
    context_.HidePrisonerCaptions(Control::LostPrisonerCaption);

    state_.Shown.Row = 1;
    context_.Controls.SetCaption(Control::ShownRowBox, "1");
    context_.Controls.SetCaption(Control::LastRowBox, "1");
    context_.DrawPosition(state_.GameHistory, 1);
    context_.Keeper.SetMoveNumber(1);
    state_.Move.FirstOpeningPiecePlaced = false;
    state_.Shown.CapturesHidden = false;

    context_.SetComments(DefaultComments);
    context_.Enable(Control::ResignButton, false);
    context_.DisableSaving();

    // Black opens, so the Computer Move button is on and focused whenever the local side is not
    // Black.
    const bool computerOpens = state_.Turn.LocalSide != Side::Black;
    context_.Enable(Control::ComputerMoveButton, computerOpens);
    if (computerOpens) {
        context_.Controls.SetFocus(Control::ComputerMoveButton);
        context_.Controls.SetCaption(Control::ComputerMoveButton, "Computer Move");
    }
    context_.SetPrompt(FirstPrompt());
    // The phase is set only after FirstPrompt has run, so the prompt still sees the phase of the
    // game before; NotSetUp there gives the welcome text.
    context_.Keeper.SetPhase(GamePhase::NewGame);
    context_.SetGameTypeLabel();
}

std::string NewGameFlow::FirstPrompt() const {
    if (state_.Turn.LocalSide != Side::Black) {
        return std::string("Since you are playing White, the computer gets to ") +
               "make the first move.  The computer will open the game by placing " +
               "two pieces in a stack on an outside square.  Click Computer Move " + "when ready.";
    }
    // The welcome is given only while the phase before is still NotSetUp, that is, no game has
    // been set up yet.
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
    // Only an e-mail game adds the reminder that the finished 2-stack has to be sent.
    if (state_.Turn.Type == GameType::Email)
        prompt += std::string("  Since this is an email type game you will need to ") +
                  "send your completed opening 2-stack move to your opponent.";
    return prompt;
}

}  // namespace vortana
