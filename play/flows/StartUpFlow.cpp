#include "play/flows/StartUpFlow.h"

#include <filesystem>
#include <system_error>

#include "play/RecordFiles.h"
#include "records/PlayerIdentities.h"

namespace vortana {

StartUpFlow::StartUpFlow(PlayContext& context, NewGameFlow& newGame, OpenRecordFlow& openRecord)
    : context_(context), state_(context.State), newGame_(newGame), openRecord_(openRecord) {}

void StartUpFlow::Load(const std::string& fileName) {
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

    state_.WorkingPosition = InitialPosition();
    context_.Controls.SetCaption(Control::LastRowBox, "0");
    context_.Controls.SetCaption(Control::ShownRowBox, "0");
    fileName_ = fileName;
    ResetGameValues(fileName.empty() ? GamePhase::NotSetUp : GamePhase::FileNamed);
    context_.Controls.SetCaption(Control::GameNameLabel, state_.Identity.GameName);
}

// The identities and turn of the default game, before it is on the board.
void StartUpFlow::ResetGameValues(GamePhase phase) {
    context_.Keeper.ResetForStartUp(phase);
    state_.Identity.GameName = DefaultGameName;
    context_.SetComments(DefaultComments);
    state_.Turn.Type = GameType::Computer;
    state_.Turn.LocalSide = Side::Black;
    state_.Turn.OpponentSide = Side::White;
    state_.Shown.ReviewView = false;
    state_.Shown.InputReady = true;
    state_.Shown.PromptText.clear();
    const PlayerIdentities players = ComputerGameIdentities(DefaultGameName, DefaultBlackName, Side::Black);
    state_.Identity.WhiteName = players.WhiteName;
    state_.Identity.BlackName = players.BlackName;
    state_.Identity.WhitePassword = players.WhitePassword;
    state_.Identity.BlackPassword = players.BlackPassword;
    state_.Saving.SavePath.clear();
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
    namespace fs = std::filesystem;
    context_.Keeper.SetPhase(GamePhase::NotSetUp);
    // The default game stays on the board when the file holds no game that
    // opens, or the player does not identify himself.
    SetUpDefaultGame();
    std::error_code error;
    const fs::file_status status = fs::status(fileName_, error);
    const std::string cannot = "The file " + fileName_ + " named when the program started could not be opened: ";
    if (!fs::exists(status)) return context_.Message(cannot + "it does not exist.");
    if (fs::is_directory(status)) return context_.Message(cannot + "it is a folder, not a game file.");
    if (!fs::is_regular_file(status)) return context_.Message(cannot + "it is not a file a game can be read from.");
    // The folder of the file becomes the current one; keep the file's full
    // path so that it still names the same file afterwards.
    const fs::path path = fs::absolute(fileName_, error);
    const std::string fullName = error ? fileName_ : path.string();
    if (!error && path.has_parent_path()) fs::current_path(path.parent_path(), error);
    openRecord_.OpenFile(RecordSource::FromCommandLine(fullName));
}

}  // namespace vortana
