#include "records/GameRecord.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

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
// game type, the game phase and the two check letters.
constexpr int TypeCarrier = 5;
constexpr int PhaseCarrier = 7;
constexpr int PhaseCheckCarrier = 9;
constexpr int TypeCheckCarrier = 11;
constexpr std::array<int, 4> CarrierPlaces{TypeCarrier, PhaseCarrier, PhaseCheckCarrier, TypeCheckCarrier};
// A carried value is a letter above MoveUnchanged: 14..25.
constexpr int CheckLetterValues = 26 - FirstHiddenCode;
// The piece whose Weapon in the first row measures the Weapon offset: White's
// first Blue, which shows blue in every game's first position.
constexpr int CalibrationPiece = PieceOf(Side::White, PieceKind::Blue);

[[noreturn]] void Damaged(const std::string& reason) {
    throw VortanaError(ErrorNumber::DamagedRecord, "The game record is damaged: " + reason);
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

[[noreturn]] void CannotWrite(const std::string& reason) {
    throw VortanaError(ErrorNumber::InvalidArgument, "The game cannot be written: " + reason);
}

// The record counts its seven fields from 1.
std::int16_t FieldValue(const PieceRecord& r, int f) { return FieldNumber(r, f - 1); }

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

// Whether `needle` (lowercase) stands at `pos`, ignoring the case of ASCII letters.
bool MatchesIgnoringCase(std::string_view text, std::size_t pos, std::string_view needle) {
    if (pos > text.size() || text.size() - pos < needle.size()) return false;
    for (std::size_t k = 0; k < needle.size(); ++k)
        if (LowerAscii(text[pos + k]) != needle[k]) return false;
    return true;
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
    // The password field is letters only: blanks after it were left by a
    // mail program that re-flows text.
    std::size_t fieldEnd = end;
    while (fieldEnd > comma + 1 && IsBlank(text[fieldEnd - 1])) --fieldEnd;
    PlayerLine line;
    line.Name = std::string(text.substr(nameStart, comma - nameStart));
    line.Field = std::string(text.substr(comma + 1, fieldEnd - comma - 1));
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

// Two check letters from the history: FNV-1a over every field a game
// decides (view codes left out), MoveTypes above MoveUnchanged read as MoveUnchanged.
struct HistoryCheck {
    int PhaseLetter = 0;  // 0..11, added to the phase number
    int TypeLetter = 0;   // 0..11, added to the game type number
};

HistoryCheck CheckOfHistory(const PositionArray& history) {
    std::uint32_t hash = 2166136261u;
    const auto add = [&hash](std::int16_t value) {
        const auto bits = static_cast<std::uint16_t>(value);
        for (const unsigned byte : {bits & 0xFFu, (bits >> 8) & 0xFFu}) {
            hash ^= byte;
            hash *= 16777619u;
        }
    };
    for (int r = 1; r <= LastRow(history); ++r) {
        const Position& row = history[static_cast<std::size_t>(r)];
        for (int p = 1; p <= PieceCount; ++p) {
            const PieceRecord& piece = row[p];
            add(piece.Square);
            add(piece.Height);
            add(piece.Prisoner);
            add(static_cast<std::int16_t>(CodeNumber(piece.Weapon)));
            add(std::min<std::int16_t>(piece.MoveType, MoveUnchanged));
            add(piece.Revealed);
        }
    }
    return HistoryCheck{static_cast<int>(hash % CheckLetterValues),
                        static_cast<int>((hash / CheckLetterValues) % CheckLetterValues)};
}

// A phase or type number differs from any other by less than twelve, so a
// check letter changes whenever the value it guards does.
std::int16_t CheckLetter(int guarded, int fromHistory) {
    return static_cast<std::int16_t>(FirstHiddenCode + (guarded + fromHistory) % CheckLetterValues);
}

// The header check letters run from 13 to 25: above every view code a
// writer leaves in a row, so that a reader tells them from view codes.
constexpr int FirstHeaderLetter = 13;
constexpr std::uint64_t HeaderLetterValues = 26 - FirstHeaderLetter;

// The header check: FNV-1a over the game name, the player names and the
// password fields as the record holds them, as six digits of base 13.
std::array<int, HeaderCheckPieces.size()> HeaderCheck(std::string_view gameName, std::string_view whiteName,
                                                      std::string_view blackName, std::string_view whiteField,
                                                      std::string_view blackField) {
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](std::string_view part) {
        for (const char c : std::to_string(part.size()) + ":")
            hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        for (const char c : part) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    };
    for (const std::string_view part : {gameName, whiteName, blackName, whiteField, blackField}) add(part);
    std::array<int, HeaderCheckPieces.size()> letters{};
    for (int& letter : letters) {
        letter = FirstHeaderLetter + static_cast<int>(hash % HeaderLetterValues);
        hash /= HeaderLetterValues;
    }
    return letters;
}

// The game type, the phase and the check letters ride in pieces of the last
// row that did not take part in its half-move. Returns how many pieces the
// half-move left unchanged, counting up to the last carrier written.
int WriteHiddenFields(Position& last, GameType type, GamePhase phase, const std::optional<HistoryCheck>& check) {
    for (int p = 1; p <= PieceCount; ++p) {
        if (last[p].MoveType > MoveUnchanged) last[p].MoveType = MoveUnchanged;
    }
    int untouched = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        if (last[p].MoveType != MoveUnchanged) continue;
        ++untouched;
        std::int16_t& code = last[p].MoveType;
        if (untouched == TypeCarrier) code = static_cast<std::int16_t>(FirstHiddenCode + CodeNumber(type));
        if (untouched == PhaseCarrier) code = static_cast<std::int16_t>(FirstHiddenCode + CodeNumber(phase));
        if (!check && untouched == PhaseCarrier) break;
        if (untouched == PhaseCheckCarrier) code = CheckLetter(CodeNumber(phase), check->PhaseLetter);
        if (untouched == TypeCheckCarrier) {
            code = CheckLetter(CodeNumber(type), check->TypeLetter);
            break;
        }
    }
    return untouched;
}

