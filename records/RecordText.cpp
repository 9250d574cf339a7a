#include "records/RecordText.h"

#include <vector>

#include "engine/VortanaEngine.h"
#include "records/RecordChecks.h"

namespace vortana {

namespace {

// More begin markers than any mail thread holds: a text with more is refused
// before the reader looks at each of them.
constexpr std::size_t MostRecordsInText = 64;

char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

bool StartsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    if (text.size() < lowerWord.size()) return false;
    for (std::size_t k = 0; k < lowerWord.size(); ++k)
        if (LowerAscii(text[k]) != lowerWord[k]) return false;
    return true;
}

enum class Mark {
    Begin,        // a begin marker starts the line
    End,          // the line is the end line
    DamagedEnd,   // the end line in other letter case
    CommentsEnd,  // "endvortcomments", anywhere in a line
};

struct Event {
    Mark Kind;
    std::size_t Pos;        // where the marker starts
    std::size_t LineStart;  // where its line starts
    std::size_t After;      // just after the marker
    int Depth;              // quote marks in front of the line
    int Line;               // line number, from 1
};

// Every marker of the text, in order.
std::vector<Event> FindMarks(std::string_view text) {
    std::vector<Event> events;
    std::size_t beginCount = 0;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
        ++lineNumber;
        int depth = 0;
        std::size_t content = start;
        while (content < end && !IsAsciiLetter(text[content])) {
            if (text[content] == '>' || text[content] == '|') ++depth;
            ++content;
        }
        const std::string_view rest = text.substr(content, end - content);
        if (StartsIgnoringCase(rest, RecordBeginMarker)) {
            if (++beginCount > MostRecordsInText) {
                throw VortanaError(ErrorNumber::LimitExceeded, "The text holds more than " +
                                                                   std::to_string(MostRecordsInText) +
                                                                   " game records; load or paste one at a time.");
            }
            events.push_back({Mark::Begin, content, start, content + RecordBeginMarker.size(), depth, lineNumber});
        } else {
            std::size_t trimmed = rest.size();
            while (trimmed > 0 && IsBlank(rest[trimmed - 1])) --trimmed;
            // Blanks after it are left by mail programs that re-flow text.
            if (rest.substr(0, trimmed) == RecordEndMarker) {
                events.push_back({Mark::End, content, start, end, depth, lineNumber});
            } else if (trimmed == RecordEndMarker.size() && StartsIgnoringCase(rest, RecordEndMarker)) {
                events.push_back({Mark::DamagedEnd, content, start, end, depth, lineNumber});
            }
        }
        for (std::size_t pos = start; pos + RecordCommentsMarker.size() <= end; ++pos) {
            if (LowerAscii(text[pos]) != 'e' || !StartsIgnoringCase(text.substr(pos), RecordCommentsMarker)) continue;
            events.push_back({Mark::CommentsEnd, pos, start, pos + RecordCommentsMarker.size(), depth, lineNumber});
            pos += RecordCommentsMarker.size() - 1;
        }
        // CR LF, a lone CR and a lone LF each end a line, as for the reader.
        start = end + 1;
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n') ++start;
    }
    return events;
}

// The stretch of text one record takes.
struct Span {
    std::size_t LineStart = 0;  // the start of its begin marker's line
    std::size_t Begin = 0;      // its begin marker
    std::size_t End = 0;
    int Depth = 0;
    int Line = 1;
    bool Nested = false;      // inside the comments of another record
    bool CutShort = false;    // its moves never end
    bool EndDamaged = false;  // an end line spoilt by a mail program was seen
};

Span OpenSpan(const Event& e) {
    Span span;
    span.LineStart = e.LineStart;
    span.Begin = e.Pos;
    span.Depth = e.Depth;
    span.Line = e.Line;
    return span;
}

