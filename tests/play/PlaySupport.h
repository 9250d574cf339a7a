#pragma once
// Driving the play flow as a player would: drags, double clicks, dialog
// answers, and hand-made positions to play from.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/VortanaEngine.h"
#include "play/Game.h"
#include "play/HalfMoveHand.h"
#include "play/dialogs/MoveDialogModel.h"
#include "play/dialogs/OnboardDialogModel.h"
#include "tests/play/FakeView.h"
#include "tests/support/Board.h"

namespace vortana::testing {

// Starts `game` as the window does: Load, then the first activation.
inline void Start(Game& game, const std::string& commandLine = std::string()) {
    game.Load(commandLine);
    game.Activate();
}

// A started default game over a scripted window whose log is empty.
class StartedGame : public ::testing::Test {
protected:
    void SetUp() override {
        Start(game);
        view.ClearLog();
    }
    GameState& S() { return game.State(); }
    // The game on the board, taken after a redraw so that nothing a redraw
    // recomputes differs; the log is emptied.
    GameState Snapshot() {
        game.Flows().Review.RefreshScreen();
        view.ClearLog();
        return S();
    }

    FakeView view;
    // Seeded, so that a computer's half-move in a failing test comes again.
    Game game{view, std::make_unique<SeededRandom>(7)};
};

inline DropPlace Square(int square) { return DropPlace{square, false, false}; }
inline DropPlace TenderBox() { return DropPlace{OffBoard, false, true}; }
inline DropPlace NoPlace() { return DropPlace{}; }

// `piece` as the board shows it: with the face it has in the working position.
inline PieceFace AsShown(const Game& game, int piece) {
    return PieceFace{piece, game.State().WorkingPosition[piece].Weapon};
}

// Press, one movement and release over `place`.
inline void Drag(Game& game, const PieceFace& piece, const DropPlace& place) {
    game.PiecePressed(piece);
    game.PieceDragged(piece, true, place);
    game.PieceReleased(piece, place);
}
inline void DragPiece(Game& game, int piece, const DropPlace& place) { Drag(game, AsShown(game, piece), place); }

// Click, then double click: turns a two-faced piece over.
inline void TurnOver(Game& game, int piece) {
    const PieceFace shown = AsShown(game, piece);
    game.PiecePressed(shown);
    game.PieceReleased(shown, NoPlace());
    game.PieceDoubleClicked(shown);
    game.PieceReleased(shown, NoPlace());
}

// OnboardDialog: put the piece at `height` (on a piece of the stack, or above it) and press OK.
inline void ChooseHeight(OnboardDialogModel& model, int height) { ChooseOnboardHeight(model, height); }

// MoveDialog: walks the moving stack so that the mover's pieces end where `row`
// has them (leaving each behind at the step whose square it ends on), then OK.
// Returns whether OK found a matching legal result.
inline bool WalkTo(MoveDialogModel& model, const Position& row) { return WalkStackTo(model, row); }

// A history of the two openings (Black Mutes 21, 22 on square 0, White Mutes
// 9, 10 on square 3) followed by `rows` (MoveTypes as given).
inline PositionArray HistoryEndingWith(const std::vector<Position>& rows) {
    PositionArray h = EmptyPositionArray();
    Position p = InitialPosition();
    for (int piece = 1; piece <= PieceCount; ++piece) p[piece].MoveType = MoveUnchanged;
    Place(p, 21, 0, 1);
    Place(p, 22, 0, 2);
    p[21].MoveType = p[22].MoveType = MoveOpening;
    h.push_back(p);
    p[21].MoveType = p[22].MoveType = MoveUnchanged;
    Place(p, 9, 3, 1);
    Place(p, 10, 3, 2);
    p[9].MoveType = p[10].MoveType = MoveOpening;
    h.push_back(p);
    for (const Position& row : rows) h.push_back(row);
    return h;
}

// Puts `history` on the board as a running game of `type`, the side whose turn
// follows its last row to move, and MoveNumber after it.
inline void Arrange(Game& game, PositionArray history, GameType type = GameType::Computer) {
    GameState& s = game.State();
    s.Turn.Type = type;
    s.GameHistory = std::move(history);
    const int last = LastRow(s.GameHistory);
    s.Turn.SideToMove = last % 2 == 1 ? Side::White : Side::Black;
    for (int r = 1; r <= last; ++r) SetViewCodes(s.GameHistory, r, s.Sides());
    LoadWorkingPosition(s.GameHistory, last, s.WorkingPosition, s.Sides());
    s.PendingPosition = Position{};
    s.Turn.MoveNumber = last + 1;
    s.Shown.Row = last;
    s.Turn.Phase = GamePhase::Playing;
    s.Turn.PreviousPhase = GamePhase::Playing;
    s.Turn.MovesLocked = false;
    s.Shown.ReviewView = false;
    s.Move.FirstOpeningPiecePlaced = false;
    game.Context().SetGameTypeLabel();
    game.Flows().Review.RefreshScreen();
}

// Where the game stands after a step of a flow, compared in one go: the
// phase, whose turn and which half-move, the row shown, whether moves are
// locked and the game may be saved, the prompt, and the state of the controls
// that the step switches.
struct TurnEnd {
    GamePhase Phase = GamePhase::NotSetUp;
    Side SideToMove = Side::Black;
    int MoveNumber = 0;
    int ShownRow = 0;
    bool MovesLocked = false;
    bool CanSave = false;
    std::string Prompt;
    std::map<Control, bool> Enabled;  // as the window was last told; only the controls named

