/*
 * Handles the local player's drop of the active piece on a board square. Drop checks the piece and
 * square, then uses the move number and where the piece stands to pick one path: placing a piece
 * of the opening 2-stack (Black on move 1, White on move 2), onboarding from the reserve, or a
 * stack move. Each path has the engine fill MoveList. It may then run the onboarding or move
 * dialog, write WorkingPosition and GameHistory in the shared GameState and, on success, hand the
 * turn over and call TurnFlow's LocalHalfMoveDone. A refused drop returns the held piece through
 * PutBack. LegalSquares applies the same rules so squares can be tinted during a drag.
 */
#include "play/flows/BoardDropFlow.h"

#include "ai/Announcement.h"
#include "play/dialogs/MoveDialogModel.h"
#include "play/dialogs/OnboardDialogModel.h"

namespace vortana {

namespace {

const char* const NotPerimeter = "The opening sequence should be an Onboard to a Perimeter square.";
const char* const WhiteNotPerimeter =
    "The opening sequence for White is an Onboard to a Perimeter square not occupied by Black.";
const char* const OnboardSecond =
    "Now onboard your second piece to that same square to complete the opening 2-stack sequence.";
const char* const SameSquare = "The second piece must be onboarded to the same square as the first one.";
const char* const CannotMoveThere = "That piece can't move to that square.";

// Checks piece numbers first..last inclusive and stops at the first one standing on `square`. An
// empty range (first > last) gives false.
bool AnyOn(const Position& position, int square, int first, int last) {
    for (int p = first; p <= last; ++p)
        if (position[p].Square == square) return true;
    return false;
}

// Makes room at `height` on `square`: pieces first..last there at that height
// or above go up one.
void LiftFrom(Position& position, int square, int height, int first, int last, int except) {
    // `except` is the piece just placed at `height`, so it is not lifted with the rest. Example:
    // pieces at heights 1 and 2, new piece placed at height 1: they become 2 and 3.
    for (int p = first; p <= last; ++p) {
        PieceRecord& r = position[p];
        if (p != except && r.Square == square && r.Height >= height) ++r.Height;
    }
}

// Fields are int16_t, so the values are narrowed. Squares reach here only after Drop's
// 0..SquareCount-1 check.
void Place(PieceRecord& r, int square, int height, int moveType) {
    r.Square = static_cast<std::int16_t>(square);
    r.Height = static_cast<std::int16_t>(height);
    r.MoveType = static_cast<std::int16_t>(moveType);
}

}  // namespace

// state_ is a reference to context.State, so every write here lands in the game state the other
// flows read.
BoardDropFlow::BoardDropFlow(PlayContext& context, ReviewFlow& review, TurnFlow& turn, ExchangeFlow& exchange)
    : context_(context), state_(context.State), review_(review), turn_(turn), exchange_(exchange) {}

void BoardDropFlow::Drop(const PieceFace& inHand, int square) {
    // Target and height are stored before validation. The preset height of 1 is what an onboard to
    // an empty square uses, because OnboardDrop only opens the dialog on an occupied square.
    state_.Move.TargetSquare = square;
    state_.Move.OnboardHeight = 1;
    const int piece = state_.Move.ActivePiece;
    // Valid pieces are 1..PieceCount and valid squares are 0..SquareCount-1. Anything else gives
    // the piece back and changes nothing.
    if (piece < 1 || piece > PieceCount || square < 0 || square >= SquareCount) {
        context_.Board.PutBack(inHand);
        return;
    }
    const PieceRecord& active = state_.WorkingPosition[piece];
    const int moveNumber = state_.Turn.MoveNumber;

    bool changed = false;
    // A piece that is neither in the reserve nor on the board, or a move number below 1, falls to
    // the last branch and is put back.
    if (moveNumber == 1 || moveNumber == 2) {
        changed = OpeningDrop(inHand, moveNumber == 1 ? Side::Black : Side::White);
    } else if (moveNumber > 2 && active.InReserve()) {
        changed = OnboardDrop(inHand);
    } else if (moveNumber > 2 && active.OnBoard()) {
        changed = StackMoveDrop(inHand);
    } else {
        context_.Board.PutBack(inHand);
    }
    // Only a made move (or half of an opening) lets pending events run and marks the game changed.
    // Every refusal has already put the piece back.
    if (!changed) return;
    context_.Desktop.LetEventsRun();
    context_.Keeper.MarkChanged();
}

// Counts the half-move, refreshes the row numbers, sets the phase and turns saving back on, which
// FirstOpeningPiece turned off.
void BoardDropFlow::HalfMoveRecorded(GamePhase phase) {
    context_.Keeper.CountHalfMove();
    context_.ShowRowNumbers();
    context_.Keeper.SetPhase(phase);
    context_.EnableSaving();
}

int BoardDropFlow::AskOnboardHeight() {
    const int piece = state_.Move.ActivePiece;
    // The model chooses among the results already in MoveList, so each caller must fill MoveList
    // with the engine first.
    OnboardDialogModel model(state_.WorkingPosition, state_.MoveList, piece, state_.Move.TargetSquare, context_.Random);
    context_.Dialogs.RunOnboardDialog(model);
    // A flip inside the dialog stays, whichever way it ended.
    state_.WorkingPosition[piece].Weapon = model.ActiveWeapon();
    // Only an OK gives a height; the preset of 1 is never a choice.
    state_.Move.OnboardHeight = model.Closed() ? model.OnboardHeight() : 0;
    // 0 means the dialog was abandoned; callers test for a value below 1.
    return state_.Move.OnboardHeight;
}

// ---- Openings ------------------------------------------------------------------------------

bool BoardDropFlow::OpeningDrop(const PieceFace& inHand, Side side) {
    // Refused when it is not the local player's opening, or when the dragged piece belongs to the
    // other side.
    if (state_.Turn.LocalSide != side || SideOfPiece(state_.Move.ActivePiece) != side) {
        context_.Board.PutBack(inHand);
        return false;
    }
    // FirstOpeningPiecePlaced splits the 2-stack into two drops; it is set by the first and
    // cleared by the second.
    return state_.Move.FirstOpeningPiecePlaced ? SecondOpeningPiece(inHand, side) : FirstOpeningPiece(inHand, side);
}

bool BoardDropFlow::FirstOpeningPiece(const PieceFace& inHand, Side side) {
    Position& working = state_.WorkingPosition;
    const int piece = state_.Move.ActivePiece;
    const int square = state_.Move.TargetSquare;
    const bool black = side == Side::Black;
    // Also refused when the piece is already on the board.
    if (!OpeningSquareAllowed(side, square) || !working[piece].InReserve()) {
        // Refused drops wait where they landed while the player reads why.
        context_.Message(black ? NotPerimeter : WhiteNotPerimeter);
        context_.Board.PutBack(inHand);
        return false;
    }
    Place(working[piece], square, 1, MoveOpening);
    // Black's first placement overwrites the last history row, while White's appends a new row.
    // SecondOpeningPiece then replaces the last row in both cases, so the finished opening sits in
    // that single row.
    if (black) {
        ReplaceLastHistoryRow(state_.WorkingPosition, state_.GameHistory, state_.Sides());
    } else {
        AppendHistoryRow(state_.WorkingPosition, state_.GameHistory, state_.Sides());
    }
    context_.DrawPosition(state_.GameHistory, state_.LastHistoryRow());
    context_.Message(OnboardSecond);
    context_.SetPrompt(black ? "Onboard second piece of Black's opening 2-stack."
                             : "Onboard the second piece of White's opening 2-stack.");
    // OpeningSquare is where the second drop must land. Saving stays off until the second piece's
    // HalfMoveRecorded turns it back on.
    state_.Move.FirstOpeningPiecePlaced = true;
    state_.Move.OpeningSquare = square;
    context_.Keeper.SetPhase(black ? GamePhase::BlackFirstPiece : GamePhase::WhiteFirstPiece);
    context_.DisableSaving();
    return true;
}

// Black may use any perimeter square. White may use a perimeter square only if no Black piece
// stands on it.
bool BoardDropFlow::OpeningSquareAllowed(Side side, int square) const {
    // White may not open on top of Black's 2-stack.
    return IsPerimeter(square) && (side == Side::Black || !AnyOn(state_.WorkingPosition, square,
                                                                 FirstPieceOf(Side::Black), LastPieceOf(Side::Black)));
}

bool BoardDropFlow::SecondOpeningPiece(const PieceFace& inHand, Side side) {
    Position& working = state_.WorkingPosition;
    const int piece = state_.Move.ActivePiece;
    const int square = state_.Move.TargetSquare;
    const bool black = side == Side::Black;
    // The first piece itself, dragged again, is no second piece: onboarding
    // it "again" would leave a one-piece opening.
    if (!working[piece].InReserve() || square != state_.Move.OpeningSquare) {
        // A reserve piece dropped on the wrong square is told to use the same square. The first
        // piece dragged again is told to onboard a second piece.
        context_.Message(working[piece].InReserve() ? SameSquare : OnboardSecond);
        context_.Board.PutBack(inHand);
        return false;
    }
    if (black) {
        // The engine fills MoveList with the opening results on this square, for the onboarding
        // dialog to choose from.
        context_.Engine.GenerateBlackOpenings(state_.WorkingPosition, state_.MoveList, square, context_.Random);
    } else {
        context_.Engine.GenerateWhiteOpenings(state_.WorkingPosition, state_.MoveList, square, context_.Random);
    }
    // On cancel FirstOpeningPiecePlaced stays true, so the next drop is still treated as the
    // second piece.
    if (AskOnboardHeight() < 1) {
        context_.Board.PutBack(inHand);
        // A turn inside the dialog stays: the reserve shows it.
        review_.RefreshScreen();
        return false;
    }
    const int height = state_.Move.OnboardHeight;
    state_.Move.FirstOpeningPiecePlaced = false;
    Place(working[piece], square, height, MoveOpening);
    // Only this side's pieces are lifted. Black's square holds only Black's first piece, and
    // White's square was chosen free of Black pieces. Example: first piece at height 1, second
    // chosen at 1: the first goes to 2.
    LiftFrom(working, square, height, FirstPieceOf(side), LastPieceOf(side), piece);

    // The turn passes before the last row is rewritten with the finished 2-stack. The phase
    // becomes BlackOpened after Black and Playing after White.
    context_.Keeper.HandTurnTo(state_.Turn.OpponentSide);
    ReplaceLastHistoryRow(state_.WorkingPosition, state_.GameHistory, state_.Sides());
    context_.DrawPosition(state_.GameHistory, state_.LastHistoryRow());
    HalfMoveRecorded(black ? GamePhase::BlackOpened : GamePhase::Playing);

    const std::string computerPrompt =
        black ? std::string("It is now the computer's turn to make ") +
                    "its opening 2-stack.  Click the Computer Move button when " + "ready."
              : std::string("It is now the computer's turn to make ") +
                    "a move.  It will either onboard another piece or move " +
                    "pieces that are already on the board.  Click Computer Move " + "when ready.";
    const std::string emailPrompt = std::string("You have completed your opening 2-stack.  ") +
                                    "You should now send your move to your opponent.  " +
                                    "Save the game to a file (under the File menu) " +
                                    "or copy it to the clip board (under the Edit menu).";
    // Both prompts are handed over; TurnFlow decides which one is shown.
    turn_.LocalHalfMoveDone(computerPrompt, emailPrompt);
    return true;
}

// ---- Legal squares of a drag ---------------------------------------------------------------------

ReachMap BoardDropFlow::LegalSquares(int piece) {
    // The value-initialised map tints no square. It is returned unchanged for an invalid piece or
    // one not belonging to the local player.
    ReachMap squares{};
    if (piece < 1 || piece > PieceCount || !state_.IsLocalPiece(piece)) return squares;
    const PieceRecord& active = state_.WorkingPosition[piece];
    const int moveNumber = state_.Turn.MoveNumber;

    if (moveNumber == 1 || moveNumber == 2) {
        const Side side = moveNumber == 1 ? Side::Black : Side::White;
        // In the openings only a reserve piece of the side whose opening it is can be placed.
        if (state_.Turn.LocalSide != side || !active.InReserve()) return squares;
        for (int k = 0; k < SquareCount; ++k) {
            const bool allowed =
                state_.Move.FirstOpeningPiecePlaced ? k == state_.Move.OpeningSquare : OpeningSquareAllowed(side, k);
            if (allowed) squares[static_cast<std::size_t>(k)] = ReachMark::Move;
        }
        return squares;
    }
    const int last = state_.LastHistoryRow();
    // From move 3 the engine needs the last history row, so there must be at least row 1.
    if (moveNumber < 3 || last < 1) return squares;
    if (!active.OnBoard() && !active.InReserve()) return squares;
    const Position& lastRow = state_.GameHistory[static_cast<std::size_t>(last)];
    // A local list is used so the drag preview leaves state_.MoveList, which drops and dialogs
    // use, untouched.
    PositionArray list = EmptyPositionArray();
    context_.Engine.GenerateMoves(state_.WorkingPosition, list, piece, piece, VortanaEngine::IdentityFilter(),
                                  GenerationMode::MovesOnly, lastRow);
    // Each result row is read for where `piece` ended. Results that leave it off the board tint
    // nothing.
    for (int r = 1; r <= LastRow(list); ++r) {
        const PieceRecord& result = list[static_cast<std::size_t>(r)][piece];
        if (!result.OnBoard()) continue;
        ReachMark& mark = squares[static_cast<std::size_t>(result.Square)];
        if (active.InReserve()) {
            // Onboarding: every square it can come in on, at any height, with either face.
            if (result.MoveType == MoveOnboarded) mark = ReachMark::Move;
        } else if (result.Weapon == active.Weapon) {
            // A drop takes only results with the face the piece shows now (as
            // StackMoveDrop's match does): turning it over first is the
            // player's own step, and the tints follow it.
            if (result.MoveType == MoveCaptureTop) {
                // Capture wins over Move on a square reached by several results. Example: results
                // on one square that are Move then CaptureTop give Capture; CaptureTop then Move
                // stays Capture.
                mark = ReachMark::Capture;
            } else if (mark != ReachMark::Capture) {
                mark = ReachMark::Move;
            }
        }
    }
    return squares;
}

// ---- Onboarding --------------------------------------------------------------------------------

bool BoardDropFlow::OnboardDrop(const PieceFace& inHand) {
    const int piece = state_.Move.ActivePiece;
    const int square = state_.Move.TargetSquare;
    const Position& lastRow = state_.GameHistory[static_cast<std::size_t>(state_.LastHistoryRow())];
    // Fills MoveList with this piece's results so the onboarding dialog, if opened, can choose
    // among them.
    context_.Engine.GenerateMoves(state_.WorkingPosition, state_.MoveList, piece, piece,
                                  VortanaEngine::IdentityFilter(), GenerationMode::MovesOnly, lastRow);
    // The dialog opens only when some piece already stands on the square. An empty square keeps
    // Drop's preset height of 1.
    if (AnyOn(state_.WorkingPosition, square, 1, PieceCount)) AskOnboardHeight();
    // A height below 1 comes from an abandoned dialog. The refresh shows any flip made inside the
    // dialog, because AskOnboardHeight keeps it.
    if (state_.Move.OnboardHeight < 1) {
        context_.Board.PutBack(inHand);
        review_.RefreshScreen();
        return false;
    }
    const int height = state_.Move.OnboardHeight;
    Position& working = state_.WorkingPosition;
    Place(working[piece], square, height, MoveOnboarded);
    // Unlike the openings, pieces of both sides at or above the chosen height are lifted. Example:
    // a stack at heights 1 to 3 with the new piece at 2: the old 2 and 3 become 3 and 4.
    LiftFrom(working, square, height, 1, PieceCount, piece);

    // Any unfinished tender is dropped before the turn passes. The half-move is recorded from
    // WorkingPosition, then the pending and tender positions are emptied.
    exchange_.DropUnfinishedTender();
    context_.Keeper.HandTurnTo(state_.Turn.OpponentSide);
    context_.RecordHalfMove(state_.WorkingPosition);
    context_.DrawPosition(state_.GameHistory, state_.LastHistoryRow());
    state_.PendingPosition = Position{};
    state_.Tender.TenderPosition = Position{};
    HalfMoveRecorded(GamePhase::Playing);

    const std::string where =
        std::string("You onboarded to the yellow square at ") + "a height of " + std::to_string(height);
    turn_.LocalHalfMoveDone(where + ".  It is now the computer's turn, " + "click Computer Move when ready.",
                            where + ".  You can now send the game to " + state_.OpponentName() + ".");
    return true;
}

// ---- Stack moves ---------------------------------------------------------------------------------

bool BoardDropFlow::StackMoveDrop(const PieceFace& inHand) {
    const int piece = state_.Move.ActivePiece;
    const Position& lastRow = state_.GameHistory[static_cast<std::size_t>(state_.LastHistoryRow())];
    context_.Engine.GenerateMoves(state_.WorkingPosition, state_.MoveList, piece, piece,
                                  VortanaEngine::IdentityFilter(), GenerationMode::MovesOnly, lastRow);
    // Refuses a target that no generated result reaches with the face the piece shows now, at any
    // height.
    if (!VortanaEngine::CandidateExists(state_.MoveList, state_.WorkingPosition, piece, state_.Move.TargetSquare,
                                        VortanaEngine::AnyHeightSameFace)) {
        context_.Message(CannotMoveThere);
        context_.Board.PutBack(inHand);
        return false;
    }
    // On a cancelled dialog DefineStackMove has already restored the pending position and redrawn
    // the working position.
    if (!DefineStackMove()) return false;

    exchange_.DropUnfinishedTender();
    context_.Keeper.HandTurnTo(state_.Turn.OpponentSide);
    // Recorded from the PendingPosition the move dialog produced, not from WorkingPosition.
    context_.RecordHalfMove(state_.PendingPosition);
    const int last = state_.LastHistoryRow();
    // In an email game a capture by the local player sets CapturesHidden. DescribeLocalMove then
    // adds its note that captures can be inspected later.
    if (state_.GameHistory[static_cast<std::size_t>(last)][piece].MoveType == MoveCaptureTop &&
        state_.Turn.Type == GameType::Email)
        state_.Shown.CapturesHidden = true;
    context_.DrawPosition(state_.GameHistory, last);
    state_.PendingPosition = Position{};
    context_.Desktop.LetEventsRun();
    HalfMoveRecorded(GamePhase::Playing);

    // DescribeLocalMove compares the row just recorded with the one before, so it must run after
    // RecordHalfMove.
    const std::string done = DescribeLocalMove();
    turn_.LocalHalfMoveDone(done + "It is now the computer's turn, " + "click Computer Move when ready.",
                            done + "You can now send the game to " + state_.OpponentName() + ".");
    return true;
}

bool BoardDropFlow::DefineStackMove() {
    const Position& lastRow = state_.GameHistory[static_cast<std::size_t>(state_.LastHistoryRow())];
    // The definition is stored in state_.Move so the dialog and later steps read the same target.
    const MoveDefinition definition =
        ComputeMoveDefinition(state_.WorkingPosition, state_.Move.ActivePiece, state_.Move.TargetSquare);
    state_.Move.Definition = definition;

    // A tender being put together waits while the move is defined: a cancelled
    // move must leave it as it was.
    const Position tenderInProgress = state_.PendingPosition;
    // The dialog starts from this initial pending position, built from the working position and
    // the move definition.
    state_.PendingPosition = InitialPendingPosition(state_.WorkingPosition, definition, state_.Sides());

    MoveDialogModel model(context_.Engine, definition, state_.WorkingPosition, lastRow, state_.Sides());
    context_.Dialogs.RunMoveDialog(model);
    // A result counts only when the dialog both closed and was accepted.
    const bool accepted = model.Closed() && model.Accepted();
    if (!accepted) {
        state_.PendingPosition = tenderInProgress;
        // Clears the board surface and redraws the unchanged working position, letting events run
        // around the redraw.
        context_.Board.ClearSurface();
        context_.Desktop.LetEventsRun();
        context_.DrawPosition(state_.WorkingPosition);
        context_.Desktop.LetEventsRun();
        return false;
    }
    state_.PendingPosition = model.PendingPosition();
    return true;
}

std::string BoardDropFlow::DescribeLocalMove() const {
    const int last = state_.LastHistoryRow();
    const int piece = state_.Move.ActivePiece;
    const Position& now = state_.GameHistory[static_cast<std::size_t>(last)];
    // Reads the last two history rows; after a recorded stack move there is always one before it.
    // A flip is detected by comparing the piece's weapon in those rows.
    const Position& before = state_.GameHistory[static_cast<std::size_t>(last - 1)];
    const bool flipped = now[piece].Weapon != before[piece].Weapon;
    std::string text;
    if (now[piece].Square == before[piece].Square) {
        // A capture standing on its own square: nothing moved, no square is green.
        text = flipped ? "You flipped the " + PieceName(piece) + " and it stayed on its square.  "
                       : "Your " + PieceName(piece) + " stayed on its square.  ";
    } else {
        text = flipped ? "You flipped the " + PieceName(piece) + " and moved along the green squares.  "
                       : "You moved your " + PieceName(piece) + " along the green squares.  ";
    }
    // A plain move ends the text here; a capture adds the captured pieces.
    if (now[piece].MoveType != MoveCaptureTop) return text;

    const char* hidden = "(Captures can be inspected after your opponent moves.)  ";
    // The note is passed only when captures are hidden; otherwise nullptr.
    return text + "Also, you captured " +
           CapturedPiecesText(now, ".  ", state_.Shown.CapturesHidden ? hidden : nullptr);
}

}  // namespace vortana