// On reading, the game type and phase are taken from the first two pieces of
// the last row whose MoveType is above MoveUnchanged, the check letters from
// the next two; those pieces are MoveUnchanged again afterwards. Each must stand on
// the unchanged piece the writer puts it on, and what the writer always
// writes where it has room must be there: a letter changed on its way moves
// a carrier or takes one away. Without a carrier the current values stay; a
// carried number that stands for no type or phase is damage.
RecordCarriers ReadHiddenFields(Position& last, GameType currentType, GamePhase currentPhase, GameRecord& record,
                                std::array<int, 4>& carried) {
    record.Type = currentType;
    record.Phase = currentPhase;
    int untouched = 0;
    std::size_t carriers = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        const int code = last[p].MoveType;
        if (code < MoveUnchanged) continue;
        ++untouched;
        if (code == MoveUnchanged) continue;
        if (carriers == CarrierPlaces.size()) Damaged("its last row carries more than four hidden values.");
        if (CarrierPlaces[carriers] != untouched) {
            Damaged("a hidden value of its last row stands on unchanged piece " + std::to_string(untouched) +
                    " instead of " + std::to_string(CarrierPlaces[carriers]) + ".");
        }
        carried[carriers++] = code - FirstHiddenCode;
        last[p].MoveType = MoveUnchanged;
    }
    RecordCarriers found;
    found.TypeStored = carriers >= 1;
    found.PhaseStored = carriers >= 2;
    found.ChecksStored = carriers >= 3;
    // A writer stores the type and phase wherever there is room, and one that
    // writes check letters writes both where there is room.
    if (carriers < 2 && untouched >= CarrierPlaces[carriers])
        Damaged(std::string("its last row has room for the game ") + (carriers == 0 ? "type" : "phase") +
                " but does not carry it.");
    if (carriers == 3 && untouched >= TypeCheckCarrier) Damaged("its last row lacks its second check letter.");
    if (found.TypeStored) {
        const std::optional<GameType> type = GameTypeFromNumber(carried[0]);
        if (!type) Damaged("the stored game type " + std::to_string(carried[0]) + " is unknown.");
        record.Type = *type;
    }
    if (found.PhaseStored) {
        const std::optional<GamePhase> phase = GamePhaseFromNumber(carried[1]);
        if (!phase || *phase < GamePhase::NewGame) {
            Damaged("the stored game phase " + std::to_string(carried[1]) + " is unknown.");
        }
        record.Phase = *phase;
    }
    return found;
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

