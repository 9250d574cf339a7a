// Intermediate and Expert: they decide on what their side can know, the same
// way for the same seed and node budget, and always on a candidate.

#include <gtest/gtest.h>

#include <atomic>
#include <set>
#include <thread>

#include "ai/ComputerChooser.h"
#include "ai/Knowledge.h"
#include "ai/LevelThinker.h"
#include "ai/OpeningChoosers.h"
#include "ai/SelfPlay.h"
#include "exchange/Exchange.h"
#include "tests/support/Board.h"

namespace vortana {
namespace {

using testing::Board;
using testing::Rows;

constexpr std::uint64_t TestNodes = 150000;

ThinkingLimits Nodes(std::uint64_t nodes) {
    ThinkingLimits limits;
    limits.Nodes = nodes;
    return limits;
}

// Black's opening on square 0 (a Red on a Mute), then White's on square 2:
// a Mute on top, `hidden` under it. Black, to move, sees only the Mute's
// blank face; its Red unit can take both White pieces.
PositionArray OpeningsWithHidden(int hidden) {
    Board black;
    black.Place(21, 0, 1).Place(17, 0, 2).Mark(21, MoveOpening).Mark(17, MoveOpening);
    Board white(testing::Settled(black));
    white.Place(hidden, 2, 1).Place(10, 2, 2).Mark(hidden, MoveOpening).Mark(10, MoveOpening);
    return Rows({black, white});
}

struct Chosen {
    int Number = 0;
    Position Row{};
};

// What `level` chooses for the side to move, through the one way every caller chooses.
ComputerTurn ChooseFor(ComputerLevel level, const PositionArray& history, PositionArray& moveList, std::uint64_t seed,
                       std::uint64_t nodes) {
    const Side mover = WhatIsDue(history).Mover;
    Position working;
    LoadWorkingPosition(history, LastRow(history), working, ViewSides{mover, mover});
    SeededRandom random(seed);
    LevelChooser chooser;
    return chooser.Choose(LevelRequest{level, Nodes(nodes), {}}, history, working, moveList, random);
}

Chosen ChooseAt(ComputerLevel level, const PositionArray& history, std::uint64_t seed) {
    PositionArray moveList = EmptyPositionArray();
    const ComputerTurn turn = ChooseFor(level, history, moveList, seed, TestNodes);
    EXPECT_EQ(turn.Mover, Side::Black);
    EXPECT_GE(turn.SelectedRow, 1);
    EXPECT_LE(turn.SelectedRow, LastRow(moveList));
    return {turn.SelectedRow, moveList[static_cast<std::size_t>(turn.SelectedRow)]};
}

// The pieces of one side in a row (what that side decided).
std::vector<PieceRecord> PartOf(const Position& row, Side side) {
    std::vector<PieceRecord> part;
    for (int p = FirstPieceOf(side); p <= LastPieceOf(side); ++p) {
        PieceRecord r = row[p];
        r.Army = ViewCode::None;
        part.push_back(r);
    }
    return part;
}

TEST(FairPlay, AHiddenPieceChangesNothingTheSideToMoveKnowsOrChooses) {
    const std::array<int, 3> hidden{9, 7, 1};  // a Mute, a Blue, the Ace
    std::vector<PositionArray> games;
    for (int h : hidden) games.push_back(OpeningsWithHidden(h));
    const SideKnowledge first = KnowledgeOf(games[0], Side::Black);
    for (const PositionArray& game : games) EXPECT_EQ(KnowledgeOf(game, Side::Black), first);
    // What Black does see is known: a different top face is another game.
    PositionArray redTop = OpeningsWithHidden(9);
    redTop[2][10].Square = OffBoard;
    redTop[2][10].Height = 0;
    redTop[2][5] = redTop[2][9];
    redTop[2][5].Height = 2;
    redTop[2][5].Weapon = Face::Red;
    redTop[2][5].MoveType = MoveOpening;
    EXPECT_NE(KnowledgeOf(redTop, Side::Black), first);

    for (ComputerLevel level : {ComputerLevel::Intermediate, ComputerLevel::Expert}) {
        const Chosen reference = ChooseAt(level, games[0], 11);
        for (const PositionArray& game : games) {
            const Chosen c = ChooseAt(level, game, 11);
            EXPECT_EQ(c.Number, reference.Number) << LevelName(level);
            EXPECT_EQ(PartOf(c.Row, Side::Black), PartOf(reference.Row, Side::Black)) << LevelName(level);
        }
    }

    Position working;
    LoadWorkingPosition(games[0], 2, working, ViewSides{Side::Black, Side::Black});
    const Suggestion reference = SuggestHalfMove(games[0], working, 11, Nodes(TestNodes));
    ASSERT_GE(reference.Turn.SelectedRow, 1);
    for (const PositionArray& game : games) {
        LoadWorkingPosition(game, 2, working, ViewSides{Side::Black, Side::Black});
        const Suggestion s = SuggestHalfMove(game, working, 11, Nodes(TestNodes));
        EXPECT_EQ(s.Turn.SelectedRow, reference.Turn.SelectedRow);
        EXPECT_EQ(s.Description, reference.Description);
        EXPECT_EQ(PartOf(ChosenRow(s.Turn, s.Candidates), Side::Black),
                  PartOf(ChosenRow(reference.Turn, reference.Candidates), Side::Black));
    }
}

// Black's opening on square 1: a Red on `hidden`, which White cannot see.
PositionArray BlackOpeningWithHidden(int hidden) {
    Board black;
    black.Place(hidden, 1, 1).Place(17, 1, 2).Mark(hidden, MoveOpening).Mark(17, MoveOpening);
    return Rows({black});
}

TEST(FairPlay, ExpertOpensAsWhiteOnAFreeSquareWhateverLiesHidden) {
    std::vector<PieceRecord> reference;
    for (int hidden : {21, 19, 13}) {  // a Mute, a Blue, the Ace under Black's Red
        const PositionArray history = BlackOpeningWithHidden(hidden);
        PositionArray moveList = EmptyPositionArray();
        const ComputerTurn turn = ChooseFor(ComputerLevel::Expert, history, moveList, 11, TestNodes);
        ASSERT_EQ(turn.Kind, ComputerTurnKind::WhiteOpening);
        ASSERT_GE(turn.SelectedRow, 1);
        ASSERT_LE(turn.SelectedRow, LastRow(moveList));
        const Position& row = moveList[static_cast<std::size_t>(turn.SelectedRow)];
        if (reference.empty()) reference = PartOf(row, Side::White);
        EXPECT_EQ(PartOf(row, Side::White), reference) << "hidden " << hidden;

        int square = OffBoard;
        for (int p = FirstPieceOf(Side::White); p <= LastPieceOf(Side::White); ++p) {
            if (row[p].MoveType != MoveOpening) continue;
            square = row[p].Square;
            EXPECT_FALSE(KindOf(p) == PieceKind::Ace && row[p].Height == 1);
        }
        EXPECT_TRUE(IsPerimeter(square));
        EXPECT_NE(square, 1);
        EXPECT_FALSE(IsBadOpeningFace(row));

        // Out of the Red unit's reach: no reply of Black's takes any of it.
        VortanaEngine engine;
        PositionArray replies = EmptyPositionArray();
        engine.GenerateMoves(moveList, turn.SelectedRow, replies, FirstPieceOf(Side::Black), LastPieceOf(Side::Black),
                             VortanaEngine::IdentityFilter(), GenerationMode::MovesOnly, row);
        ASSERT_GE(LastRow(replies), 1);
        for (int j = 1; j <= LastRow(replies); ++j)
            for (int p = FirstPieceOf(Side::White); p <= LastPieceOf(Side::White); ++p)
                EXPECT_FALSE(replies[static_cast<std::size_t>(j)][p].IsPrisoner());
    }
}

TEST(FairPlay, ASeenFaceNarrowsAPieceOnlyToTheSortsThatShowIt) {
    // White's Blue Mask, onboarded blank side up under nothing, then covered
    // by a White Mute: Black was told the blank face and nothing more.
    PositionArray game = OpeningsWithHidden(9);
    Board onboard(testing::Settled(game[2]));
    onboard.Place(22, 5, 1).Mark(22, MoveOnboarded);
    Board mask(testing::Settled(onboard));
    mask.Place(4, 7, 1, Face::Blank).Mark(4, MoveOnboarded);
    Board cover(testing::Settled(mask));
    cover.Place(23, 9, 1).Mark(23, MoveOnboarded);
    Board covered(testing::Settled(cover));
    covered.Place(11, 7, 2).Mark(11, MoveOnboarded);
    game.push_back(onboard);
    game.push_back(mask);
    game.push_back(cover);
    game.push_back(covered);
    const SideKnowledge k = KnowledgeOf(game, Side::Black);
    const auto at = [&](int square, int height) {
        for (const KnownPiece& p : k.OnBoard)
            if (p.Square == square && p.Height == height) return p;
        return KnownPiece{};
    };
    EXPECT_EQ(at(7, 1).Sorts, SortsWithFace(Face::Blank));
    EXPECT_EQ(at(7, 1).Face, Face::Blank);
    // White's opening pieces: the top showed blank; the one under it was never seen.
    EXPECT_EQ(at(2, 2).Sorts, SortsWithFace(Face::Blank));
    EXPECT_EQ(at(2, 1).Sorts, AllSorts);
    EXPECT_EQ(at(2, 1).Face, UnseenStartFace);
    EXPECT_EQ(k.Reserve, 8);
}

TEST(FairPlay, APieceSeenForWhatItIsIsKnownAndRulesOutTheOthersOfItsSort) {
    // White's Ace is turned over on the board (revealed); a White piece
    // onboarded afterwards cannot be the Ace.
    PositionArray game = OpeningsWithHidden(9);
    Board ace(testing::Settled(game[2]));
    ace.Place(22, 5, 1).Mark(22, MoveOnboarded);
    Board shown(testing::Settled(ace));
    shown.Place(1, 7, 1, Face::Blue).Reveal(1).Mark(1, MoveOnboarded);
    Board later(testing::Settled(shown));
    later.Place(23, 9, 1).Mark(23, MoveOnboarded);
    Board other(testing::Settled(later));
    other.Place(5, 11, 1).Mark(5, MoveOnboarded);
    game.push_back(ace);
    game.push_back(shown);
    game.push_back(later);
    game.push_back(other);
    const SideKnowledge k = KnowledgeOf(game, Side::Black);
    for (const KnownPiece& p : k.OnBoard) {
        if (p.Square == 7) {
            EXPECT_EQ(p.Sorts, SortBit(PieceSort::Ace));
        }
        if (p.Square == 11) {
            EXPECT_EQ(p.Sorts, SortsWithFace(Face::Red) & ~SortBit(PieceSort::Ace));
        }
    }
}

TEST(Levels, SameSeedAndNodeBudgetSameChoiceAlwaysACandidate) {
    SelfPlayOptions options;
    options.MaxHalfMoves = 24;
    const PositionArray game = PlaySelfPlayGame(21, options).History;
    for (int rows : {6, 11, 16, 21}) {
        if (rows > LastRow(game)) break;
        const PositionArray history(game.begin(), game.begin() + rows + 1);
        const HalfMoveDue due = WhatIsDue(history);
        if (due.Due != HalfMoveDue::What::Move) continue;
        for (ComputerLevel level : {ComputerLevel::Intermediate, ComputerLevel::Expert}) {
            std::vector<int> chosen;
            for (int run = 0; run < 2; ++run) {
                PositionArray moveList = EmptyPositionArray();
                const ComputerTurn turn = ChooseFor(level, history, moveList, 77, 60000);
                ASSERT_GE(turn.SelectedRow, 1);
                ASSERT_LE(turn.SelectedRow, LastRow(moveList));
                chosen.push_back(turn.SelectedRow);
            }
            EXPECT_EQ(chosen[0], chosen[1]) << LevelName(level) << " after row " << rows;
        }
    }
}

TEST(Levels, WhatASideSeesOfAPositionLeavesOutWhatItCannotSee) {
    const std::array<int, 3> hidden{9, 7, 1};  // a Mute, a Blue, the Ace under White's Mute
    const std::uint64_t black = SightOf(OpeningsWithHidden(9)[2], Side::Black);
    std::set<std::uint64_t> white;
    for (int h : hidden) {
        const Position row = OpeningsWithHidden(h)[2];
        EXPECT_EQ(SightOf(row, Side::Black), black);
        white.insert(SightOf(row, Side::White));  // White knows its own pieces
    }
    EXPECT_EQ(white.size(), hidden.size());
    Position moved = OpeningsWithHidden(9)[2];
    moved[21].Weapon = Face::Blue;
    EXPECT_NE(SightOf(moved, Side::Black), black);

    // The history's rows after the openings, the present one apart.
    PositionArray longer = OpeningsWithHidden(9);
    for (int extra = 0; extra < 3; ++extra) longer.push_back(longer.back());
    const SideKnowledge k = KnowledgeOf(longer, Side::Black);
    EXPECT_EQ(k.EarlierSights, std::vector<std::uint64_t>(2, black));
}

TEST(Levels, ARepeatedPositionIsLeftOnlyWhenTheSideStandsAboveTheMargin) {
    const SideKnowledge now = KnowledgeOf(OpeningsWithHidden(9), Side::Black);
    const auto choose = [&](const SideKnowledge& k, int penalty, int margin) {
        LevelParameters p = ParametersOf(ComputerLevel::Expert);
        p.RepeatPenalty = penalty;
        p.RepeatMargin = margin;
        LevelThinker thinker(ComputerLevel::Expert, p);
        return PartOf(thinker.ChooseMove(k, 5, Nodes(TestNodes)).Chosen, Side::Black);
    };
    LevelParameters plain = ParametersOf(ComputerLevel::Expert);
    plain.RepeatPenalty = 0;
    LevelThinker thinker(ComputerLevel::Expert, plain);
    const LevelChoice first = thinker.ChooseMove(now, 5, Nodes(TestNodes));
    SideKnowledge circling = now;
    circling.EarlierSights.assign(3, SightOf(first.Chosen, Side::Black));

    EXPECT_EQ(choose(now, 100000, -2 * WinScore), PartOf(first.Chosen, Side::Black));  // nothing seen before
    EXPECT_NE(choose(circling, 100000, -2 * WinScore), PartOf(first.Chosen, Side::Black));
    EXPECT_EQ(choose(circling, 100000, 2 * WinScore), PartOf(first.Chosen, Side::Black));
}

TEST(Levels, TakeAWinAtOnceAndDoNotLeaveOneToTheOpponent) {
    // Black holds five White pieces; its red-topped unit can take a sixth.
    Board now;
    now.Place(21, 0, 1).Place(17, 0, 2).Place(9, 1, 1).Place(10, 15, 1);
    for (int p : {1, 5, 7, 11, 12}) now.Capture(p);
    const PositionArray history = Rows({now, testing::Settled(now)});
    LevelThinker thinker(ComputerLevel::Intermediate);
    const LevelChoice win = thinker.ChooseMove(KnowledgeOf(history, Side::Black), 3, Nodes(50000));
    EXPECT_EQ(GameResult(win.Chosen), GameOutcome::BlackByCapture);
    EXPECT_EQ(win.Nodes, 0u);  // found before any search

    // Now White holds five Black pieces and its red Red on square 1 threatens
    // Black's lone Mute on square 0 (and only it). Black must not leave it there
    // or let another piece be taken.
    // White's Ace stands revealed elsewhere, so the red piece cannot be the Ace.
    Board danger;
    danger.Place(21, 0, 1).Place(5, 1, 1).Place(1, 15, 1).Reveal(1);
    for (int p : {13, 17, 19, 22, 23}) danger.Capture(p);
    const PositionArray threatened = Rows({danger, testing::Settled(danger)});
    const LevelChoice safe = thinker.ChooseMove(KnowledgeOf(threatened, Side::Black), 3, Nodes(200000));
    VortanaEngine engine;
    PositionArray source{Position{}, safe.Chosen};
    PositionArray replies = EmptyPositionArray();
    engine.GenerateMoves(source, 1, replies, 1, 12, GenerationMode::WithTenders, safe.Chosen);
    for (int r = 1; r <= LastRow(replies); ++r)
        EXPECT_FALSE(IsWin(GameResult(replies[static_cast<std::size_t>(r)]))) << testing::Describe(safe.Chosen);
}

TEST(Levels, AnswerTendersLegallyAndRefuseOnlyWhenAllowed) {
    // White tenders a Mute for Black's Ace (which Black holds): every answer is
    // worth more, so Black may refuse; a tender of the Red matched by a held
    // Red must be answered.
    Board base;
    base.Place(21, 0, 1).Place(10, 15, 1).Capture(1).Capture(5).Capture(22).Capture(17);
    Board refusable = base;
    refusable.Mark(22, MoveTendered);
    Board binding = base;
    binding.Mark(17, MoveTendered);
    for (const Board& tender : {refusable, binding}) {
        // White's tender is the fourth half-move.
        const PositionArray history = Rows({base, base, base, tender});
        VortanaEngine engine;
        PositionArray answers = EmptyPositionArray();
        engine.ListTenderResponses(history, 4, answers);
        const bool mayRefuse = CanRefuseTender(TenderPoints(tender), engine.LowestAnswer());
        for (ComputerLevel level : {ComputerLevel::Beginner, ComputerLevel::Intermediate, ComputerLevel::Expert}) {
            PositionArray chosenFrom = EmptyPositionArray();
            const ComputerTurn answer = ChooseFor(level, history, chosenFrom, 5, 30000);
            EXPECT_EQ(answer.Mover, Side::Black);
            EXPECT_EQ(LastRow(chosenFrom), LastRow(answers));
            if (answer.Kind == ComputerTurnKind::Refusal) {
                EXPECT_TRUE(mayRefuse) << LevelName(level);
                EXPECT_NE(level, ComputerLevel::Beginner);
            } else {
                EXPECT_EQ(answer.Kind, ComputerTurnKind::Answer) << LevelName(level);
                EXPECT_GE(answer.SelectedRow, 1) << LevelName(level);
                EXPECT_LE(answer.SelectedRow, LastRow(answers)) << LevelName(level);
            }
        }
    }
}

// The window thinks on a worker thread: two choices at once agree with the
// same choices made one after the other, and a stop flag ends the thinking
// early with a choice all the same.
TEST(Levels, ThinkOnOtherThreadsAndStopWhenAsked) {
    SelfPlayOptions options;
    options.MaxHalfMoves = 14;
    const PositionArray game = PlaySelfPlayGame(31, options).History;
    ASSERT_GE(LastRow(game), 10);
    const PositionArray history(game.begin(), game.begin() + 11);
    const HalfMoveDue due = WhatIsDue(history);
    ASSERT_EQ(due.Due, HalfMoveDue::What::Move);
    const Position working = testing::Settled(history.back());
    const auto suggest = [&](std::uint64_t seed, const ThinkingControl& control = {}) {
        return SuggestHalfMove(history, working, seed, Nodes(80000), control);
    };
    const Suggestion first = suggest(1);
    const Suggestion second = suggest(2);
    Suggestion a, b;
    std::thread ta([&] { a = suggest(1); });
    std::thread tb([&] { b = suggest(2); });
    ta.join();
    tb.join();
    EXPECT_EQ(a.Turn.SelectedRow, first.Turn.SelectedRow);
    EXPECT_EQ(b.Turn.SelectedRow, second.Turn.SelectedRow);
    EXPECT_EQ(a.Description, first.Description);

    std::atomic<bool> stop{false};
    std::vector<int> progress;
    ThinkingControl control;
    control.Stop = &stop;
    control.Progress = [&](int done, int total) {
        EXPECT_EQ(total, 1000);
        progress.push_back(done);
        stop = true;
    };
    Suggestion stopped;
    std::thread worker([&] { stopped = suggest(1, control); });
    worker.join();
    EXPECT_TRUE(stopped.Turn.Stopped);
    EXPECT_GE(stopped.Turn.SelectedRow, 1);
    EXPECT_LE(stopped.Turn.SelectedRow, LastRow(stopped.Candidates));
    ASSERT_FALSE(progress.empty());
    EXPECT_EQ(progress.back(), 0);  // the bar is emptied at the end
}

}  // namespace
}  // namespace vortana
