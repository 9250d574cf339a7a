#pragma once
// Positions as the tool reads and writes them: 168 integers, pieces 1..24 in
// order, each with its seven fields in record order.

#include <array>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Position.h"

namespace vortana::cli {

constexpr int FieldsPerPiece = 7;
constexpr int IntegersPerPosition = PieceCount * FieldsPerPiece;

struct FieldRange {
    int Min;
    int Max;
};
using FieldLimits = std::array<FieldRange, FieldsPerPiece>;

// The field names in record order, for messages.
extern const std::array<const char*, FieldsPerPiece> FieldNames;

// What a position handed to the engine may hold: every value the engine can
// index with safely. Army is a view code the engine never indexes with; it
// takes every value a record letter can carry (0..25), so that whatever
// `record decode` prints is accepted back.
constexpr FieldLimits PositionLimits{{{0, 16}, {0, 24}, {1, 25}, {0, 25}, {0, 3}, {0, 23}, {0, 1}}};
// What a game record may hold once read: MoveType 1..13 only.
constexpr FieldLimits RecordLimits{{{0, 16}, {0, 24}, {1, 25}, {0, 25}, {0, 3}, {1, 13}, {0, 1}}};

// Field `field` (0..6) of a piece record.
std::int16_t FieldOf(const PieceRecord& record, int field);

// Sets one field after checking it against `limits`; throws VortanaError
// naming `where`, the piece and the field otherwise.
void SetCheckedField(PieceRecord& record, int piece, int field, long long value, const FieldLimits& limits,
                     const std::string& where);

// Reads whitespace-separated integers making up between `minPositions` and
// `maxPositions` whole positions. Throws VortanaError on anything else.
std::vector<Position> ParsePositions(std::string_view text, int minPositions, int maxPositions,
                                     const FieldLimits& limits = PositionLimits);

// One position as a line of 168 integers joined by single spaces (no line end).
std::string FormatPosition(const Position& position);
// Rows first..last of an array, one line each.
void WritePositionRows(std::ostream& out, const PositionArray& array, int first, int last);

}  // namespace vortana::cli
