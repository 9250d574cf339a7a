#pragma once
// The computer player: a static score for positions, the yes/no tests that
// weed out unwise candidates, and the three choosers (Black's opening,
// White's opening, every later half-move).
//
// The player only chooses: it is handed a candidate list that the caller
// generated and returns a row number of that list. It never touches a widget;
// progress is reported through a callback so that a window can draw its bar
// and keep repainting.
//
// Chance comes from one injected RandomSource. The number and order of draws
// is fixed, so a seeded source replays a game exactly:
//  - DeferSpecialOnboard draws one value every time it is evaluated, and
//    ChooseComputerMove evaluates all five rejection tests for every
//    candidate it reaches;
//  - DeferOpeningSpecial draws one value for each opening special piece it
//    examines that is not an Ace at the bottom, and stops at the first
//    draw below 0.9;
//  - IsRiskyWhiteOpening draws at most one value, only when its outcome
//    depends on chance;
//  - the opening choosers evaluate all their tests for every row;
//  - the final picks draw once (openings) or until the index is at least 1.

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Position.h"
#include "engine/Random.h"
#include "engine/VortanaEngine.h"

namespace vortana {

// Scores with a meaning of their own.
namespace AiScore {
constexpr int Rejected = -100;      // rejected, or no follow-up found
constexpr int OpponentWins = -110;  // the opponent can win at once
constexpr int Ignored = -1000;      // an ignored reply, or an empty maximum
constexpr int Substitute = 111;     // the stand-in reply when none is worth considering
}  // namespace AiScore

// Called after each candidate is examined (examined, total); (0, total) empties the bar.
using ProgressCallback = std::function<void(int examined, int total)>;

// Everything ChooseComputerMove needs besides its candidate list.
struct ChoiceContext {
    const PositionArray* History = nullptr;  // GameHistory; its last row is the game's current position
    const PositionArray* Working = nullptr;  // WorkingPosition (row 0), for the threat scan
    RandomSource* Random = nullptr;          // nullptr: the clock, reseeded before each draw
    ProgressCallback Progress;               // may be empty
};

// The largest value of scores[1..n] (-1000 when empty) and the smallest (1000 when empty).
int HighestScore(const std::vector<int>& scores, int n);
int LowestScore(const std::vector<int>& scores, int n);

// Resizes `target` to rows 0..s (rows below s kept) and copies source row into row s.
void PutRow(const PositionArray& source, int sourceRow, PositionArray& target, int s);

class ComputerPlayer {
public:
    ComputerPlayer();

    // ---- the choosers ------------------------------------------------------
    // Row of `moveList` to play for `side`; 0 when the list holds no
    // candidate (the computer cannot move).
    int ChooseComputerMove(const PositionArray& moveList, Side side, const ChoiceContext& context);

    // Row of a list from GenerateBlackOpenings; 0 when no row is acceptable.
    int ChooseBlackOpening(const PositionArray& moveList, RandomSource& random, const ProgressCallback& progress = {});
    // Row of a list from GenerateWhiteOpenings; 0 when no row is acceptable
    // (the caller generates again and asks again). `lastHistoryRow` is Black's opening.
    int ChooseWhiteOpening(const PositionArray& moveList, const Position& lastHistoryRow, RandomSource& random,
                           const ProgressCallback& progress = {});
    // Generates White's openings from row 0 of `source` (square chosen at
    // random) and asks ChooseWhiteOpening, at most `maxPasses` times; when no
    // pass succeeds, the best row of the last list by the same tests without
    // chance is taken. Returns a row of `moveList`, 0 only when the engine
    // produced no opening at all.
    int ChooseWhiteOpeningRepeated(const PositionArray& source, PositionArray& moveList, const Position& lastHistoryRow,
                                   RandomSource& random, int maxPasses = DefaultWhiteOpeningPasses,
                                   const ProgressCallback& progress = {});
    static constexpr int DefaultWhiteOpeningPasses = 50;

