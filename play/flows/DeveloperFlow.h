#pragma once
// The developer panel (a separate tool window, never shown to players):
// candidate lists of the working position, a copy of the game to compare
// against, and stepping through the candidate list on the board.

#include "play/PlayContext.h"

namespace vortana {

class DeveloperFlow {
public:
    explicit DeveloperFlow(PlayContext& context);

    // Every candidate of the working position, tenders included, into MoveList.
    void GenerateMoves();
    // Keeps a copy of the history to compare against.
    void BackupGame();
    // Says every difference between the history and the copy.
    void CompareGames();
    // Shows the MoveList row named in the subscript box, or the next or previous one.
    void DisplayPosition();
    void StepPlus();
    void StepMinus();
    // The last MoveList row and the end of White's candidates, into their boxes.
    void PrintSubscript();

    const PositionArray& ComparedHistory() const { return comparedHistory_; }

private:
    void ShowMoveListRow(int row);

    PlayContext& context_;
    GameState& state_;
    PositionArray comparedHistory_ = EmptyPositionArray();
};

}  // namespace vortana
