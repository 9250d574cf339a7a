#pragma once
// A middle-game position for drawing tests and screenshots: Black (at the
// screen) has just moved his Ace-topped unit from square 2 to square 6 and
// captured a White Blue there. Stacks of one to four pieces, hidden faces
// under own and enemy tops, prisoners on both sides and a reserve.
// Also the plainest game a window can be opened on: both openings played.

#include "engine/Position.h"
#include "engine/VortanaEngine.h"
#include "play/Game.h"
#include "tests/support/Board.h"

namespace vortana::ui::test {

inline Position DemoRow(bool afterCapture) {
    Position p = InitialPosition();
    auto put = [&](int piece, int square, int height, Face weapon) {
        testing::Place(p, piece, square, height, weapon);
    };
    auto prisoner = [&](int piece) { testing::Capture(p, piece); };
    put(21, 0, 1, Face::Blank);   // Black Mute
    put(15, 0, 2, Face::Blank);   // Black Red Mask, blank side up
    put(9, 3, 1, Face::Blank);    // White Mute
    put(7, 3, 2, Face::Blue);     // White Blue
    put(5, 3, 3, Face::Red);      // White Red
    put(10, 5, 1, Face::Blank);   // White Mute
    put(17, 5, 2, Face::Red);     // Black Red
    put(2, 5, 3, Face::Twister);  // White Twister on top
    put(22, 6, 1, Face::Blank);   // Black Mute
    put(16, 9, 1, Face::Blank);   // Black Blue Mask
    put(4, 9, 2, Face::Blue);     // White Blue Mask on top
    put(1, 10, 1, Face::Blue);    // White Ace, blue side up
    put(20, 12, 1, Face::Blue);   // Black Blue
    put(11, 14, 1, Face::Blank);  // White Mute
    put(3, 14, 2, Face::Red);     // White Red Mask, red side up
    prisoner(12);                 // White Mute held by Black
    prisoner(18);                 // Black Red held by White
    if (!afterCapture) {
        put(8, 6, 2, Face::Blue);   // White Blue on Black's Mute
        put(19, 2, 1, Face::Blue);  // Black's unit: Blue, Mute, Ace
        put(23, 2, 2, Face::Blank);
        put(13, 2, 3, Face::Red);
    } else {
        put(19, 6, 2, Face::Blue);
        put(23, 6, 3, Face::Blank);
        put(13, 6, 4, Face::Red);
        p[19].MoveType = MoveMoved;
        p[23].MoveType = MoveMoved;
        p[13].MoveType = MoveCaptureTop;
        prisoner(8);
        p[8].MoveType = MoveCaptured;
    }
    return p;
}

// Puts `history` on the board of `game` as a running game against the
// computer, Black at the screen, the side whose turn follows the last row to
// move (White after an odd number of rows).
inline void PutHistory(Game& game, PositionArray history) {
    GameState& s = game.State();
    s.Turn.Type = GameType::Computer;
    s.Turn.LocalSide = Side::Black;
    s.Turn.OpponentSide = Side::White;
    s.GameHistory = std::move(history);
    const int last = LastRow(s.GameHistory);
    s.Turn.SideToMove = last % 2 == 1 ? Side::White : Side::Black;
    for (int row = 1; row <= last; ++row) SetViewCodes(s.GameHistory, row, s.Sides());
    LoadWorkingPosition(s.GameHistory, last, s.WorkingPosition, s.Sides());
    s.PendingPosition = Position{};
    s.Turn.Phase = GamePhase::Playing;
    s.Turn.PreviousPhase = GamePhase::Playing;
    s.Turn.MoveNumber = last + 1;
    s.Shown.Row = last;
    s.Turn.MovesLocked = false;
    s.Move.FirstOpeningPiecePlaced = false;
    game.Context().SetGameTypeLabel();
    game.Context().Enable(Control::ComputerMoveButton, s.Turn.SideToMove == s.Turn.OpponentSide);
    game.Flows().Suggest.ShowAvailability();
    game.Flows().Review.RefreshScreen();
}

// Puts the demo game on the board of `game`: 13 rows, Black's capture last,
// the computer (White) to move.
inline void LoadDemoGame(Game& game) {
    PositionArray history = EmptyPositionArray();
    for (int row = 1; row <= 12; ++row) history.push_back(DemoRow(false));
    history.push_back(DemoRow(true));
    for (int row = 1; row < LastRow(history); ++row)
        for (int p = 1; p <= PieceCount; ++p) history[std::size_t(row)][p].MoveType = MoveUnchanged;
    PutHistory(game, std::move(history));
    game.Context().SetPrompt(std::string("You moved your Ace along the green squares.  ") + "Also, you captured " +
                             "one piece on the red square: " + "Blue.  " + "It is now the computer's turn, " +
                             "click Computer Move when ready.");
}

// The demo game one half-move earlier, Black (at the screen) to move: his Ace
// tops a three-stack on square 2, a blank Red Mask tops square 0, a Blue
// stands alone on square 12; his Twister and a Mute wait in reserve.
inline void LoadDemoGameBlackToMove(Game& game) {
    PositionArray history = EmptyPositionArray();
    for (int row = 1; row <= 12; ++row) history.push_back(DemoRow(false));
    for (int row = 1; row < LastRow(history); ++row)
        for (int p = 1; p <= PieceCount; ++p) history[std::size_t(row)][p].MoveType = MoveUnchanged;
    PutHistory(game, std::move(history));
}

// A late position with tall stacks, Black (at the screen) to move: ten
// pieces on B3 under Black's Ace, seven on C2 under White's Twister, five on
// D4 under a White Red, and single pieces on A1 and D1.
inline void LoadTallStackGame(Game& game) {
    Position p = InitialPosition();
    testing::Stack(p, 9, {21, 9, 22, 10, 17, 11, 23, 12, 19, 13});
    testing::Stack(p, 6, {24, 7, 20, 8, 18, 4, 2});
    testing::Stack(p, 15, {14, 1, 16, 3, 5});
    testing::Place(p, 15, 0, 1, Face::Blank);
    testing::Place(p, 6, 3, 1);
    p[1].Weapon = Face::Blue;
    p[13].Weapon = Face::Red;
    // Two rows, so that Black moves next.
    PositionArray history = EmptyPositionArray();
    history.push_back(p);
    history.push_back(p);
    PutHistory(game, std::move(history));
    game.Context().SetPrompt(std::string("Tall stacks close up to stay inside their squares.  ") +
                             "The letters under the board and the numbers beside it name the squares: " +
                             "Black's Ace tops ten pieces on B3.");
}

// Both openings: Black's Mutes 21 (below) and 22 on square 0, White's Mutes 9
// and 10 on square 3. Black, at the screen, moves next.
inline PositionArray AfterOpenings() {
    PositionArray h = EmptyPositionArray();
    Position p = InitialPosition();
    for (int piece = 1; piece <= PieceCount; ++piece) p[piece].MoveType = MoveUnchanged;
    testing::Place(p, 21, 0, 1);
    testing::Place(p, 22, 0, 2);
    p[21].MoveType = p[22].MoveType = MoveOpening;
    h.push_back(p);
    p[21].MoveType = p[22].MoveType = MoveUnchanged;
    testing::Place(p, 9, 3, 1);
    testing::Place(p, 10, 3, 2);
    p[9].MoveType = p[10].MoveType = MoveOpening;
    h.push_back(p);
    return h;
}

}  // namespace vortana::ui::test
