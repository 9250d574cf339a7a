#include "cli/RecordJson.h"

#include <nlohmann/json.hpp>

#include <deque>
#include <set>
#include <string>
#include <utility>

#include "cli/InputText.h"
#include "cli/PositionIO.h"
#include "engine/Errors.h"
#include "engine/VortanaEngine.h"
#include "records/Utf8.h"

namespace vortana::cli {

using nlohmann::json;

namespace {

std::string Dump(const json& value) { return value.dump(); }

// Writes `text` as one JSON string, a piece at a time, so that a text of
// megabytes never stands in memory again in its escaped form. Bytes that are
// not UTF-8 become the Latin-1 characters of the same codes.
void WriteJsonText(std::ostream& out, std::string_view text) {
    constexpr std::size_t Piece = 64 * 1024;
    std::string piece;
    piece.reserve(Piece + 8);
    out << '"';
    const auto flush = [&] {
        const std::string dumped = Dump(json(piece));
        out.write(dumped.data() + 1, static_cast<std::streamsize>(dumped.size() - 2));  // without its quotes
        piece.clear();
    };
    for (std::size_t pos = 0; pos < text.size();) {
        const utf8::Character c = utf8::CharacterAt(text, pos);
        if (c.Valid) {
            piece.append(text.substr(pos, c.Length));
        } else {
            piece += static_cast<char>(0xC0 | (c.CodePoint >> 6));
            piece += static_cast<char>(0x80 | (c.CodePoint & 0x3F));
        }
        pos += c.Length;
        if (piece.size() >= Piece) flush();
    }
    flush();
    out << '"';
}

json RowJson(const Position& position) {
    json row = json::array();
    for (int piece = 1; piece <= PieceCount; ++piece) {
        json fields = json::array();
        for (int field = 0; field < FieldsPerPiece; ++field) fields.push_back(FieldOf(position[piece], field));
        row.push_back(std::move(fields));
    }
    return row;
}

[[noreturn]] void Fail(const std::string& message) {
    throw VortanaError(ErrorNumber::InvalidArgument, "record JSON: " + message);
}

constexpr const char* HistoryKey = "history";

// The JSON parser keeps a whole string or number in memory while it reads it
// (twice: as read and as decoded), so no token may reach it large. The guard
// between the stream and the parser takes every text value of the record
// object itself: it hands the parser an empty string in its place, and decodes
// the value a piece at a time (each piece decoded by the JSON library) into
// the queue the record reader takes it from. Any other token is cut off at
// MaxJsonWord characters, a key at MaxJsonKey, with an error thrown from the
// read itself.
constexpr std::size_t MaxJsonWord = 64;
constexpr std::size_t MaxJsonKey = 4096;
// A text value may be as long as a record, each character written out as
// "\u00XX".
constexpr std::size_t MaxJsonText = 6 * MaxRecordBytes + 64;

class JsonTokenGuard final : public std::streambuf {
public:
    explicit JsonTokenGuard(std::streambuf* source) : source_(source) {}

    // The text values taken so far, in the order they stand.
    std::string TakeText() {
        if (texts_.empty()) Fail("a text value was lost on its way");  // cannot happen: each is queued before its place
        std::string text = std::move(texts_.front());
        texts_.pop_front();
        return text;
    }

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        out_.clear();
        while (out_.empty()) {
            const std::streamsize got = source_->sgetn(in_, sizeof in_);
            if (got <= 0) return traits_type::eof();
            for (std::streamsize i = 0; i < got; ++i) Take(in_[i]);
        }
        setg(out_.data(), out_.data(), out_.data() + out_.size());
        return traits_type::to_int_type(out_[0]);
    }

private:
    enum class Within { Structure, Key, Text };

    void Take(char c) {
        switch (within_) {
        case Within::Structure: TakeStructure(c); return;
        case Within::Key: TakeKey(c); return;
        case Within::Text: TakeText(c); return;
        }
    }

