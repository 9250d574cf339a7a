/*
 * Builds a fixed workload from eight seeded self-play games and times two kinds of computer
 * thinking over it. ComputerBenchmarkPositions records one BenchmarkPosition after each Beginner
 * choice in those games. RunComputerBenchmark has one ComputerPlayer choose once on every recorded
 * position and reports the growth of its node count and the elapsed time. RunSearchBenchmark takes
 * every fortieth position and lets the Expert and Intermediate levels play up to three half-moves
 * forward, adding up the nodes each choice reports. The positions are built before either timer
 * starts, so building them is never timed.
 */
#include "ai/AiBenchmark.h"

#include <chrono>

#include "ai/ComputerPlayer.h"
#include "ai/ComputerTurn.h"
#include "ai/Knowledge.h"
#include "ai/LevelThinker.h"
#include "ai/SelfPlay.h"

namespace vortana {

namespace {
// Game g is played with seed FirstGameSeed + g, so the third game (g = 2) uses FirstGameSeed + 2.
constexpr std::uint64_t FirstGameSeed = 20240601;
constexpr int GameCount = 8;
// Passed to each game as MaxHalfMoves.
constexpr int HalfMovesPerGame = 80;
// Seeds the random source that all benchmark choices share, and it is the seed each LevelThinker
// choice receives.
constexpr std::uint64_t ChoiceSeed = 7;
// Positions 0, 40, 80 and so on are searched, so 200 recorded positions give 5 searches.
constexpr int SearchEvery = 40;
// The levels' search: three half-moves from every fortieth position, each
// choice weighing a fixed number of drawn worlds per stage.
constexpr int SearchTurns = 3;
// Turns 0 and 2 are Expert turns and turn 1 is the Intermediate turn.
constexpr int ExpertWorlds = 1;
constexpr int IntermediateWorlds = 2;
}  // namespace

std::vector<BenchmarkPosition> ComputerBenchmarkPositions() {
    std::vector<BenchmarkPosition> positions;
    SelfPlayOptions options;
    options.MaxHalfMoves = HalfMovesPerGame;
    options.AfterBeginnerChoice = [&](const PositionArray& history, const Position& working,
                                      const PositionArray& moveList, Side side) {
        BenchmarkPosition p;
        // Keeping only the first and last rows still gives two rows, which ChooseComputerMove
        // requires of a history.
        p.History = PositionArray{history.front(), history.back()};
        p.Working = working;
        p.MoveList = moveList;
        p.Chooser = side;
        positions.push_back(std::move(p));
    };
    for (int g = 0; g < GameCount; ++g) PlaySelfPlayGame(FirstGameSeed + static_cast<std::uint64_t>(g), options);
    return positions;
}

ComputerBenchmarkResult RunComputerBenchmark() { return RunComputerBenchmark(ComputerBenchmarkPositions()); }

ComputerBenchmarkResult RunComputerBenchmark(const std::vector<BenchmarkPosition>& positions) {
    ComputerBenchmarkResult result;
    ComputerPlayer player;
    // One source serves every position, so the draws made for one choice shift those of the next,
    // and the order of the positions changes the result.
    SeededRandom random(ChoiceSeed);
    // Only the difference is reported, so the result counts just the nodes generated while
    // choosing.
    const std::uint64_t nodesBefore = player.Nodes();
    const auto begin = std::chrono::steady_clock::now();
    for (const BenchmarkPosition& p : positions) {
        ChoiceContext context;
        context.History = &p.History;
        context.Working = &p.Working;
        context.Random = &random;
        player.ChooseComputerMove(p.MoveList, p.Chooser, context);
        ++result.Choices;
    }
    const auto end = std::chrono::steady_clock::now();
    result.Nodes = player.Nodes() - nodesBefore;
    result.Milliseconds = std::chrono::duration<double, std::milli>(end - begin).count();
    return result;
}

ComputerBenchmarkResult RunSearchBenchmark() { return RunSearchBenchmark(ComputerBenchmarkPositions()); }

ComputerBenchmarkResult RunSearchBenchmark(const std::vector<BenchmarkPosition>& positions) {
    ComputerBenchmarkResult result;
    VortanaEngine engine;
    const auto begin = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < positions.size(); i += SearchEvery) {
        const BenchmarkPosition& p = positions[i];
        // Expert, Intermediate and Expert again take turns from the position,
        // each from what it knows, so that every choice but the last decides
        // what the next one searches.
        PositionArray history = p.History;
        Side side = p.Chooser;
        for (int turn = 0; turn < SearchTurns; ++turn) {
            const ComputerLevel level = turn % 2 == 0 ? ComputerLevel::Expert : ComputerLevel::Intermediate;
            ThinkingLimits limits;
            limits.WorldsPerStage = level == ComputerLevel::Expert ? ExpertWorlds : IntermediateWorlds;
            LevelThinker thinker(level);
            // Every turn uses the same seed, so a given history and side always lead to the same
            // choice.
            const LevelChoice choice = thinker.ChooseMove(KnowledgeOf(history, side), ChoiceSeed, limits);
            result.Nodes += choice.Nodes;
            ++result.Choices;
            PositionArray real = EmptyPositionArray();
            // The real candidates, tenders included, are regenerated so the thinker's chosen
            // position can be matched to a playable row.
            engine.GenerateMoves(history, LastRow(history), real, FirstPieceOf(side), LastPieceOf(side),
                                 GenerationMode::WithTenders, history.back());
            // A choice with row 0 skips the matching and ends this line of play at the next step.
            const int row = choice.Row == 0 ? 0 : MatchingCandidate(real, choice.Chosen, side);
            if (row == 0) break;
            const Position next = real[static_cast<std::size_t>(row)];
            // A win or a tender ends the line, so the next turn never searches from a finished
            // game or an open tender.
            if (IsWin(GameResult(next)) || KindOfChosenRow(next, side) == ComputerTurnKind::Tender) break;
            history.push_back(next);
            side = Opponent(side);
        }
    }
    const auto end = std::chrono::steady_clock::now();
    result.Milliseconds = std::chrono::duration<double, std::milli>(end - begin).count();
    return result;
}

}  // namespace vortana
