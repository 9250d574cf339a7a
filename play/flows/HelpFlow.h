#pragma once
// Help for the player: the information window (from the info booth, its
// "?", Help > Info, or a piece dropped on the booth), the order form, the
// Help menu's message boxes, and Show Legal Moves, the tints that show where
// a dragged piece can go.

#include "play/PlayContext.h"
#include "play/flows/ReviewFlow.h"

namespace vortana {

class HelpFlow {
public:
    HelpFlow(PlayContext& context, ReviewFlow& review);

    // ---- Commands ---------------------------------------------------------------------
    // The information window on its general page; the board is redrawn afterwards.
    void ShowInformation();
    // The order form; the board is redrawn afterwards.
    void OrderRealSet();
    // The message boxes of Help > Flipping Pieces, Vortana Development and About Vortana.
    void FlippingPieces();
    void DevelopmentNote();
    void About();
    // Show Legal Moves on or off; the choice is kept for the next run.
    void ToggleLegalMoves();

    // ---- For other flows --------------------------------------------------------------
    // The information window on the page of `piece` (a piece dropped on the
    // booth); the caller puts the piece back and redraws.
    void ShowPieceInformation(int piece);
    // What the window needs for the page of `piece`: the game's phase, the
    // local side, the row on the board and the last row.
    InfoPage PieceInfoPage(int piece) const;
    // Show Legal Moves as the player left it last time (off when he never
    // chose), and the computer's level he chose last (Beginner when he never chose).
    void LoadSettings();

private:
    void SetLegalMovesShown(bool shown);

    PlayContext& context_;
    GameState& state_;
    ReviewFlow& review_;
};

}  // namespace vortana