// Where the comments that start after event `from` end: the index of the
// "endvortcomments" that closes them, counting every begin marker quoted at
// least `depth` deep as a record whose own comments end first; nothing when
// they never end, or a begin marker quoted less deeply comes first.
std::optional<std::size_t> CommentsClose(const std::vector<Event>& events, std::size_t from, int depth) {
    int open = 1;
    for (std::size_t i = from; i < events.size(); ++i) {
        const Event& e = events[i];
        if (e.Kind == Mark::Begin) {
            if (e.Depth < depth) return std::nullopt;
            ++open;
        } else if (e.Kind == Mark::CommentsEnd && --open == 0) {
            return i;
        }
    }
    return std::nullopt;
}

struct Pieces {
    std::vector<Span> Records;
    std::vector<const Event*> Orphans;  // end lines outside any record
};

Pieces SplitIntoRecords(std::string_view text, const std::vector<Event>& events) {
    Pieces pieces;
    std::optional<Span> open;  // a record whose end line has not come yet
    std::size_t i = 0;
    while (i < events.size()) {
        const Event& e = events[i];
        if (!open) {
            if (e.Kind == Mark::Begin) {
                open = OpenSpan(e);
            } else if (e.Kind == Mark::End || e.Kind == Mark::DamagedEnd) {
                pieces.Orphans.push_back(&e);
            }
            ++i;
            continue;
        }
        if (e.Kind == Mark::DamagedEnd) open->EndDamaged = true;
        if (e.Kind == Mark::Begin) {
            open->End = e.LineStart;
            open->CutShort = true;
            pieces.Records.push_back(*open);
            open = OpenSpan(e);
            ++i;
            continue;
        }
        if (e.Kind != Mark::End) {
            ++i;
            continue;
        }
        // The moves end here; now where do the comments end?
        if (const std::optional<std::size_t> close = CommentsClose(events, i + 1, open->Depth)) {
            open->End = events[*close].After;
            for (std::size_t k = i + 1; k < *close; ++k) {
                if (events[k].Kind != Mark::Begin) continue;
                Span nested = OpenSpan(events[k]);
                nested.End = open->End;
                nested.Nested = true;
                pieces.Records.push_back(nested);
            }
            pieces.Records.push_back(*open);
            open.reset();
            i = *close + 1;
            continue;
        }
        // Comments that never end: the next begin marker starts a record.
        std::size_t next = i + 1;
        while (next < events.size() && events[next].Kind != Mark::Begin) ++next;
        open->End = next < events.size() ? events[next].LineStart : text.size();
        pieces.Records.push_back(*open);
        open.reset();
        i = next;
    }
    if (open) {
        open->End = text.size();
        open->CutShort = true;
        pieces.Records.push_back(*open);
    }
    return pieces;
}

struct Candidate {
    Span Where;
    std::optional<GameRecord> Record;
    std::optional<VortanaError> Failure;  // why it does not read
};

[[noreturn]] void ThrowFailure(const VortanaError& failure) {
    if (failure.Number() == ErrorNumber::RecordIncomplete) throw RecordIncomplete();
    if (failure.Number() == ErrorNumber::DamagedRecord)
        throw VortanaError(failure.Number(), std::string(failure.what()) + "  " + SendAgainAdvice);
    throw failure;
}

// What is wrong with a record that does not read, for a message about it.
std::string FailureWords(const VortanaError& failure) {
    if (failure.Number() == ErrorNumber::RecordIncomplete) return "its end line \"endvortgm\" is missing";
    std::string what = failure.what();
    const std::string damaged = "The game record is damaged: ";
    if (what.rfind(damaged, 0) == 0) what.erase(0, damaged.size());
    while (!what.empty() && (what.back() == '.' || what.back() == ' ')) what.pop_back();
    return what;
}

