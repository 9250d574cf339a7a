// The Help flow: the information window from every way in, the order form,
// the Help menu's boxes, and Show Legal Moves with the tints of a dragged
// piece checked against what a drop of that piece actually does.

#include <gtest/gtest.h>

#include "play/Game.h"
#include "play/HelpTexts.h"
#include "records/ExampleGame.h"
#include "records/GameRecord.h"
#include "tests/play/PlaySupport.h"

namespace vortana {
namespace {

using namespace vortana::testing;

DropPlace InBooth() { return DropPlace{OffBoard, true, false}; }

// The example game's first `rows` half-moves: a real game with stacks, flips
// and captures on the board.
PositionArray ExampleHistory(int rows) {
    PositionArray h = ReadGameRecord(ExampleGameRecord(), GameType::Computer, GamePhase::NewGame).History;
    h.resize(static_cast<std::size_t>(rows) + 1);
    return h;
}

bool IsTopOfItsSquare(const Position& p, int piece) {
    if (!p[piece].OnBoard()) return false;
    for (int other = 1; other <= PieceCount; ++other)
        if (p[other].Square == p[piece].Square && p[other].Height > p[piece].Height) return false;
    return true;
}

ReachMap Everywhere(ReachMark mark) {
    ReachMap map;
    map.fill(mark);
    return map;
}

class Help : public StartedGame {
protected:
    // Press and one movement over `square`: the tints this drag shows (none when it shows none).
    std::optional<ReachMap> TintsOfDrag(int piece, int square) {
        const std::size_t before = view.LegalSquares.size();
        game.PiecePressed(AsShown(game, piece));
        game.PieceDragged(AsShown(game, piece), true, Square(square));
        if (view.LegalSquares.size() == before) return std::nullopt;
        return view.LegalSquares.back();
    }
    void TurnLegalMovesOn() {
        if (!S().Shown.LegalMovesShown) {
            ASSERT_TRUE(game.Run(Command::ShowLegalMoves));
        }
    }
};

TEST_F(Help, TheBoothItsQuestionMarkAndHelpInfoOpenTheGeneralPage) {
    const std::span<const Control> controls = ControlsOf(Command::ShowInformation);
    EXPECT_EQ(std::vector<Control>(controls.begin(), controls.end()),
              (std::vector<Control>{Control::InfoBooth, Control::BoothQuestionMark, Control::InfoItem}));
    ASSERT_TRUE(game.Run(Command::ShowInformation));
    EXPECT_EQ(view.InfoPages, std::vector<InfoPage>{InfoPage{}});
    EXPECT_FALSE(view.InfoPages[0].ForPiece());
    // The board is drawn again once the window has closed.
    EXPECT_EQ(view.Clears, 1);
    ASSERT_EQ(view.Drawings.size(), 1u);
    EXPECT_TRUE(view.Messages.empty());
}

TEST_F(Help, TheOrderFormFromTheMenuAndTheButton) {
    const std::span<const Control> controls = ControlsOf(Command::OrderRealSet);
    EXPECT_EQ(std::vector<Control>(controls.begin(), controls.end()),
              (std::vector<Control>{Control::OrderButton, Control::OrderingItem}));
    ASSERT_TRUE(game.Run(Command::OrderRealSet));
    EXPECT_EQ(view.OrderWindows, 1);
    EXPECT_EQ(view.Drawings.size(), 1u);
    EXPECT_TRUE(view.InfoPages.empty());
    // Both ways in are open whenever the game takes input.
    EXPECT_EQ(view.IsEnabled(Control::OrderButton), true);
    EXPECT_EQ(view.IsEnabled(Control::OrderingItem), true);
}

TEST_F(Help, MenuTextsAreOneOKBoxWithTheApplicationTitle) {
    const std::pair<Command, std::string> boxes[] = {
        {Command::FlippingPieces, FlippingPiecesText()},
        {Command::DevelopmentNote, DevelopmentText()},
        {Command::About, AboutText()},
    };
    for (const auto& [command, text] : boxes) {
        SCOPED_TRACE(CommandName(command));
        view.ClearLog();
        const PositionArray history = S().GameHistory;
        ASSERT_TRUE(game.Run(command));
        ASSERT_EQ(view.Messages.size(), 1u);
        EXPECT_EQ(view.Messages[0].Kind, MessageKind::OK);
        EXPECT_EQ(view.Messages[0].Title, "Virtual Vortana");
        EXPECT_EQ(view.Messages[0].Text, text);
        for (Control c : ControlsOf(command)) EXPECT_NE(view.IsEnabled(c), false) << ControlName(c);
        EXPECT_EQ(S().GameHistory, history);
        EXPECT_TRUE(view.Drawings.empty());
    }
}

TEST_F(Help, NothingHappensWhileAPositionIsBeingDrawn) {
    Arrange(game, ExampleHistory(10));
    view.ClearLog();
    S().Shown.InputReady = false;
    const bool shown = S().Shown.LegalMovesShown;
    for (Command command : {Command::ShowInformation, Command::OrderRealSet, Command::FlippingPieces,
                            Command::DevelopmentNote, Command::About, Command::ShowLegalMoves}) {
        EXPECT_FALSE(game.Run(command)) << CommandName(command);
    }
    DragPiece(game, 24, InBooth());
    EXPECT_TRUE(view.Messages.empty());
    EXPECT_TRUE(view.InfoPages.empty());
    EXPECT_EQ(view.OrderWindows, 0);
    EXPECT_TRUE(view.Drawings.empty());
    EXPECT_TRUE(view.Settings.empty());
    EXPECT_EQ(S().Shown.LegalMovesShown, shown);
}

TEST_F(Help, APieceDroppedOnTheBoothOpensItsPageOnTheRowShown) {
    const PositionArray history = ExampleHistory(10);
    Arrange(game, history);
    // The player steps back three rows and drops a piece of his on the booth.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(game.Run(Command::Backward));
    ASSERT_EQ(S().Shown.Row, 7);
    int piece = 0;
    for (int p = 13; p <= 24 && piece == 0; ++p)
        if (IsTopOfItsSquare(history[7], p)) piece = p;
    ASSERT_NE(piece, 0);
    view.ClearLog();
    DragPiece(game, piece, InBooth());
    InfoPage expected;
    expected.Piece = piece;
    expected.Phase = GamePhase::Playing;
    expected.LocalSide = Side::Black;
    expected.ShownRow = S().GameHistory[7];
    expected.LastRow = S().GameHistory[10];
    ASSERT_EQ(view.InfoPages.size(), 1u);
    EXPECT_EQ(view.InfoPages[0], expected);
    EXPECT_TRUE(view.Messages.empty());  // a review refuses every other drop, never the booth
}

TEST_F(Help, APieceDroppedBeforeAnythingIsPlayedIsDescribedOffTheBoard) {
    DragPiece(game, 13, InBooth());  // the Black Ace, in reserve
    ASSERT_EQ(view.InfoPages.size(), 1u);
    const InfoPage& page = view.InfoPages[0];
    EXPECT_EQ(page.Piece, 13);
    EXPECT_LT(page.Phase, GamePhase::BlackOpened);
    EXPECT_EQ(page.ShownRow, S().GameHistory[static_cast<std::size_t>(S().Shown.Row)]);
    EXPECT_TRUE(page.ShownRow[13].InReserve());
}

TEST_F(Help, ShowLegalMovesIsOffUntilChosenAndKeptForTheNextRun) {
    EXPECT_FALSE(S().Shown.LegalMovesShown);
    EXPECT_EQ(view.Checked[Control::ShowLegalMovesItem], false);
    EXPECT_NE(view.IsEnabled(Control::ShowLegalMovesItem), false);
    ASSERT_TRUE(game.Run(Command::ShowLegalMoves));
    EXPECT_TRUE(S().Shown.LegalMovesShown);
    EXPECT_EQ(view.Checked[Control::ShowLegalMovesItem], true);
    EXPECT_EQ(view.Settings[Setting::ShowLegalMoves], true);

    // The next run starts with the choice the player left.
    FakeView nextView;
    nextView.Settings = view.Settings;
    Game next(nextView);
    Start(next);
    EXPECT_TRUE(next.State().Shown.LegalMovesShown);
    EXPECT_EQ(nextView.Checked[Control::ShowLegalMovesItem], true);
    ASSERT_TRUE(next.Run(Command::ShowLegalMoves));
    EXPECT_FALSE(next.State().Shown.LegalMovesShown);
    EXPECT_EQ(nextView.Settings[Setting::ShowLegalMoves], false);
    EXPECT_EQ(nextView.Checked[Control::ShowLegalMovesItem], false);
}

// Every square of the board, for every stack top of the player, with the
// face it shows and, for a two-faced piece, turned over first: tinted
// exactly where the drop takes the piece into the move dialog, as a capture
// exactly where the drop's own candidates capture, and the tints gone again
// before anything else happens.
TEST_F(Help, TintsOfABoardPieceAreWhereItsDropIsAccepted) {
    TurnLegalMovesOn();
    int tested = 0;
    for (int rows : {4, 6, 8, 10, 12, 14}) {
        const PositionArray history = ExampleHistory(rows);
        Arrange(game, history);
        ASSERT_EQ(S().Turn.SideToMove, Side::Black);
        for (int piece = 13; piece <= 24; ++piece) {
            if (!IsTopOfItsSquare(S().WorkingPosition, piece)) continue;
            const bool twoFaced = piece <= 16;  // Ace, Twister and the Masks
            for (bool turned : {false, true}) {
                if (turned && !twoFaced) continue;
                if (turned) TurnOver(game, piece);
                ++tested;
                for (int square = 0; square < SquareCount; ++square) {
                    SCOPED_TRACE(::testing::Message()
                                 << "row " << rows << ", piece " << piece << ", face "
                                 << FaceName(S().WorkingPosition[piece].Weapon) << ", square " << square);
                    view.ClearLog();
                    const std::optional<ReachMap> tints = TintsOfDrag(piece, square);
                    ASSERT_TRUE(tints);
                    game.PieceReleased(AsShown(game, piece), Square(square));
                    ASSERT_FALSE(view.LegalSquares.empty());
                    EXPECT_EQ(view.LegalSquares.back(), ReachMap{});  // the release takes the tints away
                    const bool accepted = view.MoveDialogs == 1;
                    if (!accepted) {
                        EXPECT_EQ(view.MessageTexts(),
                                  std::vector<std::string>{"That piece can't move to that square."});
                    }
                    bool captures = false;
                    for (int r = 1; accepted && r <= LastRow(S().MoveList); ++r) {
                        const PieceRecord& at = S().MoveList[static_cast<std::size_t>(r)][piece];
                        captures = captures || (at.Square == square && at.MoveType == MoveCaptureTop &&
                                                at.Weapon == S().WorkingPosition[piece].Weapon);
                    }
                    const ReachMark expected = !accepted  ? ReachMark::None
                                               : captures ? ReachMark::Capture
                                                          : ReachMark::Move;
                    EXPECT_EQ((*tints)[static_cast<std::size_t>(square)], expected);
                    // The move dialog was cancelled: nothing changed.
                    EXPECT_EQ(S().GameHistory, history);
                }
            }
        }
    }
    EXPECT_GE(tested, 12);
}

TEST_F(Help, ReservePiecesTintWhereTheyMayComeIn) {
    TurnLegalMovesOn();
    ReachMap perimeter{};
    for (int k = 0; k < SquareCount; ++k)
        if (IsPerimeter(k)) perimeter[static_cast<std::size_t>(k)] = ReachMark::Move;

    // Black's opening: any square on the edge, each accepted by the drop.
    EXPECT_EQ(TintsOfDrag(21, 5), perimeter);
    game.PieceReleased(AsShown(game, 21), Square(5));
    EXPECT_EQ(view.MessageTexts(),
              std::vector<std::string>{"The opening sequence should be an Onboard to a Perimeter square."});
    view.ClearLog();
    DragPiece(game, 21, Square(4));
    ASSERT_EQ(S().Turn.Phase, GamePhase::BlackFirstPiece);
    // The second piece may only join the first.
    ReachMap opening{};
    opening[4] = ReachMark::Move;
    EXPECT_EQ(TintsOfDrag(22, 9), opening);
    game.PieceReleased(AsShown(game, 22), Square(9));

    // White's opening, White at the screen: the edge except Black's square.
    PositionArray history = ExampleHistory(1);
    Arrange(game, history);
    S().Turn.LocalSide = Side::White;
    S().Turn.OpponentSide = Side::Black;
    S().Turn.MoveNumber = 2;
    int blackOpening = OffBoard;
    for (int p = 13; p <= 24; ++p)
        if (history[1][p].OnBoard()) blackOpening = history[1][p].Square;
    ASSERT_NE(blackOpening, OffBoard);
    ReachMap whiteOpening = perimeter;
    whiteOpening[static_cast<std::size_t>(blackOpening)] = ReachMark::None;
    EXPECT_EQ(TintsOfDrag(9, 0), whiteOpening);
    game.PieceReleased(AsShown(game, 9), Square(0));

    // Later a piece can always come in at the bottom of any stack.
    S().Turn.LocalSide = Side::Black;
    S().Turn.OpponentSide = Side::White;
    Arrange(game, ExampleHistory(10));
    for (int piece = 13; piece <= 24; ++piece) {
        if (!S().WorkingPosition[piece].InReserve()) continue;
        EXPECT_EQ(TintsOfDrag(piece, 0), Everywhere(ReachMark::Move)) << piece;
        game.PieceReleased(AsShown(game, piece), NoPlace());
    }
}

TEST_F(Help, NothingIsTintedWhenOffOrWhenThePieceMayNotMoveNow) {
    Arrange(game, ExampleHistory(10));
    int top = 0;
    for (int p = 13; p <= 24 && top == 0; ++p)
        if (IsTopOfItsSquare(S().WorkingPosition, p)) top = p;
    ASSERT_NE(top, 0);
    view.ClearLog();

    // Off: a drag shows what it always showed, the outline and nothing else.
    ASSERT_FALSE(S().Shown.LegalMovesShown);
    EXPECT_EQ(TintsOfDrag(top, 5), std::nullopt);
    game.PieceReleased(AsShown(game, top), NoPlace());
    EXPECT_EQ(view.Outlines, (std::vector<int>{5, OffBoard}));
    EXPECT_TRUE(view.LegalSquares.empty());

    TurnLegalMovesOn();
    // A click is no drag.
    game.PiecePressed(AsShown(game, top));
    game.PieceReleased(AsShown(game, top), NoPlace());
    EXPECT_TRUE(view.LegalSquares.empty());

    const std::pair<const char*, void (*)(GameState&)> refusals[] = {
        {"not his turn", [](GameState& s) { s.Turn.SideToMove = Side::White; }},
        {"review", [](GameState& s) { s.Shown.ReviewView = true; }},
        {"moves locked", [](GameState& s) { s.Turn.MovesLocked = true; }},
        {"answering a tender", [](GameState& s) { s.Tender.Answering = true; }},
    };
    for (const auto& [name, arrange] : refusals) {
        SCOPED_TRACE(name);
        const GameState saved = S();
        arrange(S());
        EXPECT_EQ(TintsOfDrag(top, 5), std::nullopt);
        game.PieceReleased(AsShown(game, top), NoPlace());
        EXPECT_TRUE(view.LegalSquares.empty());
        S() = saved;
    }
    // A prisoner the player holds is for the tender box, not the board.
    int held = 0;
    for (int p = 1; p <= 12 && held == 0; ++p)
        if (S().WorkingPosition[p].IsPrisoner()) held = p;
    if (held != 0) {
        EXPECT_EQ(TintsOfDrag(held, 5), std::nullopt);
        game.PieceReleased(AsShown(game, held), NoPlace());
    }
    // And on the player's turn the same drag is tinted.
    EXPECT_NE(TintsOfDrag(top, 5), std::nullopt);
    game.PieceReleased(AsShown(game, top), NoPlace());
}

}  // namespace
}  // namespace vortana