    void TakeStructure(char c) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (c == '"') {
            // A string right after a colon of the record object is a text value.
            if (depth_ == 1 && last_ == ':') {
                within_ = Within::Text;
                pending_.clear();
                text_.clear();
                textBytes_ = 0;
            } else {
                within_ = Within::Key;
                out_ += c;
                run_ = 0;
            }
            escaped_ = false;
            return;
        }
        out_ += c;
        if (blank) {
            run_ = 0;
            return;
        }
        last_ = c;
        if (c == '{' || c == '[') ++depth_;
        if (c == '}' || c == ']') --depth_;
        if (c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',') {
            run_ = 0;
        } else if (++run_ > MaxJsonWord) {
            Fail("a value is longer than " + std::to_string(MaxJsonWord) + " characters");
        }
    }

    void TakeKey(char c) {
        out_ += c;
        if (++run_ > MaxJsonKey) Fail("a key or string is longer than " + std::to_string(MaxJsonKey) + " bytes");
        if (escaped_) {
            escaped_ = false;
        } else if (c == '\\') {
            escaped_ = true;
        } else if (c == '"') {
            within_ = Within::Structure;
            last_ = '"';
        }
    }

    void TakeText(char c) {
        if (++textBytes_ > MaxJsonText) Fail("a text value is longer than " + std::to_string(MaxJsonText) + " bytes");
        if (!escaped_ && c == '"') {
            Decode();
            texts_.push_back(std::move(text_));
            text_.clear();
            out_ += "\"\"";
            within_ = Within::Structure;
            last_ = '"';
            return;
        }
        // Decoded in pieces, each ending where nothing is cut in two: not in
        // an escape, not inside a UTF-8 character (`c` does not go on one),
        // not between the two halves of a surrogate pair.
        constexpr std::size_t Piece = 64 * 1024;
        const auto byte = static_cast<unsigned char>(c);
        if (pending_.size() >= Piece && !escaped_ && hexLeft_ == 0 && (byte < 0x80 || byte >= 0xC0) &&
            !EndsWithHighSurrogate())
            Decode();
        pending_ += c;
        if (escaped_) {
            escaped_ = false;
            if (c == 'u') hexLeft_ = 4;
        } else if (hexLeft_ > 0) {
            --hexLeft_;
        } else if (c == '\\') {
            escaped_ = true;
        }
    }

    bool EndsWithHighSurrogate() const {
        if (pending_.size() < 6) return false;
        const std::string_view tail(pending_.data() + pending_.size() - 6, 6);
        return tail[0] == '\\' && tail[1] == 'u' && (tail[2] == 'd' || tail[2] == 'D') &&
               std::string_view("89abAB").find(tail[3]) != std::string_view::npos;
    }

    void Decode() {
        if (pending_.empty()) return;
        const json piece = json::parse("\"" + pending_ + "\"", nullptr, false);
        if (piece.is_discarded()) Fail("a text value is not a well-formed JSON string");
        text_ += piece.get_ref<const std::string&>();
        if (text_.size() > MaxRecordBytes) Fail("a text value is longer than a record can be");
        pending_.clear();
    }

    std::streambuf* source_;
    char in_[65536];
    std::string out_;
    Within within_ = Within::Structure;
    int depth_ = 0;
    char last_ = 0;  // the last character outside strings that is not blank
    bool escaped_ = false;
    int hexLeft_ = 0;
    std::size_t run_ = 0;
    std::size_t textBytes_ = 0;
    std::string pending_;  // text not yet decoded
    std::string text_;     // the text value decoded so far
    std::deque<std::string> texts_;
};

class RecordReader final : public nlohmann::json_sax<json> {
public:
    RecordReader(GameRecord& record, JsonTokenGuard& guard) : record_(record), guard_(guard) {}

