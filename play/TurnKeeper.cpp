/*
 * Writes the turn and saving fields of the shared GameState for each stage a game goes through.
 * SetPhase keeps the replaced phase as the previous one, while SettlePhase sets both to the same
 * value. ReopenFromRecord settles the phase, hands the turn over, unlocks moves and then takes the
 * next half-move number from the last history row.
 */
#include "play/TurnKeeper.h"

namespace vortana {

void TurnKeeper::ResetForStartUp(GamePhase phase) {
    state_.Turn.SideToMove = Side::Black;
    state_.Turn.MoveNumber = 0;
    state_.Turn.Phase = phase;
    state_.Turn.PreviousPhase = GamePhase::NewGame;
    state_.Turn.MovesLocked = false;
    state_.Saving.GameSaved = true;
    state_.Saving.CanSave = false;
}

void TurnKeeper::BeginNewGame() {
    state_.Turn.SideToMove = Side::Black;
    SetPhase(GamePhase::NewGame);
    state_.Turn.MovesLocked = false;
}

void TurnKeeper::ReopenFromRecord(GamePhase phase, Side sideToMove) {
    SettlePhase(phase);
    state_.Turn.SideToMove = sideToMove;
    state_.Turn.MovesLocked = false;
    MoveNumberFromHistory();
}

void TurnKeeper::SetPhase(GamePhase phase) {
    state_.Turn.PreviousPhase = state_.Turn.Phase;
    state_.Turn.Phase = phase;
}

void TurnKeeper::SettlePhase(GamePhase phase) {
    state_.Turn.Phase = phase;
    state_.Turn.PreviousPhase = phase;
}

void TurnKeeper::EndGame() {
    state_.Turn.Type = GameType::Review;
    SetPhase(GamePhase::GameOver);
    state_.Turn.MovesLocked = true;
}

}  // namespace vortana
