#pragma once
// The one writer of where the game stands: the number of the half-move to be
// entered next, the side to move, the phase and the one before it, whether
// the local player's moves are locked, and whether the game is saved and may
// be saved. The fields live in GameState, where everybody reads them; every
// flow changes them through here, so that the bookkeeping of a half-move, of
// the end of a game and of saving is written once.

#include "play/GameState.h"

namespace vortana {

class TurnKeeper {
public:
    explicit TurnKeeper(GameState& state) : state_(state) {}
    TurnKeeper(const TurnKeeper&) = delete;
    TurnKeeper& operator=(const TurnKeeper&) = delete;

    // ---- A game begins ---------------------------------------------------------------
    // The default game before it is on the board (or a file named on the
    // command line, not yet read): Black to move, nothing played, nothing to
    // save or to lose.
    void ResetForStartUp(GamePhase phase);
    // A new game of the player's choosing: Black to move, nothing locked.
    void BeginNewGame();
    // A game read from a record stands at `phase`, with `sideToMove` to move
    // and the half-move after the record's last row to be entered next. The
    // phase it had before is not known: it is taken to be the same.
    void ReopenFromRecord(GamePhase phase, Side sideToMove);

    // ---- The turn ------------------------------------------------------------------------
    // The phase becomes `phase`; the previous phase keeps the one it replaces.
    void SetPhase(GamePhase phase);
    // The phase becomes `phase` as if it had always been: for a record read
    // back, where nothing came before it.
    void SettlePhase(GamePhase phase);
    void HandTurnTo(Side side) { state_.Turn.SideToMove = side; }
    void LockMoves(bool locked) { state_.Turn.MovesLocked = locked; }
    // A half-move was added to the history: the next one has the next number.
    void CountHalfMove() { ++state_.Turn.MoveNumber; }
    // The half-move to be entered next is `number` (an opening resumed, a
    // half-move taken back).
    void SetMoveNumber(int number) { state_.Turn.MoveNumber = number; }
    // The half-move after the last history row is the next one.
    void MoveNumberFromHistory() { state_.Turn.MoveNumber = state_.LastHistoryRow() + 1; }
    // The game is over: it becomes a finished game, only looked at, and
    // nothing more is played.
    void EndGame();

    // ---- Saving ----------------------------------------------------------------------
    // The game changed since it was last saved, loaded or pasted.
    void MarkChanged() { state_.Saving.GameSaved = false; }
    // The game is as a file or the clipboard holds it.
    void MarkSaved() { state_.Saving.GameSaved = true; }
    // Whether the game may be written now (no half-move is half made).
    void AllowSaving(bool allowed) { state_.Saving.CanSave = allowed; }

private:
    GameState& state_;
};

}  // namespace vortana
