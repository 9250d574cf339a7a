#pragma once
// Beginner, the game's first computer player: it reads the whole position,
// looks three half-moves ahead when nothing threatens it, switches to a
// safety test when the opponent threatens to win, and draws at random among
// its near-best candidates. Its parts live by concern: the static score in
// Evaluation, the yes/no tests in CandidateTests, the openings in
// OpeningChoosers; this class holds the move chooser and the scratch tables
// they share.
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
#include <vector>

#include "ai/CandidateTests.h"
#include "ai/Evaluation.h"
#include "ai/OpeningChoosers.h"
#include "ai/Progress.h"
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

// Everything ChooseComputerMove needs besides its candidate list.
struct ChoiceContext {
    const PositionArray* History = nullptr;  // GameHistory; its last row is the game's current position
    const Position* Working = nullptr;       // the working position, for the threat scan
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
    ComputerPlayer(const ComputerPlayer&) = delete;
    ComputerPlayer& operator=(const ComputerPlayer&) = delete;

    // ---- the choosers ------------------------------------------------------
    // Row of `moveList` to play for `side`; 0 when the list holds no
    // candidate (the computer cannot move).
    int ChooseComputerMove(const PositionArray& moveList, Side side, const ChoiceContext& context);

    // The openings, as OpeningChooser makes them.
    int ChooseBlackOpening(const PositionArray& moveList, RandomSource& random, const ProgressCallback& progress = {}) {
        return openings_.ChooseBlackOpening(moveList, random, progress);
    }
    int ChooseWhiteOpening(const PositionArray& moveList, const Position& lastHistoryRow, RandomSource& random,
                           const ProgressCallback& progress = {}) {
        return openings_.ChooseWhiteOpening(moveList, lastHistoryRow, random, progress);
    }
    int ChooseWhiteOpeningRepeated(const Position& source, PositionArray& moveList, const Position& lastHistoryRow,
                                   RandomSource& random, int maxPasses = DefaultWhiteOpeningPasses,
                                   const ProgressCallback& progress = {}) {
        return openings_.ChooseWhiteOpeningRepeated(source, moveList, lastHistoryRow, random, maxPasses, progress);
    }
    static constexpr int DefaultWhiteOpeningPasses = 50;

    // ---- evaluation (Evaluation.h) -------------------------------------------
    void SetPieceWorth(const PositionArray& list, int row) { SetPieceWorth(list.at(static_cast<std::size_t>(row))); }
    void SetPieceWorth(const Position& position) { pieceWorth_ = PieceWorthFrom(position); }
    int PieceWorth(int piece) const { return pieceWorth_[static_cast<std::size_t>(piece)]; }
    // Static score of a position for `side`, with the worth last set.
    int EvaluatePosition(const PositionArray& list, int row, Side side) const {
        return EvaluatePosition(list.at(static_cast<std::size_t>(row)), side);
    }
    int EvaluatePosition(const Position& position, Side side) const {
        return vortana::EvaluatePosition(position, side, pieceWorth_);
    }

    void FindTopPieces(const PositionArray& list, int row) { FindTopPieces(list.at(static_cast<std::size_t>(row))); }
    void FindTopPieces(const Position& position) { tops_ = vortana::FindTopPieces(position); }
    int StackTop(int square) const { return tops_.Height[static_cast<std::size_t>(square)]; }
    int TopPiece(int square) const { return tops_.Piece[static_cast<std::size_t>(square)]; }

    // ---- candidate tests (CandidateTests.h, OpeningChoosers.h) ----------------
    static bool IsIsolatedOnboard(const Position& row) { return vortana::IsIsolatedOnboard(row); }
    static bool IsExposedSpecialOnboard(const Position& row) { return vortana::IsExposedSpecialOnboard(row); }
    static bool IsOnboardUnderEnemy(const Position& row) { return vortana::IsOnboardUnderEnemy(row); }
    static bool IsQuietStackMove(const Position& row) { return vortana::IsQuietStackMove(row); }
    static bool DeferSpecialOnboard(const Position& row, RandomSource& random) {
        return vortana::DeferSpecialOnboard(row, random);
    }
    static bool RevealsSpecialPiece(const Position& row, const Position& lastHistoryRow) {
        return vortana::RevealsSpecialPiece(row, lastHistoryRow);
    }
    bool IsRefusableTender(const PositionArray& list, int row) {
        return vortana::IsRefusableTender(engine_, list, row, answers_);
    }
    static bool IsBadOpeningFace(const Position& row) { return vortana::IsBadOpeningFace(row); }
    static bool DeferOpeningSpecial(const Position& row, RandomSource& random) {
        return vortana::DeferOpeningSpecial(row, random);
    }
    bool IsRiskyWhiteOpening(const PositionArray& list, int row, const Position& lastHistoryRow, RandomSource& random) {
        return openings_.IsRiskyWhiteOpening(list, row, lastHistoryRow, random);
    }
    // First non-refusable tender row forcing back the most pieces; 0 for none.
    int ChooseForcingTender(const PositionArray& moveList) {
        return vortana::ChooseForcingTender(engine_, moveList, answers_);
    }

    // ---- inspection (tests, benchmark, diagnostics) ---------------------------
    // Scores and dangers of the latest ChooseComputerMove, rows 1..n.
    const std::vector<int>& Scores() const { return score_; }
    const std::vector<int>& Dangers() const { return danger_; }
    bool AceFortress() const { return aceFortress_; }
    bool CaptureThreat() const { return captureThreat_; }
    bool StackThreat() const { return stackThreat_; }
    bool Calm() const { return !captureThreat_ && !stackThreat_; }
    // Positions produced by move generation inside the choosers since construction.
    std::uint64_t Nodes() const { return nodes_ + openings_.Nodes(); }

    // The engine instance whose scratch tables the player uses; callers may
    // generate their candidate lists with it.
    VortanaEngine& Engine() { return engine_; }

private:
    using Filter = std::array<int, PieceCount + 1>;

    // Steps of ChooseComputerMove.
    bool IsAceFortress(const Position& last, Side opponent) const;
    void ScanThreats(const Position& working, const Position& last, Side opponent);
    bool IsUnwise(const Position& candidate, bool calm, RandomSource& random);
    void GenerateReplies(const PositionArray& moveList, int j, Side opponent, bool calm, const Position& last);
    int CalmScore(const PositionArray& moveList, int j, int score, Side side, const Position& last);
    int ScoreReplies(Side opponent, const Position& last, bool& opponentWins);
    int BestFollowUp(int bestReply, Side side, const Position& last, int& divisor);
    int Danger(const PositionArray& moveList, int j);
    int ChooseUnderThreat(const PositionArray& moveList);

    void Generate(const PositionArray& source, int row, PositionArray& list, int first, int last, const Filter& filter,
                  const Position& lastHistoryRow);
    void Generate(const Position& source, PositionArray& list, int first, int last, const Filter& filter,
                  const Position& lastHistoryRow);
    int PickFromPool(int n, RandomSource& random);

    VortanaEngine engine_;
    OpeningChooser openings_{engine_};
    ClockRandom clock_;
    PieceWorthTable pieceWorth_{};
    TopPieces tops_;

    std::vector<int> score_;
    std::vector<int> danger_;
    std::vector<int> replyScore_;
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