// The bytes of the moves block of `rows` rows, as the writer writes it.
constexpr std::size_t MoveBlockBytes(int rows) {
    return static_cast<std::size_t>(rows) * LinesPerRow * (MoveLineLength + 2);
}

[[noreturn]] void TooManyHalfMoves() {
    throw VortanaError(ErrorNumber::LimitExceeded, "The game record holds more than " + std::to_string(MaxHistoryRows) +
                                                       " half-moves, more than the program holds.");
}

// The end marker, with nothing but the blanks a mail program may leave after it.
bool IsEndMarkerLine(std::string_view line) {
    while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
    return line == EndMarker;
}

// Move lines after the line end at `from`, up to the end marker's line
// (which is the last entry, the end marker alone). Anything that is not a letter at the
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
        if (IsEndMarkerLine(lines.back())) {
            lines.back() = EndMarker;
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
    return UnescapeComments(text.substr(start, end - start));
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

// A move line as the writer writes it: 42 letters. Blanks after them are
// left by some mail programs and are ignored; anything else means the line
// was changed on its way (re-wrapped, joined with another, cut).
void CheckMoveLine(std::string_view line, std::size_t number) {
    std::size_t letters = 0;
    while (letters < line.size() && IsAsciiLetter(line[letters])) ++letters;
    std::size_t end = letters;
    while (end < line.size() && IsBlank(line[end])) ++end;
    if (letters == MoveLineLength && end == line.size()) return;
    const std::string where = "line " + std::to_string(number) + " of its moves block ";
    if (end < line.size()) Damaged(where + "holds a character that is not a letter.");
    Damaged(where + "has " + std::to_string(letters) + " letters instead of " + std::to_string(MoveLineLength) +
            " (were its lines re-wrapped on the way?).");
}

// Four lines a row, then the end marker.
PositionArray ReadHistory(const std::vector<std::string_view>& lines, const std::string& gameName) {
    const std::size_t moveLines = lines.size() - 1;
    if (moveLines == 0) Damaged("it holds no moves.");
    if (moveLines / LinesPerRow > static_cast<std::size_t>(MaxHistoryRows)) TooManyHalfMoves();
    if (moveLines % LinesPerRow != 0) {
        Damaged("its moves block holds " + std::to_string(moveLines) +
                " lines, which is not four lines for each half-move.");
    }
    for (std::size_t i = 0; i < moveLines; ++i) CheckMoveLine(lines[i], i + 1);
    return DecodeHistory(lines, static_cast<int>(moveLines / LinesPerRow), gameName);
}

// Adds `delta` to every Weapon of rows 1..n.
void ShiftWeapons(PositionArray& history, int delta) {
    for (int r = 1; r <= LastRow(history); ++r) {
        for (int p = 1; p <= PieceCount; ++p) {
            PieceRecord& record = history[static_cast<std::size_t>(r)][p];
            record.Weapon = static_cast<Face>(CodeNumber(record.Weapon) + delta);
        }
    }
}

}  // namespace

bool ContainsRecordMarkers(std::string_view text) {
    return text.find(BeginMarker) != std::string_view::npos && text.find(EndMarker) != std::string_view::npos;
}

