#pragma once
// A game read from a record (the file named on the command line today; Load
// Game and Paste Game from Clipboard use the same steps) becomes the game on
// the board. Asking the player which side he plays and his password, and
// setting up his turn from what happened last, belong here as they are built.

#include "play/PlayContext.h"
#include "play/flows/ReviewFlow.h"

namespace vortana {

class ReceivedGameFlow {
public:
    ReceivedGameFlow(PlayContext& context, ReviewFlow& review);

    // Reads the record in GameString; the game on the board changes only once
    // the whole record has been understood. Throws for a damaged record.
    void OpenRecordText();
    // Turns the record just read into the game on the board, shown for review.
    void OpenReadGame();

private:
    // A finished game (a review, the example game): nobody moves, and it is
    // seen from one side.
    void SetUpReview();

    PlayContext& context_;
    GameState& state_;
    GameView& view_;
    ReviewFlow& review_;
};

}  // namespace vortana
