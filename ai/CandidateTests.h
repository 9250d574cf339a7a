#pragma once
// Beginner's yes/no tests on single candidate rows: onboards it finds unwise,
// opponent replies it does not take seriously, and the tenders it weighs when
// the opponent threatens to win by captures. A special piece is an Ace,
// Twister, Red Mask or Blue Mask.

#include "engine/Random.h"
#include "engine/VortanaEngine.h"

namespace vortana {

// The first onboarded piece lands where no piece of either side stands on
// its square or any square around it.
bool IsIsolatedOnboard(const Position& row);
// A special piece is onboarded under another piece, or (other than the Ace)
// with a coloured face up.
bool IsExposedSpecialOnboard(const Position& row);
// The onboarded piece lands under an enemy top piece.
bool IsOnboardUnderEnemy(const Position& row);
// A stack move that captures nothing.
bool IsQuietStackMove(const Position& row);
// A special piece is onboarded and a draw says wait. One value is drawn on
// every call, so the sequence of draws does not depend on the row.
bool DeferSpecialOnboard(const Position& row, RandomSource& random);
// The half-move turns over a special piece its opponent had not seen before.
bool RevealsSpecialPiece(const Position& row, const Position& lastHistoryRow);

// The tender of list[row] may be refused (every answer would be worth more).
// `answers` is scratch for the legal answers.
bool IsRefusableTender(VortanaEngine& engine, const PositionArray& list, int row, PositionArray& answers);
// The first tender row that cannot be refused and forces back the most
// pieces; 0 for none.
int ChooseForcingTender(VortanaEngine& engine, const PositionArray& moveList, PositionArray& answers);

}  // namespace vortana