std::optional<std::string_view> RecordMarkerIn(std::string_view text) {
    static constexpr std::array<std::string_view, 5> markers{BeginMarker, CommentsMarker, EndMarker, WhiteMarker,
                                                             BlackMarker};
    for (const std::string_view marker : markers)
        if (FindIgnoringCase(text, marker, 0) != std::string_view::npos) return marker;
    return std::nullopt;
}

namespace {

// A marker written with "~" between two parts of it, so that it no longer reads as one.
struct GuardedWord {
    std::string_view Head, Tail;
};
constexpr std::array<GuardedWord, 2> GuardedWords{GuardedWord{"endvort", "comments"}, GuardedWord{"begin", "vortgm"}};

// Adds `delta` (+1 or -1) "~" to every guarded word of `text` that has at
// least 1 - delta of them.
std::string ChangeGuards(std::string_view text, int delta) {
    std::string out;
    out.reserve(text.size() + (delta > 0 ? 16 : 0));
    std::size_t pos = 0;
    while (pos < text.size()) {
        bool guarded = false;
        for (const GuardedWord& word : GuardedWords) {
            if (!MatchesIgnoringCase(text, pos, word.Head)) continue;
            std::size_t tail = pos + word.Head.size();
            while (tail < text.size() && text[tail] == '~') ++tail;
            const std::size_t tildes = tail - pos - word.Head.size();
            if (!MatchesIgnoringCase(text, tail, word.Tail) || (delta < 0 && tildes == 0)) continue;
            out.append(text.substr(pos, word.Head.size()));
            out.append(static_cast<std::size_t>(static_cast<long>(tildes) + delta), '~');
            out.append(text.substr(tail, word.Tail.size()));
            pos = tail + word.Tail.size();
            guarded = true;
            break;
        }
        if (!guarded) out += text[pos++];
    }
    return out;
}

}  // namespace

std::string EscapeComments(std::string_view comments) { return ChangeGuards(comments, +1); }

std::string UnescapeComments(std::string_view stored) { return ChangeGuards(stored, -1); }

bool UsesWeaponOffset(std::string_view gameName, GameType type) {
    return gameName != ExampleGameName && type != GameType::Review;
}

namespace {

// Appends the move lines of rows 1..n, each closed with CR LF, adding
// `weaponDelta` to every Weapon and taking `lastRow` for the last row:
// the history itself is never copied (it may be twenty thousand rows).
void AppendMoveLines(std::string& out, const PositionArray& history, const Position& lastRow, int weaponDelta,
                     std::string_view gameName) {
    const long long nameSum = NameCodeSum(gameName);
    long long lineNumber = 0;
    for (int r = 1; r <= LastRow(history); ++r) {
        const Position& row = r == LastRow(history) ? lastRow : history[static_cast<std::size_t>(r)];
        for (int q = 1; q <= LinesPerRow; ++q) {
            ++lineNumber;
            for (int p = PiecesPerLine * (q - 1) + 1; p <= PiecesPerLine * q; ++p) {
                const int shift = MoveLineShift(nameSum, p, lineNumber);
                for (int f = 1; f <= FieldCount; ++f) {
                    const int v = FieldValue(row[p], f) + (f == 5 ? weaponDelta : 0);
                    if (v < 0 || v > 25) {
                        CannotWrite("row " + std::to_string(r) + ", piece " + std::to_string(p) + " holds " +
                                    FieldName(f) + " " + std::to_string(v - (f == 5 ? weaponDelta : 0)) +
                                    ", which a record cannot carry.");
                    }
                    out += static_cast<char>('a' + (v + shift) % 26);
                }
            }
            out.append(LineBreak);
        }
    }
}

}  // namespace

std::vector<std::string> EncodeHistory(const PositionArray& history, std::string_view gameName) {
    std::vector<std::string> lines;
    if (LastRow(history) < 1) return lines;
    std::string text;
    AppendMoveLines(text, history, history.back(), 0, gameName);
    for (std::size_t start = 0; start < text.size(); start += MoveLineLength + LineBreak.size())
        lines.push_back(text.substr(start, MoveLineLength));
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
                    SetFieldNumber(row[p], f - 1, static_cast<std::int16_t>((letter + unshift) % 26));
                }
            }
        }
    }
    return history;
}

