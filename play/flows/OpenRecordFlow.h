#pragma once
// A game record becomes the game on the board: from a file (Load Game, a
// dropped file, the command line), from the clipboard, or built in (the
// example game). The text is read and checked, the player at the screen is
// identified (by his password in an e-mail game, by the side he picks in a
// finished one), and the turn is set up from what happened last. The game on
// the board is replaced only when all of that succeeded: a refused,
// cancelled or failed open leaves it exactly as it was.

#include <optional>
#include <string>
#include <vector>

#include "play/PlayContext.h"
#include "play/flows/ExchangeFlow.h"
#include "play/flows/ReviewFlow.h"
#include "records/RecordText.h"

namespace vortana {

// Where a record text came from.
enum class RecordOrigin {
    File,         // Load Game or a file dropped on the window
    CommandLine,  // the file named when the program started
    Clipboard,
    BuiltIn,  // the example game
};

struct RecordSource {
    RecordOrigin Origin = RecordOrigin::Clipboard;
    std::string Path;  // the file, for File and CommandLine

    static RecordSource FromFile(std::string path) { return {RecordOrigin::File, std::move(path)}; }
    static RecordSource FromCommandLine(std::string path) { return {RecordOrigin::CommandLine, std::move(path)}; }
    static RecordSource FromClipboard() { return {RecordOrigin::Clipboard, std::string()}; }
    static RecordSource BuiltIn() { return {RecordOrigin::BuiltIn, std::string()}; }
};

class OpenRecordFlow {
public:
    OpenRecordFlow(PlayContext& context, ReviewFlow& review, ExchangeFlow& exchange);

    // Opens the game record in `text`. Returns whether it is now the game on
    // the board; otherwise a message has said why (or the player cancelled)
    // and nothing of the game on the board has changed, SavePath included.
    // GameSaved is left to the caller.
    bool Open(const std::string& text, const RecordSource& source);
    // Reads the record file `source.Path` and opens it; a file that cannot be
    // read is said so plainly.
    bool OpenFile(const RecordSource& source);

private:
    // What the turn set-up shows once the game is in place.
    struct TurnPlan {
        std::vector<std::pair<Control, bool>> Controls;
        std::vector<std::string> Messages;
        std::optional<std::string> Prompt;
        bool AnswerTender = false;  // the local player answers the opponent's tender
    };

    // The newest record of the text, or a message why there is none usable.
    std::optional<RecordReading> Read(const std::string& text);
    // A history that no legal play reaches: the player decides whether to open it.
    bool AcceptReplay(const PositionArray& history);
    // The side of the player at the screen. White joining a new e-mail game
    // writes his name and password into the record, and a resignation of the
    // opponent turns it into a finished game. Nothing when the open stops here.
    std::optional<Side> Identify(GameRecord& record);
    // The side a finished game is seen from; `ownSide`, when the player has
    // just proved it, is the one offered.
    Side ChooseReviewSide(const GameRecord& record, std::optional<Side> ownSide = std::nullopt);

    // The record becomes the game; on any failure the old game is put back.
    void Commit(GameRecord record, Side localSide, const RecordSource& source, const RecordReading& reading);
    void TakeRecord(GameRecord record, Side localSide, const RecordSource& source);
    // The buttons, messages and prompt of the turn set-up, one step per phase.
    TurnPlan PlanTurn();
    void PlanNewGame(TurnPlan& plan);
    void PlanBlackFirstPiece(TurnPlan& plan);
    void PlanBlackOpened(TurnPlan& plan);
    void PlanWhiteFirstPiece(TurnPlan& plan);
    void PlanPlaying(TurnPlan& plan);
    void PlanTender(TurnPlan& plan);
    void PlanRefusal(TurnPlan& plan);
    void PlanExchangeDone(TurnPlan& plan);
    void PlanResignSent(TurnPlan& plan);
    void PlanReview(TurnPlan& plan);
    // The opening piece of `side` standing alone in the last row: the second must go to its square.
    void ResumeOpening(Side side);
    // The window shows the game just taken.
    void Show(const TurnPlan& plan, const RecordReading& reading);

    PlayContext& context_;
    GameState& state_;
    ReviewFlow& review_;
    ExchangeFlow& exchange_;
};

}  // namespace vortana
