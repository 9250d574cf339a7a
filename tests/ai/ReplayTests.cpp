// Replaying a history: games the computer plays against itself replay
// cleanly; a history changed by hand is caught at the half-move changed.

#include <gtest/gtest.h>

#include "ai/SelfPlay.h"
#include "engine/Replay.h"

namespace vortana {
namespace {

// The game is capped at `maxHalfMoves`. A non-empty Failure fails the test, but the history is
// still returned to the caller.
PositionArray SelfPlayHistory(std::uint64_t seed, int maxHalfMoves) {
    SelfPlayOptions options;
    options.MaxHalfMoves = maxHalfMoves;
    SelfPlayGame game = PlaySelfPlayGame(seed, options);
    EXPECT_EQ(game.Failure, "") << "seed " << seed;
    return game.History;
}

// Every row is scanned, row 0 included, over pieces 1 to PieceCount.
bool HasMoveType(const PositionArray& history, int moveType) {
    for (const Position& row : history)
        for (int p = 1; p <= PieceCount; ++p)
            if (row[p].MoveType == moveType) return true;
    return false;
}

TEST(Replay, WholeSelfPlayGamesReplayWithoutAFinding) {
    VortanaEngine engine;
    bool sawExchange = false;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        const PositionArray history = SelfPlayHistory(seed, 300);
        sawExchange = sawExchange || HasMoveType(history, MoveAnswerReturned);
        const auto finding = FindIllegalHalfMove(history, engine);
        // gtest builds the streamed message only when the expectation fails. That happens only
        // when a finding exists, so `finding` is dereferenced only then.
        EXPECT_FALSE(finding) << "seed " << seed << ": row " << finding->Row << ": " << finding->Reason;
        // Every shorter history is a game in progress and replays too.
        for (int rows : {1, 2, 3, LastRow(history) / 2}) {
            // For a short game, LastRow / 2 can be 0 or equal another count. Out-of-range counts
            // are skipped.
            if (rows < 1 || rows > LastRow(history)) continue;
            // The copy keeps row 0 plus rows 1 to `rows`, hence the + 1.
            const PositionArray part(history.begin(), history.begin() + rows + 1);
            EXPECT_FALSE(FindIllegalHalfMove(part, engine)) << "seed " << seed << ", first " << rows << " rows";
        }
    }
    // Without a MoveAnswerReturned row in these seeds, the exchange path of replay would go
    // untested.
    EXPECT_TRUE(sawExchange) << "no prisoner exchange in these games: pick other seeds";
}

// Changes made to a sound history, and the row where replay must stop.
struct Tampering {
    const char* Name;
    // The change is applied to a fresh copy of the sound history.
    void (*Change)(PositionArray&);
    // The expected row is computed from the already-changed history.
    int (*ExpectedRow)(const PositionArray&);
};

// This returns the first piece marked MoveMoved or MoveOnboarded, or 0 when the row has none.
int FirstMovingPiece(const Position& row) {
    for (int p = 1; p <= PieceCount; ++p)
        if (row[p].MoveType == MoveMoved || row[p].MoveType == MoveOnboarded) return p;
    return 0;
}

const Tampering Tamperings[] = {
    {"a piece of row 7 jumps to another square",
     [](PositionArray& h) {
         const int p = FirstMovingPiece(h[7]);
         ASSERT_NE(p, 0);
         // The square moves 5 places on, wrapping at SquareCount.
         h[7][p].Square = static_cast<std::int16_t>((h[7][p].Square + 5) % SquareCount);
     },
     [](const PositionArray&) { return 7; }},
    {"rows 8 and 9 swapped", [](PositionArray& h) { std::swap(h[8], h[9]); }, [](const PositionArray&) { return 8; }},
    {"row 6 left out", [](PositionArray& h) { h.erase(h.begin() + 6); }, [](const PositionArray&) { return 6; }},
    {"Black opens in the middle of the board",
     [](PositionArray& h) {
         // Each Black piece that opened in row 1 is put on square 5 in every row from 1 on. The
         // finding is still expected at row 1, where the opening is made.
         for (int r = 1; r <= LastRow(h); ++r)
             for (int p = 13; p <= 24; ++p)
                 if (h[1][p].MoveType == MoveOpening) h[static_cast<std::size_t>(r)][p].Square = 5;
     },
     [](const PositionArray&) { return 1; }},
    {"an opening piece shows a face its kind does not have",
     [](PositionArray& h) {
         for (int p = 1; p <= 12; ++p)
             if (h[2][p].MoveType == MoveOpening) {
                 // A Mute gets Red and any other kind gets a Twister face.
                 h[2][p].Weapon =
                     KindOf(p) == PieceKind::Mute ? Face::Red : Face::Twister;  // Mutes are blank, others not twister
                 // A Twister would have been given its own face by the line above, so it gets Red
                 // instead.
                 if (KindOf(p) == PieceKind::Twister) h[2][p].Weapon = Face::Red;  // the Twister has no red face
                 // Only the first White opening piece found in row 2 is changed.
                 return;
             }
     },
     [](const PositionArray&) { return 2; }},
};

TEST(Replay, AChangedHistoryIsCaughtWhereItWasChanged) {
    VortanaEngine engine;
    const PositionArray sound = SelfPlayHistory(5, 40);
    // The tamperings index rows up to 9, so the game must reach well past them.
    ASSERT_GE(LastRow(sound), 12);
    for (const Tampering& t : Tamperings) {
        PositionArray history = sound;
        t.Change(history);
        const auto finding = FindIllegalHalfMove(history, engine);
        ASSERT_TRUE(finding) << t.Name;
        EXPECT_EQ(finding->Row, t.ExpectedRow(history)) << t.Name << ": " << finding->Reason;
        EXPECT_FALSE(finding->Reason.empty());
    }
}

TEST(Replay, HalfOpeningsAndWaitingTendersOnlyAsTheLastRow) {
    VortanaEngine engine;
    const PositionArray sound = SelfPlayHistory(5, 40);

    // Black's first opening piece alone: a game in phase 1 if it is the last row.
    PositionArray half(sound.begin(), sound.begin() + 2);
    // In row 1 the opening's top piece is returned to the starting position and the other opening
    // piece is set to height 1. What remains is Black's first opening piece placed alone.
    for (int p = 13; p <= 24; ++p)
        if (half[1][p].MoveType == MoveOpening && half[1][p].Height == 2) {
            half[1][p] = InitialPosition()[p];
        } else if (half[1][p].MoveType == MoveOpening) {
            half[1][p].Height = 1;
        }
    EXPECT_FALSE(FindIllegalHalfMove(half, engine));
    half.push_back(sound[2]);
    // Once White's opening follows, the half-finished row 1 is no longer the last row and is
    // refused.
    const auto finding = FindIllegalHalfMove(half, engine);
    ASSERT_TRUE(finding);
    EXPECT_EQ(finding->Row, 1);

    // A history that is just the starting position (a new game) replays.
    PositionArray fresh = EmptyPositionArray();
    fresh.push_back(InitialPosition());
    EXPECT_FALSE(FindIllegalHalfMove(fresh, engine));
}

TEST(Replay, ATenderWaitsOnlyAtTheEnd) {
    VortanaEngine engine;
    // A game in which both sides hold prisoners, so that a tender is possible.
    PositionArray history;
    // The search runs until a game is found. `r` starts at 3, after both openings.
    for (std::uint64_t seed = 1; seed <= 40 && history.empty(); ++seed) {
        const PositionArray game = SelfPlayHistory(seed, 300);
        for (int r = 3; r <= LastRow(game); ++r) {
            const Position& row = game[static_cast<std::size_t>(r)];
            bool white = false, black = false;
            for (int p = 1; p <= PieceCount; ++p)
                if (row[p].IsPrisoner()) (IsWhitePiece(p) ? white : black) = true;
            // The two-row array confines the check to this one row. A row already carrying an
            // answered exchange is passed over.
            if (white && black && !HasMoveType(PositionArray{Position{}, row}, MoveAnswerReturned)) {
                history.assign(game.begin(), game.begin() + r + 1);
                break;
            }
        }
    }
    ASSERT_FALSE(history.empty()) << "no game with prisoners on both sides";
    const int last = LastRow(history);
    // Row 1 is Black's opening and row 2 White's, so an odd row number is Black's half-move.
    const Side side = (last + 1) % 2 == 1 ? Side::Black : Side::White;
    Position tender = history.back();
    // All marks are cleared so that the new row carries only the tender.
    for (int p = 1; p <= PieceCount; ++p) tender[p].MoveType = MoveUnchanged;
    int offered = 0;
    for (int p = 1; p <= PieceCount && offered == 0; ++p)
        if (SideOfPiece(p) != side && tender[p].IsPrisoner()) offered = p;
    ASSERT_NE(offered, 0);
    tender[offered].MoveType = MoveTendered;
    history.push_back(tender);
    EXPECT_FALSE(FindIllegalHalfMove(history, engine));

    // Only prisoners the tenderer holds can be offered: not a piece on the board.
    PositionArray wrong = history;
    for (int p = 1; p <= PieceCount; ++p)
        if (SideOfPiece(p) != side && wrong.back()[p].OnBoard()) {
            // The last row keeps its valid tender and also marks an opponent's piece still on the
            // board.
            wrong.back()[p].MoveType = MoveTendered;
            break;
        }
    const auto refused = FindIllegalHalfMove(wrong, engine);
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->Row, last + 1);

    // A game that goes on over a tender nobody answered.
    history.push_back(history[static_cast<std::size_t>(last)]);
    const auto finding = FindIllegalHalfMove(history, engine);
    ASSERT_TRUE(finding);
    EXPECT_EQ(finding->Row, last + 1);
}

}  // namespace
}  // namespace vortana