namespace {

// The record of the name, players and move lines read, the moves
// unscrambled under `name`.
GameRecord DecodeRecord(const std::string& name, const PlayerLine& white, const PlayerLine& black,
                        const std::vector<std::string_view>& lines, GameType currentType, GamePhase currentPhase,
                        RecordCarriers* carriers) {
    GameRecord record;
    record.GameName = name;
    record.WhiteName = white.Name;
    record.BlackName = black.Name;
    ReadPasswords(white.Field, black.Field, record);
    record.History = ReadHistory(lines, record.GameName);
    // A White Blue always shows blue, so its Weapon in the first row tells
    // whether every Weapon was written plus one.
    const int calibration = CodeNumber(record.History[1][CalibrationPiece].Weapon);
    std::array<int, 4> carried{-1, -1, -1, -1};  // the carried numbers; -1 where none
    const RecordCarriers found = ReadHiddenFields(record.History.back(), currentType, currentPhase, record, carried);
    // A review and the example are written as they are; every other game
    // plus one, or (by older writers) as it is.
    const bool offsetWritten = UsesWeaponOffset(record.GameName, record.Type);
    const bool offset = offsetWritten && calibration == CodeNumber(Face::Blue) + 1;
    if (offsetWritten && calibration != CodeNumber(Face::Blue) && !offset) {
        Damaged("the White Blue (piece 7) of its first position shows face " + std::to_string(calibration) +
                ", against which its faces cannot be read.");
    }
    if (offset) ShiftWeapons(record.History, -1);
    CheckFieldRanges(record.History);
    if (found.ChecksStored) {
        const HistoryCheck check = CheckOfHistory(record.History);
        const bool phaseFits = CheckLetter(CodeNumber(record.Phase), check.PhaseLetter) == FirstHiddenCode + carried[2];
        const bool typeFits =
            carried[3] < 0 || CheckLetter(CodeNumber(record.Type), check.TypeLetter) == FirstHiddenCode + carried[3];
        if (!phaseFits || !typeFits)
            Damaged("its check letters do not fit its moves, game type and phase: some letter was changed.");
    }
    // The header check letters, where all six stand above the view codes.
    Position& last = record.History.back();
    const bool headerChecked = std::all_of(HeaderCheckPieces.begin(), HeaderCheckPieces.end(),
                                           [&last](int p) { return CodeNumber(last[p].Army) >= FirstHeaderLetter; });
    if (headerChecked) {
        const auto expected = HeaderCheck(name, white.Name, black.Name, white.Field, black.Field);
        for (std::size_t i = 0; i < HeaderCheckPieces.size(); ++i) {
            if (CodeNumber(last[HeaderCheckPieces[i]].Army) != expected[i])
                Damaged(
                    "its check letters do not fit its game name, player names and passwords: some letter was "
                    "changed.");
        }
        for (const int p : HeaderCheckPieces) last[p].Army = ViewCode::None;
    }
    if (record.GameName == ExampleGameName) {
        record.Type = GameType::Review;
        record.Phase = GamePhase::GameOver;
    }
    if (carriers != nullptr) {
        *carriers = found;
        carriers->HeaderChecked = headerChecked;
    }
    return record;
}

// Whether the White Blue (piece 7) of the first position, unscrambled under
// `name`, shows blue, as written or plus one: the cheap test of a name.
bool MeasuresTheWhiteBlue(const std::vector<std::string_view>& lines, std::string_view name) {
    constexpr std::size_t line = (CalibrationPiece - 1) / PiecesPerLine;
    constexpr std::size_t letter = FieldCount * ((CalibrationPiece - 1) % PiecesPerLine) + 4;
    if (lines.size() <= line || lines[line].size() <= letter) return false;
    const int unshift = 26 - MoveLineShift(NameCodeSum(name), CalibrationPiece, static_cast<long long>(line) + 1);
    const int weapon = (LetterToNumber(lines[line][letter]) + unshift) % 26;
    return weapon == CodeNumber(Face::Blue) || weapon == CodeNumber(Face::Blue) + 1;
}

// The names a record may have been written under, most likely first: the
// name line as it stands, then with one blank fewer at its end each time
// (a name may end with a blank of its own), of those that measure the
// White Blue; the name as it stands when none does.
std::vector<std::string> NamesToTry(const std::string& written, const std::vector<std::string_view>& lines) {
    constexpr std::size_t mostBlanks = 8;
    std::vector<std::string> names;
    std::string name = written;
    for (std::size_t dropped = 0;; ++dropped) {
        if (MeasuresTheWhiteBlue(lines, name)) names.push_back(name);
        if (name.empty() || !IsBlank(name.back()) || dropped == mostBlanks) break;
        name.pop_back();
    }
    if (names.empty()) names.push_back(written);
    return names;
}

}  // namespace

