#pragma once
// The small codes every layer speaks: which side, what kind of game, where a
// game stands, who won, and what move generation lists. Each carries the
// number a game record or the command-line tool stores for it; numbers are
// turned into codes only where such text is read, through the checked
// conversions at the end of this header.

#include <optional>

namespace vortana {

enum class Side { White = 0, Black = 1 };

constexpr Side Opponent(Side side) { return side == Side::White ? Side::Black : Side::White; }
// 0 for White, 1 for Black: for tables kept per side.
constexpr int SideIndex(Side side) { return static_cast<int>(side); }

enum class GameType {
    Computer = 0,  // against the computer at this screen
    Email = 1,     // against a distant opponent, by record
    Review = 2,    // a finished or example game, only stepped through
};

enum class GamePhase {
    FileNamed = -2,   // a record file was named on the command line, not yet read
    NotSetUp,         // the default game is not yet set up
    NewGame,          // nothing played yet
    BlackFirstPiece,  // Black's first opening piece placed
    BlackOpened,      // Black's opening 2-stack complete
    WhiteFirstPiece,  // White's first opening piece placed
    Playing,          // White's opening or an ordinary half-move complete
    TenderPending,    // a prisoner tender waits for its answer
    TenderRefused,
    ExchangeDone,
    ResignSent,  // the local player resigned an e-mail game
    GameOver,
};

// Who has won a position, and how.
enum class GameOutcome {
    None = 0,
    WhiteByCapture = 1,
    WhiteBySixStack = 2,
    BlackByCapture = 3,
    BlackBySixStack = 4,
};

constexpr bool IsWin(GameOutcome outcome) { return outcome != GameOutcome::None; }
constexpr bool IsCaptureWin(GameOutcome outcome) {
    return outcome == GameOutcome::WhiteByCapture || outcome == GameOutcome::BlackByCapture;
}
constexpr bool IsSixStackWin(GameOutcome outcome) {
    return outcome == GameOutcome::WhiteBySixStack || outcome == GameOutcome::BlackBySixStack;
}

// What GenerateMoves lists besides onboarding and movement.
enum class GenerationMode {
    MovesOnly = 0,
    WithTenders = 1,  // also every prisoner tender
};

// ---- The stored numbers -------------------------------------------------------
// A code's number, as records and the command-line tool write it.
template <class Code>
constexpr int CodeNumber(Code code) {
    return static_cast<int>(code);
}

// The code a stored number stands for; nothing for a number that stands for none.
std::optional<Side> SideFromNumber(long long number);
std::optional<GameType> GameTypeFromNumber(long long number);
std::optional<GamePhase> GamePhaseFromNumber(long long number);
std::optional<GameOutcome> GameOutcomeFromNumber(long long number);
std::optional<GenerationMode> GenerationModeFromNumber(long long number);

}  // namespace vortana
