#pragma once
// The game record: the one text that carries a whole game between machines
// (file, clipboard, e-mail body). Writing and reading are pure functions over
// a record value, so a caller replaces its game only after a read succeeded.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Errors.h"
#include "engine/GameCodes.h"
#include "engine/Position.h"

namespace vortana {

struct GameRecord {
    std::string GameName, WhiteName, BlackName;  // UTF-8
    std::string WhitePassword, BlackPassword;    // stored (already scrambled) forms
    GameType Type = GameType::Computer;
    GamePhase Phase = GamePhase::NewGame;
    std::string Comments;                          // UTF-8, may contain CR LF
    PositionArray History = EmptyPositionArray();  // rows 0..n; row 0 all zero
};

namespace ErrorNumber {
constexpr int RecordNotDetected = 1100;  // a text without the record markers
}  // namespace ErrorNumber

// A text that holds no game record at all (as opposed to a damaged one).
class RecordNotDetected : public VortanaError {
public:
    RecordNotDetected() : VortanaError(ErrorNumber::RecordNotDetected, "A Vortana game was not detected.") {}
};

// The largest record text the reader accepts or the writer produces.
constexpr std::size_t MaxRecordBytes = 8u * 1024u * 1024u;

// The name that marks the built-in example game.
inline constexpr std::string_view ExampleGameName = "Example Game 1";

// A record opens with the game's begin marker, ends its moves block with the
// end marker and its comments with the comments marker.
inline constexpr std::string_view RecordBeginMarker = "beginvortgm";
inline constexpr std::string_view RecordEndMarker = "endvortgm";
inline constexpr std::string_view RecordCommentsMarker = "endvortcomments";

// Both "beginvortgm" and "endvortgm", case-sensitive.
bool ContainsRecordMarkers(std::string_view text);

// The record marker `text` holds, ignoring case ("beginvortgm", "wvortpl",
// "bvortpl", "endvortgm" or "endvortcomments"); nothing when it holds none.
// A name holding one could not travel in a record that older copies of the
// program read, so the writer and every place a name is typed refuse it.
std::optional<std::string_view> RecordMarkerIn(std::string_view text);

// The record text, every line closed with CR LF. Comments are written so
// that no record marker shows in them (see EscapeComments) and come back
// byte for byte. Besides the game type and phase, the last row carries two
// check letters (on its ninth and eleventh unchanged pieces, where it has
// them) that tie the phase and the type to the whole history; readers that
// do not know them clear them like any other carrier. Its view codes on the
// HeaderCheckPieces carry the header check letters (but for the example). Throws VortanaError
// (InvalidArgument) for a record that could not be read back as written: a
// history without a position or holding a value no letter can carry, a
// player name with a comma, a name with a line break or a record marker, a
// game type that is
// none of the known ones, a last row with fewer than five pieces unchanged
// (no room for the game type) and, when Weapons are written plus one, a first
// row whose White Blue (piece 7) does not show blue; (LimitExceeded) for more
// rows than MaxHistoryRows or a text larger than MaxRecordBytes. A phase
// before NewGame, or any phase in a last row with fewer than seven pieces
// unchanged, is not carried; the reader keeps its own.
std::string WriteGameRecord(const GameRecord& record);

// What the last row of a record carried besides the history.
struct RecordCarriers {
    bool TypeStored = false;
    bool PhaseStored = false;
    bool ChecksStored = false;   // check letters of this program's writer
    bool HeaderChecked = false;  // header check letters, which tie the names and passwords to the record
};

// The pieces of the last row whose view codes carry the header check
// letters: six letters above the view codes (13..25) that tie the game name,
// the player names and the password fields to the record. A reader that does
// not know them reads them as view codes, which nobody takes from a record;
// this reader checks them and reads them back as ViewCode::None.
inline constexpr std::array<int, 6> HeaderCheckPieces{19, 20, 21, 22, 23, 24};

// Parses a record text into a fresh value. The game type and phase given are
// kept when the last row carries none. Throws RecordNotDetected when a
// marker is missing; VortanaError(DamagedRecord, "The game record is damaged:
// ...") when the text is broken: a move line that is not 42 letters, a moves
// block that is not four lines a row, carriers out of their places, check
// letters (of the moves or of the header) that do not fit, a stored game type or phase that stands for none,
// Weapons that cannot be calibrated, a value outside its field;
// VortanaError(LimitExceeded) when it is larger than the program holds.
// `carriers`, when given, tells what the last row carried.
GameRecord ReadGameRecord(std::string_view text, GameType currentType, GamePhase currentPhase,
                          RecordCarriers* carriers = nullptr);

// Comments as the record holds them: every "endvortcomments" and
// "beginvortgm" (in any case, with any number of "~" between "endvort" and
// "comments", or between "begin" and "vortgm") gets one more "~", so that no
// marker can end the comment block early or start a record inside it.
// UnescapeComments takes exactly one away again; a text written by an older
// writer, which holds no such "~", reads as it is.
std::string EscapeComments(std::string_view comments);
std::string UnescapeComments(std::string_view stored);

// ---- Building blocks, also used by tools and tests --------------------------

// Whether Weapon values are written plus one.
bool UsesWeaponOffset(std::string_view gameName, GameType type);

// The four move lines of every row 1..n, values written as they are (the
// Weapon offset and hidden fields must already be in place). Throws
// VortanaError(InvalidArgument) for a value outside 0..25.
std::vector<std::string> EncodeHistory(const PositionArray& history, std::string_view gameName);

// Rows 0..rows rebuilt from the first 4 x rows move lines (row 0 all zero);
// a missing or non-letter character reads as 25 before unshifting, letters
// beyond the 42nd are ignored. Throws VortanaError(InvalidArgument) when
// fewer lines are given.
PositionArray DecodeHistory(const std::vector<std::string_view>& lines, int rows, std::string_view gameName);

// Letters of one move line: six pieces of seven fields.
constexpr int MoveLineLength = 42;

}  // namespace vortana
