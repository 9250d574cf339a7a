#include "play/flows/StartUpFlow.h"

#include <filesystem>
#include <system_error>

#include "play/RecordFiles.h"
#include "records/GameRecord.h"
#include "records/Scramble.h"

namespace vortana {

StartUpFlow::StartUpFlow(PlayContext& context, NewGameFlow& newGame, ReceivedGameFlow& receivedGame)
    : context_(context), state_(context.State), view_(context.View), newGame_(newGame), receivedGame_(receivedGame) {}

void StartUpFlow::Load(const std::string& commandLine) {
    context_.DisableCommandsWithoutFlow();
    context_.EnableGameCommands(false);
    context_.Enable(Control::ExchangeButton, false);
    context_.Enable(Control::ExchangeCancelButton, false);
    context_.Enable(Control::ExchangeRefuseButton, false);
    context_.Enable(Control::ResignButton, false);
    context_.Enable(Control::ComputerMoveButton, false);
    view_.SetCaption(Control::HeldExtraCaptures, "");
    view_.SetCaption(Control::LostExtraCaptures, "");
    view_.ShowPrompt("Loading Vortana program... Please wait.");

    state_.MoveList = EmptyPositionArray();
    state_.GameHistory = EmptyPositionArray();
    MoveLines();  // built once, here rather than in the middle of the first move
    state_.Shown.Row = 0;

    state_.WorkingPosition = EmptyPositionArray();
    SetInitialPosition(state_.WorkingPosition);
    view_.SetCaption(Control::LastRowBox, "0");
    view_.SetCaption(Control::ShownRowBox, "0");
    commandLine_ = commandLine;
    ResetGameValues();
    state_.Turn.Phase = commandLine.empty() ? GamePhase::NotSetUp : GamePhase::FileNamed;
    view_.SetCaption(Control::GameNameLabel, state_.Identity.GameName);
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
    state_.Identity.WhiteName = DefaultWhiteName;
    state_.Identity.BlackName = DefaultBlackName;
    state_.Identity.WhitePassword = ScrambleText(state_.Identity.GameName, state_.Identity.GameName);
    state_.Identity.BlackPassword = ScrambleText(DefaultBlackPassword, state_.Identity.GameName);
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
    if (name.empty() || !std::filesystem::is_regular_file(name, error)) {
        state_.Turn.Phase = GamePhase::NotSetUp;
        SetUpDefaultGame();
        return;
    }
    // The folder of the file becomes the current one; keep the file's full
    // path so that it still names the same file afterwards.
    const std::filesystem::path path = std::filesystem::absolute(name, error);
    const std::string fullName = error ? name : path.string();
    if (!error && path.has_parent_path()) std::filesystem::current_path(path.parent_path(), error);
    if (OpenFileRecord(fullName)) return;
    state_.Saving.GameString.clear();
    state_.Turn.Phase = GamePhase::NotSetUp;
    SetUpDefaultGame();
}

bool StartUpFlow::OpenFileRecord(const std::string& fullName) {
    std::string text;
    const bool read = context_.Guarded([&] { text = ReadRecordFile(fullName); });
    state_.Saving.GameString = text;
    if (!read) return false;
    if (!ContainsRecordMarkers(state_.Saving.GameString)) {
        context_.Message("A Vortana game was not detected.");
        return false;
    }
    state_.Saving.SavePath = fullName;
    state_.Turn.Phase = GamePhase::NotSetUp;
    newGame_.OpenGame();
    context_.EnableGameCommands(true);
    view_.SetWindowEnabled(false);
    // A record that cannot be read leaves the fresh game as it was, which
    // cannot be saved yet.
    if (!context_.Guarded([&] { receivedGame_.OpenRecordText(); })) context_.DisableSaving();
    view_.SetWindowEnabled(true);
    state_.Shown.InputReady = true;
    return true;
}

}  // namespace vortana
