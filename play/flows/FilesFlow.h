#pragma once
// Moving a game record between the program and the outside world: Save Game,
// Save Game As, Load Game, Copy Game to Clipboard, Paste Game from Clipboard,
// and Exit. Only Exit is built yet; the other commands stay disabled until
// their steps are registered here.

#include "play/PlayContext.h"

namespace vortana {

class FilesFlow {
public:
    explicit FilesFlow(PlayContext& context);

    // Ends the program by closing the main window.
    void Exit();

private:
    PlayContext& context_;
};

}  // namespace vortana
