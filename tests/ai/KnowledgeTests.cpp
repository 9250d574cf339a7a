// What a side knows of a game, and the positions drawn from it.

#include <gtest/gtest.h>

#include "ai/Knowledge.h"
#include "ai/SelfPlay.h"

namespace vortana {
namespace {

PositionArray Game(std::uint64_t seed, int halfMoves) {
    SelfPlayOptions options;
    options.MaxHalfMoves = halfMoves;
    return PlaySelfPlayGame(seed, options).History;
}

PositionArray FirstRows(const PositionArray& history, int rows) {
    return PositionArray(history.begin(), history.begin() + rows + 1);
}

// Through whole games, for both sides: the truth always fits what a side
// knows, and every position drawn lists the side's candidates as the real
// position does, row for row.
TEST(Knowledge, DrawnPositionsFitTheTruthAndListTheSameCandidates) {
    VortanaEngine engine;
    for (std::uint64_t seed : {5u, 6u, 7u}) {
        const PositionArray game = Game(seed, 60);
        for (int rows = 3; rows <= LastRow(game); ++rows) {
            const PositionArray history = FirstRows(game, rows);
            const Position& now = history.back();
            for (const Side me : {Side::White, Side::Black}) {
                const SideKnowledge k = KnowledgeOf(history, me);
                // The truth fits.
                const int theirs = FirstPieceOf(Opponent(me));
                for (int q = theirs; q < theirs + 12; ++q) {
                    if (!now[q].OnBoard()) continue;
                    const auto it = std::find_if(k.OnBoard.begin(), k.OnBoard.end(), [&](const KnownPiece& p) {
                        return p.Square == now[q].Square && p.Height == now[q].Height;
                    });
                    ASSERT_NE(it, k.OnBoard.end());
                    EXPECT_NE(it->Sorts & SortBit(SortOfPiece(q)), 0)
                        << "seed " << seed << " row " << rows << " piece " << q;
                }
                PositionArray real = EmptyPositionArray();
                engine.GenerateMoves(history, rows, real, FirstPieceOf(me), LastPieceOf(me),
                                     GenerationMode::WithTenders, now);
                SearchRandom random(seed * 100 + static_cast<std::uint64_t>(rows));
                for (int w = 0; w < 3; ++w) {
                    const Position world = SampleWorld(k, random);
                    ASSERT_FALSE(CheckInvariants(world)) << *CheckInvariants(world);
                    PositionArray source{Position{}, world};
                    PositionArray drawn = EmptyPositionArray();
                    engine.GenerateMoves(source, 1, drawn, FirstPieceOf(me), LastPieceOf(me),
                                         GenerationMode::WithTenders, world);
                    ASSERT_EQ(LastRow(drawn), LastRow(real)) << "seed " << seed << " row " << rows;
                    // Row j, or the first row alike to it (tenders of two pieces of one sort).
                    for (int j = 1; j <= LastRow(drawn); ++j) {
                        const int alike = MatchingCandidate(real, real[static_cast<std::size_t>(j)], me);
                        ASSERT_GE(alike, 1);
                        ASSERT_EQ(MatchingCandidate(real, drawn[static_cast<std::size_t>(j)], me), alike)
                            << "seed " << seed << " row " << rows << " candidate " << j;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace vortana