std::string WriteGameRecord(const GameRecord& record) {
    if (ContainsLineBreak(record.GameName) || ContainsLineBreak(record.WhiteName) ||
        ContainsLineBreak(record.BlackName)) {
        CannotWrite("a name holds a line break.");
    }
    if (record.WhiteName.find(',') != std::string::npos || record.BlackName.find(',') != std::string::npos) {
        CannotWrite("a player name holds a comma.");
    }
    for (const std::string* name : {&record.GameName, &record.WhiteName, &record.BlackName}) {
        if (const std::optional<std::string_view> marker = RecordMarkerIn(*name))
            CannotWrite("a name holds the record marker \"" + std::string(*marker) + "\".");
    }
    if (record.Phase < GamePhase::NewGame) {
        CannotWrite("the game phase " + std::to_string(CodeNumber(record.Phase)) +
                    " belongs to no game that can be saved.");
    }
    if (!GameTypeFromNumber(CodeNumber(record.Type))) {
        CannotWrite("the game type " + std::to_string(CodeNumber(record.Type)) + " is unknown.");
    }
    const PositionArray& history = record.History;
    const int rows = LastRow(history);
    if (rows < 1) CannotWrite("the game holds no position.");
    if (rows > MaxHistoryRows) {
        throw VortanaError(ErrorNumber::LimitExceeded, "The game is too long to be written: " + std::to_string(rows) +
                                                           " half-moves, more than " + std::to_string(MaxHistoryRows) +
                                                           ".");
    }

    // The example's type and phase are those of its name: it needs no check letters.
    const bool checked = record.GameName != ExampleGameName;
    Position lastRow = history.back();
    const int unchanged = WriteHiddenFields(lastRow, record.Type, record.Phase,
                                            checked ? std::optional(CheckOfHistory(history)) : std::nullopt);
    // Without the type in the record a reader falls back on a type of its
    // own, and with it on its own idea of whether the Weapons were offset.
    if (unchanged < TypeCarrier && record.GameName != ExampleGameName) {
        CannotWrite("the last half-move leaves " + std::to_string(unchanged) +
                    " pieces unchanged; the record carries its game type only when at least " +
                    std::to_string(TypeCarrier) + " are.");
    }
    const int weaponDelta = UsesWeaponOffset(record.GameName, record.Type) ? 1 : 0;
    if (weaponDelta != 0) {
        // The reader measures the offset on this piece, which shows blue at
        // the start of every real game.
        const Face calibration = history[1][CalibrationPiece].Weapon;
        if (calibration != Face::Blue) {
            CannotWrite("the first position's White Blue (piece 7) has Weapon " +
                        std::to_string(CodeNumber(calibration)) +
                        ", not blue (1), which the reader measures the Weapons against.");
        }
    }

    const std::string tag = NameTag(record.GameName);
    const std::string whiteField =
        ScrambleText(ScrambleText(tag + record.WhitePassword, record.GameName), record.GameName);
    const std::string blackField = ScrambleText(record.BlackPassword + tag, record.GameName);
    if (checked) {
        const auto letters = HeaderCheck(record.GameName, record.WhiteName, record.BlackName, whiteField, blackField);
        for (std::size_t i = 0; i < HeaderCheckPieces.size(); ++i)
            lastRow[HeaderCheckPieces[i]].Army = static_cast<ViewCode>(letters[i]);
    }
    const std::string comments = EscapeComments(record.Comments);
    std::string out;
    out.reserve(static_cast<std::size_t>(rows) * LinesPerRow * (MoveLineLength + 2) + comments.size() +
                record.GameName.size() + record.WhiteName.size() + record.BlackName.size() + whiteField.size() +
                blackField.size() + 64);
    WriteLine(out, "beginvortgm,", record.GameName);
    WriteLine(out, "Wvortpl,", record.WhiteName, ",", whiteField);
    WriteLine(out, "Bvortpl,", record.BlackName, ",", blackField);
    AppendMoveLines(out, history, lastRow, weaponDelta, record.GameName);
    WriteLine(out, EndMarker);
    WriteLine(out, comments, "endvortcomments");
    const std::size_t rest = out.size() - MoveBlockBytes(rows);
    if (rest > MaxRecordBytes - MoveBlockBytes(MaxHistoryRows)) {
        throw VortanaError(ErrorNumber::LimitExceeded,
                           "The game record would be too large: its names and comments take " + std::to_string(rest) +
                               " bytes, more than the " +
                               std::to_string(MaxRecordBytes - MoveBlockBytes(MaxHistoryRows)) +
                               " a record keeps for them.  Please shorten the comments.");
    }
    return out;
}