    bool null() override { return Other("null"); }
    bool boolean(bool) override { return Other("a boolean"); }
    bool number_integer(number_integer_t value) override { return Integer(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return Integer(value > 1000000000u ? 1000000000LL : static_cast<long long>(value));
    }
    bool number_float(number_float_t, const string_t&) override { return Other("a fraction"); }
    bool binary(binary_t&) override { return Other("binary data"); }

    bool string(string_t&) override {
        if (depth_ == 1) {
            // Every text value of the record object was taken by the guard.
            std::string value = guard_.TakeText();
            std::string* target = StringField(key_);
            if (target == nullptr) return Other("a string");
            *target = std::move(value);
            return true;
        }
        return Other("a string");
    }

    bool start_object(std::size_t) override {
        if (depth_ != 0) Other("an object");
        depth_ = 1;
        return true;
    }

    bool key(string_t& name) override {
        if (name != HistoryKey && StringField(name) == nullptr && IntegerField(name) == nullptr) {
            Fail("unknown key \"" + name.substr(0, 40) + "\"");
        }
        if (!seen_.insert(name).second) Fail("key \"" + name + "\" appears twice");
        key_ = std::move(name);
        return true;
    }

    bool end_object() override {
        depth_ = 0;
        return true;
    }

    bool start_array(std::size_t) override {
        if (depth_ == 0 || (depth_ == 1 && key_ != HistoryKey) || depth_ >= 4) return Other("an array");
        if (depth_ == 2) {
            if (LastRow(record_.History) >= MaxHistoryRows) {
                Fail("history holds more than " + std::to_string(MaxHistoryRows) + " rows");
            }
            row_ = Position{};
            piece_ = 0;
        } else if (depth_ == 3) {
            if (++piece_ > PieceCount) Fail(RowName() + " holds more than 24 pieces");
            field_ = 0;
        }
        ++depth_;
        return true;
    }

    bool end_array() override {
        if (depth_ == 4 && field_ != FieldsPerPiece) Fail(PieceName() + " holds fewer than 7 values");
        if (depth_ == 3) {
            if (piece_ != PieceCount) Fail(RowName() + " holds fewer than 24 pieces");
            record_.History.push_back(row_);
        }
        --depth_;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
        // The message quotes what was last read, which may be long.
        constexpr std::size_t shown = 200;
        error_ = error.what();
        if (error_.size() > shown) error_ = error_.substr(0, shown) + "...";
        return false;
    }

    const std::string& Error() const { return error_; }
    bool Seen(const std::string& name) const { return seen_.count(name) > 0; }
    long long GameType = 0;
    long long GamePhase = 0;

private:
    std::string* StringField(const std::string& name) {
        if (name == "gameName") return &record_.GameName;
        if (name == "whiteName") return &record_.WhiteName;
        if (name == "blackName") return &record_.BlackName;
        if (name == "whitePassword") return &record_.WhitePassword;
        if (name == "blackPassword") return &record_.BlackPassword;
        if (name == "comments") return &record_.Comments;
        return nullptr;
    }
    long long* IntegerField(const std::string& name) {
        if (name == "gameType") return &GameType;
        if (name == "gamePhase") return &GamePhase;
        return nullptr;
    }

    std::string RowName() const { return "history row " + std::to_string(record_.History.size()); }
    std::string PieceName() const { return RowName() + " piece " + std::to_string(piece_); }

    bool Integer(long long value) {
        if (depth_ == 1) {
            long long* target = IntegerField(key_);
            if (target == nullptr) return Other("an integer");
            *target = value;
            return true;
        }
        if (depth_ == 4) {
            if (field_ >= FieldsPerPiece) Fail(PieceName() + " holds more than 7 values");
            SetCheckedField(row_[piece_], piece_, field_, value, RecordLimits, RowName() + ": ");
            ++field_;
            return true;
        }
        return Other("an integer");
    }

    // A value of the wrong kind for where it stands.
    bool Other(const std::string& kind) {
        switch (depth_) {
        case 0: Fail("the record must be a JSON object, not " + kind);
        case 1:
            if (key_ == HistoryKey) Fail("\"history\" must be an array of rows, not " + kind);
            Fail("\"" + key_ + "\" must be " + (StringField(key_) ? "a string" : "an integer") + ", not " + kind);
        case 2: Fail(RowName() + " must be an array of 24 pieces, not " + kind);
        case 3:
            Fail(RowName() + " piece " + std::to_string(piece_ + 1) + " must be an array of 7 integers, not " + kind);
        default: Fail(PieceName() + " field " + std::to_string(field_ + 1) + " must be an integer, not " + kind);
        }
    }

    GameRecord& record_;
    JsonTokenGuard& guard_;
    std::set<std::string> seen_;
    std::string key_;
    std::string error_;
    int depth_ = 0;
    Position row_{};
    int piece_ = 0;
    int field_ = 0;
};

}  // namespace

