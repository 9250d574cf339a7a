#include "records/GameRecord.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/Random.h"
#include "engine/VortanaEngine.h"
#include "records/Scramble.h"

namespace vortana {

namespace {

constexpr std::string_view BeginMarker = RecordBeginMarker;
constexpr std::string_view EndMarker = RecordEndMarker;
constexpr std::string_view WhiteMarker = "wvortpl";
constexpr std::string_view BlackMarker = "bvortpl";
constexpr std::string_view CommentsMarker = RecordCommentsMarker;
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
    static constexpr std::array<const char*, 8> names{"",     "Square", "Height",   "Prisoner",
                                                      "Army", "Weapon", "MoveType", "Revealed"};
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
    static constexpr std::array<Range, 8> ranges{Range{0, 0}, {0, 16}, {0, MaxHeight}, {1, 25},
                                                 {0, 0},      {0, 3},  {1, 13},        {0, 1}};
    for (int r = 1; r <= LastRow(history); ++r) {
        const Position& row = history[static_cast<std::size_t>(r)];
        for (int p = 1; p <= PieceCount; ++p) {
            for (int f = 1; f <= FieldCount; ++f) {
                if (f == 4) continue;  // view codes are worked out afresh by whoever shows the row
                const int v = FieldValue(row[p], f);
                const Range range = ranges[static_cast<std::size_t>(f)];
                if (v < range.Low || v > range.High) {
                    Damaged("row " + std::to_string(r) + ", piece " + std::to_string(p) + " has " + FieldName(f) + " " +
                            std::to_string(v) + ", outside " + std::to_string(range.Low) + " to " +
                            std::to_string(range.High) + ".");
                }
            }
        }
    }
}

// The game type and phase ride in pieces of the last row that did not take
// part in its half-move: the fifth carries the type, the seventh the phase.
// Returns how many pieces the half-move left unchanged, counting up to the
// phase's carrier.
int WriteHiddenFields(Position& last, GameType type, GamePhase phase) {
    for (int p = 1; p <= PieceCount; ++p) {
        if (last[p].MoveType > Unchanged) last[p].MoveType = Unchanged;
    }
    int untouched = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        if (last[p].MoveType != Unchanged) continue;
        ++untouched;
        if (untouched == TypeCarrier) last[p].MoveType = static_cast<std::int16_t>(FirstHiddenCode + CodeNumber(type));
        if (untouched == PhaseCarrier) {
            // The phases before a game is set up are never stored.
            if (phase >= GamePhase::NewGame) {
                last[p].MoveType = static_cast<std::int16_t>(FirstHiddenCode + CodeNumber(phase));
            }
            break;
        }
    }
    return untouched;
}

// On reading, the game type and phase are taken from the first two pieces of the last row whose
// MoveType is above Unchanged; those pieces are Unchanged again afterwards.
// Without a carrier the current values stay; a carried number that stands
// for no type or phase is damage.
void ReadHiddenFields(Position& last, GameType currentType, GamePhase currentPhase, GameRecord& record) {
    record.Type = currentType;
    record.Phase = currentPhase;
    int carriers = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        const int code = last[p].MoveType;
        if (code <= Unchanged) continue;
        ++carriers;
        const int number = code - FirstHiddenCode;
        if (carriers == 1) {
            const std::optional<GameType> type = GameTypeFromNumber(number);
            if (!type) Damaged("the stored game type " + std::to_string(number) + " is unknown.");
            record.Type = *type;
        } else if (carriers == 2) {
            const std::optional<GamePhase> phase = GamePhaseFromNumber(number);
            if (!phase || *phase < GamePhase::NewGame) {
                Damaged("the stored game phase " + std::to_string(number) + " is unknown.");
            }
            record.Phase = *phase;
        }
        last[p].MoveType = Unchanged;
    }
}

// The game name: after "beginvortgm" and the character following it, to
// the line end. Returns where the name line ends.
std::size_t ReadGameName(std::string_view text, std::string& name) {
    const std::size_t begin = FindIgnoringCase(text, BeginMarker, 0);
    const std::size_t afterBegin = begin + BeginMarker.size();
    if (afterBegin >= text.size()) Damaged("the game name line has no end.");
    if (IsLineEnd(text[afterBegin])) return afterBegin;
    const std::size_t nameEnd = NextLineEnd(text, afterBegin + 1);
    if (nameEnd == std::string_view::npos) Damaged("the game name line has no end.");
    name = std::string(text.substr(afterBegin + 1, nameEnd - afterBegin - 1));
    return nameEnd;
}

