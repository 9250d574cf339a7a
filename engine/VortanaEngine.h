#pragma once
// The rules engine: lines of travel, move generation, history operations,
// checks, game end and prisoner tenders. Plain C++; the engine never judges a
// proposed move, it lists every legal result and callers pick from the list.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Errors.h"
#include "engine/Position.h"
#include "engine/Random.h"

namespace vortana {

// ---- Lines of travel -------------------------------------------------------
class MoveLinesTable {
public:
    MoveLinesTable();  // built, ready to read
    void ClearMoveLines();
    void BuildMoveLines();
    // step 0..3, direction 1..8, a known face, square 0..15; NoSquare when
    // the line has no such step.
    std::int16_t operator()(int step, int direction, Face face, int square) const {
        return cell_[step][direction][CodeNumber(face)][square];
    }
    // Same lookup for untrusted indices: anything out of range reads NoSquare.
    std::int16_t Lookup(int step, int direction, Face face, int square) const;

    static constexpr std::int16_t NoSquare = OffBoard;

private:
    std::int16_t cell_[4][9][FaceCount][SquareCount];
};

// The table every part of the program reads; built once on first use.
const MoveLinesTable& MoveLines();

// ---- History operations ----------------------------------------------------
// Load, Append and Replace recompute the view codes of the row they write.
// Append restores the old face of every piece on the board that took no part
// in the half-move (from the third row on). A row number that is not in its
// array is refused with InvalidArgument; the source may be the target array.
// The forms taking a Position read or write that one position instead of a
// row; the source may still live in the target.
void LoadWorkingPosition(const PositionArray& source, int sourceRow, PositionArray& target, ViewSides sides);
void LoadWorkingPosition(const PositionArray& source, int sourceRow, Position& target, ViewSides sides);
void LoadWorkingPosition(const Position& source, Position& target, ViewSides sides);
void AppendHistoryRow(const PositionArray& source, int sourceRow, PositionArray& history, ViewSides sides);
void AppendHistoryRow(const Position& source, PositionArray& history, ViewSides sides);
void ReplaceLastHistoryRow(const PositionArray& source, int sourceRow, PositionArray& history, ViewSides sides);
void ReplaceLastHistoryRow(const Position& source, PositionArray& history, ViewSides sides);
void CopyPositionRow(const PositionArray& source, int sourceRow, PositionArray& target, int targetRow);
void CopyAsCandidate(const PositionArray& source, int sourceRow, PositionArray& target, int targetRow);
void CopyMoveFields(const PositionArray& source, int sourceRow, PositionArray& target, int targetRow);

// The longest history the program keeps (rows 1..MaxHistoryRows); a record
// asking for more is refused, and AppendHistoryRow refuses with LimitExceeded.
constexpr int MaxHistoryRows = 20000;

// ---- Checks ----------------------------------------------------------------
// The first breach of the stack invariants in rows 1..last, or nothing.
std::optional<std::string> CheckHistory(const PositionArray& history);
// Every difference found, in order (the size message first when sizes differ;
// then only the rows both arrays hold are compared).
std::vector<std::string> CompareHistories(const PositionArray& first, const PositionArray& second);
// A stricter look at one position than CheckHistory takes: also catches two
// pieces at one height, heights above 24, squares outside 0..16, fields out of
// their ranges and faces a piece does not have. Nothing when sound.
std::optional<std::string> CheckInvariants(const Position& position);

// ---- Game end --------------------------------------------------------------
// Who has won in the position, if anyone.
GameOutcome GameResult(const PositionArray& array, int row);
GameOutcome GameResult(const Position& position);

// ---- Tenders ---------------------------------------------------------------
struct PrisonerEntry {
    int Piece = 0;
    int Value = 0;
};

int TenderPoints(const Position& position);  // sum over MoveType 5
int AnswerPoints(const Position& position);  // sum over MoveType 7
int TenderPoints(const PositionArray& array, int row);
int AnswerPoints(const PositionArray& array, int row);

// An answer row, built the same way whether the engine lists the legal
// answers or a player puts one together piece by piece:
// where it starts from the tender in `tender`: every tendered piece is marked
// as given back and free again, every other piece as unchanged;
Position StartAnswer(const Position& tender);
// `piece`, a prisoner of the answering side, added to it;
void GiveBackInAnswer(Position& answer, int piece);
// and, once it is whole, every piece that changes hands in it sent to its
// owner's reserve, its face hidden again.
void SettleAnswer(Position& answer);

// ---- The engine object: scratch tables live here, not in globals ------------
class VortanaEngine {
public:
    VortanaEngine();

