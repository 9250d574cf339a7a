#pragma once
// The small codes every layer speaks: which side, what kind of game, where a
// game stands, who won, and what move generation lists. Each carries the
// number a game record or the command-line tool stores for it; numbers are
// turned into codes only where such text is read, through the checked
// conversions at the end of this header.

#include <cstdint>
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

// How strongly the computer plays (ai/Levels.h says how each level thinks).
enum class ComputerLevel { Beginner, Intermediate, Expert };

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

// The face a piece shows on top (the Weapon of its record). Any face but a
// blank one can capture.
enum class Face : std::int16_t {
    Blank = 0,
    Blue = 1,     // moves diagonally
    Red = 2,      // moves straight
    Twister = 3,  // one step straight, then one diagonal
};
constexpr int FaceCount = 4;

// What a piece is; its name, its faces and its value follow from it.
enum class PieceKind {
    Ace = 1,
    Twister,
    RedMask,
    BlueMask,
    Red,
    Blue,
    Mute,
};

// How a piece looks to the player at this screen and whether he may take
// hold of it (the Army field of a record, recomputed for every row shown).
enum class ViewCode : std::int16_t {
    None = 0,                // not yet worked out (row 0, a row as a record reads it)
    LocalMovable = 7,        // his own: may be picked up now
    LocalCaptured = 8,       // his own, a prisoner of the opponent
    OpponentCaptured = 9,    // the opponent's, his prisoner
    LocalNotMovable = 10,    // his own, anything else: covered, or in reserve while it is not his turn
    OpponentOnBoard = 11,    // the opponent's, on the board
    OpponentInReserve = 12,  // the opponent's, in reserve
};

// A piece of the player at this screen, however it stands.
constexpr bool IsLocalView(ViewCode code) {
    return code == ViewCode::LocalMovable || code == ViewCode::LocalCaptured || code == ViewCode::LocalNotMovable;
}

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

// A face whose number is one of the four faces (a record may carry any number).
constexpr bool IsKnownFace(Face face) { return CodeNumber(face) >= 0 && CodeNumber(face) < FaceCount; }

// The code a stored number stands for; nothing for a number that stands for none.
std::optional<Side> SideFromNumber(long long number);
std::optional<GameType> GameTypeFromNumber(long long number);
std::optional<GamePhase> GamePhaseFromNumber(long long number);
std::optional<GameOutcome> GameOutcomeFromNumber(long long number);
std::optional<GenerationMode> GenerationModeFromNumber(long long number);

}  // namespace vortana
