/*
 * These tests check the exchange of prisoners. A tender row is built by hand, and the engine lists
 * the answer rows and the lowest answer value. The tests then check refusal, the engine's own pick
 * among the rows, and whether an answer a player puts together piece by piece matches a listed
 * row. Answers are built with StartAnswer, then GiveBackInAnswer for each piece, then
 * SettleAnswer. The last tests pin down StartAnswer and ChooseTenderAnswer on hand-made rows.
 * Point values come from the tests themselves: Mute is 1, Red is 5, Blue Mask is 8, Red Mask is
 * 10, Twister is 15 and Ace is 21.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "engine/VortanaEngine.h"
#include "exchange/Exchange.h"

namespace vortana {
namespace {

// White pieces used below (Black's are these plus 12).
constexpr int Ace = 1, Twister = 2, RedMask = 3, BlueMask = 4, Red = 5, Blue = 7, Mute = 9;
// Black's piece number is White's plus 12, so a Black Red is 5 + 12 = 17.
constexpr int Black_ = 12;

// White has tendered the Black pieces `tendered` it holds; Black holds the
// White pieces `held` and must answer.
PositionArray TenderRow(std::initializer_list<int> tendered, std::initializer_list<int> held) {
    PositionArray array = EmptyPositionArray();
    Position row = InitialPosition();
    row[6] = PieceRecord{3, 1, NotPrisoner, ViewCode::OpponentOnBoard, Face::Red, MoveUnchanged,
                         0};  // something on the board
    for (int piece : tendered) {
        row[piece].Prisoner = static_cast<std::int16_t>(piece);
        row[piece].Revealed = 1;
        row[piece].MoveType = MoveTendered;
    }
    // Held pieces differ from tendered ones only in keeping their initial MoveType. That
    // difference is what separates the offered prisoners from those available to answer with.
    for (int piece : held) {
        row[piece].Prisoner = static_cast<std::int16_t>(piece);
        row[piece].Revealed = 1;
    }
    // The row lands after row 0 of EmptyPositionArray, which is why the tests read tender[1].
    array.push_back(row);
    return array;
}

struct Answers {
    PositionArray rows;
    int lowest = 0;
};

Answers ListAnswers(const PositionArray& tender) {
    VortanaEngine engine;
    Answers a;
    // LowestAnswer is read from the same fresh engine, right after it has listed, so no earlier
    // test's state leaks in.
    engine.ListTenderResponses(tender, 1, a.rows);
    a.lowest = engine.LowestAnswer();
    return a;
}

// What a player ends up with after dragging `given` into the Tender box, in
// the order given; view codes and Revealed are left as a window might leave them.
Position AssembledAnswer(const PositionArray& tender, std::initializer_list<int> given) {
    Position pending = StartAnswer(tender[1]);
    // Every piece is first marked not movable, and then each given piece is marked movable, as a
    // window would leave them. Army is not compared, so this does not affect matching.
    for (int p = 1; p <= PieceCount; ++p) pending[p].Army = ViewCode::LocalNotMovable;
    for (int piece : given) {
        GiveBackInAnswer(pending, piece);
        pending[piece].Army = ViewCode::LocalMovable;
    }
    return pending;
}

std::vector<int> AnsweringPiecesOf(const Position& row) {
    std::vector<int> pieces;
    for (int p = 1; p <= PieceCount; ++p) {
        // Pieces are collected in piece-number order, so the result does not depend on the order
        // in which they were given.
        if (row[p].MoveType == MoveAnswerReturned) pieces.push_back(p);
    }
    return pieces;
}

// A tender of Red (5) against Blue and Mute held: no single piece reaches 5, so the only answer is
// both pieces together. The lowest answer is 5, equal to the tender, so refusal is barred.
// ChooseTenderAnswer returns the piece count of row 1, which is 2.
TEST(Exchange, RedAgainstBlueAndMuteMustBeMatchedExactly) {
    const PositionArray tender = TenderRow({Red + Black_}, {Blue, Mute});
    const Answers a = ListAnswers(tender);
    ASSERT_EQ(LastRow(a.rows), 1);
    EXPECT_EQ(AnsweringPiecesOf(a.rows[1]), (std::vector<int>{Blue, Mute}));
    EXPECT_EQ(a.lowest, 5);
    EXPECT_FALSE(CanRefuseTender(TenderPoints(tender[1]), a.lowest));
    int chosen = -1;
    EXPECT_EQ(ChooseTenderAnswer(a.rows, chosen), 2);
    EXPECT_EQ(chosen, 1);
    EXPECT_TRUE(IsAcceptedAnswer(a.rows, AssembledAnswer(tender, {Blue, Mute})));
    // Blue alone falls short of the tender's 5 points.
    EXPECT_FALSE(IsAcceptedAnswer(a.rows, AssembledAnswer(tender, {Blue})));
}

// A Mute worth 1 can only be answered with the Ace worth 21. A tender below the lowest answer may
// be refused, but an equal or greater one may not, as the checks for 21 and 22 show.
TEST(Exchange, MuteAgainstAceMayBeRefused) {
    const PositionArray tender = TenderRow({Mute + Black_}, {Ace});
    const Answers a = ListAnswers(tender);
    ASSERT_EQ(LastRow(a.rows), 1);
    EXPECT_EQ(a.lowest, 21);
    EXPECT_EQ(TenderPoints(tender[1]), 1);
    EXPECT_TRUE(CanRefuseTender(TenderPoints(tender[1]), a.lowest));
    EXPECT_FALSE(CanRefuseTender(21, 21));
    EXPECT_FALSE(CanRefuseTender(22, 21));
}

TEST(Exchange, TwisterAgainstTheMasksTakesTheRedMask) {
    const PositionArray tender = TenderRow({Twister + Black_}, {RedMask, BlueMask});
    const Answers a = ListAnswers(tender);
    // {Red Mask} is the greatest total below 15, {Red Mask, Blue Mask} is above it.
    ASSERT_EQ(LastRow(a.rows), 2);
    // Blue Mask alone is too low, so the lowest answer is Red Mask's 10. Both rows are listed, and
    // the pick is the one-piece row.
    EXPECT_EQ(a.lowest, 10);
    EXPECT_FALSE(CanRefuseTender(15, a.lowest));
    int chosen = 0;
    EXPECT_EQ(ChooseTenderAnswer(a.rows, chosen), 1);
    EXPECT_EQ(AnsweringPiecesOf(a.rows[static_cast<std::size_t>(chosen)]), (std::vector<int>{RedMask}));
    EXPECT_FALSE(IsAcceptedAnswer(a.rows, AssembledAnswer(tender, {BlueMask})));
}

// Two pieces given in either order must match, and Revealed and Army are ignored. Flipping any one
// compared field on Red Mask must break the match.
TEST(Exchange, OrderOfDraggingAndViewCodesDoNotMatter) {
    const PositionArray tender = TenderRow({Twister + Black_}, {RedMask, BlueMask});
    const Answers a = ListAnswers(tender);
    Position first = AssembledAnswer(tender, {RedMask, BlueMask});
    const Position second = AssembledAnswer(tender, {BlueMask, RedMask});
    EXPECT_TRUE(IsAcceptedAnswer(a.rows, first));
    EXPECT_TRUE(IsAcceptedAnswer(a.rows, second));
    first[RedMask].Revealed = 1;                  // not compared
    first[5].Army = ViewCode::OpponentInReserve;  // not compared
    EXPECT_TRUE(IsAcceptedAnswer(a.rows, first));
    // Every compared field counts.
    // Square, Height, Prisoner, Weapon and MoveType, as records number them.
    for (int field : {0, 1, 2, 4, 5}) {
        Position changed = AssembledAnswer(tender, {RedMask, BlueMask});
        PieceRecord& r = changed[RedMask];
        // The field is set to 1 if it is 0 and to 0 otherwise, which guarantees a change whatever
        // its value.
        SetFieldNumber(r, field, static_cast<std::int16_t>(FieldNumber(r, field) == 0 ? 1 : 0));
        EXPECT_FALSE(IsAcceptedAnswer(a.rows, changed)) << "field " << field;
    }
}

// Blue Mask (8) and Red (5) each meet the tender of 5, but Blue (4) does not. Both accepted rows
// have one piece, and the cheaper Red is picked.
TEST(Exchange, FivePointTenderAgainstRedBlueAndBlueMask) {
    const PositionArray tender = TenderRow({Red + Black_}, {BlueMask, Red, Blue});
    const Answers a = ListAnswers(tender);
    EXPECT_EQ(a.lowest, 5);
    EXPECT_TRUE(IsAcceptedAnswer(a.rows, AssembledAnswer(tender, {BlueMask})));
    EXPECT_TRUE(IsAcceptedAnswer(a.rows, AssembledAnswer(tender, {Red})));
    const Position blueAlone = AssembledAnswer(tender, {Blue});
    EXPECT_FALSE(IsAcceptedAnswer(a.rows, blueAlone));
    EXPECT_EQ(AnswerTooLowMessage(blueAlone),
              "The point value you offered is too low.  Please offer a value higher than 4 points.");
    int chosen = 0;
    EXPECT_EQ(ChooseTenderAnswer(a.rows, chosen), 1);
    EXPECT_EQ(AnsweringPiecesOf(a.rows[static_cast<std::size_t>(chosen)]), (std::vector<int>{Red}));
}

TEST(Exchange, BlackTendersAndWhiteAnswers) {
    // The same rule the other way round: three Mutes are the next lower value.
    const PositionArray tender =
        TenderRow({BlueMask}, {RedMask + Black_, Mute + Black_, Mute + 1 + Black_, Mute + 2 + Black_});
    // Here White tenders Blue Mask (8) against Black's Red Mask and three Mutes. Three Mutes (3)
    // are the lowest answer, so 8 cannot be refused. The one-piece Red Mask row is picked over
    // three pieces even though it is dearer.
    const Answers a = ListAnswers(tender);
    EXPECT_EQ(a.lowest, 3);
    EXPECT_FALSE(CanRefuseTender(8, a.lowest));
    EXPECT_TRUE(
        IsAcceptedAnswer(a.rows, AssembledAnswer(tender, {Mute + Black_, Mute + 1 + Black_, Mute + 2 + Black_})));
    EXPECT_FALSE(IsAcceptedAnswer(a.rows, AssembledAnswer(tender, {Mute + Black_, Mute + 1 + Black_})));
    int chosen = 0;
    EXPECT_EQ(ChooseTenderAnswer(a.rows, chosen), 1);
    EXPECT_EQ(AnsweringPiecesOf(a.rows[static_cast<std::size_t>(chosen)]), (std::vector<int>{RedMask + Black_}));
}

// The player's answer, once settled, is the engine's row field for field:
// both are built by the same steps.
TEST(Exchange, AnAnswerPutTogetherAndSettledIsTheEnginesRow) {
    const PositionArray tender = TenderRow({Red + Black_}, {BlueMask, Red, Blue});
    const Answers a = ListAnswers(tender);
    for (int given : {BlueMask, Red}) {
        SCOPED_TRACE(given);
        Position assembled = StartAnswer(tender[1]);
        GiveBackInAnswer(assembled, given);
        // After GiveBackInAnswer the piece is still revealed. Only SettleAnswer hides it and
        // places it in reserve, along with the tendered Black Red.
        EXPECT_EQ(assembled[given].Revealed, 1) << "still seen until the answer is whole";
        SettleAnswer(assembled);
        const Position* listed = nullptr;
        // This finds the listed row whose only answering piece is the one given.
        for (int r = 1; r <= LastRow(a.rows); ++r)
            if (AnsweringPiecesOf(a.rows[static_cast<std::size_t>(r)]) == std::vector<int>{given})
                listed = &a.rows[static_cast<std::size_t>(r)];
        ASSERT_NE(listed, nullptr);
        // The whole Position is compared, not just the fields IsAcceptedAnswer looks at.
        EXPECT_EQ(assembled, *listed);
        for (int piece : {given, Red + Black_}) {
            EXPECT_TRUE(assembled[piece].InReserve()) << piece;
            EXPECT_EQ(assembled[piece].Revealed, 0) << piece;
        }
    }
}

// An answer row with the given White pieces marked as given back.
Position AnswerRow(std::initializer_list<int> given) {
    Position row = InitialPosition();
    // Only MoveType is marked, so in the chooser cases each row's count and price come from the
    // kinds of the marked pieces.
    for (int piece : given) row[piece].MoveType = MoveAnswerReturned;
    return row;
}

TEST(StartAnswer, TenderedPiecesComeBackFreeAndNothingElseMoves) {
    Position tender = InitialPosition();
    tender[5].Square = OffBoard;
    tender[5].Prisoner = 5;
    tender[5].MoveType = MoveTendered;
    tender[7].Prisoner = 7;
    tender[7].MoveType = MoveCaptured;
    tender[21].Square = 3;
    tender[21].Height = 1;
    tender[21].MoveType = MoveMoved;
    // StartAnswer frees tendered pieces and marks them MoveTenderReturned. Every other mark is
    // reset to MoveUnchanged while prisoners stay prisoners and boards stay put, so piece 7 stays
    // held and piece 21 stays on square 3.
    Position answer = StartAnswer(tender);
    EXPECT_EQ(answer[5].MoveType, MoveTenderReturned);
    EXPECT_EQ(answer[5].Prisoner, NotPrisoner);
    EXPECT_EQ(answer[7].MoveType, MoveUnchanged);
    EXPECT_EQ(answer[7].Prisoner, 7);
    EXPECT_EQ(answer[21].MoveType, MoveUnchanged);
    EXPECT_EQ(answer[21].Square, 3);
    for (int p = 1; p <= PieceCount; ++p) {
        EXPECT_EQ(answer[p].Square, tender[p].Square) << p;
        EXPECT_EQ(answer[p].Weapon, tender[p].Weapon) << p;
    }
    GiveBackInAnswer(answer, 7);
    EXPECT_EQ(answer[7].MoveType, MoveAnswerReturned);
    EXPECT_EQ(answer[7].Prisoner, NotPrisoner);
}

TEST(ChooseTenderAnswer, EveryRowNotPassedOverLowersFewest) {
    struct Case {
        const char* label;
        PositionArray rows;
        int result;
        int chosen;
    };
    // Position{} fills row 0, so answer rows start at 1. A row replaces the pick only if it has
    // fewer pieces than every earlier row and is cheaper; each such row lowers the bar even when
    // it is not taken. An empty table returns 0 and leaves chosen unwritten.
    const std::vector<Case> cases = {
        {"nothing to choose", EmptyPositionArray(), 0, -7},
        {"single row", {Position{}, AnswerRow({Blue, Mute})}, 2, 1},
        // Row 2 (one piece, 8 points) is dearer than row 1 and not taken, but
        // it still bars row 3, which has two pieces again.
        {"untaken row sets the bar",
         {Position{}, AnswerRow({Red, Mute}), AnswerRow({BlueMask}), AnswerRow({Mute, Mute + 1})},
         2,
         1},
        {"fewer and cheaper wins", {Position{}, AnswerRow({Red, Mute}), AnswerRow({Blue})}, 1, 2},
        {"equal price is not taken", {Position{}, AnswerRow({Red}), AnswerRow({Red + 1})}, 1, 1},
        {"more pieces passed over", {Position{}, AnswerRow({Red}), AnswerRow({Mute, Mute + 1})}, 1, 1},
    };
    for (const Case& c : cases) {
        // Chosen starts at -7 so the empty case can show that it was never written.
        int chosen = -7;
        EXPECT_EQ(ChooseTenderAnswer(c.rows, chosen), c.result) << c.label;
        EXPECT_EQ(chosen, c.chosen) << c.label;
    }
}

}  // namespace
}  // namespace vortana
