#pragma once
// The play flow of the main window, without any toolkit. The window owns one
// Game, forwards every gesture, click and menu command to it, and implements
// GameView so that the flows can show and ask. Every public entry point runs
// to completion and traps its own failures into the error report.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "ai/ComputerChooser.h"
#include "engine/VortanaEngine.h"
#include "play/Drawing.h"
#include "play/GameState.h"
#include "play/GameView.h"
#include "support/ErrorReport.h"

namespace vortana {

// What lies under the centre of a dragged or dropped piece. The window finds
// it from its own geometry; the play layer decides what it means.
struct DropPlace {
    int Square = OffBoard;     // square under the centre when it is inside the board; 16 otherwise
    bool InBooth = false;      // strictly inside the info booth
    bool InTenderBox = false;  // strictly inside the tender box lblHTenders
    bool OverBoard() const { return Square >= 0 && Square < OffBoard; }
};

namespace ErrorNumber {
constexpr int UnreadableFile = 1200;  // a file that exists but cannot be read
}  // namespace ErrorNumber

// The record file named on the command line: the whole line is one name; a
// line holding a double quote anywhere loses its first and last characters.
std::string CommandLineFileName(const std::string& commandLine);

// Largest record file the program reads (far above any real game).
constexpr std::uintmax_t MaxRecordFileBytes = 8u * 1024u * 1024u;
// Reads a text file line by line (a line ends at CR LF, CR or LF) and returns
// the lines each followed by CR LF. Throws VortanaError for an unreadable or
// oversized file.
std::string ReadRecordFile(const std::string& path);

class Game {
public:
    // A null random source means the clock-seeded one; a null chooser the
    // game's own computer player.
    explicit Game(GameView& view, std::unique_ptr<RandomSource> random = nullptr,
                  std::unique_ptr<ComputerChooser> computer = nullptr);
    virtual ~Game() = default;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    GameState& State() { return state_; }
    const GameState& State() const { return state_; }
    VortanaEngine& Engine() { return engine_; }
    RandomSource& Random() { return *random_; }
    GameView& View() { return view_; }

    // ---- Start-up ------------------------------------------------------------------
    // Load of the main window: start values; a non-empty command line is kept
    // for the first activation.
    void Load(const std::string& commandLine = std::string());
    // Activate of the main window: sets up the default game or the named file,
    // once; later activations do nothing.
    void Activate();

    // ---- Pieces: press, drag, release, double click on pLabel(slot), slot 1..32 ----
    void PiecePressed(int slot);
    // `buttonHeld`: a mouse button is down. The window moves the sprite itself
    // (only while InputReady is 1) and then reports where its centre is.
    void PieceDragged(int slot, bool buttonHeld, const DropPlace& centre);
    void PieceReleased(int slot, const DropPlace& centre);
    void PieceDoubleClicked(int slot);

    // ---- Turn flow -------------------------------------------------------------------
    void OnComputerMove();   // cmdCompMove
    void OnResign();         // cmdResign
    void OnDoMoveOver();     // Edit > Do Move Over

    // ---- Prisoner exchange ---------------------------------------------------------------
    void OnExchange();        // cmdExch ("Tender" or "Exchange")
    void OnExchangeCancel();  // cmdExchCancel ("Cancel" or "Reset")
    void OnExchangeRefuse();  // cmdExchRefuse ("Refuse")
    // The last history row holds the opponent's tender and the local player is
    // to answer it: keeps it as TenderPosition, sets TenderMode, captions the
    // tendered prisoners, arms the answer buttons (Refuse only when the tender
    // may be refused) and returns the tender's points (TenderTotal).
    int OpenTenderForAnswer();

    // ---- Review --------------------------------------------------------------------
    void OnFirstRow();   // "|<<" (Command5)
    void OnBackward();   // "Backward"
    void OnForward();    // "Forward"
    void OnLastRow();    // ">>|" (Command4)
    void OnRefreshScreen();  // button and menu item "Refresh Screen"
    // Info booth, its "?" and Help > Info: the information window on its general page.
    void OnInfoBooth();

