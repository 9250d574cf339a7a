#pragma once
// Help > Example Game: the short finished game the program carries inside
// itself, opened for review at its first half-move so that a newcomer can
// step through it while the prompt comments on every half-move. The current
// game is offered for saving first, as before any game replaces it.

#include "play/PlayContext.h"
#include "play/flows/FilesFlow.h"
#include "play/flows/OpenRecordFlow.h"

namespace vortana {

class ExampleGameFlow {
public:
    ExampleGameFlow(PlayContext& context, FilesFlow& files, OpenRecordFlow& openRecord);

    // The command: the save questions, then the example game on the board.
    void ExampleGame();

private:
    const GameState& state_;
    FilesFlow& files_;
    OpenRecordFlow& openRecord_;
};

}  // namespace vortana
