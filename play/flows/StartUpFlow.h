#pragma once
// Start-up: the start values when the window is built, and at its first
// activation the default game or the record file the program was started
// with (a file that cannot be opened is said so, over the default game).

#include <string>

#include "play/PlayContext.h"
#include "play/flows/NewGameFlow.h"
#include "play/flows/OpenRecordFlow.h"

namespace vortana {

class StartUpFlow {
public:
    StartUpFlow(PlayContext& context, NewGameFlow& newGame, OpenRecordFlow& openRecord);

    // Start values; a file name (exactly as the program was given it) is
    // kept for the first activation.
    void Load(const std::string& fileName);
    // Sets up the default game or the named file, once; later activations do nothing.
    void Activate();

private:
    void ResetGameValues(GamePhase phase);
    void SetUpDefaultGame();
    void OpenNamedFile();

    PlayContext& context_;
    GameState& state_;
    NewGameFlow& newGame_;
    OpenRecordFlow& openRecord_;
    std::string fileName_;
};

}  // namespace vortana
