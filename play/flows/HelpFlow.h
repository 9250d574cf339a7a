#pragma once
// Help for the player: the information window, from the info booth, its "?",
// Help > Info, or a piece dropped on the booth. The other Help menu items
// (Flipping Pieces, Example Game, Ordering a Real Set, e-mail games,
// Vortana Development, About) belong here too as they are built.

#include "play/PlayContext.h"
#include "play/flows/ReviewFlow.h"

namespace vortana {

class HelpFlow {
public:
    HelpFlow(PlayContext& context, ReviewFlow& review);

    // The information window on its general page; the board is redrawn afterwards.
    void ShowInformation();
    // The information window on the page of `piece` (a piece dropped on the
    // booth); the caller puts the piece back and redraws.
    void ShowPieceInformation(int piece);

private:
    PlayContext& context_;
    ReviewFlow& review_;
};

}  // namespace vortana
