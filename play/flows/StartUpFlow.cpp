#include "play/flows/StartUpFlow.h"

#include <filesystem>
#include <system_error>

#include "play/RecordFiles.h"
#include "records/PlayerIdentities.h"

namespace vortana {

StartUpFlow::StartUpFlow(PlayContext& context, NewGameFlow& newGame, OpenRecordFlow& openRecord)
    : context_(context), state_(context.State), newGame_(newGame), openRecord_(openRecord) {}

void StartUpFlow::Load(const std::string& commandLine) {
    context_.DisableCommandsWithoutFlow();
    context_.EnableGameCommands(false);
    context_.Enable(Control::ExchangeButton, false);
    context_.Enable(Control::ExchangeCancelButton, false);
    context_.Enable(Control::ExchangeRefuseButton, false);
    context_.Enable(Control::ResignButton, false);
    context_.Enable(Control::ComputerMoveButton, false);
    context_.Controls.SetCaption(Control::HeldExtraCaptures, "");
    context_.Controls.SetCaption(Control::LostExtraCaptures, "");
    context_.Controls.ShowPrompt("Loading Vortana program... Please wait.");

    state_.MoveList = EmptyPositionArray();
    state_.GameHistory = EmptyPositionArray();
    MoveLines();  // built once, here rather than in the middle of the first move
    state_.Shown.Row = 0;

    state_.WorkingPosition = EmptyPositionArray();
    SetInitialPosition(state_.WorkingPosition);
    context_.Controls.SetCaption(Control::LastRowBox, "0");
    context_.Controls.SetCaption(Control::ShownRowBox, "0");
    commandLine_ = commandLine;
    ResetGameValues();
    state_.Turn.Phase = commandLine.empty() ? GamePhase::NotSetUp : GamePhase::FileNamed;
    context_.Controls.SetCaption(Control::GameNameLabel, state_.Identity.GameName);
}

// The identities and turn of the default game, before it is on the board.
void StartUpFlow::ResetGameValues() {
    state_.Identity.GameName = DefaultGameName;
    state_.Saving.GameSaved = true;
    context_.SetComments(DefaultComments);
    state_.Turn.Type = GameType::Computer;
    state_.Turn.LocalSide = Side::Black;
    state_.Turn.OpponentSide = Side::White;
    state_.Turn.SideToMove = Side::Black;
    state_.Turn.MoveNumber = 0;
    state_.Turn.PreviousPhase = GamePhase::NewGame;
    state_.Turn.MovesLocked = false;
    state_.Shown.ReviewView = false;
    state_.Shown.InputReady = true;
    state_.Shown.PromptText.clear();
    const PlayerIdentities players = ComputerGameIdentities(DefaultGameName, DefaultBlackName, Side::Black);
    state_.Identity.WhiteName = players.WhiteName;
    state_.Identity.BlackName = players.BlackName;
    state_.Identity.WhitePassword = players.WhitePassword;
    state_.Identity.BlackPassword = players.BlackPassword;
    state_.Saving.GameString.clear();
    state_.Saving.SavePath.clear();
    state_.Saving.CanSave = false;
}

void StartUpFlow::Activate() {
    if (state_.Turn.Phase >= GamePhase::NewGame) return;
    if (state_.Turn.Phase == GamePhase::FileNamed) {
        OpenNamedFile();
    } else {
        SetUpDefaultGame();
    }
}

void StartUpFlow::SetUpDefaultGame() {
    newGame_.OpenGame();
    context_.EnableGameCommands(true);
    context_.DisableSaving();
}

void StartUpFlow::OpenNamedFile() {
    const std::string name = CommandLineFileName(commandLine_);
    std::error_code error;
    state_.Turn.Phase = GamePhase::NotSetUp;
    if (name.empty() || !std::filesystem::is_regular_file(name, error)) {
        SetUpDefaultGame();
        return;
    }
    // The folder of the file becomes the current one; keep the file's full
    // path so that it still names the same file afterwards.
    const std::filesystem::path path = std::filesystem::absolute(name, error);
    const std::string fullName = error ? name : path.string();
    if (!error && path.has_parent_path()) std::filesystem::current_path(path.parent_path(), error);
    // The default game stays on the board when the file holds no game that
    // opens, or the player does not identify himself.
    SetUpDefaultGame();
    openRecord_.OpenFile(RecordSource::FromCommandLine(fullName));
}

}  // namespace vortana
