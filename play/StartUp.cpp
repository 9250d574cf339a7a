// Load and first activation of the main window, the fresh game, and the
// record file named on the command line.

#include <filesystem>
#include <fstream>
#include <system_error>

#include "play/Game.h"
#include "records/GameRecord.h"
#include "records/Scramble.h"

namespace vortana {

namespace {

// The case fold covers ASCII letters only, and strings of different lengths differ at once.
// SetUpExist uses it to match player names against DefaultWhiteName.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::string CommandLineFileName(const std::string& commandLine) {
    // If the line holds any quote at all, its first and last characters are dropped as quotes, so
    // "\"my game.txt\"" gives my game.txt. A line with no quote is returned whole, spaces
    // included.
    if (commandLine.find('"') == std::string::npos) return commandLine;
    // A line made of a single quote gives an empty name, which OpenNamedFile treats as no file.
    if (commandLine.size() < 2) return std::string();
    return commandLine.substr(1, commandLine.size() - 2);
}

std::string ReadRecordFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) throw VortanaError(ErrorNumber::UnreadableFile, "The file could not be read: " + path);
    // The size is checked before anything is read, so an oversized file is refused without loading
    // it.
    if (size > MaxRecordFileBytes)
        throw VortanaError(ErrorNumber::LimitExceeded, "The file is too large to hold a game: " + path);
    std::ifstream file(path, std::ios::binary);
    if (!file) throw VortanaError(ErrorNumber::UnreadableFile, "The file could not be read: " + path);
    std::string raw(static_cast<std::size_t>(size), '\0');
    file.read(raw.data(), static_cast<std::streamsize>(raw.size()));
    // The buffer is cut to the bytes actually read, in case fewer arrived than the size said.
    raw.resize(static_cast<std::size_t>(file.gcount()));

    std::string text;
    // The reserve leaves room for a carriage return added to about one line in sixteen, plus the
    // final line ending.
    text.reserve(raw.size() + raw.size() / 16 + 2);
    std::size_t start = 0;
    // Each CR, LF or CRLF becomes CRLF, so "a\nb\r\nc" becomes "a\r\nb\r\nc\r\n".
    for (std::size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        if (c != '\r' && c != '\n') continue;
        text.append(raw, start, i - start);
        text += "\r\n";
        // A CRLF pair is consumed as one line ending by skipping its LF.
        if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
        start = i + 1;
    }
    // A last line without an ending still gets CRLF.
    if (start < raw.size()) {
        text.append(raw, start, raw.size() - start);
        text += "\r\n";
    }
    return text;
}

void Game::Load(const std::string& commandLine) {
    Guarded([&] {
        // Every action button is switched off, and the fresh game is reset in memory but not yet
        // put on the board; Activate does that later.
        DisButtons(false);
        Enable(Control::ExchangeButton, false);
        Enable(Control::ExchangeCancelButton, false);
        Enable(Control::ExchangeRefuseButton, false);
        Enable(Control::ResignButton, false);
        Enable(Control::ComputerMoveButton, false);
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
        state_.Identity.GameName = DefaultGameName;
        state_.Saving.GameSaved = true;
        SetComments(DefaultComments);

        commandLine_ = commandLine;
        state_.Turn.Type = GameType::Computer;
        state_.Turn.LocalSide = Side::Black;
        state_.Turn.OpponentSide = Side::White;
        state_.Turn.SideToMove = Side::Black;
        state_.Turn.MoveNumber = 0;
        state_.Turn.PreviousPhase = GamePhase::NewGame;
        // Activate chooses its path from this phase: a named file or the default game.
        state_.Turn.Phase = commandLine.empty() ? GamePhase::NotSetUp : GamePhase::FileNamed;
        state_.Turn.MovesLocked = false;
        state_.Shown.ReviewView = false;
        state_.Shown.InputReady = true;
        state_.Shown.PromptText.clear();
        state_.Identity.WhiteName = DefaultWhiteName;
        state_.Identity.BlackName = DefaultBlackName;
        state_.Identity.WhitePassword = ScrambleText(state_.Identity.GameName, state_.Identity.GameName);
        // Both passwords are stored through ScrambleText, with the game name as its second
        // argument.
        state_.Identity.BlackPassword = ScrambleText(DefaultBlackPassword, state_.Identity.GameName);
        state_.Saving.GameString.clear();
        state_.Saving.SavePath.clear();
        state_.Saving.CanSave = false;
        view_.SetCaption(Control::GameNameLabel, state_.Identity.GameName);
    });
}

