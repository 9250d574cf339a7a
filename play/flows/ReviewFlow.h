#pragma once
// Showing a row of the game and stepping through it (|<<, Backward, Forward,
// >>|, Refresh Screen), and the description of the half-move that produced
// the row on the board. Every other flow draws the game through this one.

#include <string>

#include "play/PlayContext.h"

namespace vortana {

class ReviewFlow {
public:
    explicit ReviewFlow(PlayContext& context);

    // ---- Commands ---------------------------------------------------------------------
    void FirstRow();
    void Backward();
    void Forward();
    void LastRow();

    // ---- Drawing the game ----------------------------------------------------------------
    // Wipes the board and shows ShownRow again.
    void RefreshScreen();
    // Shows ShownRow (kept inside the history) with its description in the prompt pane.
    void DrawReview();
    // The same after Do Move Over: the row's description asks for the next move.
    void DrawAfterUndo();

    // ---- Descriptions ------------------------------------------------------------------------
    // What the half-move of `row` did ("" for a row of no known kind).
    std::string DescribeRow(int row) const;
    // The prompt of the last row of a finished game: `text`, then who won and how.
    void LastText(std::string text);

private:
    // Shows the row's description, the example game's commentary, or the prompt.
    void DrawLabel();

    PlayContext& context_;
    GameState& state_;
    bool afterUndo_ = false;  // DrawReview runs for Do Move Over
};

}  // namespace vortana
