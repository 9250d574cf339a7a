/*
 * Moves the game between the screen and record text. Outward it goes by Save, Save As, e-mail and
 * the clipboard; inward by Load, a dropped file and Paste. Every way out builds its text through
 * RecordOfGame and WriteGameRecord. Every way in first asks CurrentGameMayGo whether the current
 * game may be let go, then hands the source to OpenRecordFlow. CanSave and GameSaved in the shared
 * Saving state decide whether a save cannot happen, must ask for a file, or can be silent.
 * WriteRecord and ReplaceGame are what mark the game saved.
 */
#include "play/flows/FilesFlow.h"

#include <filesystem>

#include "play/HelpTexts.h"
#include "play/RecordFiles.h"
#include "records/GameRecord.h"
#include "records/PlayerIdentities.h"

namespace vortana {

namespace {

// This line is shown above the throw-away question when the game cannot be saved.
const char* const CannotBeSaved = "The current game is in a state that cannot be saved.";

}  // namespace

// The record carries the names, both passwords, the type, the phase, the comments and the whole
// history. Nothing else in GameState is written.
GameRecord RecordOfGame(const GameState& state) {
    GameRecord record;
    record.GameName = state.Identity.GameName;
    record.WhiteName = state.Identity.WhiteName;
    record.BlackName = state.Identity.BlackName;
    record.WhitePassword = state.Identity.WhitePassword;
    record.BlackPassword = state.Identity.BlackPassword;
    record.Type = state.Turn.Type;
    record.Phase = state.Turn.Phase;
    record.Comments = state.Saving.Comments;
    record.History = state.GameHistory;
    return record;
}

MailMessage GameMail(const GameState& state, const std::string& attachment) {
    // The name comes from anybody's record: no control character reaches the
    // mail's header lines.
    std::string name;
    // Each byte below 32, and byte 127, becomes a space, so a name holding a line break stays on
    // one subject line. All other bytes, multibyte UTF-8 included, pass unchanged.
    for (const char c : state.Identity.GameName) {
        const auto byte = static_cast<unsigned char>(c);
        name += byte < 32 || byte == 127 ? ' ' : c;
    }
    // The body names only the file, not its folder; the full path goes into Attachment.
    const std::string file = std::filesystem::path(attachment).filename().string();
    MailMessage mail;
    mail.Attachment = attachment;
    mail.Subject = "Vortana: " + name + " \u2014 your move";
    mail.Body = "Your move in our Vortana game \"" + name + "\" is in the attached file, " + file + ".\n\n" +
                "To open it, start Virtual Vortana and choose File > Load Game, or drop the file on the " +
                "game's window.\n";
    return mail;
}

FilesFlow::FilesFlow(PlayContext& context, ReviewFlow& review, OpenRecordFlow& openRecord)
    : context_(context), state_(context.State), review_(review), openRecord_(openRecord) {}

// ---- Saving -------------------------------------------------------------------------------------

bool FilesFlow::WriteRecord(const std::string& path) {
    std::string text;
    try {
        text = WriteGameRecord(RecordOfGame(state_));
    } catch (const VortanaError& e) {
        // Comments too long for a record: the player's to shorten, not a fault of the program.
        if (e.Number() != ErrorNumber::LimitExceeded) throw;
        context_.Message(e.what());
        return false;
    }
    // WriteTextFile returns a reason only on failure. The game is then marked changed, so it still
    // counts as unsaved and the next Save asks for a file.
    if (const std::optional<std::string> reason = context_.Desktop.WriteTextFile(path, text)) {
        context_.Keeper.MarkChanged();
        context_.Message("The game could not be saved to " + path + ".\r" + *reason);
        return false;
    }
    // Only a file that was written becomes the game's SavePath. Its folder becomes the one where
    // the next new file is suggested.
    state_.Saving.SavePath = path;
    state_.Saving.LastFolder = std::filesystem::path(path).parent_path().string();
    context_.Keeper.MarkSaved();
    return true;
}

bool FilesFlow::SaveToChosenFile() {
    // The game's own file, or a new one named after the game beside the
    // files last used: never the file of another game.
    const std::string suggested =
        state_.Saving.SavePath.empty()
            ? (std::filesystem::path(state_.Saving.LastFolder) / SuggestedFileName(state_.Identity.GameName)).string()
            : state_.Saving.SavePath;
    // A canceled dialog writes nothing and returns false, which CurrentGameMayGo passes on as
    // keeping the current game.
    const std::optional<std::string> path = context_.Desktop.ChooseSaveFile(suggested);
    if (!path) {
        review_.RefreshScreen();
        return false;
    }
    return WriteRecord(*path);
}

void FilesFlow::Save() {
    // Half a move cannot be written: the menu item is off then, and so is this.
    if (!state_.Saving.CanSave) return;
    // A silent save only rewrites the file this very game was last saved to
    // or opened from; after any change the player picks the file again.
    if (state_.Saving.SavePath.empty() || !state_.Saving.GameSaved) {
        SaveToChosenFile();
    } else {
        WriteRecord(state_.Saving.SavePath);
    }
    review_.RefreshScreen();
}

void FilesFlow::SaveAs() {
    if (!state_.Saving.CanSave) return;
    SaveToChosenFile();
    review_.RefreshScreen();
}

bool FilesFlow::MaySendByEmail() const {
    if (!state_.Saving.CanSave) return false;
    // An e-mail game may be sent only while its moves are locked, as SendTender and an e-mail
    // Refuse leave them once the player's half-move is done.
    if (state_.Turn.Type == GameType::Email) return state_.Turn.MovesLocked;
    const GameIdentity& id = state_.Identity;
    // Any other game is sent only when it is a finished game under review, and never when it is a
    // computer game or the example game.
    const bool computerGame =
        HumanSideOfComputerGame(id.GameName, {id.WhiteName, id.BlackName, id.WhitePassword, id.BlackPassword})
            .has_value();
    return state_.Turn.Type == GameType::Review && state_.Turn.Phase == GamePhase::GameOver && !computerGame &&
           id.GameName != ExampleGameName;
}

void FilesFlow::ShowSending() { context_.Enable(Control::SendByEmailItem, MaySendByEmail()); }

void FilesFlow::SendByEmail() {
    if (!MaySendByEmail()) return;
    // A game that has a SavePath is rewritten there even if it changed since; otherwise the player
    // picks a file. Either way the mail attaches the file just written, whose path WriteRecord has
    // put in SavePath.
    const bool saved = state_.Saving.SavePath.empty() ? SaveToChosenFile() : WriteRecord(state_.Saving.SavePath);
    if (!saved) return;
    const std::string& path = state_.Saving.SavePath;
    if (!context_.Desktop.ComposeMail(GameMail(state_, path))) {
        // The game is already saved here; copying it to the clipboard is only offered, with Yes as
        // the default.
        const Answer answer = context_.Desktop.ShowMessage(
            MessageKind::YesNo, "Send by E-mail",
            "No mail program answered, so no new message could be opened.\r" + std::string("The game is saved in ") +
                path + ".\r\r" + "Copy the game to the clipboard instead, to paste it into a message?",
            Answer::Yes);
        if (answer == Answer::Yes) Copy();
    }
    review_.RefreshScreen();
}

void FilesFlow::Copy() {
    if (!state_.Saving.CanSave) return;
    // Paste is off while the clipboard is being filled. PasteBack turns it on again on every way
    // out, a throw from WriteGameRecord included.
    context_.Enable(Control::PasteGameItem, false);
    struct PasteBack {
        PlayContext& context;
        // The destructor swallows any error, because a throw from a destructor during unwinding
        // would end the program.
        ~PasteBack() {
            try {
                context.Enable(Control::PasteGameItem, true);
            } catch (...) {}
        }
    } pasteBack{context_};
    context_.Desktop.SetClipboardText(WriteGameRecord(RecordOfGame(state_)));
}

// ---- Opening ---------------------------------------------------------------------------------------

void FilesFlow::ReplaceGame(const std::function<bool()>& read, const LetGoQuestions& questions) {
    // Only a game that was opened counts as saved; a read that found nothing
    // leaves the flag as it was, so that Exit still asks about the old game.
    if (CurrentGameMayGo(questions) && read()) context_.Keeper.MarkSaved();
}

bool FilesFlow::CurrentGameMayGo(const LetGoQuestions& questions) {
    if (state_.Saving.GameSaved) return true;
    if (state_.Saving.CanSave) {
        // Yes saves through the file dialog and lets the game go only if that save succeeded. No
        // lets it go unsaved; any other answer keeps it.
        const Answer answer = context_.Desktop.ShowMessage(MessageKind::YesNoCancel, questions.SaveTitle,
                                                           questions.SaveQuestion, Answer::Yes);
        if (answer == Answer::No) return true;
        if (answer == Answer::Yes) return SaveToChosenFile();
        review_.RefreshScreen();
        return false;
    }
    // Letting the game go is never the default.
    const bool okCancel = questions.ThrowAwayKind == MessageKind::OKCancel;
    // With OKCancel the default is Cancel and only OK lets the game go; with YesNo the default is
    // No and only Yes does.
    const Answer answer = context_.Desktop.ShowMessage(questions.ThrowAwayKind, questions.ThrowAwayTitle,
                                                       std::string(CannotBeSaved) + "\r" + questions.ThrowAwayQuestion,
                                                       okCancel ? Answer::Cancel : Answer::No);
    return answer == (okCancel ? Answer::OK : Answer::Yes);
}

bool FilesFlow::ReadChosenFile() {
    const std::optional<std::string> path = context_.Desktop.ChooseOpenFile();
    // A canceled dialog reads nothing, so ReplaceGame leaves the saved flag alone.
    if (!path) {
        review_.RefreshScreen();
        return false;
    }
    return openRecord_.OpenFile(RecordSource::FromFile(*path));
}

LetGoQuestions FilesFlow::LoadQuestions() {
    return LetGoQuestions{"Load Vortana Game.", "Do you wish to save the current game?", MessageKind::OKCancel,
                          "Load Vortana Game", "Do you wish to throw this game away and load another one?"};
}

void FilesFlow::Load() {
    ReplaceGame([this] { return ReadChosenFile(); }, LoadQuestions());
}

void FilesFlow::OpenDroppedFile(const std::string& path) {
    // The name is checked before any question, so a wrong file never costs the current game a
    // prompt.
    if (!IsGameFileName(path)) {
        context_.Message("Only Vortana game files (.vor) and text files (.txt) can be opened.");
        return;
    }
    // path is captured by reference; ReplaceGame calls the lambda before it returns, while path
    // still lives.
    ReplaceGame([this, &path] { return openRecord_.OpenFile(RecordSource::FromFile(path)); }, LoadQuestions());
}

void FilesFlow::Paste() {
    // The clipboard is read only inside the lambda, after the current game has been let go.
    ReplaceGame(
        [this] { return openRecord_.Open(context_.Desktop.ClipboardText(), RecordSource::FromClipboard()); },
        LetGoQuestions{"Save Vortana Game.", "Do you wish to save the current game?", MessageKind::OKCancel,
                       "Paste Vortana Game", "Do you wish to throw this game away and paste from the Clipboard?"});
}

// ---- Help and leaving ------------------------------------------------------------------------------

void FilesFlow::EmailGamesHelp() { context_.Message(EmailGamesText()); }

bool FilesFlow::ConfirmExit() {
    // Exit uses the Yes/No form, so a game that cannot be saved is given up only on Yes.
    return CurrentGameMayGo(LetGoQuestions{"Save game to text file.", "Save current game " + state_.Identity.GameName,
                                           MessageKind::YesNo, "Exit Vortana",
                                           "Do you wish to throw this game away and exit?"});
}

void FilesFlow::Exit() {
    if (ConfirmExit()) context_.Desktop.CloseWindow();
}

}  // namespace vortana
