#pragma once
// What a record's own history decides about the values stored beside it.
// A record carries no checksum of its own (older writers' records have none),
// but much of it is said twice: the game phase follows from the last row,
// the game type from the players, whether a piece is revealed and which face
// a prisoner shows from the rows before. A stored value that contradicts the
// history is a changed letter (or an edit), and makes the record damaged.

#include <optional>
#include <string>

#include "records/GameRecord.h"

namespace vortana {

// The first contradiction between the values of `record` and its history,
// in a player's words; nothing when it has none. Looks at:
// - the game phase against the last row (the openings, a pending tender, a
//   completed exchange, a won game) and against the game type (a
//   resignation waits only in an e-mail game, only a review is over);
// - the game type against the players (an e-mail game between the computer
//   and its human player's fixed password);
// - every face a piece shows against the faces it has;
// - `Revealed` against what the half-moves revealed: a piece in the reserve
//   or just brought on is hidden, a prisoner is revealed, a piece the
//   half-move left alone keeps its flag, a moving piece that turned over is
//   revealed (unless it stood to capture) and none is hidden again;
// - a prisoner's face against the face it showed when it was captured, and
//   the face of a piece a half-move left on the board against its face
//   before.
// Whether the half-moves themselves are legal is the replay's business.
std::optional<std::string> FindRecordContradiction(const GameRecord& record);

// CheckHistory's breach or FindRecordContradiction's finding, whichever
// comes first: what makes a record that reads damaged.
std::optional<std::string> FindRecordFault(const GameRecord& record);

// The game phase the history of `record` shows when the record does not
// carry one (a last row that left too few pieces unchanged), for a record of
// game type `type`.
GamePhase PhaseShownByHistory(const PositionArray& history, GameType type);

// The game type of a record that does not carry one: a review when the
// history holds a finished game, a game against the computer when its
// players are the computer and a human, an e-mail game otherwise.
GameType TypeShownByRecord(const GameRecord& record);

}  // namespace vortana
