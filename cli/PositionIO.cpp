/*
 * Reads and writes positions as flat lists of integers. ParsePositions splits text on whitespace
 * and turns each token into one field value, checked against a FieldLimits table through
 * SetCheckedField. Every IntegersPerPosition values form one Position, with pieces numbered from
 * 1. FormatPosition and WritePositionRows print the fields back in the same piece and field order
 * that ParsePositions reads.
 */
#include "cli/PositionIO.h"

#include <charconv>

#include "engine/Errors.h"

namespace vortana::cli {

// Indexed by field number 0..6, the same numbering FieldNumber, SetFieldNumber and the limit
// tables use.
const std::array<const char*, FieldsPerPiece> FieldNames{"Square", "Height",   "Prisoner", "Army",
                                                         "Weapon", "MoveType", "Revealed"};

std::int16_t FieldOf(const PieceRecord& record, int field) { return FieldNumber(record, field); }

// The range check comes before the cast to int16_t, so an out-of-range value is reported rather
// than cut down to fit. `where` is empty or a prefix such as "position 2: ".
void SetCheckedField(PieceRecord& record, int piece, int field, long long value, const FieldLimits& limits,
                     const std::string& where) {
    const FieldRange range = limits[static_cast<std::size_t>(field)];
    if (value < range.Min || value > range.Max) {
        throw VortanaError(ErrorNumber::InvalidArgument,
                           where + "piece " + std::to_string(piece) + " field " +
                               FieldNames[static_cast<std::size_t>(field)] + " is " + std::to_string(value) +
                               ", outside " + std::to_string(range.Min) + ".." + std::to_string(range.Max));
    }
    SetFieldNumber(record, field, static_cast<std::int16_t>(value));
}

namespace {

// The six C whitespace characters, tested directly, so neither the locale nor a negative char
// value affects the split.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// Every allowed total, e.g. 1..3 positions gives "168, 336 or 504"; with min equal to max only one
// number is printed.
std::string ExpectedCount(int minPositions, int maxPositions) {
    std::string text = std::to_string(minPositions * IntegersPerPosition);
    for (int n = minPositions + 1; n <= maxPositions; ++n) {
        text += (n == maxPositions ? " or " : ", ") + std::to_string(n * IntegersPerPosition);
    }
    return text;
}

// Long tokens are cut to 24 characters plus "..." so the error message stays short.
std::string Shown(std::string_view token) {
    constexpr std::size_t shown = 24;
    return token.size() <= shown ? std::string(token) : std::string(token.substr(0, shown)) + "...";
}

}  // namespace

std::vector<Position> ParsePositions(std::string_view text, int minPositions, int maxPositions,
                                     const FieldLimits& limits) {
    const std::size_t maxValues = static_cast<std::size_t>(maxPositions) * IntegersPerPosition;
    std::vector<Position> positions;
    std::size_t count = 0;
    std::size_t i = 0;
    while (true) {
        while (i < text.size() && IsSpace(text[i])) ++i;
        if (i >= text.size()) break;
        std::size_t end = i;
        while (end < text.size() && !IsSpace(text[end])) ++end;
        const std::string_view token = text.substr(i, end - i);
        i = end;

        // Tested before the token is parsed, so the first extra token is reported as too many even
        // when it is not a number.
        if (count == maxValues) {
            throw VortanaError(ErrorNumber::InvalidArgument,
                               "too many integers on input: expected " + ExpectedCount(minPositions, maxPositions));
        }
        long long value = 0;
        // The value is read as long long, so only numbers beyond that type count as out of range
        // here; smaller ones fall to the field limits.
        const auto [rest, error] = std::from_chars(token.data(), token.data() + token.size(), value);
        if (error == std::errc::result_out_of_range) {
            throw VortanaError(ErrorNumber::InvalidArgument, "integer out of range on input: " + Shown(token));
        }
        // Also rejects a token with trailing characters, such as "12x", which from_chars would
        // otherwise read as 12.
        if (error != std::errc() || rest != token.data() + token.size()) {
            throw VortanaError(ErrorNumber::InvalidArgument, "not an integer on input: '" + Shown(token) + "'");
        }
        // For example, count 20 gives piece 20 / 7 + 1 = 3, field 6 (Revealed), and count 170
        // gives piece 1, field 2 of the second position.
        const std::size_t inPosition = count % IntegersPerPosition;
        if (inPosition == 0) positions.emplace_back();
        const int piece = static_cast<int>(inPosition / FieldsPerPiece) + 1;
        const int field = static_cast<int>(inPosition % FieldsPerPiece);
        // positions.size() is the 1-based number of the position being filled; the prefix appears
        // only when more than one position may be read.
        const std::string where =
            maxPositions > 1 ? "position " + std::to_string(positions.size()) + ": " : std::string();
        SetCheckedField(positions.back()[piece], piece, field, value, limits, where);
        ++count;
    }
    // Rejects a cut-off last position and too few positions. Empty text gives count 0, which fails
    // unless minPositions is 0 and then returns no positions.
    if (count % IntegersPerPosition != 0 || count < static_cast<std::size_t>(minPositions) * IntegersPerPosition) {
        throw VortanaError(ErrorNumber::InvalidArgument, "expected " + ExpectedCount(minPositions, maxPositions) +
                                                             " integers on input, read " + std::to_string(count));
    }
    return positions;
}

std::string FormatPosition(const Position& position) {
    std::string line;
    // Room for about three characters per integer, a guess that only saves reallocations.
    line.reserve(IntegersPerPosition * 3);
    for (int piece = 1; piece <= PieceCount; ++piece) {
        for (int field = 0; field < FieldsPerPiece; ++field) {
            if (!line.empty()) line += ' ';
            line += std::to_string(FieldOf(position[piece], field));
        }
    }
    return line;
}

// Rows first..last inclusive; nothing is written when first is greater than last.
void WritePositionRows(std::ostream& out, const PositionArray& array, int first, int last) {
    for (int row = first; row <= last; ++row) out << FormatPosition(array[static_cast<std::size_t>(row)]) << '\n';
}

}  // namespace vortana::cli
