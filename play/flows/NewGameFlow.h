#pragma once
// A fresh game on the board: Start New Game (the questions about the game on
// the board, the new-game dialog and the identities it fixes) and the set-up
// of the first move for the identities and sides chosen.

#include <string>

#include "play/PlayContext.h"
#include "play/flows/FilesFlow.h"
#include "play/flows/ReviewFlow.h"

namespace vortana {

struct NewGameChoice;

class NewGameFlow {
public:
    NewGameFlow(PlayContext& context, ReviewFlow& review, FilesFlow& files);

    // ---- Commands --------------------------------------------------------------------
    void StartNewGame();

    // ---- Steps of the other flows ------------------------------------------------------
    // Puts the starting position on the board as row 1 and asks for the first move.
    void OpenGame();

private:
    // Asks about the game on the board; false when the player keeps it.
    bool MayReplaceGame();
    // The game the dialog fixed becomes the game's identity and sides.
    void TakeChoice(const NewGameChoice& choice);
    // The prompt of the first move: the welcome of the default game, Black's
    // opening, or the computer's opening when the player plays White.
    std::string FirstPrompt() const;

    PlayContext& context_;
    GameState& state_;
    ReviewFlow& review_;
    FilesFlow& files_;
};

}  // namespace vortana