[[noreturn]] void TooManyHalfMoves() {
    throw VortanaError(ErrorNumber::LimitExceeded, "The game record holds more than " + std::to_string(MaxHistoryRows) +
                                                       " half-moves, more than the program holds.");
}

// Move lines after the line end at `from`, up to a line that is exactly the
// end marker (which is the last entry). Anything that is not a letter at the
// start of a line (mail quotes, indentation, blank lines) is stepped over.
// `end` becomes the end of the end marker's line.
std::vector<std::string_view> ReadMoveLines(std::string_view text, std::size_t from, std::size_t& end) {
    std::vector<std::string_view> lines;
    constexpr std::size_t mostLines = static_cast<std::size_t>(MaxHistoryRows) * LinesPerRow + 2;
    end = from;
    for (;;) {
        std::size_t start = AfterLineEnd(text, end);
        while (start < text.size() && !IsAsciiLetter(text[start])) ++start;
        if (start >= text.size()) Damaged("the moves block has no end line.");
        const std::size_t lineEnd = NextLineEnd(text, start);
        const std::size_t stop = lineEnd == std::string_view::npos ? text.size() : lineEnd;
        lines.push_back(text.substr(start, stop - start));
        if (lines.back() == EndMarker) {
            end = stop;
            return lines;
        }
        if (lineEnd == std::string_view::npos) Damaged("the moves block has no end line.");
        if (lines.size() > mostLines) TooManyHalfMoves();
        end = lineEnd;
    }
}

// From the line after the moves block up to "endvortcomments"; a record
// that lacks that word ends its comments with the text.
std::string ReadComments(std::string_view text, std::size_t movesEnd) {
    const std::size_t start = AfterLineEnd(text, movesEnd);
    std::size_t end = FindIgnoringCase(text, CommentsMarker, start);
    if (end == std::string_view::npos) end = text.size();
    return std::string(text.substr(start, end - start));
}

// The stored forms of the passwords: the name tag wraps each.
void ReadPasswords(const std::string& whiteField, const std::string& blackField, GameRecord& record) {
    const std::string& name = record.GameName;
    const std::size_t tagLength = CharacterCount(NameTag(name));
    const std::string whitePlain = UnscrambleText(UnscrambleText(whiteField, name), name);
    const std::string blackPlain = UnscrambleText(blackField, name);
    record.WhitePassword = whitePlain.size() > tagLength ? whitePlain.substr(tagLength) : std::string();
    record.BlackPassword =
        blackPlain.size() > tagLength ? blackPlain.substr(0, blackPlain.size() - tagLength) : std::string();
}

// Four lines a row; the end marker counts as an entry when the rows are
// worked out, but is never read as a move line.
PositionArray ReadHistory(const std::vector<std::string_view>& lines, const std::string& gameName) {
    const long rows = RoundHalfEven(static_cast<double>(lines.size()) / LinesPerRow);
    if (rows > MaxHistoryRows) TooManyHalfMoves();
    if (rows < 1) Damaged("it holds no moves.");
    const std::size_t moveLines = lines.size() - 1;
    if (static_cast<std::size_t>(rows) * LinesPerRow > moveLines) {
        Damaged("the moves block holds " + std::to_string(moveLines) + " lines, too few for " + std::to_string(rows) +
                " half-moves.");
    }
    return DecodeHistory(lines, static_cast<int>(rows), gameName);
}

// Adds `delta` to every Weapon of rows 1..n.
void ShiftWeapons(PositionArray& history, int delta) {
    for (int r = 1; r <= LastRow(history); ++r) {
        for (int p = 1; p <= PieceCount; ++p) {
            std::int16_t& weapon = history[static_cast<std::size_t>(r)][p].Weapon;
            weapon = static_cast<std::int16_t>(weapon + delta);
        }
    }
}

}  // namespace

