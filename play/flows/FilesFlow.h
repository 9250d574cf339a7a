#pragma once
// Moving a game record between the program and the outside world: Save Game,
// Save Game As, Load Game (and a file dropped on the window), Copy Game to
// Clipboard, Paste Game from Clipboard, the help on e-mail games, and Exit,
// which asks before an unsaved game is thrown away.

#include <functional>
#include <string>

#include "play/PlayContext.h"
#include "play/flows/OpenRecordFlow.h"
#include "play/flows/ReviewFlow.h"
#include "records/GameRecord.h"

namespace vortana {

// The record of the game on the board, as Save and Copy write it.
GameRecord RecordOfGame(const GameState& state);

// The new message Send by E-mail hands to the player's mail program: the
// record saved at `attachment` goes to the opponent with a subject that names
// the game and a few lines on how to open it.
MailMessage GameMail(const GameState& state, const std::string& attachment);

// What is asked before the game on the board gives way (to a new game, a
// game read in, the example game, or the end of the program) while it holds
// changes that were not saved.
struct LetGoQuestions {
    // When it may be saved now: Yes saves it first, No lets it go, Cancel keeps it.
    const char* SaveTitle;
    std::string SaveQuestion;
    // When it cannot be saved now: OK/Cancel or Yes/No, with the question
    // after the sentence that says so.
    MessageKind ThrowAwayKind;
    const char* ThrowAwayTitle;
    const char* ThrowAwayQuestion;
};

class FilesFlow {
public:
    FilesFlow(PlayContext& context, ReviewFlow& review, OpenRecordFlow& openRecord);

    // ---- Commands ----------------------------------------------------------------------
    void Save();
    void SaveAs();
    // Saves the game (asking where when it has no file yet) and opens a new
    // message with the file attached in the player's own mail program; where
    // none answers, offers Copy instead.
    void SendByEmail();
    void Load();
    void Copy();
    void Paste();
    void EmailGamesHelp();
    // Ends the program once Exit's questions allow it.
    void Exit();

    // ---- Steps of the other flows and of the window ----------------------------------------
    // Exit's questions: whether the program may end now (the game is saved,
    // or the player chose to let it go).
    bool ConfirmExit();
    // Whether the game on the board may give way: it is saved, the player
    // saved it now, or he chose to let it go.
    bool CurrentGameMayGo(const LetGoQuestions& questions);
    // A file dropped on the window: a game file opens as Load Game opens one,
    // after the same questions; anything else is refused.
    void OpenDroppedFile(const std::string& path);
    // The Save dialog, then the record written there. False when the player
    // cancelled or the file could not be written (he has been told).
    bool SaveToChosenFile();
    // Whether the game has something for the opponent and can be sent now:
    // an e-mail game after the local player's half-move (a refusal of a
    // tender or a resignation among them), or a finished e-mail game, which
    // goes back to the loser for review.
    bool MaySendByEmail() const;
    // Send by E-mail is enabled exactly while the game may be sent.
    void ShowSending();

private:
    // Writes the record of the game to `path`; on success it becomes SavePath
    // and the game counts as saved.
    bool WriteRecord(const std::string& path);
    // Load and Paste: the questions before the game on the board is
    // replaced, then `read`, which returns whether a game was opened.
    void ReplaceGame(const std::function<bool()>& read, const LetGoQuestions& questions);
    bool ReadChosenFile();
    // What Load Game and a dropped file ask.
    static LetGoQuestions LoadQuestions();

    PlayContext& context_;
    GameState& state_;
    ReviewFlow& review_;
    OpenRecordFlow& openRecord_;
};

}  // namespace vortana
