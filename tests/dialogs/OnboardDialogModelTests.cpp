/*
 * Drives the onboarding dialog model against candidate positions from the engine. Each test builds
 * a board, lets the fixture collect the candidates for one incoming piece, and opens the model on
 * a target square. Drops on stack pictures or above the stack are judged against those candidates,
 * and each judged drop draws one comment from the scripted random source. OK closes with the last
 * accepted height only while the latest drop was accepted. The tests also pin which faces each
 * stack picture may show, and that a flip of the incoming piece is written to the working
 * position.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "play/dialogs/OnboardDialogModel.h"
#include "tests/dialogs/DialogFixtures.h"

namespace vortana {
namespace {

using testing::Board;
using testing::CandidatesOf;
using testing::CommentDraws;
using testing::ScriptedRandom;

// Square 5, bottom to top: Black, White, Black, Black, White, White, Black, Black.
// A Black piece may enter at the bottom and directly above or below each Black
// piece: heights 1, 2, 3, 4, 5, 7, 8 and 9 (on top); 6 would split the White pair.
Position TallStack() {
    // Entries read as piece, square and height, matching the listing above: eight pieces on square
    // 5 at heights 1 to 8 with no gap.
    return Board({{21, 5, 1}, {9, 5, 2}, {22, 5, 3}, {23, 5, 4}, {10, 5, 5}, {11, 5, 6}, {24, 5, 7}, {19, 5, 8}});
}

class Onboard : public ::testing::Test {
protected:
    // The candidates go into the fixture member list, which lives for the whole test. The model
    // takes the fixture's random source, so tests can count its draws.
    OnboardDialogModel Open(const Position& w, int piece, int square) {
        list = CandidatesOf(engine, w, piece);
        return OnboardDialogModel(w, list, piece, square, random);
    }

    VortanaEngine engine;
    PositionArray list;
    // An empty script; tests that expect no comment check that Draws() stays at zero.
    ScriptedRandom random = CommentDraws({});
};

TEST_F(Onboard, EveryHeightOfATallStackIsJudgedByTheCandidates) {
    const Position w = TallStack();
    OnboardDialogModel m = Open(w, 13, 5);
    ASSERT_EQ(m.StackHeight(), 8);
    const std::set<int> allowed{1, 2, 3, 4, 5, 7, 8};
    // Heights 1 to 8 are drops on the eight pictures, and height 9 is tried through DropAboveStack
    // below. Each drop replaces the one before, so a refused height after an accepted one sends
    // the piece home again.
    for (int h = 1; h <= 8; ++h) {
        const OnboardDrop d = m.DropOnPiece(h);
        if (allowed.count(h)) {
            EXPECT_EQ(d, OnboardDrop::Accepted) << "height " << h;
            EXPECT_TRUE(m.OkEnabled());
            EXPECT_EQ(m.OnboardPlace(), h);
            EXPECT_EQ(m.LastAcceptedHeight(), h);
            EXPECT_EQ(m.Message(), "Good move!");
            // An accepted drop at h raises every picture from h up. For example, h = 3 leaves
            // pictures 1 and 2 in place and lifts 3 to 8 to open the gap.
            for (int k = 1; k <= 8; ++k) EXPECT_EQ(m.Raised(k), k >= h) << "height " << h << " picture " << k;
        } else {
            EXPECT_EQ(d, OnboardDrop::Refused) << "height " << h;
            EXPECT_FALSE(m.OkEnabled());
            EXPECT_EQ(m.OnboardPlace(), 0) << "sent home";
            EXPECT_EQ(m.Message(), "Sorry, an onboarded piece can't break up an enemy stack.");
            for (int k = 1; k <= 8; ++k) EXPECT_FALSE(m.Raised(k));
        }
    }
    EXPECT_EQ(random.Draws(), 8) << "one comment is drawn for every drop judged";

    // On top of the Black Blue: allowed.
    EXPECT_EQ(m.DropAboveStack(), OnboardDrop::Accepted);
    // Above an eight-piece stack is height 9, and OnboardHeight reports it only after OK has
    // closed the dialog.
    EXPECT_EQ(m.OnboardPlace(), 9);
    m.Ok();
    EXPECT_TRUE(m.Closed());
    EXPECT_EQ(m.OnboardHeight(), 9);
}

TEST_F(Onboard, ADraggedPieceOpensTheStackWhereItWouldGoAndNothingElse) {
    OnboardDialogModel m = Open(TallStack(), 13, 5);
    // One accepted drop at 3 sets the state, including its drawn comment, that every preview below
    // must leave alone.
    ASSERT_EQ(m.DropOnPiece(3), OnboardDrop::Accepted);
    const std::string message = m.Message();
    for (int height = 1; height <= 9; ++height) {
        // Preview is hover feedback only: it moves the raised pictures to the hovered height, and
        // at 9 none is raised.
        m.Preview(height);
        EXPECT_EQ(m.PreviewHeight(), height);
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(m.Raised(k), k >= height) << "room at " << height << ", picture " << k;
        // Only room: nothing is judged, placed or drawn.
        EXPECT_EQ(m.OnboardPlace(), 3);
        EXPECT_TRUE(m.OkEnabled());
        EXPECT_EQ(m.Message(), message);
    }
    // No such height, or the drag over: the stack as the last drop left it.
    for (int none : {0, 10, -1}) {
        // Heights outside 1 to 9, including 0 and negatives, clear the preview and bring back the
        // raise left by the accepted drop at 3.
        m.Preview(none);
        EXPECT_EQ(m.PreviewHeight(), 0);
        for (int k = 1; k <= 8; ++k) EXPECT_EQ(m.Raised(k), k >= 3);
    }
    // Only the drop at 3 drew a comment; nine previews and three clears drew none.
    EXPECT_EQ(random.Draws(), 1);
    // A drop ends the room of the drag; on top is the place above the stack.
    m.Preview(5);
    EXPECT_EQ(m.DropAboveStack(), OnboardDrop::Accepted);
    EXPECT_EQ(m.PreviewHeight(), 0);
    EXPECT_EQ(m.OnboardPlace(), 9);
    // A drop above the stack takes its comment from CommentsAboveStack rather than from the list
    // used for drops on pictures.
    EXPECT_EQ(m.Message(), OnboardDialogText::CommentsAboveStack[1]);
}

TEST_F(Onboard, AboveAnEnemyTopIsRefusedAsAPin) {
    // Black at height 1 under White at height 2. Entering at 1 or 2 stays next to the Black piece,
    // while going on top would sit on the White top.
    OnboardDialogModel m = Open(Board({{21, 3, 1}, {9, 3, 2}}), 13, 3);
    EXPECT_EQ(m.DropOnPiece(1), OnboardDrop::Accepted);
    EXPECT_EQ(m.DropOnPiece(2), OnboardDrop::Accepted) << "directly above the Black piece, under the White one";
    EXPECT_EQ(m.DropAboveStack(), OnboardDrop::Refused);
    EXPECT_EQ(m.Message(), "Sorry, an onboarded piece can't Pin an enemy stack.");
    EXPECT_FALSE(m.OkEnabled());
    EXPECT_EQ(m.LastAcceptedHeight(), 2) << "kept, but OK cannot take it";
    // OK stays disabled after the refusal even though height 2 was accepted earlier, so only
    // Cancel closes, and it leaves OnboardHeight at 0.
    m.Ok();
    EXPECT_FALSE(m.Closed());
    m.Cancel();
    EXPECT_TRUE(m.Closed());
    EXPECT_EQ(m.OnboardHeight(), 0);
}

TEST_F(Onboard, DropsOnNoPictureDoNothingAndAboveTheStackIsTheTop) {
    // A one-piece stack has a single picture, so height 2 has no picture and a drop there is
    // ignored rather than judged; above the stack is height 2 instead.
    OnboardDialogModel m = Open(Board({{21, 3, 1}}), 13, 3);
    EXPECT_EQ(m.DropOnPiece(2), OnboardDrop::Ignored) << "no picture above the stack";
    EXPECT_EQ(m.DropOnPiece(0), OnboardDrop::Ignored);
    EXPECT_EQ(random.Draws(), 0) << "no comment without a judged drop";
    EXPECT_EQ(m.DropAboveStack(), OnboardDrop::Accepted);
    EXPECT_EQ(m.OnboardPlace(), 2);
    m.Cancel();
    EXPECT_EQ(m.DropAboveStack(), OnboardDrop::Ignored) << "a closed dialog takes no drop";
}

TEST_F(Onboard, CommentsFollowTheDrawWithHalvesToEven) {
    struct Case {
        double draw;
        const char* onPiece;
        const char* aboveStack;
    };
    // Each comment index is the draw times 12, rounded half to even, with 0 replaced by 1. For
    // example, 0.375 gives 4.5, which rounds to 4, and 0.02 gives 0.24, which rounds to 0 and
    // becomes 1. The two lists agree at indices 1, 2 and 4 and differ at 8, 10, 11 and 12.
    const Case cases[] = {
        {0.0, "Good move!", "Good move!"},                                // 0 counts as 1
        {0.02, "Good move!", "Good move!"},                               // 0.24 -> 0 -> 1
        {0.125, "Excellent Choice!", "Excellent Choice!"},                // 1.5 -> 2
        {0.375, "Hey, you're catching on!", "Hey, you're catching on!"},  // 4.5 -> 4
        {0.625, "Congratulations!", "Well done."},                        // 7.5 -> 8
        {0.875, "Well done.", "Oh, good move!"},                          // 10.5 -> 10
        {0.9, "Good show.", "Did you know these comments are random?"},   // 10.8 -> 11
        {0.99, "That makes sense.", "Who knows."},                        // 11.88 -> 12
    };
    for (const Case& c : cases) {
        // Two equal draws, one per judged drop, so both messages come from the same index in their
        // own lists.
        ScriptedRandom draws = CommentDraws({c.draw, c.draw});
        list = CandidatesOf(engine, Board({{21, 3, 1}}), 13);
        // Built directly rather than through Open, so the model takes this case's draws instead of
        // the fixture's.
        OnboardDialogModel m(Board({{21, 3, 1}}), list, 13, 3, draws);
        ASSERT_EQ(m.DropOnPiece(1), OnboardDrop::Accepted);
        EXPECT_EQ(m.Message(), c.onPiece) << c.draw;
        ASSERT_EQ(m.DropAboveStack(), OnboardDrop::Accepted);
        EXPECT_EQ(m.Message(), c.aboveStack) << c.draw;
    }
}

TEST_F(Onboard, OkOnlyAfterAnAcceptedDropAndNeverThePreset) {
    OnboardDialogModel untouched = Open(Board({{21, 3, 1}}), 13, 3);
    untouched.Ok();
    EXPECT_FALSE(untouched.Closed()) << "OK is disabled until a drop is accepted";
    EXPECT_EQ(untouched.OnboardHeight(), 0);
    untouched.CloseByTitleBar();
    EXPECT_TRUE(untouched.Closed());
    EXPECT_EQ(untouched.OnboardHeight(), 0) << "closing the window is a Cancel";

    OnboardDialogModel accepted = Open(Board({{21, 3, 1}}), 13, 3);
    ASSERT_EQ(accepted.DropOnPiece(1), OnboardDrop::Accepted);
    EXPECT_EQ(accepted.OnboardHeight(), 0) << "nothing is chosen before OK";
    accepted.CloseByTitleBar();
    EXPECT_EQ(accepted.OnboardHeight(), 0);
    accepted.Ok();
    EXPECT_EQ(accepted.OnboardHeight(), 0) << "a closed dialog takes no more clicks";
}

TEST_F(Onboard, StackPicturesShowOwnFacesAndTheTopEnemyFace) {
    // Black Ace (red side up) entering a stack of White Red, Black Blue Mask (blank), White Blue.
    const Position w = Board({{5, 6, 1}, {16, 6, 2, Face::Blank}, {7, 6, 3}});
    OnboardDialogModel m = Open(w, 13, 6);
    // Own pieces show a pair, the face up and the hidden one. The enemy top shows its up face with
    // no second. An enemy piece lower in the stack shows nothing.
    EXPECT_EQ(m.Picture(1).Faces, SeenFaces{}) << "a lower enemy piece shows nothing";
    EXPECT_EQ(m.Picture(2).Faces, (SeenFaces{Face::Blank, Face::Blue}));
    EXPECT_EQ(m.Picture(3).Faces, (SeenFaces{Face::Blue, std::nullopt}));
    EXPECT_EQ(m.Picture(1).Piece, 5);
    EXPECT_EQ(m.Picture(2).Piece, 16);
    EXPECT_EQ(m.Picture(3).Piece, 7);
    // The incoming piece is shown like an own piece: its up face first, then the hidden one.
    EXPECT_EQ(m.OnboardFaces(), (SeenFaces{Face::Red, Face::Blue}));
    EXPECT_EQ(m.TargetSquare(), 6);
    EXPECT_FALSE(m.OkEnabled());
    // Opening judges nothing, so OK is off and no message is set until a drop is made.
    EXPECT_EQ(m.Message(), "");
}

// No peeking: the opponent's highest piece under the mover's pieces is
// covered on the board, and the dialog shows no face of it either.
TEST_F(Onboard, ACoveredEnemyPieceLooksTheSameWhateverItsFace) {
    // Builds the pictures for two boards that differ only in the face of the covered White piece;
    // equal results mean no face leaks through.
    const auto pictures = [this](Face hidden) {
        // A White Twister under a Black Red on square 6; a Black Mute comes in.
        OnboardDialogModel m = Open(Board({{2, 6, 1, hidden}, {17, 6, 2}}), 21, 6);
        return std::vector<SeenFaces>{m.Picture(1).Faces, m.Picture(2).Faces};
    };
    EXPECT_EQ(pictures(Face::Twister), pictures(Face::Blank));
    EXPECT_EQ(pictures(Face::Twister)[0], SeenFaces{});
}

TEST_F(Onboard, FlipTurnsTwoFacedPiecesAndKeepsTheFaceAfterCancel) {
    struct Case {
        int piece;
        Face first;
        Face second;
    };
    const Case cases[] = {
        {13, Face::Blue, Face::Red},       // Ace starts red
        {14, Face::Blank, Face::Twister},  // Twister
        {15, Face::Blank, Face::Red},      // Red Mask
        {16, Face::Blank, Face::Blue},     // Blue Mask
        {17, Face::Red, Face::Red},        // Red
        {19, Face::Blue, Face::Blue},      // Blue
        {21, Face::Blank, Face::Blank},    // Mute
    };
    const Position w = Board({{22, 3, 1}});
    for (const Case& c : cases) {
        OnboardDialogModel m = Open(w, c.piece, 3);
        // The first flip shows the face the piece did not start with, and the second returns to
        // the start. Single-faced pieces such as 17 and 21 keep one face throughout.
        m.Flip();
        EXPECT_EQ(m.ActiveWeapon(), c.first) << c.piece;
        EXPECT_EQ(m.OnboardFaces(), OwnPieceFaces(c.piece, c.first));
        m.Flip();
        EXPECT_EQ(m.ActiveWeapon(), c.second) << c.piece;
        // A third flip leaves the piece on c.first, which the working position must still hold
        // after Cancel.
        m.Flip();
        ASSERT_EQ(m.DropOnPiece(1), OnboardDrop::Accepted) << "the placement test ignores the face";
        m.Cancel();
        EXPECT_EQ(m.WorkingPosition()[c.piece].Weapon, c.first) << "the flip outlives the dialog";
    }
}

TEST_F(Onboard, SecondOpeningPieceGoesUnderOrOnTop) {
    const Position w = Board({{21, 0, 1}});
    PositionArray openings = EmptyPositionArray();
    // The candidates here are the Black openings generated from a board with one piece on square
    // 0, not per-piece candidates from the fixture helper.
    engine.GenerateBlackOpenings(PositionArray(1, w), openings, 0, random);
    OnboardDialogModel m(w, openings, 13, 0, random);
    // Drops above and under the lone piece are both accepted. OK then reports 1, the later drop,
    // since each drop replaces the one before.
    EXPECT_EQ(m.DropAboveStack(), OnboardDrop::Accepted);
    EXPECT_EQ(m.DropOnPiece(1), OnboardDrop::Accepted);
    m.Ok();
    EXPECT_EQ(m.OnboardHeight(), 1);
}

TEST(SeenFaces, OwnPiecesShowTheFaceTheyHide) {
    struct Case {
        int piece;
        Face weapon;
        SeenFaces faces;
    };
    const Case cases[] = {
        {1, Face::Red, {Face::Red, Face::Blue}},
        {13, Face::Blue, {Face::Blue, Face::Red}},
        {2, Face::Twister, {Face::Twister, Face::Blank}},
        {14, Face::Blank, {Face::Blank, Face::Twister}},
        {3, Face::Blank, {Face::Blank, Face::Red}},
        {15, Face::Red, {Face::Red, Face::Blank}},
        {4, Face::Blank, {Face::Blank, Face::Blue}},
        {16, Face::Blue, {Face::Blue, Face::Blank}},
        {6, Face::Red, {Face::Red, Face::Red}},
        {20, Face::Blue, {Face::Blue, Face::Blue}},
        {24, Face::Blank, {Face::Blank, Face::Blank}},
        {1, Face::Blank, {Face::Blank, Face::Blank}},  // no face of the Ace
    };
    // The pair is the given face followed by the piece's other face, and single-faced pieces
    // repeat their face. Piece 1 given Blank yields two blanks.
    for (const Case& c : cases) EXPECT_EQ(OwnPieceFaces(c.piece, c.weapon), c.faces) << c.piece;
    // An enemy top reveals only its up face, with the second slot left empty.
    EXPECT_EQ(EnemyTopFaces(Face::Red), (SeenFaces{Face::Red, std::nullopt}));
}

}  // namespace
}  // namespace vortana