bool ContainsRecordMarkers(std::string_view text) {
    return text.find(BeginMarker) != std::string_view::npos && text.find(EndMarker) != std::string_view::npos;
}

bool UsesWeaponOffset(std::string_view gameName, GameType type) {
    return gameName != ExampleGameName && type != GameType::Review;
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

std::string WriteGameRecord(const GameRecord& record) {
    if (ContainsLineBreak(record.GameName) || ContainsLineBreak(record.WhiteName) ||
        ContainsLineBreak(record.BlackName)) {
        CannotWrite("a name holds a line break.");
    }
    if (record.WhiteName.find(',') != std::string::npos || record.BlackName.find(',') != std::string::npos) {
        CannotWrite("a player name holds a comma.");
    }
    if (!GameTypeFromNumber(CodeNumber(record.Type))) {
        CannotWrite("the game type " + std::to_string(CodeNumber(record.Type)) + " is unknown.");
    }
    PositionArray history = record.History;
    const int rows = LastRow(history);
    if (rows < 1) CannotWrite("the game holds no position.");
    if (rows > MaxHistoryRows) {
        throw VortanaError(ErrorNumber::LimitExceeded, "The game is too long to be written: " + std::to_string(rows) +
                                                           " half-moves, more than " + std::to_string(MaxHistoryRows) +
                                                           ".");
    }

    const int unchanged = WriteHiddenFields(history[static_cast<std::size_t>(rows)], record.Type, record.Phase);
    // Without the type in the record a reader falls back on a type of its
    // own, and with it on its own idea of whether the Weapons were offset.
    if (unchanged < TypeCarrier && record.GameName != ExampleGameName) {
        CannotWrite("the last half-move leaves " + std::to_string(unchanged) +
                    " pieces unchanged; the record carries its game type only when at least " +
                    std::to_string(TypeCarrier) + " are.");
    }
    if (UsesWeaponOffset(record.GameName, record.Type)) {
        // The reader measures the offset on this piece, which shows blue at
        // the start of every real game.
        const int calibration = history[1][7].Weapon;
        if (calibration != FaceBlue) {
            CannotWrite("the first position's White Blue (piece 7) has Weapon " + std::to_string(calibration) +
                        ", not blue (1), which the reader measures the Weapons against.");
        }
        ShiftWeapons(history, 1);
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
        throw VortanaError(ErrorNumber::LimitExceeded, "The game record would be too large: more than " +
                                                           std::to_string(MaxRecordBytes) + " bytes.");
    }
    return out;
}

GameRecord ReadGameRecord(std::string_view text, GameType currentType, GamePhase currentPhase) {
    if (!ContainsRecordMarkers(text)) throw RecordNotDetected();
    if (text.size() > MaxRecordBytes) {
        throw VortanaError(ErrorNumber::LimitExceeded, "The game record is too large: " + std::to_string(text.size()) +
                                                           " bytes, more than " + std::to_string(MaxRecordBytes) + ".");
    }
    GameRecord record;
    const std::size_t nameEnd = ReadGameName(text, record.GameName);
    const PlayerLine white = ReadPlayerLine(text, nameEnd, WhiteMarker, "White");
    const PlayerLine black = ReadPlayerLine(text, white.End, BlackMarker, "Black");
    record.WhiteName = white.Name;
    record.BlackName = black.Name;

    std::size_t movesEnd = 0;
    const std::vector<std::string_view> lines = ReadMoveLines(text, black.End, movesEnd);
    record.Comments = ReadComments(text, movesEnd);
    ReadPasswords(white.Field, black.Field, record);
    record.History = ReadHistory(lines, record.GameName);
    const Position& firstRow = record.History[1];
    // A White Blue always shows blue, so its Weapon in the first row tells
    // how much was added to every Weapon on writing.
    const int calibration = firstRow[7].Weapon;
    ReadHiddenFields(record.History.back(), currentType, currentPhase, record);
    if (calibration >= 2 && UsesWeaponOffset(record.GameName, record.Type)) {
        ShiftWeapons(record.History, 1 - calibration);
    }
    if (record.GameName == ExampleGameName) {
        record.Type = GameType::Review;
        record.Phase = GamePhase::GameOver;
    }
    CheckFieldRanges(record.History);
    return record;
}

}  // namespace vortana
