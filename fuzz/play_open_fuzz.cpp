// The play layer opening a record file, as the window does for a file named
// on the command line: Load with the file name, then the first Activate. A
// window-less view answers every message and dialog with its default button.
// Whatever the file holds, the program either opens the game (and then steps
// through it in review) or says why it cannot, in a message: a damaged,
// oversized or unreadable record is never reported as a program error.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "fuzz/FuzzChecks.h"
#include "play/Game.h"
#include "play/RecordFiles.h"
#include "records/GameRecord.h"
#include "support/ErrorReport.h"
#include "tests/play/FakeView.h"

namespace {

using namespace vortana;

const std::string& RecordPath() {
    static const std::string path = "/tmp/vortana_play_open_fuzz_" + std::to_string(getpid()) + ".vor";
    return path;
}

// The number in an error report, or 0 for any other message.
int ReportedNumber(const std::string& message) {
    static const std::string head = [] {
        const std::string report = ComposeErrorReport(0, "");
        return report.substr(0, report.find("0 - "));  // up to and with "Number: "
    }();
    if (message.rfind(head, 0) != 0) return 0;
    return std::atoi(message.c_str() + head.size());
}

bool ExpectedFailure(int number) { return number == 0; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream file(RecordPath(), std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    // Opening a file makes its folder the current one; the fuzzer's own
    // paths must keep meaning what they did.
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    testing::FakeView view;
    Game game(view);
    game.Load(RecordPath());
    game.Activate();
    const GameState& state = game.State();
    fuzz::Expect(state.LastHistoryRow() >= 1, "no position on the board after opening a file");

    // Review the whole game, as a player who opened it would.
    game.Run(Command::FirstRow);
    for (int step = 0; step < state.LastHistoryRow() && step < 64; ++step) game.Run(Command::Forward);
    game.Run(Command::LastRow);
    game.Run(Command::Backward);
    game.Run(Command::RefreshScreen);

    for (const auto& message : view.Messages) {
        const int number = ReportedNumber(message.Text);
        fuzz::Expect(ExpectedFailure(number), "unexpected error report: " + message.Text);
    }
    std::filesystem::current_path(folder, error);
    return 0;
}
