// The position input of vortana-cli generate, result and tender-responses.
// The first byte picks the command (and for generate the next three its
// --first, --last and --mode); the rest is what stdin would hold. Any input is
// either refused with a VortanaError or answered, and every row an answer
// prints is a position the tool takes back as input.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/FuzzChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vortana;
    if (size < 4) return 0;
    const int command = data[0] % 3;
    const int first = data[1] % PieceCount + 1;
    const int last = data[2] % PieceCount + 1;
    const int mode = data[3] % 2;
    const std::string_view input(reinterpret_cast<const char*>(data + 4), size - 4);

    std::ostringstream out;
    try {
        switch (command) {
        case 0: cli::RunGenerate(input, first, last, mode, out); break;
        case 1: cli::RunResult(input, out); break;
        default: cli::RunTenderResponses(input, out); break;
        }
    } catch (const VortanaError& e) {
        fuzz::Expect(e.Number() == ErrorNumber::InvalidArgument || e.Number() == ErrorNumber::LimitExceeded,
                     "a position command fails with an unexpected error");
        return 0;
    }

    std::istringstream lines(out.str());
    std::string line;
    if (command != 0) std::getline(lines, line);  // the result code or LowestAnswer
    while (std::getline(lines, line)) {
        try {
            cli::ParsePositions(line, 1, 1);
        } catch (const VortanaError& e) {
            fuzz::Broken(std::string("the tool refuses a row it printed: ") + e.what());
        }
    }
    return 0;
}