    // ---- Developer panel ------------------------------------------------------------
    void OnGenMoves();        // cmdGenMoves
    void OnBackupGame();      // Command1
    void OnCompareGames();    // Command2
    void OnStepPlus();
    void OnStepMinus();
    void OnDisplayPosition();
    void OnPrintSub();

    // ---- The comments box ---------------------------------------------------------------
    // Sets txtComments; CommentsEdited records what the user typed.
    void SetComments(const std::string& text);
    void CommentsEdited(const std::string& text) { state_.Saving.Comments = text; }

    // ---- Flows shared with the later parts of the play layer ---------------------------
    void RefreshScreen();
    void DrawReview();
    void DrawLabel();
    // Paints row `row` of `table` (GameHistory, WorkingPosition or MoveList).
    void DrawPosition(const PositionArray& table, int row);
    void DescribeMove(int row, std::string& text) const;
    void DescribeCapture(int row, std::string& text) const;
    // What the half-move of `row` did, as review describes it ("" for a row of no known kind).
    std::string DescribeRow(int row) const;
    // The description of an exchange row (kind 7).
    std::string DescribeExchange(int row) const;
    void LastText(std::string text);
    bool EndGame();
    void DisButtons(bool on);
    // Puts a fresh game on the board for the identities and sides already chosen.
    void OpenGame();
    // Turns a record just read into a running game.
    virtual void SetUpExist();
    // A piece dropped on a board square during the local player's turn.
    virtual void BoardDrop(int square);

    // Enables or disables a control and remembers it, so that the flows can
    // ask what the window currently allows.
    void Enable(Control c, bool enabled, int index = 0);
    bool IsEnabled(Control c) const { return enabled_[static_cast<std::size_t>(c)]; }
    // PromptText becomes `text` and is shown.
    void SetPrompt(const std::string& text);
    // Shows a message box with the application's title and an OK button.
    void Message(const std::string& text);
    // The three saving menu items and CanSave, switched together.
    void EnableSaving();
    void DisableSaving();
    // Enables pLabel of every piece that is a prisoner in WorkingPosition.
    void EnablePrisonerTargets();
    void EnableAllHitTargets();
    void HidePrisonerCaptions(Control c);
    void SetGameTypeLabel();

    // ---- The error report ---------------------------------------------------------------
    // Shows the one error report and makes the window take input again.
    void ReportError(int number, const std::string& description);
    // Runs `body`; any failure is trapped and reported. Returns false after a failure.
    template <class Body>
    bool Guarded(Body&& body);

private:
    void SetUpDefaultGame();
    void OpenNamedFile();
    void ReadRecordText();
    void SetPhase(GamePhase phase);
    void HandleBoothDrop(int slot);
    void DecideDrop(int slot, const DropPlace& centre);
    void AnswerTenderDrop(int slot, const DropPlace& centre);
    void TenderDrop(int slot);
    void ShowPrisonerCaption(int piece);
    void ShowLostPrisonerCaption(int piece);
    // Board drop.
    bool OpeningDrop(int slot, Side side);
    bool OnboardDrop(int slot);
    bool StackMoveDrop(int slot);
    int AskOnboardHeight();
    void DropUnfinishedTender();
    void LocalHalfMoveDone(const std::string& computerPrompt, const std::string& emailPrompt);
    std::string DescribeLocalMove() const;
    // Turn flow.
    void Undo(Side sideToMove, GamePhase phase);
    void ShowRowNumbers();
    // Exchange.
    void TenderClicked();
    void AnswerClicked();
    void ClosingSteps(int slot);
    void ShowMoveListRow(int row);

    GameView& view_;
    std::unique_ptr<RandomSource> random_;
    VortanaEngine engine_;
    std::unique_ptr<ComputerChooser> computer_;
    GameState state_;
    std::string commandLine_;
    std::array<bool, static_cast<std::size_t>(Control::ControlCount)> enabled_{};
    PositionDrawing lastDrawing_;
};

template <class Body>
bool Game::Guarded(Body&& body) {
    return RunTrapped(std::forward<Body>(body),
                      [this](const Failure& failure) { ReportError(failure.Number, failure.Description); });
}

}  // namespace vortana