// `comments` with `quote` (the quote marks and blanks in front of the
// record's begin marker) taken from the start of every line that has it; a
// line that is just the quote marks (an empty line, quoted) becomes empty.
std::string WithoutQuote(std::string comments, std::string_view quote) {
    if (quote.empty()) return comments;
    std::string_view bare = quote;
    while (!bare.empty() && IsBlank(bare.back())) bare.remove_suffix(1);
    std::string out;
    out.reserve(comments.size());
    std::size_t start = 0;
    while (start <= comments.size()) {
        std::size_t end = start;
        while (end < comments.size() && comments[end] != '\r' && comments[end] != '\n') ++end;
        std::string_view line(comments.data() + start, end - start);
        if (line.substr(0, quote.size()) == quote) {
            line.remove_prefix(quote.size());
        } else if (line.substr(0, bare.size()) == bare && line.find_first_not_of(" \t", bare.size()) == line.npos) {
            line = std::string_view();
        }
        out.append(line);
        if (end == comments.size()) break;
        std::size_t next = end + 1;
        if (comments[end] == '\r' && next < comments.size() && comments[next] == '\n') ++next;
        out.append(comments, end, next - end);
        start = next;
    }
    return out;
}

Candidate ReadCandidate(std::string_view text, const Span& span) {
    Candidate candidate;
    candidate.Where = span;
    if (span.CutShort) {
        candidate.Failure =
            span.EndDamaged ? VortanaError(ErrorNumber::DamagedRecord,
                                           "The game record is damaged: its end line \"endvortgm\" is written in other "
                                           "letter cases.")
                            : VortanaError(ErrorNumber::RecordIncomplete, "incomplete");
        return candidate;
    }
    RecordCarriers carriers;
    GameRecord record =
        ReadGameRecord(text.substr(span.Begin, span.End - span.Begin), GameType::Email, GamePhase::Playing, &carriers);
    // A quoted record's comments are quoted like the rest of it.
    record.Comments =
        WithoutQuote(std::move(record.Comments), text.substr(span.LineStart, span.Begin - span.LineStart));
    if (!carriers.TypeStored) record.Type = TypeShownByRecord(record);
    if (!carriers.PhaseStored) record.Phase = PhaseShownByHistory(record.History, record.Type);
    candidate.Record = std::move(record);
    return candidate;
}

bool SameGame(const GameRecord& a, const GameRecord& b) {
    return a.GameName == b.GameName && a.BlackName == b.BlackName && a.BlackPassword == b.BlackPassword;
}

bool SameRecord(const GameRecord& a, const GameRecord& b) {
    return SameGame(a, b) && a.WhiteName == b.WhiteName && a.WhitePassword == b.WhitePassword && a.Type == b.Type &&
           a.Phase == b.Phase && a.History == b.History;
}

std::string LineWords(int line) { return "line " + std::to_string(line); }

}  // namespace

std::string DamagedRecordMessage(const std::string& fault) {
    std::string text = "The game record is damaged: " + fault;
    if (!text.empty() && text.back() != '.') text += '.';
    return text + "  " + SendAgainAdvice;
}

