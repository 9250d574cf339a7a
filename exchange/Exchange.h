#pragma once
// The value rules of a prisoner exchange: which answer the computer gives,
// which answer a player may give, and when a tender may be refused. The
// legal answers themselves come from VortanaEngine::ListTenderResponses.

#include <string>

#include "engine/Position.h"

namespace vortana {

// The computer's answer to a tender, from the answer rows 1..n of
// ListTenderResponses: the first row of fewest pieces seen so far that is
// cheaper than the last one taken. Sets `chosenAnswer` to that row and
// returns its number of answering pieces; returns 0 and leaves
// `chosenAnswer` alone when no row is taken.
int ChooseTenderAnswer(const PositionArray& answers, int& chosenAnswer);

// Whether the answer a player assembled equals one of the answer rows in
// Square, Height, Prisoner, Weapon and MoveType of every piece (view codes
// and Revealed are not compared; neither is the order the pieces came in).
bool IsAcceptedAnswer(const PositionArray& answers, const Position& pending);

// A tender may be refused only when every answer would be worth more.
bool CanRefuseTender(int tenderValue, int lowestAnswer);

// The refusal of an answer worth too little.
std::string AnswerTooLowMessage(const Position& pending);

}  // namespace vortana