void Game::Activate() {
    Guarded([&] {
        // Any phase from NewGame onward returns at once, so later activations leave a game that is
        // already set up alone. This relies on NotSetUp and FileNamed being ordered below NewGame.
        if (state_.Turn.Phase >= GamePhase::NewGame) return;
        if (state_.Turn.Phase == GamePhase::FileNamed) {
            OpenNamedFile();
        } else {
            SetUpDefaultGame();
        }
    });
}

void Game::SetUpDefaultGame() {
    OpenGame();
    DisButtons(true);
    DisableSaving();
}

void Game::OpenNamedFile() {
    const std::string name = CommandLineFileName(commandLine_);
    std::error_code error;
    // An empty name or a path that is not a regular file falls back to the default game.
    if (name.empty() || !std::filesystem::is_regular_file(name, error)) {
        state_.Turn.Phase = GamePhase::NotSetUp;
        SetUpDefaultGame();
        return;
    }
    // The folder of the file becomes the current one; keep the file's full
    // path so that it still names the same file afterwards.
    const std::filesystem::path path = std::filesystem::absolute(name, error);
    // If the absolute path cannot be formed, the name is kept as given and the current folder is
    // not changed.
    const std::string fullName = error ? name : path.string();
    if (!error && path.has_parent_path()) std::filesystem::current_path(path.parent_path(), error);

    std::string text;
    // A failure while reading is caught by Guarded, leaves read false and leaves the text empty.
    const bool read = Guarded([&] { text = ReadRecordFile(fullName); });
    state_.Saving.GameString = text;
    // Only text containing the record markers is taken as a game. Its full path becomes the save
    // path, so saving writes back to the same file.
    if (read && ContainsRecordMarkers(state_.Saving.GameString)) {
        state_.Saving.SavePath = fullName;
        state_.Turn.Phase = GamePhase::NotSetUp;
        OpenGame();
        DisButtons(true);
        // The window stays disabled while the record is read and set up, then is enabled again
        // whatever the outcome.
        view_.SetWindowEnabled(false);
        // A record that cannot be read leaves the fresh game as it was, which
        // cannot be saved yet.
        if (!Guarded([&] { ReadRecordText(); })) DisableSaving();
        view_.SetWindowEnabled(true);
        state_.Shown.InputReady = true;
        return;
    }
    // The message appears only when the file was read but holds no record; the default game is
    // then set up.
    if (read) Message("A Vortana game was not detected.");
    state_.Saving.GameString.clear();
    state_.Turn.Phase = GamePhase::NotSetUp;
    SetUpDefaultGame();
}

void Game::ReadRecordText() {
    // Read into a fresh value; the game on the board changes only once the
    // whole record has been understood.
    GameRecord record = BuildGameFrString(state_.Saving.GameString, state_.Turn.Type, state_.Turn.Phase);
    state_.Identity.GameName = record.GameName;
    state_.Identity.WhiteName = record.WhiteName;
    state_.Identity.BlackName = record.BlackName;
    state_.Identity.WhitePassword = record.WhitePassword;
    state_.Identity.BlackPassword = record.BlackPassword;
    state_.Turn.Type = record.Type;
    state_.Turn.Phase = record.Phase;
    state_.GameHistory = std::move(record.History);
    SetComments(record.Comments);
    // SetUpExist comes last, so the turn set-up works from the record's names, type and history.
    SetUpExist();
}

