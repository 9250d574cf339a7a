#include "records/GameRecord.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/Random.h"
#include "engine/VortanaEngine.h"
#include "records/Scramble.h"

namespace vortana {

namespace {

constexpr std::string_view BeginMarker = "beginvortgm";
constexpr std::string_view EndMarker = "endvortgm";
constexpr std::string_view WhiteMarker = "wvortpl";
constexpr std::string_view BlackMarker = "bvortpl";
constexpr std::string_view CommentsMarker = "endvortcomments";
constexpr std::string_view LineBreak = "\r\n";
constexpr int FieldCount = 7;
constexpr int PiecesPerLine = 6;
constexpr int LinesPerRow = 4;
constexpr std::int16_t FirstHiddenCode = 14;
// Which unchanged piece of the last row, counted from piece 1, carries the
// game type and which the game phase.
constexpr int TypeCarrier = 5;
constexpr int PhaseCarrier = 7;

[[noreturn]] void Damaged(const std::string& reason) {
    throw VortanaError(ErrorNumber::DamagedRecord, "The game record is damaged: " + reason);
}

[[noreturn]] void CannotWrite(const std::string& reason) {
    throw VortanaError(ErrorNumber::InvalidArgument, "The game cannot be written: " + reason);
}

std::int16_t& Field(PieceRecord& r, int f) {
    switch (f) {
    case 1: return r.Square;
    case 2: return r.Height;
    case 3: return r.Prisoner;
    case 4: return r.Army;
    case 5: return r.Weapon;
    case 6: return r.MoveType;
    default: return r.Revealed;
    }
}

std::int16_t FieldValue(const PieceRecord& r, int f) { return Field(const_cast<PieceRecord&>(r), f); }

const char* FieldName(int f) {
    static constexpr std::array<const char*, 8> names{"", "Square", "Height", "Prisoner", "Army",
                                                     "Weapon", "MoveType", "Revealed"};
    return names[static_cast<std::size_t>(f)];
}

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// First place at or after `from` where `needle` (lowercase) occurs, ignoring
// the case of ASCII letters; npos when it does not.
std::size_t FindIgnoringCase(std::string_view text, std::string_view needle, std::size_t from) {
    if (from > text.size() || text.size() - from < needle.size()) return std::string_view::npos;
    const std::size_t last = text.size() - needle.size();
    for (std::size_t pos = from; pos <= last; ++pos) {
        if (LowerAscii(text[pos]) != needle[0]) continue;
        std::size_t k = 1;
        while (k < needle.size() && LowerAscii(text[pos + k]) == needle[k]) ++k;
        if (k == needle.size()) return pos;
    }
    return std::string_view::npos;
}

// The first CR or LF at or after `from`; npos when the text has none.
std::size_t NextLineEnd(std::string_view text, std::size_t from) {
    for (std::size_t pos = from; pos < text.size(); ++pos) {
        if (IsLineEnd(text[pos])) return pos;
    }
    return std::string_view::npos;
}

// Where the next line starts, given the line end at `end`. CR LF, a lone LF
// and a lone CR all end a line, so records that passed through programs with
// other line-end habits still read.
std::size_t AfterLineEnd(std::string_view text, std::size_t end) {
    if (end >= text.size()) return text.size();
    if (text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n') return end + 2;
    return end + 1;
}

bool ContainsLineBreak(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

struct PlayerLine {
    std::string Name;
    std::string Field;
    std::size_t End = 0;  // the line end that closed it
};

// "Wvortpl," + name + "," + password field, found from `from` on.
PlayerLine ReadPlayerLine(std::string_view text, std::size_t from, std::string_view marker, const char* side) {
    const std::size_t found = FindIgnoringCase(text, marker, from);
    if (found == std::string_view::npos) Damaged(std::string("the ") + side + " player line is missing.");
    const std::size_t afterMarker = found + marker.size();
    const std::size_t end = NextLineEnd(text, afterMarker);
    if (end == std::string_view::npos) Damaged(std::string("the ") + side + " player line has no end.");
    if (end == afterMarker) Damaged(std::string("the ") + side + " player line is incomplete.");
    // The name starts after the character that follows the marker (a comma
    // in every record this program writes).
    const std::size_t nameStart = afterMarker + 1;
    const std::size_t comma = text.substr(0, end).find(',', nameStart);
    if (comma == std::string_view::npos) Damaged(std::string("the ") + side + " player line has no comma.");
    PlayerLine line;
    line.Name = std::string(text.substr(nameStart, comma - nameStart));
    line.Field = std::string(text.substr(comma + 1, end - comma - 1));
    line.End = end;
    return line;
}

void WriteLine(std::string& out, std::string_view a, std::string_view b = {}, std::string_view c = {},
               std::string_view d = {}) {
    out.append(a).append(b).append(c).append(d).append(LineBreak);
}

void CheckFieldRanges(const PositionArray& history) {
    struct Range {
        int Low, High;
    };
    static constexpr std::array<Range, 8> ranges{Range{0, 0}, {0, 16}, {0, MaxHeight}, {1, 25}, {0, 0},
                                                 {0, 3}, {1, 13}, {0, 1}};
    for (int r = 1; r <= LastRow(history); ++r) {
        const Position& row = history[static_cast<std::size_t>(r)];
        for (int p = 1; p <= PieceCount; ++p) {
            for (int f = 1; f <= FieldCount; ++f) {
                if (f == 4) continue;  // view codes are worked out afresh by whoever shows the row
                const int v = FieldValue(row[p], f);
                const Range range = ranges[static_cast<std::size_t>(f)];
                if (v < range.Low || v > range.High) {
                    Damaged("row " + std::to_string(r) + ", piece " + std::to_string(p) + " has " + FieldName(f) +
                            " " + std::to_string(v) + ", outside " + std::to_string(range.Low) + " to " +
                            std::to_string(range.High) + ".");
                }
            }
        }
    }
}

}  // namespace

bool ContainsRecordMarkers(std::string_view text) {
    return text.find(BeginMarker) != std::string_view::npos && text.find(EndMarker) != std::string_view::npos;
}

bool UsesWeaponOffset(std::string_view gameName, int gameType) {
    return gameName != ExampleGameName && gameType != 2;
}

std::vector<std::string> EncodeHistory(const PositionArray& history, std::string_view gameName) {
    const long long nameSum = NameCodeSum(gameName);
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(LastRow(history) > 0 ? LastRow(history) : 0) * LinesPerRow);
    long long lineNumber = 0;
    for (int r = 1; r <= LastRow(history); ++r) {
        const Position& row = history[static_cast<std::size_t>(r)];
        for (int q = 1; q <= LinesPerRow; ++q) {
            ++lineNumber;
            std::string line;
            line.reserve(MoveLineLength);
            for (int p = PiecesPerLine * (q - 1) + 1; p <= PiecesPerLine * q; ++p) {
                const int shift = MoveLineShift(nameSum, p, lineNumber);
                for (int f = 1; f <= FieldCount; ++f) {
                    const int v = FieldValue(row[p], f);
                    if (v < 0 || v > 25) {
                        CannotWrite("row " + std::to_string(r) + ", piece " + std::to_string(p) + " holds " +
                                    FieldName(f) + " " + std::to_string(v) + ", which a record cannot carry.");
                    }
                    line += static_cast<char>('a' + (v + shift) % 26);
                }
            }
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

PositionArray DecodeHistory(const std::vector<std::string_view>& lines, int rows, std::string_view gameName) {
    if (rows < 0 || static_cast<std::size_t>(rows) * LinesPerRow > lines.size()) {
        throw VortanaError(ErrorNumber::InvalidArgument, "Too few move lines for the rows asked for.");
    }
    const long long nameSum = NameCodeSum(gameName);
    PositionArray history(static_cast<std::size_t>(rows) + 1);
    long long lineNumber = 0;
    for (int r = 1; r <= rows; ++r) {
        Position& row = history[static_cast<std::size_t>(r)];
        for (int q = 1; q <= LinesPerRow; ++q) {
            ++lineNumber;
            const std::string_view line = lines[static_cast<std::size_t>(lineNumber - 1)];
            for (int k = 1; k <= PiecesPerLine; ++k) {
                const int p = PiecesPerLine * (q - 1) + k;
                const int unshift = 26 - MoveLineShift(nameSum, p, lineNumber);
                for (int f = 1; f <= FieldCount; ++f) {
                    const std::size_t at = static_cast<std::size_t>(FieldCount * (k - 1) + f - 1);
                    const int letter = at < line.size() ? LetterToNumber(line[at]) : 25;
                    Field(row[p], f) = static_cast<std::int16_t>((letter + unshift) % 26);
                }
            }
        }
    }
    return history;
}

std::string BuildGameString(const GameRecord& record) {
    if (ContainsLineBreak(record.GameName) || ContainsLineBreak(record.WhiteName) ||
        ContainsLineBreak(record.BlackName)) {
        CannotWrite("a name holds a line break.");
    }
    if (record.WhiteName.find(',') != std::string::npos || record.BlackName.find(',') != std::string::npos) {
        CannotWrite("a player name holds a comma.");
    }
    if (record.GameType < 0 || record.GameType > 2) {
        CannotWrite("the game type " + std::to_string(record.GameType) + " is unknown.");
    }
    PositionArray history = record.History;
    const int rows = LastRow(history);
    if (rows < 1) CannotWrite("the game holds no position.");
    if (rows > MaxHistoryRows) {
        throw VortanaError(ErrorNumber::LimitExceeded, "The game is too long to be written: " + std::to_string(rows) +
                                                           " half-moves, more than " +
                                                           std::to_string(MaxHistoryRows) + ".");
    }

    // The game type and phase ride in pieces of the last row that did not
    // take part in its half-move.
    Position& last = history[static_cast<std::size_t>(rows)];
    for (int p = 1; p <= PieceCount; ++p) {
        if (last[p].MoveType > Unchanged) last[p].MoveType = Unchanged;
    }
    int untouched = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        if (last[p].MoveType != Unchanged) continue;
        ++untouched;
        if (untouched == TypeCarrier) last[p].MoveType = static_cast<std::int16_t>(FirstHiddenCode + record.GameType);
        if (untouched == PhaseCarrier) {
            if (record.GamePhase >= 0 && record.GamePhase <= 9) {
                last[p].MoveType = static_cast<std::int16_t>(FirstHiddenCode + record.GamePhase);
            }
            break;
        }
    }
    // Without the type in the record a reader falls back on a type of its
    // own, and with it on its own idea of whether the Weapons were offset.
    if (untouched < TypeCarrier && record.GameName != ExampleGameName) {
        CannotWrite("the last half-move leaves " + std::to_string(untouched) +
                    " pieces unchanged; the record carries its game type only when at least " +
                    std::to_string(TypeCarrier) + " are.");
    }
    if (UsesWeaponOffset(record.GameName, record.GameType)) {
        // The reader measures the offset on this piece, which shows blue at
        // the start of every real game.
        const int calibration = history[1][7].Weapon;
        if (calibration != FaceBlue) {
            CannotWrite("the first position's White Blue (piece 7) has Weapon " + std::to_string(calibration) +
                        ", not blue (1), which the reader measures the Weapons against.");
        }
        for (int r = 1; r <= rows; ++r) {
            for (int p = 1; p <= PieceCount; ++p) ++history[static_cast<std::size_t>(r)][p].Weapon;
        }
    }

    const std::string tag = NameTag(record.GameName);
    const std::string whiteField =
        ScrambleText(ScrambleText(tag + record.WhitePassword, record.GameName), record.GameName);
    const std::string blackField = ScrambleText(record.BlackPassword + tag, record.GameName);
    const std::vector<std::string> lines = EncodeHistory(history, record.GameName);

    std::string out;
    out.reserve(lines.size() * (MoveLineLength + 2) + record.Comments.size() + record.GameName.size() +
                record.WhiteName.size() + record.BlackName.size() + whiteField.size() + blackField.size() + 64);
    WriteLine(out, "beginvortgm,", record.GameName);
    WriteLine(out, "Wvortpl,", record.WhiteName, ",", whiteField);
    WriteLine(out, "Bvortpl,", record.BlackName, ",", blackField);
    for (const std::string& line : lines) WriteLine(out, line);
    WriteLine(out, EndMarker);
    WriteLine(out, record.Comments, "endvortcomments");
    if (out.size() > MaxRecordBytes) {
        throw VortanaError(ErrorNumber::LimitExceeded,
                           "The game record would be too large: more than " + std::to_string(MaxRecordBytes) +
                               " bytes.");
    }
    return out;
}

GameRecord BuildGameFrString(std::string_view text, int currentGameType, int currentGamePhase) {
    if (!ContainsRecordMarkers(text)) throw RecordNotDetected();
    if (text.size() > MaxRecordBytes) {
        throw VortanaError(ErrorNumber::LimitExceeded, "The game record is too large: " +
                                                           std::to_string(text.size()) + " bytes, more than " +
                                                           std::to_string(MaxRecordBytes) + ".");
    }
    GameRecord record;

    // Game name: after "beginvortgm" and the character following it.
    const std::size_t begin = FindIgnoringCase(text, BeginMarker, 0);
    const std::size_t afterBegin = begin + BeginMarker.size();
    if (afterBegin >= text.size()) Damaged("the game name line has no end.");
    std::size_t nameEnd = afterBegin;
    if (!IsLineEnd(text[afterBegin])) {
        nameEnd = NextLineEnd(text, afterBegin + 1);
        if (nameEnd == std::string_view::npos) Damaged("the game name line has no end.");
        record.GameName = std::string(text.substr(afterBegin + 1, nameEnd - afterBegin - 1));
    }
    const std::string& name = record.GameName;

    const PlayerLine white = ReadPlayerLine(text, nameEnd, WhiteMarker, "White");
    const PlayerLine black = ReadPlayerLine(text, white.End, BlackMarker, "Black");
    record.WhiteName = white.Name;
    record.BlackName = black.Name;

    // Move lines, up to a line that is exactly the end marker. Anything that
    // is not a letter at the start of a line (mail quotes, indentation, blank
    // lines) is stepped over.
    std::vector<std::string_view> lines;
    constexpr std::size_t mostLines = static_cast<std::size_t>(MaxHistoryRows) * LinesPerRow + 2;
    std::size_t end = black.End;
    for (;;) {
        std::size_t start = AfterLineEnd(text, end);
        while (start < text.size() && !IsAsciiLetter(text[start])) ++start;
        if (start >= text.size()) Damaged("the moves block has no end line.");
        const std::size_t lineEnd = NextLineEnd(text, start);
        const std::size_t stop = lineEnd == std::string_view::npos ? text.size() : lineEnd;
        lines.push_back(text.substr(start, stop - start));
        if (lines.back() == EndMarker) {
            end = stop;
            break;
        }
        if (lineEnd == std::string_view::npos) Damaged("the moves block has no end line.");
        if (lines.size() > mostLines) {
            throw VortanaError(ErrorNumber::LimitExceeded, "The game record holds more than " +
                                                               std::to_string(MaxHistoryRows) +
                                                               " half-moves, more than the program holds.");
        }
        end = lineEnd;
    }

    // Comments: from the line after the end marker up to "endvortcomments";
    // a record that lacks that word ends its comments with the text.
    const std::size_t commentStart = AfterLineEnd(text, end);
    std::size_t commentEnd = FindIgnoringCase(text, CommentsMarker, commentStart);
    if (commentEnd == std::string_view::npos) commentEnd = text.size();
    record.Comments = std::string(text.substr(commentStart, commentEnd - commentStart));

    // Passwords: the name tag wraps each stored form.
    const std::size_t tagLength = CharacterCount(NameTag(name));
    const std::string whitePlain = UnscrambleText(UnscrambleText(white.Field, name), name);
    const std::string blackPlain = UnscrambleText(black.Field, name);
    record.WhitePassword = whitePlain.size() > tagLength ? whitePlain.substr(tagLength) : std::string();
    record.BlackPassword =
        blackPlain.size() > tagLength ? blackPlain.substr(0, blackPlain.size() - tagLength) : std::string();

    // History: four lines a row; the end marker counts as an entry when the
    // rows are worked out, but is never read as a move line.
    const long rows = RoundHalfEven(static_cast<double>(lines.size()) / LinesPerRow);
    if (rows > MaxHistoryRows) {
        throw VortanaError(ErrorNumber::LimitExceeded, "The game record holds more than " +
                                                           std::to_string(MaxHistoryRows) +
                                                           " half-moves, more than the program holds.");
    }
    if (rows < 1) Damaged("it holds no moves.");
    const std::size_t moveLines = lines.size() - 1;
    if (static_cast<std::size_t>(rows) * LinesPerRow > moveLines) {
        Damaged("the moves block holds " + std::to_string(moveLines) + " lines, too few for " +
                std::to_string(rows) + " half-moves.");
    }
    record.History = DecodeHistory(lines, static_cast<int>(rows), name);
    PositionArray& history = record.History;

    // A White Blue always shows blue, so its Weapon in the first row tells
    // how much was added to every Weapon on writing.
    const int calibration = history[1][7].Weapon;

    record.GameType = currentGameType;
    record.GamePhase = currentGamePhase;
    Position& last = history[static_cast<std::size_t>(rows)];
    int carriers = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        const int code = last[p].MoveType;
        if (code <= Unchanged) continue;
        ++carriers;
        if (carriers == 1 && code >= FirstHiddenCode && code <= FirstHiddenCode + 2) {
            record.GameType = code - FirstHiddenCode;
        } else if (carriers == 2 && code >= FirstHiddenCode && code <= FirstHiddenCode + 9) {
            record.GamePhase = code - FirstHiddenCode;
        }
        last[p].MoveType = Unchanged;
    }

    if (calibration >= 2 && name != ExampleGameName && record.GameType != 2) {
        const int offset = calibration - 1;
        for (int r = 1; r <= rows; ++r) {
            for (int p = 1; p <= PieceCount; ++p) {
                history[static_cast<std::size_t>(r)][p].Weapon =
                    static_cast<std::int16_t>(history[static_cast<std::size_t>(r)][p].Weapon - offset);
            }
        }
    }
    if (name == ExampleGameName) {
        record.GameType = 2;
        record.GamePhase = 9;
    }

    CheckFieldRanges(history);
    return record;
}

}  // namespace vortana
