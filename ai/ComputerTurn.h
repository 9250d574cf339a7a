#pragma once
// The computer's half-move as the Computer Move button makes it: generate
// the candidates, let the right chooser pick one, and record the pick in the
// history. No toolkit: the play layer calls these and draws the result.

#include "ai/ComputerPlayer.h"

namespace vortana {

enum class ComputerTurnKind {
    NoMove,        // no candidate: the computer cannot move
    BlackOpening,  // replaces the last history row
    WhiteOpening,  // appended
    Move,          // an ordinary half-move, appended
    Tender,        // a prisoner tender, appended; the answer is still to come
};

struct ComputerTurn {
    ComputerTurnKind Kind = ComputerTurnKind::NoMove;
    int SelectedRow = 0;        // row of the candidate list
    int Candidates = 0;         // rows in the candidate list
    int WhiteCandidateEnd = 0;  // as the engine reported it for this list
};

// Tender when the chosen ordinary row tenders prisoners of the other side, Move otherwise.
ComputerTurnKind KindOfChosenRow(const Position& row, Side computerSide);

// Chooses half-move `moveNumber` (1 Black's opening, 2 White's opening, later
// an ordinary half-move) for `computerSide` into `moveList`.
ComputerTurn ChooseComputerTurn(ComputerPlayer& player, Side computerSide, int moveNumber, const PositionArray& history,
                                const PositionArray& working, PositionArray& moveList, RandomSource& random,
                                const ProgressCallback& progress = {});

// Records a chosen turn: an opening or a move goes into the history and the
// working position with the turn passed to `localSide`; a tender goes into
// the history and `tenderPosition`, the working position and the turn stay.
void ApplyComputerTurn(const ComputerTurn& turn, const PositionArray& moveList, PositionArray& history,
                       PositionArray& working, PositionArray& tenderPosition, Side localSide, Side computerSide);

}  // namespace vortana