    // Candidate list of a position. `filter[piece] == piece` admits a piece;
    // `mode` says whether prisoner tenders are listed besides onboarding and movement.
    // `lastHistoryRow` is the last row of the game history (for Revealed).
    // The source and the last history row may live in `list`. Throws
    // LimitExceeded when a result would stack a piece above height 24, and
    // InvalidArgument for a missing row or a face code outside 0..3.
    void GenerateMoves(const PositionArray& source, int row, PositionArray& list, int first, int last,
                       const std::array<int, PieceCount + 1>& filter, GenerationMode mode,
                       const Position& lastHistoryRow);
    // Same, with every piece admitted.
    void GenerateMoves(const PositionArray& source, int row, PositionArray& list, int first, int last,
                       GenerationMode mode, const Position& lastHistoryRow);
    // The same for a position held on its own (it too may live in `list`).
    void GenerateMoves(const Position& source, PositionArray& list, int first, int last,
                       const std::array<int, PieceCount + 1>& filter, GenerationMode mode,
                       const Position& lastHistoryRow);
    void GenerateMoves(const Position& source, PositionArray& list, int first, int last, GenerationMode mode,
                       const Position& lastHistoryRow);

    // Opening 2-stacks built on row 0 of `source` (or on `start`), on `square` or, for
    // AnyPerimeterSquare, on one drawn at random (White's differs from
    // Black's). A square outside 0..15 that is not AnyPerimeterSquare is refused.
    static constexpr int AnyPerimeterSquare = OffBoard;
    void GenerateBlackOpenings(const PositionArray& source, PositionArray& list, int square, RandomSource& random);
    void GenerateWhiteOpenings(const PositionArray& source, PositionArray& list, int square, RandomSource& random);
    void GenerateBlackOpenings(const Position& start, PositionArray& list, int square, RandomSource& random);
    void GenerateWhiteOpenings(const Position& start, PositionArray& list, int square, RandomSource& random);

    // Appends the row `source[row]` with `piece` changed; an argument of its
    // Keep constant leaves that field as the source row has it.
    static constexpr int KeepSquare = 17;
    static constexpr int KeepHeight = 25;
    static constexpr int KeepPrisoner = 25;
    static constexpr int KeepViewCode = 20;
    static constexpr int KeepFace = 4;
    static constexpr int KeepMoveType = 13;
    void AppendCandidate(const PositionArray& source, int row, PositionArray& list, int piece, int square, int height,
                         int prisoner, int army, int face, int movetype);

    // Whether `list` (MoveList) holds a row with `piece` on `square` at
    // `height` (1..24), or, for AnyHeightSameFace, at any height showing the
    // face the piece has in `working`.
    static constexpr int AnyHeightSameFace = 25;
    static bool CandidateExists(const PositionArray& list, const Position& working, int piece, int square, int height);

    // Fills TenderCombos for 1..5 members; otherwise leaves only row 0.
    void ListTenderCombinations(const std::vector<PrisonerEntry>& prisoners);
    // Legal answers to the tender held in array[row], into `answers` (rows 1..n).
    // LowestAnswer is 0 when there is no tender or no legal answer.
    void ListTenderResponses(const PositionArray& array, int row, PositionArray& answers);
    void ListTenderResponses(const Position& tender, PositionArray& answers);

    int WhiteCandidateEnd() const { return whiteCandidateEnd_; }
    int LowestAnswer() const { return lowestAnswer_; }
    // The side whose tender the latest ListTenderResponses read; nothing when it held none.
    std::optional<Side> TenderSide() const { return tenderSide_; }
    const std::vector<std::array<int, 5>>& TenderCombos() const { return tenderCombos_; }
    const std::vector<PrisonerEntry>& TenderedList() const { return tenderedList_; }
    const std::vector<int>& AnswerTotals() const { return answerTotals_; }  // [c] = total of TenderCombos()[c]

    static const std::array<int, PieceCount + 1>& IdentityFilter();

private:
    struct Impl;
    int whiteCandidateEnd_ = 0;
    int lowestAnswer_ = 0;
    std::optional<Side> tenderSide_;
    std::vector<std::array<int, 5>> tenderCombos_;
    std::vector<PrisonerEntry> tenderedList_;
    std::vector<int> answerTotals_;
    std::vector<PrisonerEntry> prisonerScratch_;
    std::vector<PrisonerEntry> whitePrisoners_;
    std::vector<PrisonerEntry> blackPrisoners_;

    // Fixed-size working tables of one GenerateMoves call.
    Position source_{};                              // the source row
    Position base_{};                                // the source row with every piece MoveUnchanged
    Face lastWeapon_[PieceCount + 1]{};              // faces in the last history row
    std::int16_t stackTop_[SquareCount]{};           // height of the highest piece, 0 when empty
    std::int8_t column_[SquareCount][PieceCount]{};  // pieces of a square, bottom to top
    std::int8_t columnCount_[SquareCount]{};
    std::int8_t topRun_[SquareCount]{};       // pieces of the top piece's army above the other army
    std::int16_t highest_[2][SquareCount]{};  // highest height of each side's pieces
};

}  // namespace vortana
