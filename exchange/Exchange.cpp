/*
 * Chooses the computer's answer to a prisoner tender, checks a player's answer and whether a
 * tender may be refused, and words the too-low refusal. It reads the answer rows 1..LastRow,
 * counts each row's answering pieces with AnsweringPieces and prices each row with AnswerPoints.
 */
#include "exchange/Exchange.h"

#include "engine/VortanaEngine.h"

namespace vortana {

namespace {

// Counts the pieces 1..PieceCount whose MoveType is MoveAnswerReturned.
int AnsweringPieces(const Position& row) {
    int count = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        if (row[p].MoveType == MoveAnswerReturned) ++count;
    }
    return count;
}

}  // namespace

int ChooseTenderAnswer(const PositionArray& answers, int& chosenAnswer) {
    // Starting at 6 passes over any row with more than six answering pieces. Starting at 100
    // leaves every row worth 100 or more untaken.
    int fewest = 6;
    int lowest = 100;
    int result = 0;
    for (int r = 1; r <= LastRow(answers); ++r) {
        const Position& row = answers[static_cast<std::size_t>(r)];
        const int pieces = AnsweringPieces(row);
        if (pieces > fewest) continue;
        // Every row not passed over sets the bar for the rows after it, even
        // when it is not cheap enough to be taken itself.
        fewest = pieces;
        // Example: rows of 3 pieces for 40 points, 2 for 50, and 2 for 30. Row 1 is taken. Row 2
        // lowers the bar to 2 but is not cheaper. Row 3 is taken, so the result is 2 and
        // chosenAnswer is 3.
        const int points = AnswerPoints(row);
        if (points < lowest) {
            chosenAnswer = r;
            result = pieces;
            lowest = points;
        }
    }
    return result;
}

bool IsAcceptedAnswer(const PositionArray& answers, const Position& pending) {
    for (int r = 1; r <= LastRow(answers); ++r) {
        if (SameMoveFields(answers[static_cast<std::size_t>(r)], pending)) return true;
    }
    return false;
}

// The comparison is strict, so a tender equal to the lowest answer cannot be refused.
bool CanRefuseTender(int tenderValue, int lowestAnswer) { return tenderValue < lowestAnswer; }

std::string AnswerTooLowMessage(const Position& pending) {
    return "The point value you offered is too low.  Please offer a value higher than " +
           std::to_string(AnswerPoints(pending)) + " points.";
}

}  // namespace vortana
