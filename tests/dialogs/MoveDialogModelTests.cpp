#include <gtest/gtest.h>

#include <memory>

#include "play/dialogs/MoveDialogModel.h"
#include "tests/dialogs/DialogFixtures.h"

namespace vortana {
namespace {

using testing::BlackToMove;
using testing::Board;
using testing::CandidatesOf;

class MoveDialog : public ::testing::Test {
protected:
    // What the board drop does before it shows the dialog.
    MoveDialogModel& Open(const Position& w, int piece, int target) {
        working = w;
        const PositionArray list = CandidatesOf(engine, w, piece);
        EXPECT_TRUE(VortanaEngine::CandidateExists(list, w, piece, target, VortanaEngine::AnyHeightSameFace))
            << "the drop itself must be legal";
        definition = ComputeMoveDefinition(w, piece, target);
        model = std::make_unique<MoveDialogModel>(engine, definition, w, w, BlackToMove);
        return *model;
    }

    // The row of the engine's list the dialog must have taken.
    const Position* FindCandidate(int piece, const Position& result) {
        candidates = CandidatesOf(engine, working, piece);
        for (int r = 1; r <= LastRow(candidates); ++r) {
            if (candidates[static_cast<std::size_t>(r)] == result) return &candidates[static_cast<std::size_t>(r)];
        }
        return nullptr;
    }

    Position FreshWorking() const {
        PositionArray fresh = EmptyPositionArray();
        LoadWorkingPosition(PositionArray(1, working), 0, fresh, BlackToMove);
        return fresh[0];
    }

