#pragma once
// The one way the computer chooses, at any level and for any kind of
// half-move: an opening 2-stack, an ordinary half-move (tenders included),
// or the answer to the opponent's tender. The window's Computer Move and its
// answer to the player's tender, Suggest a Move, `vortana-cli choose`,
// `match`, `selfplay` and `mail move --computer` all come through
// LevelChooser::Choose. No toolkit: the play layer records and draws the
// result.

#include <cstdint>
#include <string>

#include "ai/ComputerPlayer.h"
#include "ai/Levels.h"

namespace vortana {

enum class ComputerTurnKind {
    NoMove,        // nothing to choose: no candidate, a game over, an opening half built
    BlackOpening,  // replaces the last history row (the starting position)
    WhiteOpening,  // appended
    Move,          // an ordinary half-move, appended
    Tender,        // a prisoner tender, appended; the answer is still to come
    Answer,        // the answer to the tender in the last row, which it replaces
    Refusal,       // the tender in the last row is refused: no row
};

// What a history asks for next.
struct HalfMoveDue {
    enum class What {
        Opening,      // an opening 2-stack (MoveNumber 1 or 2)
        Move,         // an ordinary half-move
        Answer,       // the answer to the tender in the last row
        GameOver,     // the last row is won
        HalfOpening,  // an opening 2-stack stands half built
    };
    What Due = What::Opening;
    Side Mover = Side::Black;  // who makes it
    int MoveNumber = 1;        // the number of the half-move to make (the tender's when answering)
};
HalfMoveDue WhatIsDue(const PositionArray& history);

// A level and how long it may think.
struct LevelRequest {
    ComputerLevel Level = ComputerLevel::Beginner;
    ThinkingLimits Limits;    // the level's default budget when empty
    ThinkingControl Control;  // progress and a stop flag for a thinking thread
};

struct ComputerTurn {
    ComputerTurnKind Kind = ComputerTurnKind::NoMove;
    Side Mover = Side::Black;   // who makes it
    int RowNumber = 0;          // the history row it makes (an answer: the tender's row)
    int SelectedRow = 0;        // row of the candidate list; 0 for a refusal or no move
    int Candidates = 0;         // rows in the candidate list
    int WhiteCandidateEnd = 0;  // as the engine reported it for this list
    bool Stopped = false;       // the stop flag, the clock or the budget ended the thinking early
};

// Records a chosen turn: an opening or a move goes into the history and the
// working position with the turn passed to `localSide`; a tender goes into
// the history and `tenderPosition`, the working position and the turn stay.
void ApplyComputerTurn(const ComputerTurn& turn, const PositionArray& moveList, PositionArray& history,
                       Position& working, Position& tenderPosition, Side localSide, Side computerSide);

// Tender when the chosen ordinary row tenders prisoners of the other side, Move otherwise.
ComputerTurnKind KindOfChosenRow(const Position& row, Side computerSide);

// Chooses what `history` asks for next (WhatIsDue), for the side whose turn
// it is, at a level. `working` is the latest row as that side handles it;
// `candidates` receives the list the choice is a row of (the candidates,
// the openings, or the legal answers to a tender). Beginner reads the whole
// position and draws from `random` as it always has; Intermediate and
// Expert choose from what the mover knows (KnowledgeOf the history) with a
// seed drawn once from `random`, and their row is found in the list
// generated here, so that the kinds and rows mean the same at every level.
class LevelChooser {
public:
    ComputerTurn Choose(const LevelRequest& request, const PositionArray& history, const Position& working,
                        PositionArray& candidates, RandomSource& random);

    // Beginner's own scratch and engine (its node count feeds the benchmark).
    ComputerPlayer& Beginner() { return beginner_; }

private:
    ComputerTurn ChooseOpening(const LevelRequest& request, const HalfMoveDue& due, const PositionArray& history,
                               const Position& working, PositionArray& openings, RandomSource& random);
    ComputerTurn ChooseMove(const LevelRequest& request, const HalfMoveDue& due, const PositionArray& history,
                            const Position& working, PositionArray& candidates, RandomSource& random);
    ComputerTurn ChooseAnswer(const LevelRequest& request, const HalfMoveDue& due, const PositionArray& history,
                              PositionArray& answers, RandomSource& random);

    ComputerPlayer beginner_;
};

// The row a chosen turn puts into the history, as the chooser saw it.
inline const Position& ChosenRow(const ComputerTurn& turn, const PositionArray& candidates) {
    return candidates[static_cast<std::size_t>(turn.SelectedRow)];
}

// Expert's choice for the side whose turn it is, from what that side knows
// only, with its description in the words of review; nothing is played.
struct Suggestion {
    ComputerTurn Turn;         // what it is (NoMove: nothing to suggest)
    PositionArray Candidates;  // the list Turn.SelectedRow is a row of
    std::string Description;   // empty when there is nothing to suggest
};
Suggestion SuggestHalfMove(const PositionArray& history, const Position& working, std::uint64_t seed,
                           const ThinkingLimits& limits = {}, const ThinkingControl& control = {});

// The position a turn's row follows: the history's last row, except for an
// answer (the row before the tender it replaces) and for Black's opening (the
// starting position, which it replaces).
const Position& PositionBefore(const ComputerTurn& turn, const PositionArray& history);

// The turn in the words of review. Captures of pieces the mover never saw
// for what they are stay unnamed.
std::string DescribeTurn(const ComputerTurn& turn, const PositionArray& candidates, const PositionArray& history);

// The seed a level's choice takes from a source of chance: one draw.
std::uint64_t SeedFrom(RandomSource& random);

}  // namespace vortana
