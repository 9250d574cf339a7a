#pragma once
// Sample games for the record tests: histories whose every field lies in its
// range, built from a fixed seed so that failures repeat.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "engine/Position.h"
#include "records/GameRecord.h"
#include "records/Scramble.h"

namespace vortana::testing {

// Rows 1..rows; every field in range, piece 7 (a White Blue) always shows
// blue, and the last row has `untouched` pieces with MoveType 13 (the others
// get 1..8).
inline PositionArray SampleHistory(int rows, unsigned seed, int untouched = 24) {
    std::mt19937 gen(seed);
    auto pick = [&gen](int low, int high) { return std::uniform_int_distribution<int>(low, high)(gen); };
    PositionArray history = EmptyPositionArray();
    for (int r = 1; r <= rows; ++r) {
        Position row = InitialPosition();
        for (int p = 1; p <= PieceCount; ++p) {
            PieceRecord& rec = row[p];
            rec.Square = static_cast<std::int16_t>(pick(0, 16));
            rec.Height = static_cast<std::int16_t>(rec.Square == OffBoard ? 0 : pick(1, MaxHeight));
            rec.Prisoner = static_cast<std::int16_t>(rec.Square == OffBoard && pick(0, 3) == 0 ? pick(1, 24) : 25);
            rec.Army = static_cast<ViewCode>(pick(7, 12));
            rec.Weapon = static_cast<Face>(pick(0, 3));
            rec.MoveType = static_cast<std::int16_t>(pick(0, 2) == 0 ? pick(1, 8) : MoveUnchanged);
            rec.Revealed = static_cast<std::int16_t>(pick(0, 1));
        }
        row[7].Weapon = Face::Blue;
        history.push_back(row);
    }
    Position& last = history.back();
    for (int p = 1; p <= PieceCount; ++p) {
        last[p].MoveType = static_cast<std::int16_t>(p <= untouched ? MoveUnchanged : 1 + (p % 8));
    }
    return history;
}

// The codes of the numbers a record stores (tests name them by number, as the record does).
inline GameType TypeCode(int number) { return GameTypeFromNumber(number).value(); }
inline GamePhase PhaseCode(int number) { return GamePhaseFromNumber(number).value(); }

// The reader, told the current game type and phase by their stored numbers.
inline GameRecord ReadWith(std::string_view text, int type, int phase) {
    return ReadGameRecord(text, TypeCode(type), PhaseCode(phase));
}

inline GameRecord SampleRecord(int gameType = 1, int gamePhase = 4, int rows = 6) {
    GameRecord record;
    record.GameName = "Email Player1 vs Player2";
    record.WhiteName = "Alice";
    record.BlackName = "Bob";
    record.WhitePassword = "kfoumzz";
    record.BlackPassword = "secretpw";
    record.Type = TypeCode(gameType);
    record.Phase = PhaseCode(gamePhase);
    record.Comments = "Your move.\r\nSecond line of the comment.";
    record.History = SampleHistory(rows, 1234u);
    return record;
}

// The record text split at CR LF (the last, empty piece after the final
// CR LF is dropped).
inline std::vector<std::string> SplitRecordLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            if (start < text.size()) lines.push_back(text.substr(start));
            return lines;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
}

inline std::string JoinRecordLines(const std::vector<std::string>& lines, const std::string& eol = "\r\n") {
    std::string out;
    for (const std::string& l : lines) out += l + eol;
    return out;
}

// The text of a record whose last row leaves too few pieces unchanged to
// carry the game type, as records from before the writer refused them read:
// the writer's own header and comments around the move lines encoded as they
// stand (Weapons plus one where the writer would add it).
inline std::string TextWithoutCarriers(const GameRecord& record) {
    GameRecord writable = record;
    for (int p = 1; p <= PieceCount; ++p) writable.History.back()[p].MoveType = MoveUnchanged;
    std::vector<std::string> lines = SplitRecordLines(WriteGameRecord(writable));
    PositionArray history = record.History;
    if (UsesWeaponOffset(record.GameName, record.Type)) {
        for (std::size_t r = 1; r < history.size(); ++r) {
            for (int p = 1; p <= PieceCount; ++p)
                history[r][p].Weapon = static_cast<Face>(CodeNumber(history[r][p].Weapon) + 1);
        }
    }
    const std::vector<std::string> moveLines = EncodeHistory(history, record.GameName);
    std::copy(moveLines.begin(), moveLines.end(), lines.begin() + 3);
    return JoinRecordLines(lines);
}

// The text of `record` as a writer without header check letters wrote it:
// the last row's view codes as they stand, where this writer puts the letters.
inline std::string TextWithoutHeaderCheck(const GameRecord& record) {
    std::vector<std::string> lines = SplitRecordLines(WriteGameRecord(record));
    const long long nameSum = NameCodeSum(record.GameName);
    const Position& last = record.History.back();
    const long long firstLine = 4 * (static_cast<long long>(record.History.size()) - 2);
    for (const int p : HeaderCheckPieces) {
        const long long lineNumber = firstLine + (p - 1) / 6 + 1;
        const int shift = MoveLineShift(nameSum, p, lineNumber);
        lines[static_cast<std::size_t>(2 + lineNumber)][static_cast<std::size_t>(7 * ((p - 1) % 6) + 3)] =
            static_cast<char>('a' + (CodeNumber(last[p].Army) + shift) % 26);
    }
    return JoinRecordLines(lines);
}

// Rows 1..n equal in every field, but for the view codes of the last row's
// HeaderCheckPieces, which a record written with its header check letters
// there gives back as none.
inline void ExpectSameHistory(const PositionArray& expected, const PositionArray& actual) {
    ASSERT_EQ(expected.size(), actual.size());
    for (std::size_t r = 1; r < expected.size(); ++r) {
        for (int p = 1; p <= PieceCount; ++p) {
            PieceRecord wanted = expected[r][p];
            const bool carrier =
                r + 1 == expected.size() &&
                std::find(HeaderCheckPieces.begin(), HeaderCheckPieces.end(), p) != HeaderCheckPieces.end();
            if (carrier && actual[r][p].Army == ViewCode::None) wanted.Army = ViewCode::None;
            ASSERT_EQ(wanted, actual[r][p]) << "row " << r << " piece " << p;
        }
    }
    EXPECT_EQ(actual[0], Position{});
}

inline void ExpectSameRecord(const GameRecord& expected, const GameRecord& actual) {
    EXPECT_EQ(expected.GameName, actual.GameName);
    EXPECT_EQ(expected.WhiteName, actual.WhiteName);
    EXPECT_EQ(expected.BlackName, actual.BlackName);
    EXPECT_EQ(expected.WhitePassword, actual.WhitePassword);
    EXPECT_EQ(expected.BlackPassword, actual.BlackPassword);
    EXPECT_EQ(expected.Type, actual.Type);
    EXPECT_EQ(expected.Phase, actual.Phase);
    EXPECT_EQ(expected.Comments, actual.Comments);
    ExpectSameHistory(expected.History, actual.History);
}

}  // namespace vortana::testing