    VortanaEngine engine;
    Position working;
    MoveDefinition definition;
    PositionArray candidates;
    std::unique_ptr<MoveDialogModel> model;
};

TEST_F(MoveDialog, StackDroppedOnItsOwnSquareCapturesStanding) {
    // A Black Red on a White Mute, dropped back where it stands.
    MoveDialogModel& m = Open(Board({{9, 5, 1}, {17, 5, 2}}), 17, 5);

    EXPECT_EQ(m.Picture(17).Step, 0);
    EXPECT_EQ(m.Picture(17).Height, 2);
    EXPECT_FALSE(m.Picture(17).Enabled) << "a moving stack of one piece offers nothing to click";
    EXPECT_FALSE(m.Picture(9).Enabled);
    EXPECT_TRUE(m.Picture(9).Captured);
    EXPECT_EQ(m.MapMark(5), PathMark::Target);
    EXPECT_EQ(m.BarMark(0), PathMark::Target);
    EXPECT_FALSE(m.BarVisible(1));

    m.Advance();
    EXPECT_EQ(m.CurrentStep(), 0) << "nowhere to advance to";

    const MoveOkOutcome ok = m.Ok();
    ASSERT_TRUE(ok.Accepted);
    EXPECT_TRUE(m.Closed());
    EXPECT_TRUE(m.Accepted());
    const Position& p = m.PendingPosition();
    EXPECT_EQ(p[9].Prisoner, 9);
    EXPECT_EQ(p[9].MoveType, MoveCaptured);
    EXPECT_EQ(p[17].MoveType, MoveCaptureTop);
    EXPECT_EQ(p[17].Height, 1);
    EXPECT_NE(FindCandidate(17, p), nullptr) << "the accepted row is copied whole";
}

TEST_F(MoveDialog, LeavingThePieceBehindOnTheFirstSquareAndTakingItBack) {
    // Black Mute, Mute, Red on square 0; the Red moves two squares along rank 0.
    MoveDialogModel& m = Open(Board({{21, 0, 1}, {22, 0, 2}, {17, 0, 3}}), 17, 2);
    ASSERT_EQ(definition.MovingCount, 3);
    EXPECT_EQ(m.Picture(17).Step, 2);
    EXPECT_EQ(m.Picture(17).Height, 1);
    EXPECT_TRUE(m.Picture(21).Enabled);
    EXPECT_FALSE(m.Picture(22).Enabled);
    EXPECT_EQ(m.MapMark(0), PathMark::Here);
    EXPECT_EQ(m.MapMark(1), PathMark::OnPath);
    EXPECT_EQ(m.MapMark(2), PathMark::OnPath);
    EXPECT_EQ(m.MapMark(3), PathMark::None);
    EXPECT_FALSE(m.BarVisible(3));

    EXPECT_FALSE(m.ClickPiece(22)) << "only the lowest moving piece can be left behind";
    ASSERT_TRUE(m.ClickPiece(21));
    EXPECT_EQ(m.CutHeight(), 2);
    EXPECT_EQ(m.LeftTop(), 1);
    EXPECT_TRUE(m.Picture(21).Enabled) << "it can be taken back";
    EXPECT_TRUE(m.Picture(22).Enabled) << "it is now the lowest moving piece";
    EXPECT_EQ(m.CurrentDropBar(), (DropBar{0, 1}));

    ASSERT_TRUE(m.ClickPiece(21));  // taken back
    EXPECT_EQ(m.CutHeight(), 1);
    EXPECT_EQ(m.LeftTop(), 0);
    EXPECT_TRUE(m.Picture(21).Enabled);
    EXPECT_FALSE(m.Picture(22).Enabled);
    EXPECT_EQ(m.CurrentDropBar(), (DropBar{0, 0}));

    // Leave it behind for good and walk to the target.
    m.Reset();
    ASSERT_TRUE(m.ClickPiece(21));
    m.Advance();
    EXPECT_EQ(m.CurrentStep(), 1);
    EXPECT_EQ(m.Picture(22).Step, 1);
    EXPECT_EQ(m.Picture(22).Height, 1);
    EXPECT_EQ(m.Picture(21).Step, 0);
    EXPECT_EQ(m.MapMark(0), PathMark::OnPath);
    EXPECT_EQ(m.MapMark(1), PathMark::Here);
    EXPECT_TRUE(m.AdvanceEnabled());
    m.Advance();
    EXPECT_FALSE(m.AdvanceEnabled());
    EXPECT_EQ(m.Picture(22).Height, 1);
    EXPECT_EQ(m.Picture(17).Height, 2);
    EXPECT_EQ(m.PathLayout()[2][1].Piece, 22);
    EXPECT_EQ(m.PathLayout()[2][2].Piece, 17);
    EXPECT_EQ(m.PathTop(2), 2);

    const MoveOkOutcome ok = m.Ok();
    ASSERT_TRUE(ok.Accepted);
    const Position& p = m.PendingPosition();
    EXPECT_EQ(p[21].Square, 0);
    EXPECT_EQ(p[21].Height, 1);
    EXPECT_EQ(p[22].Square, 2);
    EXPECT_EQ(p[22].Height, 1);
    EXPECT_EQ(p[17].Square, 2);
    EXPECT_EQ(p[17].Height, 2);
    EXPECT_NE(FindCandidate(17, p), nullptr);
}

TEST_F(MoveDialog, DroppingOnePieceOnEachSquarePassedOver) {
    // Four Black pieces travel three squares and leave one behind on squares 1 and 2.
    MoveDialogModel& m = Open(Board({{21, 0, 1}, {22, 0, 2}, {23, 0, 3}, {17, 0, 4}}), 17, 3);
    ASSERT_EQ(definition.PathLength, 3);
    EXPECT_TRUE(m.BarVisible(3));
    m.Advance();
    ASSERT_TRUE(m.ClickPiece(21));
    m.Advance();
    EXPECT_EQ(m.PathLayout()[2][1].Piece, 22);
    ASSERT_TRUE(m.ClickPiece(22));
    m.Advance();
    EXPECT_EQ(m.CurrentStep(), 3);
    EXPECT_FALSE(m.AdvanceEnabled());
    m.Advance();
    EXPECT_EQ(m.CurrentStep(), 3) << "Advance at the target does nothing";
    EXPECT_EQ(m.Picture(23).Step, 3);
    EXPECT_EQ(m.Picture(23).Height, 1);
    EXPECT_EQ(m.Picture(17).Height, 2);
    EXPECT_EQ(m.MapMark(0), PathMark::OnPath);
    EXPECT_EQ(m.MapMark(3), PathMark::Here);

    ASSERT_TRUE(m.Ok().Accepted);
    const Position& p = m.PendingPosition();
    EXPECT_EQ(p[21].Square, 1);
    EXPECT_EQ(p[22].Square, 2);
    EXPECT_EQ(p[23].Square, 3);
    EXPECT_EQ(p[17].Height, 2);
    EXPECT_NE(FindCandidate(17, p), nullptr);
}

TEST_F(MoveDialog, OwnPiecesOnASquarePassedOverArePickedUpUnderTheArrivals) {
    // Black Mute under the Red on 0, a Black Mute alone on 1; the Red goes to 2.
    MoveDialogModel& m = Open(Board({{21, 0, 1}, {17, 0, 2}, {22, 1, 1}}), 17, 2);
    m.Advance();
    EXPECT_EQ(m.PathLayout()[1][1].Piece, 22);
    EXPECT_EQ(m.PathLayout()[1][2].Piece, 21);
    EXPECT_TRUE(m.Picture(22).Enabled) << "the picked-up piece is the lowest of the moving stack";
    EXPECT_FALSE(m.Picture(21).Enabled);
    EXPECT_EQ(m.PathTop(1), 2);
    EXPECT_EQ(m.CurrentDropBar(), (DropBar{1, 0}));
    EXPECT_EQ(m.PendingPosition()[21].Square, 1);
    EXPECT_EQ(m.PendingPosition()[21].Height, 2);
    EXPECT_EQ(m.PendingPosition()[21].MoveType, MoveMoved);

    m.Advance();
    const Position& before = m.PendingPosition();
    EXPECT_EQ(before[22].Height, 1);
    EXPECT_EQ(before[21].Height, 2);
    EXPECT_EQ(before[17].Height, 3);
    EXPECT_EQ(before[22].Square, 2);

    ASSERT_TRUE(m.Ok().Accepted);
    const Position& p = m.PendingPosition();
    EXPECT_EQ(p[22].Square, 2);
    EXPECT_EQ(p[22].Height, 1);
    EXPECT_EQ(p[21].Height, 2);
    EXPECT_EQ(p[17].Height, 3);
    EXPECT_EQ(p[22].MoveType, MoveMoved);
    EXPECT_NE(FindCandidate(17, p), nullptr);
}

TEST_F(MoveDialog, LeavingThePickedUpPieceWhereItStood) {
    MoveDialogModel& m = Open(Board({{21, 0, 1}, {17, 0, 2}, {22, 1, 1}}), 17, 2);
    m.Advance();
    ASSERT_TRUE(m.ClickPiece(22));
    m.Advance();
    ASSERT_TRUE(m.Ok().Accepted);
    EXPECT_EQ(m.PendingPosition()[22].Square, 1);
    EXPECT_EQ(m.PendingPosition()[22].MoveType, MoveUnchanged);
    EXPECT_EQ(m.PendingPosition()[21].Square, 2);
    EXPECT_EQ(m.PendingPosition()[21].Height, 1);
}

TEST_F(MoveDialog, CaptureMarksGrowWithThePiecesThatArrive) {
    // Black Mute + Red against a White Red under a White Blue on square 1.
    const Position w = Board({{21, 0, 1}, {17, 0, 2}, {5, 1, 1}, {7, 1, 2}});
    MoveDialogModel& m = Open(w, 17, 1);
    EXPECT_EQ(m.MapMark(1), PathMark::Target);
    EXPECT_TRUE(m.Picture(7).Captured) << "the Red alone takes the top enemy piece";
    EXPECT_FALSE(m.Picture(5).Captured);
    EXPECT_EQ(m.Picture(7).Faces, (SeenFaces{Face::Blue, std::nullopt}))
        << "the top enemy piece shows its upper face only";
    EXPECT_EQ(m.Picture(5).Faces, SeenFaces{}) << "an enemy piece below shows nothing";

    m.Advance();
    EXPECT_TRUE(m.Picture(5).Captured) << "two pieces above the enemy take two";
    EXPECT_TRUE(m.Picture(7).Captured);
    EXPECT_EQ(m.MapMark(1), PathMark::Target) << "a weapon arrives on an enemy stack";

    ASSERT_TRUE(m.Ok().Accepted);
    const Position& p = m.PendingPosition();
    EXPECT_EQ(p[5].MoveType, MoveCaptured);
    EXPECT_EQ(p[7].MoveType, MoveCaptured);
    EXPECT_EQ(p[7].Prisoner, 7);
    EXPECT_EQ(p[21].Height, 1);
    EXPECT_EQ(p[17].Height, 2);
    EXPECT_EQ(p[17].MoveType, MoveCaptureTop);
    EXPECT_NE(FindCandidate(17, p), nullptr);

    // Reset clears the marks and shows those of the opening arrangement again.
    MoveDialogModel& again = Open(w, 17, 1);
    again.Advance();
    again.Reset();
    EXPECT_FALSE(again.Picture(5).Captured);
    EXPECT_TRUE(again.Picture(7).Captured);
}

TEST_F(MoveDialog, BlankTopArrivingOnAnEnemyStackTurnsTheTargetGreen) {
    // A Black Twister showing blank goes straight to a Black Mute that pins a White Mute.
    MoveDialogModel& m = Open(Board({{21, 0, 1}, {14, 0, 2, Face::Blank}, {9, 2, 1}, {22, 2, 2}}), 14, 2);
    EXPECT_EQ(m.MapMark(2), PathMark::Target);
    m.Advance();
    EXPECT_EQ(m.MapMark(2), PathMark::Target) << "still on its way";
    m.Advance();
    EXPECT_EQ(m.MapMark(2), PathMark::Here);
    EXPECT_EQ(m.BarMark(2), PathMark::Here);
    EXPECT_EQ(m.BarMark(0), PathMark::OnPath);
}

TEST_F(MoveDialog, ArrangementNoCandidateMatchesIsRefusedAndStartsOver) {
    // Leaving a blank-topped Mute on a free White piece is no legal move.
    MoveDialogModel& m = Open(Board({{21, 0, 1}, {17, 0, 2}, {9, 1, 1}}), 17, 2);
    const Position opening = m.PendingPosition();
    m.Advance();
    ASSERT_TRUE(m.ClickPiece(21));
    m.Advance();

    const MoveOkOutcome ok = m.Ok();
    EXPECT_FALSE(ok.Accepted);
    EXPECT_EQ(ok.Message, "A Piece with a blank side facing up can't be dropped on a free enemy stack.");
    EXPECT_FALSE(m.Closed());
    EXPECT_FALSE(m.Accepted());
    EXPECT_EQ(m.CurrentStep(), 0);
    EXPECT_EQ(m.PendingPosition(), opening);
    EXPECT_EQ(m.Picture(21).Step, 0);
    EXPECT_TRUE(m.Picture(21).Enabled);
    EXPECT_TRUE(m.AdvanceEnabled());
    EXPECT_EQ(m.MapMark(0), PathMark::Here);
    EXPECT_EQ(m.MapMark(1), PathMark::OnPath);

    // Carrying both is legal.
    m.Advance();
    m.Advance();
    EXPECT_TRUE(m.Ok().Accepted);
}

TEST_F(MoveDialog, CancelAndTitleBarCloseLeaveThePositionAsItWas) {
    for (bool titleBar : {false, true}) {
        MoveDialogModel& m = Open(Board({{21, 0, 1}, {17, 0, 2}, {22, 1, 1}}), 17, 2);
        m.Advance();
        if (titleBar) {
            m.CloseByTitleBar();
        } else {
            m.Cancel();
        }
        EXPECT_TRUE(m.Closed());
        EXPECT_FALSE(m.Accepted());
        EXPECT_EQ(m.PendingPosition(), FreshWorking());
        EXPECT_FALSE(m.Ok().Accepted) << "nothing is accepted after the dialog closed";
        EXPECT_EQ(m.PendingPosition(), FreshWorking());
    }
}

TEST_F(MoveDialog, OwnPiecesShowBothFacesTheEnemyNoneUnderThem) {
    MoveDialogModel& m =
        Open(Board({{5, 0, 1}, {7, 0, 2}, {13, 0, 3, Face::Blue}, {15, 0, 4, Face::Blank}, {17, 0, 5}}), 17, 1);
    EXPECT_EQ(m.Picture(13).Faces, (SeenFaces{Face::Blue, Face::Red}));
    EXPECT_EQ(m.Picture(15).Faces, (SeenFaces{Face::Blank, Face::Red}));
    EXPECT_EQ(m.Picture(17).Faces, (SeenFaces{Face::Red, Face::Red}));
    // The highest enemy piece lies under the mover's stack: the board shows no face of it, nor does the dialog.
    EXPECT_EQ(m.Picture(7).Faces, SeenFaces{});
    EXPECT_EQ(m.Picture(5).Faces, SeenFaces{});
    EXPECT_FALSE(m.Picture(1).Placed);
    // The moving stack starts just above the highest enemy piece.
    EXPECT_EQ(m.CutHeight(), 3);
    EXPECT_TRUE(m.Picture(13).Enabled);
    EXPECT_FALSE(m.ClickPiece(7)) << "enemy pieces never react";

    ASSERT_TRUE(m.ClickPiece(13));
    ASSERT_TRUE(m.ClickPiece(13));  // back again: the bar reaches up to the highest enemy piece
    EXPECT_EQ(m.CurrentDropBar(), (DropBar{0, 2}));
    EXPECT_TRUE(m.Picture(7).Enabled);
    EXPECT_FALSE(m.ClickPiece(7)) << "the enemy piece is never left behind or taken back";
    EXPECT_EQ(m.CutHeight(), 3);
}

// No peeking: two positions that differ only in the face of a covered enemy
// piece open the same dialog, in a standing capture and in a move that
// passes over it; the enemy piece on top of the target shows the face the
// board shows.
TEST_F(MoveDialog, ACoveredEnemyPieceLooksTheSameWhateverItsFace) {
    const auto pictures = [this](Face hidden, Face targetTop, int target) {
        // A White Twister under a Black Red on square 5, a White Red Mask topping square 6.
        MoveDialogModel& m = Open(Board({{2, 5, 1, hidden}, {17, 5, 2}, {3, 6, 1, targetTop}}), 17, target);
        std::vector<SeenFaces> faces;
        for (int p = 1; p <= PieceCount; ++p) faces.push_back(m.Picture(p).Faces);
        return faces;
    };
    for (const int target : {5, 6}) {
        SCOPED_TRACE("target " + std::to_string(target));
        EXPECT_EQ(pictures(Face::Twister, Face::Red, target), pictures(Face::Blank, Face::Red, target));
        EXPECT_EQ(pictures(Face::Twister, Face::Red, target)[1], SeenFaces{});
    }
    EXPECT_EQ(pictures(Face::Twister, Face::Red, 6)[2], (SeenFaces{Face::Red, std::nullopt}));
}

}  // namespace
}  // namespace vortana
