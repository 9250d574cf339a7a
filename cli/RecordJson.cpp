#include "cli/RecordJson.h"

#include <nlohmann/json.hpp>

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

// Stray bytes become the Latin-1 characters of the same codes.
std::string ValidUtf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t pos = 0; pos < text.size();) {
        const utf8::Character c = utf8::CharacterAt(text, pos);
        if (c.Valid) {
            out.append(text.substr(pos, c.Length));
        } else {
            out += static_cast<char>(0xC0 | (c.CodePoint >> 6));
            out += static_cast<char>(0x80 | (c.CodePoint & 0x3F));
        }
        pos += c.Length;
    }
    return out;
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

bool ContainsIgnoringCase(std::string_view text, std::string_view lowerWord) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i + lowerWord.size() <= text.size(); ++i) {
        std::size_t k = 0;
        while (k < lowerWord.size() && lower(text[i + k]) == lowerWord[k]) ++k;
        if (k == lowerWord.size()) return true;
    }
    return false;
}

constexpr const char* HistoryKey = "history";

// Takes the record over value by value as the parser meets them, so that
// memory holds the record itself and nothing of the JSON beyond the text of
// the value being read, and every misplaced value is named where it stands.
// The JSON parser keeps a whole string or number in memory while it reads it
// and copies it several times into any error message, so no token may grow
// large: a text value is cut off at MaxJsonText bytes and any other value at
// MaxJsonWord, with an error thrown from the read itself.
constexpr std::size_t MaxJsonText = 2u * 1024u * 1024u;
constexpr std::size_t MaxJsonWord = 64;

class JsonTokenGuard final : public std::streambuf {
public:
    explicit JsonTokenGuard(std::streambuf* source) : source_(source) {}

protected:
    int_type underflow() override {
        if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
        const std::streamsize got = source_->sgetn(buffer_, sizeof buffer_);
        if (got <= 0) return traits_type::eof();
        for (std::streamsize i = 0; i < got; ++i) Watch(buffer_[i]);
        setg(buffer_, buffer_, buffer_ + got);
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    void Watch(char c) {
        if (inText_) {
            if (escaped_) {
                escaped_ = false;
            } else if (c == '\\') {
                escaped_ = true;
            } else if (c == '"') {
                inText_ = false;
                run_ = 0;
                return;
            }
            if (++run_ > MaxJsonText) {
                Fail("a text value is longer than " + std::to_string(MaxJsonText) + " bytes");
            }
            return;
        }
        switch (c) {
        case '"': inText_ = true; [[fallthrough]];
        case '{':
        case '}':
        case '[':
        case ']':
        case ':':
        case ',':
        case ' ':
        case '\t':
        case '\n':
        case '\r': run_ = 0; return;
        default:
            if (++run_ > MaxJsonWord) Fail("a value is longer than " + std::to_string(MaxJsonWord) + " characters");
        }
    }

    std::streambuf* source_;
    bool inText_ = false;
    bool escaped_ = false;
    std::size_t run_ = 0;
    char buffer_[65536];
};

class RecordReader final : public nlohmann::json_sax<json> {
public:
    explicit RecordReader(GameRecord& record) : record_(record) {}

    bool null() override { return Other("null"); }
    bool boolean(bool) override { return Other("a boolean"); }
    bool number_integer(number_integer_t value) override { return Integer(value); }
    bool number_unsigned(number_unsigned_t value) override {
        return Integer(value > 1000000000u ? 1000000000LL : static_cast<long long>(value));
    }
    bool number_float(number_float_t, const string_t&) override { return Other("a fraction"); }
    bool binary(binary_t&) override { return Other("binary data"); }

    bool string(string_t& value) override {
        if (depth_ == 1) {
            std::string* target = StringField(key_);
            if (target == nullptr) return Other("a string");
            if (value.size() > MaxRecordBytes) Fail("\"" + key_ + "\" is longer than a record can be");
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
    const auto field = [&out](const char* key, const json& value) { out << Dump(json(key)) << ':' << Dump(value); };
    out << '{';
    field("gameName", ValidUtf8(record.GameName));
    out << ',';
    field("whiteName", ValidUtf8(record.WhiteName));
    out << ',';
    field("blackName", ValidUtf8(record.BlackName));
    out << ',';
    field("whitePassword", ValidUtf8(record.WhitePassword));
    out << ',';
    field("blackPassword", ValidUtf8(record.BlackPassword));
    out << ',';
    field("gameType", CodeNumber(record.Type));
    out << ',';
    field("gamePhase", CodeNumber(record.Phase));
    out << ',';
    field("comments", ValidUtf8(record.Comments));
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
    RecordReader reader(record);
    CappedStreamBuf capped(in.rdbuf(), MaxJsonBytes, "standard input");
    JsonTokenGuard guarded(&capped);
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
    if (ContainsIgnoringCase(record.Comments, "endvortcomments")) {
        Fail("comments must not contain \"endvortcomments\", which ends the comment block");
    }
    const std::optional<GameType> type = GameTypeFromNumber(reader.GameType);
    if (!type) Fail("\"gameType\" must be 0 (computer game), 1 (e-mail game) or 2 (review)");
    const std::optional<GamePhase> phase = GamePhaseFromNumber(reader.GamePhase);
    if (!phase) Fail("\"gamePhase\" must be in -2..9");
    record.Type = *type;
    record.Phase = *phase;
    if (LastRow(record.History) < 1) Fail("\"history\" must hold at least one row");
    return record;
}

}  // namespace vortana::cli
