// Reading the turn is everybody's business: nothing here is caught.
bool Sample(const GameState& state) { return state.Turn.MovesLocked == false && state.Saving.CanSave; }
