/*
 * Checks how failures become reports for the player. ComposeErrorReport builds a three-part text,
 * and DescribeException turns any caught exception into a number and a description. Game::Guarded
 * runs a handler, shows that report in an OK message and makes the window take input again, and a
 * view that throws while Activate draws reaches the same report. BugAssert writes its line to a
 * debug log in a named folder, hands a notice to the installed callback and exits the process. The
 * tests share only the current folder, which the death test changes and then restores.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "play/Game.h"
#include "support/DebugLog.h"
#include "support/ErrorReport.h"
#include "tests/play/FakeView.h"

namespace vortana {
namespace {

using testing::FakeView;

// The three parts are joined by '\r', not '\n', and there is no trailing separator after the last
// part. An empty description still keeps " - " and the '\r' after it, as the case with number 7
// shows.
TEST(ErrorReport, TextHasThreeLines) {
    EXPECT_EQ(ComposeErrorReport(1001, "The game record is damaged"),
              "An error was encountered.\rNumber: 1001 - The game record is damaged\r"
              "Please report the error to: bugs@virtual-vortana.example");
    EXPECT_EQ(ComposeErrorReport(7, ""),
              "An error was encountered.\rNumber: 7 - \rPlease report the error to: bugs@virtual-vortana.example");
}

// Only a VortanaError keeps its own number. Any other std::exception is reported under
// GeneralFailureNumber with its what() text, and a thrown non-exception value (the int 42) gets
// the fixed text "Unknown failure".
TEST(ErrorReport, FailuresKeepTheirNumber) {
    struct Case {
        std::exception_ptr failure;
        int number;
        std::string description;
    };
    // Each failure is wrapped in an exception_ptr, so DescribeException is exercised on the same
    // rethrow path it gets from a catch(...).
    const Case cases[] = {
        {std::make_exception_ptr(VortanaError(1002, "too big")), 1002, "too big"},
        {std::make_exception_ptr(std::out_of_range("index")), GeneralFailureNumber, "index"},
        {std::make_exception_ptr(42), GeneralFailureNumber, "Unknown failure"},
    };
    for (const Case& c : cases) {
        const Failure f = DescribeException(c.failure);
        EXPECT_EQ(f.Number, c.number);
        EXPECT_EQ(f.Description, c.description);
    }
}

TEST(ErrorReport, GuardedHandlersReportAndTakeInputAgain) {
    FakeView view;
    Game game(view);
    game.Load();
    // InputReady is forced false first, so the test can see Guarded set it back after the failure.
    game.State().Shown.InputReady = false;
    bool after = false;
    // Guarded returns false when the handler throws, and the statement after the throw never runs,
    // so `after` stays false.
    EXPECT_FALSE(game.Guarded([&] {
        throw VortanaError(1234, "broken");
        after = true;
    }));
    EXPECT_FALSE(after);
    // Exactly one message: the failure is reported once, as an OK box, with the report text as its
    // body.
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Kind, MessageKind::OK);
    EXPECT_EQ(view.Messages[0].Title, "Virtual Vortana");
    EXPECT_EQ(view.Messages[0].Text, ComposeErrorReport(1234, "broken"));
    EXPECT_TRUE(game.State().Shown.InputReady);
    // A handler that returns normally yields true and shows nothing, so the message count stays at
    // one.
    EXPECT_TRUE(game.Guarded([] {}));
    EXPECT_EQ(view.Messages.size(), 1u);
}

TEST(ErrorReport, AFailingDrawingIsReportedAndTheWindowTakesInputAgain) {
    // BrokenView throws from DrawPosition, so the failure comes out of the view while Activate
    // draws rather than from a Guarded lambda. Being a plain std::runtime_error, it is numbered
    // GeneralFailureNumber and described by its what() text.
    struct BrokenView : FakeView {
        void DrawPosition(const PositionDrawing&) override { throw std::runtime_error("no surface"); }
    } view;
    Game game(view);
    game.Load();
    game.Activate();
    ASSERT_EQ(view.Messages.size(), 1u);
    EXPECT_EQ(view.Messages[0].Text, ComposeErrorReport(GeneralFailureNumber, "no surface"));
    EXPECT_TRUE(game.State().Shown.InputReady);
}

// A failed assertion writes its log in the folder the program names (the
// user's data folder), never the current folder, tells the player through
// the notice the window sets, and stops the program.
TEST(BugAssertDeathTest, LogsInTheDataFolderTellsThePlayerAndStops) {
    namespace fs = std::filesystem;
    // The current folder is saved and replaced by a fresh temporary folder named after the process
    // id. The final check that nothing was written there then cannot see files from earlier runs
    // or other processes.
    const fs::path saved = fs::current_path();
    const fs::path current = fs::temp_directory_path() / ("vortana-bugassert-" + std::to_string(getpid()));
    const fs::path data = current / "data" / "Virtual Vortana";
    fs::create_directories(current);
    fs::current_path(current);
    // A true condition must do nothing. This call runs in the test process itself, so an exit here
    // would end the whole run.
    BugAssert(true, "never logged");
    // EXPECT_EXIT runs the block in a child process, so the log folder and the notice callback set
    // inside it do not reach the parent.
    EXPECT_EXIT(
        {
            SetDebugLogFolder(data.string());
            SetAssertionNotice([](const std::string& notice) {
                // Each '\r' becomes '|' so the notice prints as one stderr line the death-test
                // pattern can match. The pattern escapes '|' as \\|.
                std::string shown = notice;
                std::replace(shown.begin(), shown.end(), '\r', '|');
                std::cerr << "NOTICE " << shown << std::endl;
            });
            BugAssert(false, "sprite without picture");
        },
        ::testing::ExitedWithCode(EXIT_FAILURE),
        "NOTICE Virtual Vortana found an internal fault and must close:\\|BugAssert failed: sprite without "
        "picture\\|The details are in .*play_tests.DBG\\.\\|Please report the fault to: ");
    // The log is read back in the parent after the child has exited. The test itself creates only
    // `current`, so the data folder and file must have been made by the logging path.
    std::ifstream log(data / DebugLogName());
    std::stringstream content;
    content << log.rdbuf();
    EXPECT_EQ(content.str(), "BugAssert failed: sprite without picture\n");
    EXPECT_EQ(DebugLogName(), "play_tests.DBG");
    // Without a folder named, the line goes to the error stream: still nothing in the current folder.
    EXPECT_EXIT(BugAssert(false, "no folder"), ::testing::ExitedWithCode(EXIT_FAILURE), "BugAssert failed: no folder");
    // Neither the logged assertion nor the one without a folder left a log file in the current
    // folder.
    EXPECT_FALSE(fs::exists(current / DebugLogName()));
    // The saved folder is restored before removal, so later tests do not run inside a deleted
    // directory.
    fs::current_path(saved);
    fs::remove_all(current);
}

}  // namespace
}  // namespace vortana