RecordReading ReadNewestRecord(std::string_view text) {
    if (text.size() > MaxRecordBytes) {
        throw VortanaError(ErrorNumber::LimitExceeded, "The game record is too large: " + std::to_string(text.size()) +
                                                           " bytes, more than " + std::to_string(MaxRecordBytes) + ".");
    }
    const std::vector<Event> events = FindMarks(text);
    Pieces pieces = SplitIntoRecords(text, events);
    if (pieces.Records.empty()) {
        // A begin marker inside a line (older readers took those as well).
        const std::size_t begin = text.find(RecordBeginMarker);
        if (begin == std::string_view::npos || !ContainsRecordMarkers(text)) throw RecordNotDetected();
        Span whole;
        whole.Begin = begin;
        whole.LineStart = begin;
        whole.End = text.size();
        pieces.Records.push_back(whole);
        pieces.Orphans.clear();  // its own end line
    }

    std::vector<Candidate> candidates;
    for (const Span& span : pieces.Records) {
        try {
            candidates.push_back(ReadCandidate(text, span));
        } catch (const RecordNotDetected&) {
            // A begin marker in capitals or the like, and no end line: not a record.
        } catch (const VortanaError& e) {
            // Nested records that do not read are part of comments like any other text.
            if (span.Nested) continue;
            Candidate broken;
            broken.Where = span;
            broken.Failure = e;
            candidates.push_back(std::move(broken));
        }
    }

    // The newest of the records that read, of the game the outer ones belong to.
    const Candidate* newest = nullptr;
    const GameRecord* game = nullptr;
    for (const Candidate& c : candidates) {
        if (!c.Record || c.Where.Nested) continue;
        if (game == nullptr) game = &*c.Record;
        if (!SameGame(*c.Record, *game)) throw RecordsOfSeveralGames();
    }
    const Candidate* tied = nullptr;
    for (const Candidate& c : candidates) {
        if (!c.Record || game == nullptr || !SameGame(*c.Record, *game)) continue;
        if (newest == nullptr || LastRow(c.Record->History) > LastRow(newest->Record->History)) {
            newest = &c;
            tied = nullptr;
        } else if (LastRow(c.Record->History) == LastRow(newest->Record->History)) {
            if (!SameRecord(*c.Record, *newest->Record)) {
                tied = &c;
            } else if (c.Where.Depth < newest->Where.Depth) {
                newest = &c;  // the same record quoted less deeply: the one sent, not the quote
            }
        }
    }
    if (newest == nullptr) {
        // Nothing reads: say what is wrong with the least quoted record.
        const Candidate* least = nullptr;
        for (const Candidate& c : candidates)
            if (c.Failure && !c.Where.Nested && (least == nullptr || c.Where.Depth < least->Where.Depth)) least = &c;
        if (least == nullptr) throw RecordNotDetected();
        ThrowFailure(*least->Failure);
    }
    if (tied != nullptr) {
        const int rows = LastRow(newest->Record->History);
        throw NewestRecordUnclear("The text holds two different records of this game with " + std::to_string(rows) +
                                  " half-moves each (from " + LineWords(newest->Where.Line) + " and " +
                                  LineWords(tied->Where.Line) + "), so it cannot be told which one is the newest.  " +
                                  SendAgainAdvice);
    }

    RecordReading reading;
    reading.FirstLine = newest->Where.Line;
    // A damaged record, or the rest of one, quoted no more deeply than the
    // newest complete one may be a newer one that did not come through.
    for (const Candidate& c : candidates) {
        if (!c.Failure) continue;
        if (c.Where.Depth <= newest->Where.Depth) {
            throw NewestRecordUnclear("The text holds a damaged game record (from " + LineWords(c.Where.Line) + ": " +
                                      FailureWords(*c.Failure) + ") that may be newer than the complete one from " +
                                      LineWords(newest->Where.Line) + ".  " + SendAgainAdvice);
        }
        ++reading.PassedOver;
    }
    for (const Event* orphan : pieces.Orphans) {
        if (orphan->Depth <= newest->Where.Depth) {
            throw NewestRecordUnclear("The text holds the end of a game record whose beginning is missing (at " +
                                      LineWords(orphan->Line) + "), which may be newer than the complete one from " +
                                      LineWords(newest->Where.Line) + ".  " + SendAgainAdvice);
        }
        ++reading.PassedOver;
    }
    reading.RecordsInText = 0;
    for (const Candidate& c : candidates)
        if (c.Record && !c.Where.Nested && SameGame(*c.Record, *newest->Record)) ++reading.RecordsInText;
    if (newest->Where.Nested) ++reading.RecordsInText;
    reading.Record = std::move(candidates[static_cast<std::size_t>(newest - candidates.data())].Record.value());
    reading.Fault = FindRecordFault(reading.Record);
    return reading;
}

}  // namespace vortana
