/*
 * Turns a game record, read from a file or from text, into the game on the board. Open runs its
 * steps in order and stops at the first that fails: the newest record in the text is read, the
 * engine replays its history with a question on an illegal half-move, and the local side is found
 * from the type, the passwords or the player-info dialog. Only then does Commit take the record.
 * Commit copies the whole game state first, so a throw while taking the record or planning the
 * turn restores the old game. Show applies the plan of controls, messages and prompt to the window
 * afterwards.
 */
#include "play/flows/OpenRecordFlow.h"

#include <filesystem>

#include "ai/Announcement.h"
#include "engine/Replay.h"
#include "play/RecordFiles.h"
#include "play/dialogs/PlayerInfoDialogModel.h"
#include "records/PlayerIdentities.h"
#include "records/RecordText.h"

namespace vortana {

namespace {

// The side that makes the half-move after row `row`: Black makes the odd ones.
Side SideAfterRow(int row) { return row % 2 == 1 ? Side::White : Side::Black; }

const char* PerspectiveOf(Side side) { return side == Side::White ? "White's" : "Black's"; }

// The owner of the first piece of `row` marked `moveType`; nothing when none is.
std::optional<Side> OwnerOfMarked(const Position& row, int moveType) {
    // Pieces are numbered from 1 to PieceCount; index 0 of a position is not looked at.
    for (int p = 1; p <= PieceCount; ++p)
        if (row[p].MoveType == moveType) return SideOfPiece(p);
    return std::nullopt;
}

// Keeps the window from taking input while a text is read.
class WindowDisabled {
public:
    // The window stays disabled for the guard's lifetime and is enabled again in the destructor,
    // also when reading throws. An error from enabling it is swallowed so that the destructor does
    // not throw during unwinding.
    explicit WindowDisabled(ControlsView& controls) : controls_(controls) { controls_.SetWindowEnabled(false); }
    ~WindowDisabled() {
        try {
            controls_.SetWindowEnabled(true);
        } catch (...) {}
    }
    // Not copyable, so each disabling is undone by one guard only.
    WindowDisabled(const WindowDisabled&) = delete;
    WindowDisabled& operator=(const WindowDisabled&) = delete;

private:
    ControlsView& controls_;
};

}  // namespace

OpenRecordFlow::OpenRecordFlow(PlayContext& context, ReviewFlow& review, ExchangeFlow& exchange)
    : context_(context), state_(context.State), review_(review), exchange_(exchange) {}

bool OpenRecordFlow::OpenFile(const RecordSource& source) {
    std::string text;
    try {
        // The guard lives inside the try block, so the window is enabled again before the error
        // message is shown.
        WindowDisabled busy(context_.Controls);
        text = ReadRecordFile(source.Path);
    } catch (const VortanaError& e) {
        context_.Message(e.what());
        return false;
    }
    return Open(text, source);
}

bool OpenRecordFlow::Open(const std::string& text, const RecordSource& source) {
    // Each step returns nothing or false only after it has told or asked the player, so a false
    // from Open needs no further message.
    std::optional<RecordReading> reading = Read(text);
    if (!reading) return false;
    if (!AcceptReplay(reading->Record.History)) return false;
    const std::optional<Side> local = Identify(reading->Record);
    if (!local) return false;
    // The record is moved out of the reading; Commit still gets the reading for its counts of
    // records, lines and quotes passed over.
    GameRecord record = std::move(reading->Record);
    Commit(std::move(record), *local, source, *reading);
    return true;
}

// ---- Reading and checking -------------------------------------------------------------------

std::optional<RecordReading> OpenRecordFlow::Read(const std::string& text) {
    std::optional<RecordReading> reading;
    std::string refusal;
    {
        // The guard has its own block, so the window is enabled again before a refusal is shown.
        WindowDisabled busy(context_.Controls);
        try {
            reading = ReadNewestRecord(text);
        } catch (const VortanaError& e) {
            // No record, or a damaged, cut-off, oversized or unclear one: the
            // text's fault, not the program's; the player is told what is wrong.
            refusal = e.what();
        }
    }
    // The refusal is empty only when nothing was thrown, so reading is set here. A record that was
    // read with a fault is refused too, with that fault's message.
    if (refusal.empty() && reading->Fault) refusal = DamagedRecordMessage(*reading->Fault);
    if (!refusal.empty()) {
        context_.Message(refusal);
        return std::nullopt;
    }
    return reading;
}

bool OpenRecordFlow::AcceptReplay(const PositionArray& history) {
    // Only the first illegal half-move the engine finds is reported, with its row and reason; the
    // question defaults to No.
    const std::optional<IllegalHalfMove> illegal = FindIllegalHalfMove(history, context_.Engine);
    if (!illegal) return true;
    const std::string question = "This game record may have been damaged or edited.\rHalf-move " +
                                 std::to_string(illegal->Row) + ": " + illegal->Reason +
                                 "\r\rDo you wish to open it anyway?";
    return context_.Desktop.ShowMessage(MessageKind::YesNo, ApplicationTitle, question, Answer::No) == Answer::Yes;
}

// ---- Who sits at the screen -------------------------------------------------------------------

namespace {

PlayerInfoGame InfoOf(const GameRecord& record) {
    PlayerInfoGame game;
    game.GameName = record.GameName;
    // The next half-move is one past the last recorded row: with 12 rows recorded it is 13.
    game.NextHalfMove = LastRow(record.History) + 1;
    game.WhiteName = record.WhiteName;
    game.BlackName = record.BlackName;
    game.WhitePassword = record.WhitePassword;
    game.BlackPassword = record.BlackPassword;
    game.Type = record.Type;
    game.Phase = record.Phase;
    // A finished game against the computer is seen from the human's side.
    game.ReviewSide =
        record.BlackName == ComputerPlayerName && record.WhiteName != ComputerPlayerName ? Side::White : Side::Black;
    return game;
}

}  // namespace

std::optional<Side> OpenRecordFlow::Identify(GameRecord& record) {
    // A finished game only asks from which side to view it. A computer game needs no dialog: the
    // human's side is found from the stored names and passwords.
    if (record.Type == GameType::Review) return ChooseReviewSide(record);
    if (record.Type == GameType::Computer) {
        const PlayerIdentities identities{record.WhiteName, record.BlackName, record.WhitePassword,
                                          record.BlackPassword};
        const std::optional<Side> human = HumanSideOfComputerGame(record.GameName, identities);
        // When no human side matches, the player is told and the opening stops.
        if (!human) context_.Message("A password error has been detected.");
        return human;
    }

    PlayerInfoDialogModel model(InfoOf(record));
    context_.Dialogs.RunPlayerInfoDialog(model);
    if (!model.Accepted()) return std::nullopt;
    const PlayerIdentification& who = model.Identification();
    // Only a white player who has just joined is written into the record, with the name and
    // password from the dialog.
    if (who.WhiteJoined) {
        record.WhiteName = who.WhiteName;
        record.WhitePassword = who.WhitePassword;
    }
    // A resignation waits for the other side to open the game: the resigning
    // side is the one whose turn it was.
    if (record.Phase == GamePhase::ResignSent && SideAfterRow(LastRow(record.History)) != who.LocalSide) {
        record.Type = GameType::Review;
        record.Phase = GamePhase::GameOver;
        context_.Message(std::string("Your opponent chose to resign from this game.  ") + "\r" +
                         "Congratulations on your win.  In order for your " + "\r" +
                         "opponent to review the game you will have to " + "\r" +
                         "send it back to him.  Select on the next form " + "\r" +
                         "whether to view from White's or Black's perspective.");
        // The side dialog opens on the winner's own side.
        return ChooseReviewSide(record, who.LocalSide);
    }
    return who.LocalSide;
}

Side OpenRecordFlow::ChooseReviewSide(const GameRecord& record, std::optional<Side> ownSide) {
    PlayerInfoGame game = InfoOf(record);
    if (ownSide) game.ReviewSide = *ownSide;
    PlayerInfoDialogModel model(game);
    context_.Dialogs.RunPlayerInfoDialog(model);
    // Cancelling still opens the game, from Black's side, and the player is told so.
    if (model.Accepted()) return model.Identification().LocalSide;
    context_.Message("Setting game up as Black.");
    return Side::Black;
}

// ---- The record becomes the game ------------------------------------------------------------------

void OpenRecordFlow::Commit(GameRecord record, Side localSide, const RecordSource& source,
                            const RecordReading& reading) {
    // A full copy of the state from before any change. It is restored if TakeRecord or PlanTurn
    // throws, and the exception is passed on. Show runs outside the try, once the new state is
    // complete.
    GameState before = state_;
    TurnPlan plan;
    try {
        TakeRecord(std::move(record), localSide, source);
        plan = PlanTurn();
    } catch (...) {
        state_ = std::move(before);
        throw;
    }
    Show(plan, reading);
}

void OpenRecordFlow::TakeRecord(GameRecord record, Side localSide, const RecordSource& source) {
    GameState& s = state_;
    s.Identity =
        GameIdentity{record.GameName, record.WhiteName, record.BlackName, record.WhitePassword, record.BlackPassword};
    s.Turn.Type = record.Type;
    s.Turn.LocalSide = localSide;
    s.Turn.OpponentSide = Opponent(localSide);
    s.GameHistory = std::move(record.History);
    s.Saving.Comments = std::move(record.Comments);
    // Only a record from a file or the command line keeps its path for Save and its folder for the
    // next dialog. A pasted record gets no path, so the first Save asks where.
    const bool fromFile = source.Origin == RecordOrigin::File || source.Origin == RecordOrigin::CommandLine;
    s.Saving.SavePath = fromFile ? source.Path : std::string();
    if (fromFile) s.Saving.LastFolder = std::filesystem::path(source.Path).parent_path().string();
    s.PendingPosition = Position{};
    s.Tender = TenderState{};
    s.Move = MoveInHand{};
    s.Shown.CapturesHidden = false;
    s.Shown.ReviewView = false;
    s.Shown.PromptText.clear();

    // The board opens on the last recorded row.
    const int last = s.LastHistoryRow();
    s.Shown.Row = last;
    // Until an opening 2-stack is complete its side keeps the turn, whatever
    // the number of rows says.
    Side sideToMove = SideAfterRow(last);
    // Example: a record saved in BlackFirstPiece with one row still gives Black the turn, though
    // SideAfterRow(1) is White.
    if (record.Phase == GamePhase::NewGame || record.Phase == GamePhase::BlackFirstPiece) sideToMove = Side::Black;
    if (record.Phase == GamePhase::WhiteFirstPiece) sideToMove = Side::White;
    context_.Keeper.ReopenFromRecord(record.Phase, sideToMove);

    if (s.Turn.Type == GameType::Review) {
        // A finished game is only looked at, from the local player's side.
        context_.Keeper.SettlePhase(GamePhase::GameOver);
        context_.Keeper.LockMoves(true);
        context_.Keeper.HandTurnTo(localSide);
        s.Shown.ReviewView = true;
        // The example game is reviewed from its first row instead of its last.
        if (s.Identity.GameName == ExampleGameName) s.Shown.Row = 1;
    }
    // The working position always comes from the last row, even when a review shows row 1.
    LoadWorkingPosition(s.GameHistory, last, s.WorkingPosition, s.Sides());
}

void OpenRecordFlow::ResumeOpening(Side side) {
    // The last history row is searched for a piece of `side` already on the board as part of the
    // opening. Its square is kept as OpeningSquare; when there is none, nothing changes.
    const Position& row = state_.GameHistory.back();
    for (int p = FirstPieceOf(side); p <= LastPieceOf(side); ++p) {
        if (row[p].MoveType != MoveOpening || !row[p].OnBoard()) continue;
        state_.Move.FirstOpeningPiecePlaced = true;
        state_.Move.OpeningSquare = row[p].Square;
        return;
    }
}

OpenRecordFlow::TurnPlan OpenRecordFlow::PlanTurn() {
    TurnPlan plan;
    // Outside a computer game the button is turned off first. Show applies the entries in order,
    // so an entry the phase adds later for the same button wins.
    if (state_.Turn.Type != GameType::Computer) plan.Controls.emplace_back(Control::ComputerMoveButton, false);
    switch (state_.Turn.Phase) {
    case GamePhase::NewGame: PlanNewGame(plan); break;
    case GamePhase::BlackFirstPiece: PlanBlackFirstPiece(plan); break;
    case GamePhase::BlackOpened: PlanBlackOpened(plan); break;
    case GamePhase::WhiteFirstPiece: PlanWhiteFirstPiece(plan); break;
    case GamePhase::Playing: PlanPlaying(plan); break;
    case GamePhase::TenderPending: PlanTender(plan); break;
    case GamePhase::TenderRefused: PlanRefusal(plan); break;
    case GamePhase::ExchangeDone: PlanExchangeDone(plan); break;
    case GamePhase::ResignSent: PlanResignSent(plan); break;
    case GamePhase::GameOver: PlanReview(plan); break;
    // FileNamed and NotSetUp plan nothing beyond that first entry: no message and no prompt.
    case GamePhase::FileNamed:
    case GamePhase::NotSetUp: break;
    }
    return plan;
}

void OpenRecordFlow::PlanNewGame(TurnPlan& plan) {
    GameState& s = state_;
    plan.Controls.emplace_back(Control::ResignButton, false);
    context_.Keeper.SetMoveNumber(1);
    // Black opens, so a local Black player may move at once; a local White waits with moves
    // locked.
    if (s.Turn.LocalSide == Side::Black) {
        plan.Controls.emplace_back(Control::ComputerMoveButton, false);
        plan.Messages.push_back(std::string("This is a new game and Black always goes first.") + "\r" +
                                "Start by dragging a piece to a perimeter square.");
        plan.Prompt = std::string("This is a new game and Black always goes first.  ") +
                      "Start by dragging a piece to a perimeter square.";
        context_.Keeper.LockMoves(false);
    } else {
        plan.Messages.push_back("This is a new game and Black always goes first.");
        plan.Prompt = "This is a new game and Black always goes first.";
        context_.Keeper.LockMoves(true);
    }
}

void OpenRecordFlow::PlanBlackFirstPiece(TurnPlan& plan) {
    GameState& s = state_;
    plan.Controls.emplace_back(Control::ResignButton, false);
    context_.Keeper.SetMoveNumber(1);
    if (s.Turn.LocalSide == Side::Black) {
        plan.Controls.emplace_back(Control::ComputerMoveButton, false);
        // The local Black player resumes a half-made opening; ResumeOpening finds where his first
        // piece stands.
        ResumeOpening(Side::Black);
        plan.Messages.push_back("Drag the second piece for your opening 2-stack.");
        plan.Prompt = "Onboard the second piece of your opening 2-stack.";
        context_.Keeper.LockMoves(false);
    } else {
        plan.Messages.push_back("This is a new game and Black always goes first.");
        plan.Prompt = "Waiting for Black's second piece of his opening 2-stack.";
        context_.Keeper.LockMoves(true);
    }
}

void OpenRecordFlow::PlanBlackOpened(TurnPlan& plan) {
    GameState& s = state_;
    const bool computer = s.Turn.Type == GameType::Computer;
    plan.Controls.emplace_back(Control::ResignButton, false);
    context_.Keeper.SetMoveNumber(2);
    // Four cases by local side and game type: the computer places White's 2-stack, the e-mail
    // White player places it, or the local White player opens, with the Black player's name given
    // in an e-mail game.
    if (s.Turn.LocalSide == Side::Black && computer) {
        plan.Controls.emplace_back(Control::ComputerMoveButton, true);
        plan.Prompt = "It is the computer's turn to place it's opening 2-stack.";
        context_.Keeper.LockMoves(true);
    } else if (s.Turn.LocalSide == Side::Black) {
        context_.Keeper.LockMoves(true);
        const std::string text = "It is " + s.PlayerName(Side::White) + "'s turn to place his/her opening 2-stack.";
        plan.Messages.push_back(text);
        plan.Prompt = text;
    } else if (computer) {
        plan.Controls.emplace_back(Control::ComputerMoveButton, false);
        plan.Prompt =
            std::string("It is your turn to assemble an opening 2-stack.  ") + "Drag a piece to an outside square.";
        context_.Keeper.LockMoves(false);
    } else {
        context_.Keeper.LockMoves(false);
        plan.Messages.push_back("This is a new email game and your opponent is " + s.Identity.BlackName + "." + "\r" +
                                "It is your turn to assemble an opening 2-stack.");
        plan.Prompt = std::string("Each player opens with a 2-stack on a perimeter ") +
                      "square.  Start by dragging one piece to an outside square.";
    }
}

void OpenRecordFlow::PlanWhiteFirstPiece(TurnPlan& plan) {
    GameState& s = state_;
    plan.Controls.emplace_back(Control::ResignButton, false);
    plan.Controls.emplace_back(Control::ComputerMoveButton, false);
    context_.Keeper.SetMoveNumber(2);
    if (s.Turn.LocalSide == Side::Black && s.Turn.Type == GameType::Computer) {
        plan.Prompt = "This should be an impossible message to see!";
    } else if (s.Turn.LocalSide == Side::Black) {
        context_.Keeper.LockMoves(true);
        plan.Messages.push_back("Error: Incomplete white opening 2-stack.");
        plan.Prompt = "Your opponent, " + s.PlayerName(Side::White) + ", needs to send a complete opening move.";
    } else {
        ResumeOpening(Side::White);
        plan.Prompt = "Onboard the second piece of your opening 2-stack.";
        context_.Keeper.LockMoves(false);
    }
}

void OpenRecordFlow::PlanResignSent(TurnPlan& plan) {
    // Only an e-mail game sends a resignation to be confirmed.
    if (state_.Turn.Type != GameType::Email) return;
    plan.Controls.emplace_back(Control::ComputerMoveButton, false);
    plan.Controls.emplace_back(Control::ResignButton, false);
    context_.Keeper.LockMoves(true);
    plan.Messages.push_back(std::string("You chose to resign from this game.  After ") + "\r" +
                            "your opponent confirms the resignation the " + "\r" + "game will be open for review.");
    plan.Prompt = std::string("You chose to resign from this game.  After ") +
                  "your opponent confirms the resignation the " + "game will be open for review.";
}

// Only the buttons and a message are planned; Show draws the review itself through the review
// flow.
void OpenRecordFlow::PlanReview(TurnPlan& plan) {
    plan.Controls.emplace_back(Control::ComputerMoveButton, false);
    plan.Controls.emplace_back(Control::ResignButton, false);
    plan.Messages.push_back("This is a review of " + state_.Identity.GameName + " and " + "\r" +
                            "you are viewing it from " + PerspectiveOf(state_.Turn.LocalSide) + " perspective.");
}

void OpenRecordFlow::PlanPlaying(TurnPlan& plan) {
    GameState& s = state_;
    const bool computer = s.Turn.Type == GameType::Computer;
    const bool localToMove = s.Turn.SideToMove == s.Turn.LocalSide;
    const int row = s.Shown.Row;
    // The kind of the shown row, which is the last one, decides whether its description is added
    // to the prompt.
    const RowKindCode kind = ClassifyRow(s.GameHistory, row).Kind;
    plan.Controls.emplace_back(Control::ComputerMoveButton, computer && !localToMove);
    plan.Controls.emplace_back(Control::ResignButton, localToMove);
    std::string prompt;
    if (localToMove && computer) {
        prompt = std::string("This is a game against the computer ") + "and it is your turn.";
    } else if (localToMove) {
        prompt = "Email game:  " + s.Identity.GameName + ".  " + s.OpponentName() +
                 " has completed his move.  Now it is your turn.";
        // When the row before the last was an exchange, the player is pointed to Backward to see
        // the answer to it.
        if (row > 1 && ClassifyRow(s.GameHistory, row - 1).Kind == RowKindCode::Exchange)
            prompt += std::string("  (Your previous move was a Prisoner ") +
                      "Exchange.  Click 'Backward' to see your " + "opponent's response.)";
    } else if (computer) {
        prompt = std::string("It is the computer's turn to make a move.  ") + "Click Computer Move when ready.";
    } else {
        // Captures are hidden only in an e-mail game on the opponent's turn when the last row is a
        // capture.
        s.Shown.CapturesHidden = kind == RowKindCode::Capture;
        prompt = "Email game:  " + s.Identity.GameName + ".  It is " + s.OpponentName() + "'s turn.";
    }
    // Moves are locked only in an e-mail game while the opponent is to move; in a computer game
    // they stay open.
    context_.Keeper.LockMoves(!computer && !localToMove);
    // A move or a capture is described with its own lead-in spaces.
    if (kind == RowKindCode::Onboard) prompt += "  ";
    if (kind == RowKindCode::Onboard || kind == RowKindCode::Move || kind == RowKindCode::Capture)
        prompt += review_.DescribeRow(row);
    plan.Prompt = prompt;
}

void OpenRecordFlow::PlanTender(TurnPlan& plan) {
    GameState& s = state_;
    // During a tender the move number follows the count of recorded rows.
    context_.Keeper.SetMoveNumber(s.LastHistoryRow());
    const Position& tender = s.GameHistory.back();
    // A last row with no tendered piece has no owner, so it goes to the waiting case below.
    if (OwnerOfMarked(tender, MoveTendered) == s.Turn.LocalSide) {
        // The opponent tendered the local player's pieces: he answers. The
        // answers are listed once here, so that a failure leaves the old game.
        plan.AnswerTender = true;
        context_.Keeper.LockMoves(false);
        s.Shown.ReviewView = false;
        PositionArray answers;
        context_.Engine.ListTenderResponses(s.GameHistory, s.LastHistoryRow(), answers);
        plan.Controls.emplace_back(Control::ComputerMoveButton, false);
        plan.Controls.emplace_back(Control::ResignButton, true);
        plan.Prompt = std::string("Prisoner Exchange.  If the Refuse button is ") +
                      "highlighted then you may refuse the exchange.  This means you " +
                      "do not have an equal or lesser value.  Otherwise, you " +
                      "must exchange prisoners - Option 1: give a greater value;  " +
                      "Option 2: give an equal value;  Option 3: give next closest " +
                      "value below your opponents offer (can't do this if you have " + "an equal value.";
        plan.Messages.push_back(std::string("The opponent has tendered prisoners for exchange.   You must exchange") +
                                "\r" + "if you have an equal or lesser point value in prisoners, but you don't" + "\r" +
                                "have to give more point value unless you want to.  To exchange" + "\r" +
                                "prisoners drag them to the Exchange box.  After you send" + "\r" +
                                "your response it will be your turn to make a move.  Good luck.");
        return;
    }
    const bool computer = s.Turn.Type == GameType::Computer;
    plan.Controls.emplace_back(Control::ComputerMoveButton, computer);
    plan.Controls.emplace_back(Control::ResignButton, false);
    std::string prompt =
        std::string("You have tendered prisoners for exchange and are waiting") + " " + "for the opponent to respond.";
    plan.Messages.push_back(std::string("You have tendered prisoners for exchange and are waiting") + "\r" +
                            "for the opponent to respond.");
    if (computer) {
        context_.Keeper.LockMoves(false);
        prompt += "  Click Computer Move when ready.";
        // Only in a computer game is TenderPosition filled from the last row.
        LoadWorkingPosition(s.GameHistory, s.LastHistoryRow(), s.Tender.TenderPosition, s.Sides());
    } else {
        context_.Keeper.LockMoves(true);
    }
    plan.Prompt = prompt;
}

void OpenRecordFlow::PlanRefusal(TurnPlan& plan) {
    GameState& s = state_;
    const bool computer = s.Turn.Type == GameType::Computer;
    // The refused tender left no row: the refusing side made the last one.
    if (SideAfterRow(s.LastHistoryRow()) != s.Turn.LocalSide) {
        plan.Prompt = std::string("You refused the opponent's offer of Prisoners for ") +
                      "exchange and are waiting for his alternate move.";
        context_.Keeper.LockMoves(true);
        plan.Controls.emplace_back(Control::ComputerMoveButton, computer);
        plan.Controls.emplace_back(Control::ResignButton, false);
        return;
    }
    plan.Messages.push_back(std::string("Your opponent refused your offer of prisoners for exchange.") + "\r" +
                            "It is your turn to offer another amount or make another move.");
    plan.Prompt = std::string("Prisoner Exchange offer refused.  It is your ") +
                  "turn to offer another amount or make another move.";
    context_.Keeper.LockMoves(false);
    // The phase goes back to Playing, so the local player may tender again or move.
    context_.Keeper.SettlePhase(GamePhase::Playing);
    plan.Controls.emplace_back(Control::ResignButton, true);
    plan.Controls.emplace_back(Control::ComputerMoveButton, false);
}

void OpenRecordFlow::PlanExchangeDone(TurnPlan& plan) {
    GameState& s = state_;
    const bool computer = s.Turn.Type == GameType::Computer;
    // The piece marked as returned in the last row tells whose tender was answered.
    if (OwnerOfMarked(s.GameHistory.back(), MoveAnswerReturned) == s.Turn.LocalSide) {
        // The opponent answered the local player's tender, which was his half-move.
        context_.Keeper.LockMoves(true);
        plan.Controls.emplace_back(Control::ComputerMoveButton, computer);
        plan.Controls.emplace_back(Control::ResignButton, false);
        if (computer) {
            plan.Prompt = std::string("The computer has responded to your exchange.  ") +
                          "It is now the computer's turn.  Click Computer Move when ready.";
        } else {
            plan.Messages.push_back(std::string("Your opponent has responded to your exchange.  Since the ") + "\r" +
                                    "exchange occupied your turn, it is now the opponents turn.");
            plan.Prompt = std::string("The Prisoner Exchange is now complete -  ") + "waiting for opponents next move.";
        }
        return;
    }
    context_.Keeper.LockMoves(false);
    plan.Controls.emplace_back(Control::ComputerMoveButton, false);
    plan.Controls.emplace_back(Control::ResignButton, true);
    if (computer) {
        plan.Prompt = std::string("You previously responded to the computers exchange.  ") + "It is now your turn.";
    } else {
        plan.Messages.push_back(std::string("You previously responded to your opponents exchange and may ") + "\r" +
                                "have sent him the game.  In any case, it is now your move.");
        plan.Prompt = "Prisoner Exchange complete, it is now your move.";
    }
}

void OpenRecordFlow::Show(const TurnPlan& plan, const RecordReading& reading) {
    GameState& s = state_;
    // The window is rebuilt from the state: the board is cleared, the prisoner captions are
    // hidden, the captions and commands are reset and the exchange buttons are turned off before
    // the plan's own buttons are applied.
    context_.Board.ClearSurface();
    context_.HidePrisonerCaptions(Control::HeldPrisonerCaption);
    context_.HidePrisonerCaptions(Control::LostPrisonerCaption);
    context_.Controls.SetCaption(Control::GameNameLabel, s.Identity.GameName);
    context_.Controls.SetCaption(Control::CommentsBox, s.Saving.Comments);
    context_.Controls.SetCaption(Control::LastRowBox, std::to_string(s.LastHistoryRow()));
    context_.EnableGameCommands(true);
    for (Control c : {Control::ExchangeButton, Control::ExchangeCancelButton, Control::ExchangeRefuseButton})
        context_.Enable(c, false);
    for (const auto& [control, on] : plan.Controls) context_.Enable(control, on);

    if (s.Turn.Type == GameType::Review) {
        review_.DrawReview();
    } else {
        context_.Controls.SetCaption(Control::ShownRowBox, std::to_string(s.Shown.Row));
        // The row is shown as the local player sees it on his own turn.
        SetViewCodes(s.GameHistory, s.Shown.Row, ViewSides{s.Turn.LocalSide, s.Turn.LocalSide});
        context_.DrawPosition(s.GameHistory, s.Shown.Row);
    }
    // The tender is opened for an answer only after the board has been drawn.
    if (plan.AnswerTender) exchange_.OpenTenderForAnswer();
    if (plan.Prompt) context_.SetPrompt(*plan.Prompt);
    // The window names the kind of game before any message about it is read.
    context_.SetGameTypeLabel();

    // Example: a text with 3 quoted records, 1 of them damaged, is reported as 3 records with 1
    // passed over; a single clean record gets no such message.
    if (reading.RecordsInText > 1 || reading.PassedOver > 0) {
        std::string told = "The text held " + std::to_string(reading.RecordsInText) +
                           (reading.RecordsInText == 1 ? " record" : " records") +
                           " of this game (a reply quoting an earlier one).  The newest, with " +
                           std::to_string(s.LastHistoryRow()) + " half-moves, from line " +
                           std::to_string(reading.FirstLine) + " of the text, was opened.";
        if (reading.PassedOver > 0) {
            told += "  " + std::to_string(reading.PassedOver) +
                    (reading.PassedOver == 1 ? " damaged or cut-off older quote in it was passed over."
                                             : " damaged or cut-off older quotes in it were passed over.");
        }
        context_.Message(told);
    }
    for (const std::string& message : plan.Messages) context_.Message(message);

    // The game starts afresh where the record left it: nothing before its phase.
    context_.Keeper.SettlePhase(s.Turn.Phase);
    context_.EnableSaving();
    // Input is taken only once the whole window is set up; MoveEntryFlow ignores every gesture
    // while InputReady is false.
    s.Shown.InputReady = true;
}

}  // namespace vortana