void Game::OpenGame() {
    view_.ParkPieces();
    // Pending window events run after the pieces are parked and before the new position is drawn.
    view_.LetEventsRun();

    state_.GameHistory = EmptyPositionArray();
    state_.WorkingPosition = EmptyPositionArray();
    SetInitialPosition(state_.WorkingPosition);
    // The initial position is added to the fresh history, and the captions and the drawing that
    // follow treat it as row 1.
    AppendHistoryRow(state_.WorkingPosition, 0, state_.GameHistory, state_.Sides());
    state_.PendingPosition = EmptyPositionArray();

    state_.Shown.Row = 1;
    view_.SetCaption(Control::ShownRowBox, "1");
    view_.SetCaption(Control::LastRowBox, "1");
    DrawPosition(state_.GameHistory, 1);
    state_.Turn.MoveNumber = 1;
    state_.Move.FirstOpeningPiecePlaced = false;
    state_.Shown.CapturesHidden = false;

    SetComments(DefaultComments);
    Enable(Control::ResignButton, false);
    DisableSaving();

    // Black moves first, so a local Black player is prompted to drag a piece. A local White player
    // instead gets the Computer Move button, focused, to start the computer's opening.
    if (state_.Turn.LocalSide == Side::Black) {
        Enable(Control::ComputerMoveButton, false);
        // The welcome text is for the default game at start-up; a game started otherwise gets the
        // shorter opening prompt.
        if (state_.Turn.Phase == GamePhase::NotSetUp) {
            SetPrompt(std::string("Welcome to Vortana!!  If you are new to the game click ") +
                      "the green info box for more info." + "\r\n" +
                      "You can set up a game under the File menu or play this one.  " +
                      "You're playing Black and the computer is playing White.   " +
                      "Start by dragging one of your pieces to any square around the " + "outside of the board.");
        } else {
            std::string prompt = std::string("It's your move!  Black always goes first ") +
                                 "and places two pieces in a stack on a perimeter square.  Start " +
                                 "by dragging one of your pieces to any square around the outside " + "of the board.";
            if (state_.Turn.Type == GameType::Email)
                prompt += std::string("  Since this is an email type game you will need to ") +
                          "send your completed opening 2-stack move to your opponent.";
            SetPrompt(prompt);
        }
    } else {
        Enable(Control::ComputerMoveButton, true);
        view_.SetFocus(Control::ComputerMoveButton);
        view_.SetCaption(Control::ComputerMoveButton, "Computer Move");
        SetPrompt(std::string("Since you are playing White, the computer gets to ") +
                  "make the first move.  The computer will open the game by placing " +
                  "two pieces in a stack on an outside square.  Click Computer Move " + "when ready.");
    }
    // SetPhase comes last, so the previous phase keeps whatever phase the game had before it was
    // opened.
    SetPhase(GamePhase::NewGame);
    SetGameTypeLabel();
}

void Game::SetUpExist() {
    state_.PendingPosition = EmptyPositionArray();
    state_.Shown.CapturesHidden = false;
    const int last = state_.LastHistoryRow();
    // The history is already replaced when this is thrown, and OpenNamedFile's Guarded then turns
    // saving off.
    if (last < 1) throw VortanaError(ErrorNumber::DamagedRecord, "The game record holds no position.");

    if (state_.Turn.Type == GameType::Computer) {
        // In Computer games a White name matching DefaultWhiteName makes the local player Black,
        // and a Black name matching it makes the local player White. If neither name matches, the
        // sides stay as they were.
        if (SameIgnoringCase(state_.Identity.WhiteName, DefaultWhiteName)) {
            state_.Turn.LocalSide = Side::Black;
            state_.Turn.OpponentSide = Side::White;
        } else if (SameIgnoringCase(state_.Identity.BlackName, DefaultWhiteName)) {
            state_.Turn.LocalSide = Side::White;
            state_.Turn.OpponentSide = Side::Black;
        }
    }
    // Black makes the odd half-moves: after an odd last row White is to move.
    state_.Turn.SideToMove = (last % 2 == 1) ? Side::White : Side::Black;
    LoadWorkingPosition(state_.GameHistory, last, state_.WorkingPosition, state_.Sides());
    view_.ClearSurface();
    state_.Shown.Row = last;
    // With a last row of 3, White is to move and half-move 4 comes next.
    state_.Turn.MoveNumber = last + 1;
    // All six prisoner captions on each side are hidden, indices 1 to 6.
    for (int i = 1; i <= 6; ++i) {
        view_.SetVisible(Control::HeldPrisonerCaption, false, i);
        view_.SetVisible(Control::LostPrisonerCaption, false, i);
    }
    Enable(Control::ComputerMoveButton, false);
    Enable(Control::ResignButton, false);
    // Until the whole turn set-up is in place, a game read from a record is
    // shown for review only.
    state_.Turn.MovesLocked = true;
    view_.SetCaption(Control::GameNameLabel, state_.Identity.GameName);
    // The last row's description becomes the stored prompt before DrawReview shows that row.
    SetPrompt(DescribeRow(last));
    DrawReview();
    // Phase and previous phase are made equal, because no earlier phase is known for a game read
    // from a record.
    state_.Turn.PreviousPhase = state_.Turn.Phase;
    SetGameTypeLabel();
    Enable(Control::SaveGameItem, true);
    Enable(Control::SaveGameAsItem, true);
    Enable(Control::CopyGameItem, true);
    state_.Saving.CanSave = true;
}

}  // namespace vortana
