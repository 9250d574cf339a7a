#include "ai/AiBenchmark.h"

#include <chrono>

#include "ai/ComputerPlayer.h"
#include "ai/Knowledge.h"
#include "ai/LevelThinker.h"
#include "ai/SelfPlay.h"

namespace vortana {

namespace {
constexpr std::uint64_t FirstGameSeed = 20240601;
constexpr int GameCount = 8;
constexpr int HalfMovesPerGame = 80;
constexpr std::uint64_t ChoiceSeed = 7;
constexpr int SearchEvery = 20;
constexpr std::uint64_t SearchNodes = 60000;
}  // namespace

std::vector<BenchmarkPosition> ComputerBenchmarkPositions() {
    std::vector<BenchmarkPosition> positions;
    ComputerPlayer player;
    SelfPlayOptions options;
    options.MaxHalfMoves = HalfMovesPerGame;
    options.BeforeChoice = [&](const PositionArray& history, const Position& working, const PositionArray& moveList,
                               Side side) {
        BenchmarkPosition p;
        p.History = PositionArray{history.front(), history.back()};
        p.Working = working;
        p.MoveList = moveList;
        p.Chooser = side;
        positions.push_back(std::move(p));
    };
    for (int g = 0; g < GameCount; ++g)
        PlaySelfPlayGame(player, FirstGameSeed + static_cast<std::uint64_t>(g), options);
    return positions;
}

ComputerBenchmarkResult RunComputerBenchmark() { return RunComputerBenchmark(ComputerBenchmarkPositions()); }

ComputerBenchmarkResult RunComputerBenchmark(const std::vector<BenchmarkPosition>& positions) {
    ComputerBenchmarkResult result;
    ComputerPlayer player;
    SeededRandom random(ChoiceSeed);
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
    ThinkingLimits limits;
    limits.Nodes = SearchNodes;
    const auto begin = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < positions.size(); i += SearchEvery) {
        const BenchmarkPosition& p = positions[i];
        LevelThinker thinker(ComputerLevel::Expert);
        const LevelChoice choice = thinker.ChooseMove(KnowledgeOf(p.History, p.Chooser), ChoiceSeed, limits);
        result.Nodes += choice.Nodes;
        ++result.Choices;
    }
    const auto end = std::chrono::steady_clock::now();
    result.Milliseconds = std::chrono::duration<double, std::milli>(end - begin).count();
    return result;
}

}  // namespace vortana
