// The texts of the Computer Move button and the kinds of history rows.

#include <gtest/gtest.h>

#include "ai/Announcement.h"
#include "tests/support/Board.h"
#include "tests/support/ScriptedRandom.h"

namespace vortana {
namespace {

using testing::Board;
using testing::Rows;

// Each board becomes row 1 of a history after the starting row 0. The expected piece is the one
// the kind is reported by: 21 rather than 17 for a two-piece move, and 9 rather than 21 for an
// exchange.
TEST(ClassifyRow, KindAndMarkingPiece) {
    struct Case {
        Board row;
        RowKindCode kind;
        int piece;
    };
    Board onboard;
    onboard.Place(19, 6, 1).Mark(19, MoveOnboarded);
    Board moved;
    moved.Place(17, 1, 1).Place(21, 1, 2).Mark(17, MoveMoved).Mark(21, MoveMoved);
    Board capture;
    capture.Place(17, 1, 1)
        .Mark(17, MoveMoved)
        .Place(21, 1, 2)
        .Mark(21, MoveCaptureTop)
        .Capture(9)
        .Mark(9, MoveCaptured);
    Board tender;
    tender.Capture(9).Mark(9, MoveTendered);
    Board exchange;
    exchange.Mark(9, MoveTenderReturned).Mark(21, MoveAnswerReturned);
    Board opening;
    opening.Place(17, 0, 1).Place(21, 0, 2).Mark(17, MoveOpening).Mark(21, MoveOpening);
    // The empty board has no marks, so it reads as Nothing with piece 0.
    const Case cases[] = {
        {onboard, RowKindCode::Onboard, 19}, {moved, RowKindCode::Move, 21},       {capture, RowKindCode::Capture, 21},
        {tender, RowKindCode::Tender, 9},    {exchange, RowKindCode::Exchange, 9}, {opening, RowKindCode::Opening, 17},
        {Board{}, RowKindCode::Nothing, 0},
    };
    for (const Case& c : cases) {
        const PositionArray history = Rows({c.row});
        const RowKind kind = ClassifyRow(history, 1);
        EXPECT_EQ(kind.Kind, c.kind);
        EXPECT_EQ(kind.Piece, c.piece);
    }
    // A row number past the end of the history reads as Nothing.
    EXPECT_EQ(ClassifyRow(Rows({onboard}), 5).Kind, RowKindCode::Nothing);
}

// Announcement of `now` played after `before`.
std::string Announce(const Board& before, const Board& now) {
    // Row 0 is a fresh board, so the announcement describes the change from before to now.
    return ComputerAnnouncement(Rows({Board{}.p, before, now}));
}

TEST(ComputerAnnouncement, Onboard) {
    Board before;
    before.Place(21, 6, 1);
    Board now = before;
    now.Place(19, 6, 2).Mark(19, MoveOnboarded);
    EXPECT_EQ(Announce(before, now),
              "The computer onboarded a blue topped piece to the yellow square at a height of 2.");
}

TEST(ComputerAnnouncement, StackMovePlainAndFlipped) {
    // One piece moving is announced as a piece, and two moving together from the same square as a
    // stack. A piece revealed by its move adds a flip phrase that names it.
    Board before;
    before.Place(13, 0, 1);
    Board plain;
    plain.Place(13, 1, 1).Mark(13, MoveMoved);
    EXPECT_EQ(Announce(before, plain), "The computer moved a piece as shown by the green colored squares.");
    // Two pieces travelling together are a stack.
    Board tall = before;
    tall.Place(17, 0, 2);
    Board stack;
    stack.Place(13, 1, 1).Place(17, 1, 2).Mark(13, MoveMoved).Mark(17, MoveMoved);
    EXPECT_EQ(Announce(tall, stack), "The computer moved a stack as shown by the green colored squares.");
    Board flipped;
    flipped.Place(13, 5, 1, Face::Blue).Mark(13, MoveMoved).Reveal(13);
    EXPECT_EQ(Announce(before, flipped),
              "The computer flipped the Ace and then moved as shown by the green colored squares.");
}

TEST(CapturedPiecesText, NamesOrTheStandInForEveryCount) {
    Board none;
    Board one;
    one.Capture(5).Mark(5, MoveCaptured);
    Board three = one;
    three.Capture(7).Mark(7, MoveCaptured).Capture(9).Mark(9, MoveCaptured);
    const char* hidden = "(not yet)";
    EXPECT_EQ(CapturedPiecesText(none, "."), "");
    EXPECT_EQ(CapturedPiecesText(none, ".", hidden), "") << "nothing taken: nothing to hide either";
    EXPECT_EQ(CapturedPiecesText(one, ".  "), "one piece on the red square: Red.  ");
    EXPECT_EQ(CapturedPiecesText(one, ".", hidden), "one piece on the red square: (not yet)");
    // Three captures switch to a count, with each name after " - ".
    EXPECT_EQ(CapturedPiecesText(three, "."), "3 pieces on the red square: - Red - Blue - Mute.");
    EXPECT_EQ(CapturedPiecesText(three, ".", hidden), "3 pieces on the red square:(not yet)");
}

TEST(ComputerAnnouncement, CaptureOfOneAndOfSeveral) {
    Board before;
    // Pieces 9 and 5 stack on square 1 with 5 on top. In the first case 17 lands there and takes
    // only 5; in the second, 14 flips and takes both.
    before.Place(17, 0, 1).Place(9, 1, 1).Place(5, 1, 2).Place(14, 4, 1);
    Board one = before;
    one.Place(17, 1, 2).Mark(17, MoveCaptureTop).Capture(5).Mark(5, MoveCaptured);
    one.Place(9, 1, 1);
    EXPECT_EQ(Announce(before, one), "The computer captured one piece on the red square: Red.");

    Board two = before;
    two.Place(14, 1, 1, Face::Blank).Mark(14, MoveCaptureTop).Reveal(14);
    two.Capture(5).Mark(5, MoveCaptured).Capture(9).Mark(9, MoveCaptured);
    EXPECT_EQ(Announce(before, two),
              "The computer flipped the Twister and then captured 2 pieces on the red square: - Red - Mute.");

    // A capture mark with nothing taken adds no count.
    Board none = before;
    none.Place(17, 1, 2).Mark(17, MoveCaptureTop);
    EXPECT_EQ(Announce(before, none), "The computer captured ");
}

TEST(ComputerAnnouncement, OtherKindsSayNothing) {
    // Tenders and openings give no announcement.
    Board before;
    Board tender;
    tender.Capture(9).Mark(9, MoveTendered);
    EXPECT_EQ(Announce(before, tender), "");
    Board opening;
    opening.Place(17, 0, 1).Place(21, 0, 2).Mark(17, MoveOpening).Mark(21, MoveOpening);
    EXPECT_EQ(Announce(before, opening), "");
    // EmptyPositionArray holds only row 0, so there is no move to announce.
    EXPECT_EQ(ComputerAnnouncement(EmptyPositionArray()), "");
}

TEST(ComputerTenderText, NamesEveryTenderedPieceOfTheLocalSide) {
    // Piece 10 is captured but not marked as tendered, so it is not named. The prompt's total of 6
    // is the sum of the named points, 5 + 1. Asked for Side::Black, the text is empty.
    Board tender;
    tender.Capture(5).Mark(5, MoveTendered).Capture(9).Mark(9, MoveTendered).Capture(10);
    EXPECT_EQ(ComputerTenderText(tender, Side::White),
              "The computer has tendered the following prisoners for exchange: Red(5 points), Mute(1 points)");
    EXPECT_EQ(ComputerTenderText(tender, Side::Black), "");
    EXPECT_EQ(ComputerTenderPrompt(tender, Side::White),
              "The computer has tendered the following prisoners for exchange: Red(5 points), Mute(1 points)"
              "  Total = 6.  If you have an equal or lessor point value you must exchange prisoners.  You can "
              "always give a greater point value if you wish.  Drag pieces to your Tender box, click Exchange "
              "when done.");
}

}  // namespace
}  // namespace vortana