void WriteRecordJson(std::ostream& out, const GameRecord& record) {
    const auto text = [&out](const char* key, std::string_view value) {
        out << Dump(json(key)) << ':';
        WriteJsonText(out, value);
    };
    const auto number = [&out](const char* key, int value) { out << Dump(json(key)) << ':' << value; };
    out << '{';
    text("gameName", record.GameName);
    out << ',';
    text("whiteName", record.WhiteName);
    out << ',';
    text("blackName", record.BlackName);
    out << ',';
    text("whitePassword", record.WhitePassword);
    out << ',';
    text("blackPassword", record.BlackPassword);
    out << ',';
    number("gameType", CodeNumber(record.Type));
    out << ',';
    number("gamePhase", CodeNumber(record.Phase));
    out << ',';
    text("comments", record.Comments);
    out << ',' << Dump(json(HistoryKey)) << ":[";
    for (int row = 1; row <= LastRow(record.History); ++row) {
        if (row > 1) out << ',';
        out << Dump(RowJson(record.History[static_cast<std::size_t>(row)]));
    }
    out << "]}\n";
}

GameRecord ParseRecordJson(std::istream& in) {
    GameRecord record;
    record.History = EmptyPositionArray();
    // Room for the longest history at once: a history grown row by row would
    // stand in memory twice while it moves. Pages never written are never used.
    record.History.reserve(static_cast<std::size_t>(MaxHistoryRows) + 1);
    CappedStreamBuf capped(in.rdbuf(), MaxJsonBytes, "standard input");
    JsonTokenGuard guarded(&capped);
    RecordReader reader(record, guarded);
    std::istream guardedIn(&guarded);
    if (!json::sax_parse(guardedIn, &reader)) Fail("invalid JSON: " + reader.Error());

    for (const char* key : {"gameName", "whiteName", "blackName", "whitePassword", "blackPassword", "gameType",
                            "gamePhase", "comments", HistoryKey}) {
        if (!reader.Seen(key)) Fail(std::string("missing key \"") + key + "\"");
    }
    const auto checkNames = [](const char* key, const std::string& value, bool noComma) {
        if (value.find_first_of("\r\n") != std::string::npos) Fail(std::string(key) + " must not contain a line break");
        if (noComma && value.find(',') != std::string::npos) Fail(std::string(key) + " must not contain a comma");
    };
    checkNames("gameName", record.GameName, false);
    checkNames("whiteName", record.WhiteName, true);
    checkNames("blackName", record.BlackName, true);
    // A stored password is scrambled: lowercase letters only, which is all a
    // record gives back.
    const auto checkStored = [](const char* key, const std::string& value) {
        if (value.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
            Fail(std::string(key) + " must be a stored (scrambled) form: letters a to z only");
        }
    };
    checkStored("whitePassword", record.WhitePassword);
    checkStored("blackPassword", record.BlackPassword);
    const std::optional<GameType> type = GameTypeFromNumber(reader.GameType);
    if (!type) Fail("\"gameType\" must be 0 (computer game), 1 (e-mail game) or 2 (review)");
    const std::optional<GamePhase> phase = GamePhaseFromNumber(reader.GamePhase);
    if (!phase || *phase < GamePhase::NewGame) Fail("\"gamePhase\" must be in 0..9");
    record.Type = *type;
    record.Phase = *phase;
    if (LastRow(record.History) < 1) Fail("\"history\" must hold at least one row");
    return record;
}

}  // namespace vortana::cli
