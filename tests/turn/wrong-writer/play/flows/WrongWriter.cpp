// A flow that keeps the turn's books itself: each line below is caught.
void Sample(GameState& state_) {
    state_.Turn.MoveNumber += 1;
    state_.Saving.GameSaved = false;
    if (state_.Turn.Phase == GamePhase::Playing) ++state_.Turn.MoveNumber;
}