    bool operator==(const TurnEnd&) const = default;
};

inline void PrintTo(const TurnEnd& t, std::ostream* out) {
    *out << "{phase " << CodeNumber(t.Phase) << ", " << (t.SideToMove == Side::White ? "White" : "Black")
         << " to move, move " << t.MoveNumber << ", row " << t.ShownRow << (t.MovesLocked ? ", locked" : "")
         << (t.CanSave ? ", can save" : ", cannot save") << ", prompt \"" << t.Prompt << "\"";
    for (const auto& [control, on] : t.Enabled) *out << ", " << ControlName(control) << (on ? " on" : " off");
    *out << "}";
}

// The TurnEnd the game and the window show now, for the controls `expected` names.
inline TurnEnd TurnEndOf(const Game& game, const FakeView& view, const TurnEnd& expected) {
    const GameState& s = game.State();
    TurnEnd now{s.Turn.Phase,       s.Turn.SideToMove, s.Turn.MoveNumber,  s.Shown.Row,
                s.Turn.MovesLocked, s.Saving.CanSave,  s.Shown.PromptText, {}};
    for (const auto& [control, on] : expected.Enabled) {
        const std::optional<bool> state = view.IsEnabled(control);
        now.Enabled[control] = state.value_or(!on);  // never switched counts as not what was expected
    }
    return now;
}

#define EXPECT_TURN_END(game, view, ...)                                            \
    do {                                                                            \
        const ::vortana::testing::TurnEnd expected_ = __VA_ARGS__;                  \
        EXPECT_EQ(::vortana::testing::TurnEndOf(game, view, expected_), expected_); \
    } while (false)

// Every prompt and message `view` showed reads as plain text for a player: no
// underscores of an emphasis the window cannot show, no prompt that starts
// with spaces, no placeholder name for a player who has not joined yet.
inline void ExpectReadableTexts(const FakeView& view) {
    for (const std::string& prompt : view.Prompts) {
        EXPECT_EQ(prompt.find('_'), std::string::npos) << prompt;
        EXPECT_TRUE(prompt.empty() || prompt.front() != ' ') << "\"" << prompt << "\"";
        EXPECT_EQ(prompt.find("Undefined"), std::string::npos) << prompt;
    }
    for (const auto& message : view.Messages) {
        EXPECT_EQ(message.Text.find('_'), std::string::npos) << message.Text;
        EXPECT_EQ(message.Text.find("Undefined"), std::string::npos) << message.Text;
    }
}

// Row 2 of HistoryEndingWith settled: the starting point of hand-made rows.
inline Position AfterOpenings() {
    Position p = HistoryEndingWith({})[2];
    for (int piece = 1; piece <= PieceCount; ++piece) p[piece].MoveType = MoveUnchanged;
    return p;
}

}  // namespace vortana::testing
