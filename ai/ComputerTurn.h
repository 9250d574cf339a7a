#pragma once
// The computer's half-move as the Computer Move button makes it: generate
// the candidates, let the right chooser pick one, and record the pick in the
// history. No toolkit: the play layer calls these and draws the result.

#include <cstdint>
#include <string>

#include "ai/ComputerPlayer.h"
#include "ai/Levels.h"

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
                                const Position& working, PositionArray& moveList, RandomSource& random,
                                const ProgressCallback& progress = {});

// Records a chosen turn: an opening or a move goes into the history and the
// working position with the turn passed to `localSide`; a tender goes into
// the history and `tenderPosition`, the working position and the turn stay.
void ApplyComputerTurn(const ComputerTurn& turn, const PositionArray& moveList, PositionArray& history,
                       Position& working, Position& tenderPosition, Side localSide, Side computerSide);

// The same at any level. Beginner chooses as above, reading the whole
// position; Intermediate and Expert choose from what `computerSide` knows
// (KnowledgeOf the history), with a seed drawn once from `random`, and their
// row is found in the list generated here. The list is generated as for
// Beginner, so the kinds and rows mean the same.
ComputerTurn ChooseLevelTurn(ComputerLevel level, ComputerPlayer& beginner, Side computerSide, int moveNumber,
                             const PositionArray& history, const Position& working, PositionArray& moveList,
                             RandomSource& random, const ThinkingLimits& limits = {},
                             const ThinkingControl& control = {});

// An answer to a tender: a row of the legal answers, or a refusal.
struct TenderAnswer {
    bool Refuse = false;
    int Row = 0;  // row of the answer list; 0 for a refusal, or when there is no legal answer
};

// The answer of `answering` at `level` to the tender held in the last row of
// `history`; the legal answers are left in `answers`. Beginner never refuses
// (ChooseTenderAnswer); the other levels refuse when the rules let them and
// refusing looks better.
TenderAnswer ChooseLevelAnswer(ComputerLevel level, Side answering, const PositionArray& history,
                               PositionArray& answers, RandomSource& random, const ThinkingLimits& limits = {},
                               const ThinkingControl& control = {});

// Expert's choice for `side`, from what `side` knows only: the half-move it
// would make (its opening when `moveNumber` is 1 or 2), or, when the last
// history row holds the opponent's tender of `side`'s pieces, its answer or
// refusal. Nothing is played.
struct Suggestion {
    ComputerTurnKind Kind = ComputerTurnKind::NoMove;  // Move or Tender for a half-move, an opening kind, or NoMove
    bool Answer = false;                               // an answer to the opponent's tender (Row of Candidates), or
    bool Refuse = false;                               // its refusal (no row)
    int Row = 0;                                       // the chosen row of Candidates; 0 when there is none
    PositionArray Candidates;                          // the list it is a row of: candidates, openings or answers
    std::string Description;                           // the chosen half-move in the words of review
    bool Stopped = false;                              // the stop flag ended the thinking early
};
Suggestion SuggestHalfMove(Side side, int moveNumber, const PositionArray& history, const Position& working,
                           std::uint64_t seed, const ThinkingLimits& limits = {}, const ThinkingControl& control = {});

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

// The seed a level's choice takes from a source of chance: one draw.
std::uint64_t SeedFrom(RandomSource& random);

}  // namespace vortana