    // ---- evaluation ----------------------------------------------------------
    void SetPieceWorth(const PositionArray& list, int row);
    void SetPieceWorth(const Position& position);
    int PieceWorth(int piece) const { return pieceWorth_[static_cast<std::size_t>(piece)]; }
    // Static score of a position for `side`.
    int EvaluatePosition(const PositionArray& list, int row, Side side) const;
    int EvaluatePosition(const Position& position, Side side) const;

    void FindTopPieces(const PositionArray& list, int row);
    void FindTopPieces(const Position& position);
    int StackTop(int square) const { return stackTop_[static_cast<std::size_t>(square)]; }
    int TopPiece(int square) const { return topPiece_[static_cast<std::size_t>(square)]; }

    // ---- candidate tests -----------------------------------------------------
    bool IsIsolatedOnboard(const Position& row) const;
    bool IsExposedSpecialOnboard(const Position& row);
    bool IsOnboardUnderEnemy(const Position& row);
    static bool IsQuietStackMove(const Position& row);
    bool DeferSpecialOnboard(const Position& row, RandomSource& random) const;
    static bool RevealsSpecialPiece(const Position& row, const Position& lastHistoryRow);
    bool IsRefusableTender(const PositionArray& list, int row);
    static bool IsBadOpeningFace(const Position& row);
    static bool DeferOpeningSpecial(const Position& row, RandomSource& random);
    bool IsRiskyWhiteOpening(const PositionArray& list, int row, const Position& lastHistoryRow, RandomSource& random);

    // First non-refusable tender row forcing back the most pieces; 0 for none.
    int ChooseForcingTender(const PositionArray& moveList);

    // ---- inspection (tests, benchmark, diagnostics) ---------------------------
    // Scores and dangers of the latest ChooseComputerMove, rows 1..n.
    const std::vector<int>& Scores() const { return score_; }
    const std::vector<int>& Dangers() const { return danger_; }
    bool AceFortress() const { return aceFortress_; }
    bool CaptureThreat() const { return captureThreat_; }
    bool StackThreat() const { return stackThreat_; }
    bool Calm() const { return !captureThreat_ && !stackThreat_; }
    // Positions produced by move generation inside the choosers since construction.
    std::uint64_t Nodes() const { return nodes_; }

    // The engine instance whose scratch tables the player uses; callers may
    // generate their candidate lists with it.
    VortanaEngine& Engine() { return engine_; }

private:
    // Steps of ChooseComputerMove.
    bool IsAceFortress(const Position& last, Side opponent) const;
    void ScanThreats(const PositionArray& working, const Position& last, Side opponent);
    bool IsUnwise(const Position& candidate, bool calm, RandomSource& random);
    void GenerateReplies(const PositionArray& moveList, int j, Side opponent, bool calm, const Position& last);
    int CalmScore(const PositionArray& moveList, int j, int score, Side side, const Position& last);
    int ScoreReplies(Side opponent, const Position& last, bool& opponentWins);
    int BestFollowUp(int bestReply, Side side, const Position& last, int& divisor);
    int Danger(const PositionArray& moveList, int j);
    int ChooseUnderThreat(const PositionArray& moveList);

    int PickOpeningFromPool(RandomSource& random) const;

    void Generate(const PositionArray& source, int row, PositionArray& list, int first, int last,
                  const std::array<int, PieceCount + 1>& filter, const Position& lastHistoryRow);
    int PickFromPool(int n, RandomSource& random);
    int DeterministicWhiteOpeningFaults(const PositionArray& list, int row, const Position& lastHistoryRow);

    VortanaEngine engine_;
    ClockRandom clock_;
    std::array<int, PieceCount + 1> pieceWorth_{};
    std::array<int, SquareCount> stackTop_{};
    std::array<int, SquareCount> topPiece_{};

    std::vector<int> score_;
    std::vector<int> danger_;
    std::vector<int> replyScore_;
    std::vector<int> forcing_;
    std::vector<int> pool_;
    PositionArray threats_;
    PositionArray replies_;
    PositionArray followUps_;
    PositionArray answers_;
    bool aceFortress_ = false;
    bool captureThreat_ = false;
    bool stackThreat_ = false;
    std::uint64_t nodes_ = 0;
};

}  // namespace vortana