GameRecord ReadGameRecord(std::string_view text, GameType currentType, GamePhase currentPhase,
                          RecordCarriers* carriers) {
    if (!ContainsRecordMarkers(text)) throw RecordNotDetected();
    if (text.size() > MaxRecordBytes) {
        throw VortanaError(ErrorNumber::LimitExceeded, "The game record is too large: " + std::to_string(text.size()) +
                                                           " bytes, more than " + std::to_string(MaxRecordBytes) + ".");
    }
    std::string writtenName;
    const std::size_t nameEnd = ReadGameName(text, writtenName);
    const PlayerLine white = ReadPlayerLine(text, nameEnd, WhiteMarker, "White");
    const PlayerLine black = ReadPlayerLine(text, white.End, BlackMarker, "Black");
    std::size_t movesEnd = 0;
    const std::vector<std::string_view> lines = ReadMoveLines(text, black.End, movesEnd);
    // Whatever is read can be answered and saved: besides its moves a record
    // may take no more than leaves room for the longest game.
    const std::size_t moves = MoveBlockBytes(static_cast<int>((lines.size() - 1) / LinesPerRow));
    const std::size_t rest = text.size() > moves ? text.size() - moves : 0;
    if (rest > MaxRecordBytes - MoveBlockBytes(MaxHistoryRows)) {
        throw VortanaError(ErrorNumber::LimitExceeded,
                           "The game record is too large to be answered: its names and comments take " +
                               std::to_string(rest) + " bytes, more than the " +
                               std::to_string(MaxRecordBytes - MoveBlockBytes(MaxHistoryRows)) +
                               " a record keeps for them.  Ask your opponent to shorten the comments.");
    }

    // The name the moves were scrambled under: the name line as written,
    // or, when that does not measure its White Blue, without blanks that a
    // mail program may have left after it.
    std::optional<VortanaError> firstFailure;
    for (const std::string& name : NamesToTry(writtenName, lines)) {
        try {
            GameRecord record = DecodeRecord(name, white, black, lines, currentType, currentPhase, carriers);
            record.Comments = ReadComments(text, movesEnd);
            return record;
        } catch (const VortanaError& e) {
            if (e.Number() != ErrorNumber::DamagedRecord) throw;
            if (!firstFailure) firstFailure = e;
        }
    }
    throw *firstFailure;
}

}  // namespace vortana
