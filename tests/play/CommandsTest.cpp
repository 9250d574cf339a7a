// Every button and menu item issues one command, and whatever the window is
// told to enable is carried out by a flow.

#include <gtest/gtest.h>

#include "tests/play/PlaySupport.h"

namespace vortana {
namespace {

using namespace vortana::testing;

// Every control the window was last told to enable issues a command a flow carries.
void ExpectEnabledControlsReachAFlow(const Game& game, const FakeView& view, const char* when) {
    SCOPED_TRACE(when);
    int enabled = 0;
    // Only index 0 of each control is checked, and controls that issue no command, such as the
    // prompt pane, are skipped.
    for (const auto& [key, on] : view.Enabled) {
        const auto [control, index] = key;
        if (!on || index != 0) continue;
        const std::optional<Command> command = CommandOf(control);
        if (!command) continue;
        ++enabled;
        EXPECT_TRUE(game.HasFlow(*command)) << ControlName(control);
    }
    // This keeps the check from passing with nothing enabled.
    EXPECT_GT(enabled, 0);
}

TEST(Commands, EachControlIssuesOneCommand) {
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<Command>(i);
        // Each command has at least one control, and every one of them maps back to that same
        // command.
        ASSERT_FALSE(ControlsOf(command).empty()) << CommandName(command);
        for (Control c : ControlsOf(command)) EXPECT_EQ(CommandOf(c), command) << ControlName(c);
    }
    EXPECT_EQ(CommandOf(Control::PromptPane), std::nullopt);
}

TEST(Commands, ACommandWithoutAFlowIsNeverEnabledAndDoesNothing) {
    FakeView view;
    Game game{view, std::make_unique<SeededRandom>(3)};
    game.Load();
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<Command>(i);
        if (game.HasFlow(command)) continue;
        for (Control c : ControlsOf(command)) EXPECT_EQ(view.IsEnabled(c), false) << ControlName(c);
        // Asked to enable it anyway, the control stays disabled.
        game.Context().Enable(ControlsOf(command)[0], true);
        EXPECT_EQ(view.IsEnabled(ControlsOf(command)[0]), false) << CommandName(command);
        EXPECT_FALSE(game.Run(command)) << CommandName(command);
    }
}

TEST(Commands, EnabledControlsReachAFlowThroughAGame) {
    FakeView view;
    Game game{view, std::make_unique<SeededRandom>(7)};
    game.Load();
    game.Activate();
    ExpectEnabledControlsReachAFlow(game, view, "the default game");
    DragPiece(game, 21, Square(0));
    // The second drop onto square 0 may open the onboard dialog, which is answered with height 2
    // to finish Black's opening.
    view.OnOnboardDialog = [](OnboardDialogModel& m) { ChooseHeight(m, 2); };
    DragPiece(game, 22, Square(0));
    ExpectEnabledControlsReachAFlow(game, view, "after Black's opening");
    ASSERT_TRUE(game.Run(Command::ComputerMove));
    ExpectEnabledControlsReachAFlow(game, view, "after White's opening");
    DragPiece(game, 23, Square(5));
    ASSERT_TRUE(game.Run(Command::ComputerMove));
    ExpectEnabledControlsReachAFlow(game, view, "in the middle game");
    // The queued Yes answers the confirmation that resigning asks for.
    view.Answers.push_back(Answer::Yes);
    ASSERT_TRUE(game.Run(Command::Resign));
    ExpectEnabledControlsReachAFlow(game, view, "after resigning");
}

TEST(Commands, NothingRunsWhileAPositionIsDrawn) {
    FakeView view;
    Game game{view};
    game.Load();
    game.Activate();
    // While InputReady is false, every command is refused, even Exit, and the view stays open.
    // Once it is true, Exit closes the view.
    game.State().Shown.InputReady = false;
    EXPECT_FALSE(game.Run(Command::RefreshScreen));
    EXPECT_FALSE(game.Run(Command::Exit));
    EXPECT_FALSE(view.Closed);
    game.State().Shown.InputReady = true;
    EXPECT_TRUE(game.Run(Command::Exit));
    EXPECT_TRUE(view.Closed);
}

}  // namespace
}  // namespace vortana
