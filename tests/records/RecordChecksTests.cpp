// What a real record's history decides about the values stored beside it,
// and the sweep of every one-letter change of its moves block.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "engine/Replay.h"
#include "engine/VortanaEngine.h"
#include "records/PlayerIdentities.h"
#include "records/RecordChecks.h"
#include "records/RecordText.h"
#include "tests/records/RecordSamples.h"

namespace vortana {
namespace {

using testing::JoinRecordLines;
using testing::SplitRecordLines;

std::string CorpusFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(VORTANA_RECORD_CORPUS) / name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// game-40.vor: an e-mail game of 40 half-moves played through the program's
// own flows (with captures, revealed pieces and prisoners), read.
const GameRecord& RealGame() {
    static const GameRecord game = ReadNewestRecord(CorpusFile("game-40.vor")).Record;
    return game;
}

// What `vortana-cli check` finds in a record that reads: a fault, a computer
// game without its computer player, or a half-move the rules do not allow.
std::optional<std::string> CheckFinding(const GameRecord& record) {
    if (auto fault = FindRecordFault(record)) return fault;
    const PlayerIdentities players{record.WhiteName, record.BlackName, record.WhitePassword, record.BlackPassword};
    if (record.Type == GameType::Computer && !HumanSideOfComputerGame(record.GameName, players))
        return std::string("password error");
    VortanaEngine engine;
    if (auto illegal = FindIllegalHalfMove(record.History, engine)) return illegal->Reason;
    return std::nullopt;
}

// The record text with its check letters taken out, as the previous
// version of the program writes it.
std::string WithoutCheckLetters(const std::string& text) {
    GameRecord record = ReadNewestRecord(text).Record;
    std::vector<std::string> lines = SplitRecordLines(text);
    PositionArray history = record.History;
    for (std::size_t r = 1; r < history.size(); ++r)
        for (int p = 1; p <= PieceCount; ++p)
            history[r][p].Weapon = static_cast<Face>(CodeNumber(history[r][p].Weapon) + 1);
    int unchanged = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        std::int16_t& code = history.back()[p].MoveType;
        if (code != MoveUnchanged) continue;
        ++unchanged;
        if (unchanged == 5) code = static_cast<std::int16_t>(14 + CodeNumber(record.Type));
        if (unchanged == 7) code = static_cast<std::int16_t>(14 + CodeNumber(record.Phase));
    }
    const std::vector<std::string> moveLines = EncodeHistory(history, record.GameName);
    std::copy(moveLines.begin(), moveLines.end(), lines.begin() + 3);
    return JoinRecordLines(lines);
}

TEST(RecordChecks, RealGamesHaveNoFault) {
    for (const char* name : {"game-38.vor", "game-39.vor", "game-40.vor"}) {
        const GameRecord record = ReadNewestRecord(CorpusFile(name)).Record;
        EXPECT_EQ(CheckFinding(record), std::nullopt) << name;
    }
    EXPECT_EQ(LastRow(RealGame().History), 40);
    int prisoners = 0, revealed = 0;
    for (const Position& row : RealGame().History) {
        for (int p = 1; p <= PieceCount; ++p) {
            prisoners += row[p].IsPrisoner() ? 1 : 0;
            revealed += row[p].Revealed;
        }
    }
    EXPECT_GT(prisoners, 0);
    EXPECT_GT(revealed, 0);
}

// Records go both ways between this version and the previous one: what the
// previous version wrote reads as the same game.
TEST(RecordChecks, TheRecordOfThePreviousVersionReadsAsTheSameGame) {
    const std::string previous = CorpusFile("game-40-previous-version.vor");
    RecordCarriers carriers;
    const GameRecord read = ReadGameRecord(previous, GameType::Computer, GamePhase::NewGame, &carriers);
    EXPECT_FALSE(carriers.ChecksStored);
    EXPECT_TRUE(carriers.PhaseStored);
    testing::ExpectSameRecord(RealGame(), read);
    EXPECT_EQ(CheckFinding(ReadNewestRecord(previous).Record), std::nullopt);
    EXPECT_EQ(previous, WithoutCheckLetters(CorpusFile("game-40.vor")));
}

TEST(RecordChecks, APhaseTheHistoryRulesOutIsAContradiction) {
    const GameRecord& real = RealGame();
    ASSERT_EQ(real.Phase, GamePhase::Playing);
    struct Case {
        GamePhase phase;
        GameType type;
        const char* words;  // nullptr: the history cannot tell
    };
    const Case cases[] = {
        {GamePhase::NewGame, GameType::Email, "past the openings"},
        {GamePhase::BlackOpened, GameType::Email, "past the openings"},
        {GamePhase::WhiteFirstPiece, GameType::Email, "past the openings"},
        {GamePhase::TenderPending, GameType::Email, "tenders no prisoners"},
        {GamePhase::ExchangeDone, GameType::Email, "exchanges no prisoners"},
        {GamePhase::GameOver, GameType::Email, "only a review is over"},
        {GamePhase::Playing, GameType::Review, "only a review is over"},
        {GamePhase::ResignSent, GameType::Computer, "only to an e-mail game"},
        // A refused tender leaves no row, and a resignation changes none: only
        // the check letters of the record tell these from a game in play.
        {GamePhase::TenderRefused, GameType::Email, nullptr},
        {GamePhase::ResignSent, GameType::Email, nullptr},
    };
    for (const Case& c : cases) {
        GameRecord changed = real;
        changed.Phase = c.phase;
        changed.Type = c.type;
        const std::optional<std::string> found = FindRecordContradiction(changed);
        SCOPED_TRACE(CodeNumber(c.phase));
        if (c.words == nullptr) {
            EXPECT_EQ(found, std::nullopt);
        } else {
            ASSERT_NE(found, std::nullopt);
            EXPECT_NE(found->find(c.words), std::string::npos) << *found;
        }
    }
    // The openings decide their phase exactly.
    GameRecord opening = real;
    opening.History.resize(2);
    opening.Phase = GamePhase::BlackOpened;
    EXPECT_EQ(FindRecordContradiction(opening), std::nullopt);
    opening.Phase = GamePhase::BlackFirstPiece;
    EXPECT_NE(FindRecordContradiction(opening), std::nullopt);
    opening.Phase = GamePhase::Playing;
    EXPECT_NE(FindRecordContradiction(opening), std::nullopt);
}

TEST(RecordChecks, AnEmailGameBetweenTheComputerAndItsPlayerIsAContradiction) {
    GameRecord changed = RealGame();
    const PlayerIdentities computer = ComputerGameIdentities(changed.GameName, "Ann", Side::Black);
    changed.WhiteName = computer.WhiteName;
    changed.WhitePassword = computer.WhitePassword;
    changed.BlackPassword = computer.BlackPassword;
    EXPECT_NE(FindRecordContradiction(changed), std::nullopt);
    changed.Type = GameType::Computer;
    EXPECT_EQ(FindRecordContradiction(changed), std::nullopt);
}

// Every Revealed flag of every row, flipped; every prisoner's face, turned;
// every face of a piece the half-move left on the board, turned.
TEST(RecordChecks, EveryChangedRevealedFlagOrPrisonersFaceIsAContradiction) {
    const GameRecord& real = RealGame();
    int flags = 0, prisonerFaces = 0, boardFaces = 0;
    for (int r = 1; r <= LastRow(real.History); ++r) {
        for (int p = 1; p <= PieceCount; ++p) {
            const PieceRecord& piece = real.History[static_cast<std::size_t>(r)][p];
            GameRecord flipped = real;
            PieceRecord& changed = flipped.History[static_cast<std::size_t>(r)][p];
            changed.Revealed = static_cast<std::int16_t>(1 - changed.Revealed);
            EXPECT_NE(FindRecordContradiction(flipped), std::nullopt) << "row " << r << " piece " << p;
            ++flags;
            const Face other = OtherFace(p, piece.Weapon);
            if (other == piece.Weapon) continue;
            GameRecord turned = real;
            turned.History[static_cast<std::size_t>(r)][p].Weapon = other;
            if (piece.IsPrisoner()) {
                EXPECT_NE(FindRecordContradiction(turned), std::nullopt) << "prisoner, row " << r << " piece " << p;
                ++prisonerFaces;
            } else if (piece.OnBoard() && piece.MoveType == MoveUnchanged && r > 2) {
                EXPECT_NE(FindRecordContradiction(turned), std::nullopt) << "on board, row " << r << " piece " << p;
                ++boardFaces;
            }
        }
    }
    EXPECT_EQ(flags, 40 * PieceCount);
    EXPECT_GT(prisonerFaces, 0);
    EXPECT_GT(boardFaces, 0);
}

enum class Outcome { Refused, Reported, SameGame, AnotherLegalGame, Unnoticed };

// What one changed text does: refused by the reader, reported by check, read
// as the same game (view codes apart), read as another game every half-move
// of which the rules allow, or none of these.
Outcome Judge(const std::string& text, const GameRecord& original) {
    GameRecord read;
    try {
        read = ReadNewestRecord(text).Record;
    } catch (const VortanaError&) {
        return Outcome::Refused;
    }
    if (FindRecordFault(read)) return Outcome::Reported;
    for (std::size_t r = 1; r < read.History.size() && r < original.History.size(); ++r)
        for (int p = 1; p <= PieceCount; ++p) read.History[r][p].Army = original.History[r][p].Army;
    const bool sameValues = read.Type == original.Type && read.Phase == original.Phase &&
                            read.Comments == original.Comments && read.WhitePassword == original.WhitePassword &&
                            read.BlackPassword == original.BlackPassword;
    // The original passes check: the same game needs no replay.
    if (sameValues && read.History == original.History) return Outcome::SameGame;
    if (CheckFinding(read)) return Outcome::Reported;
    if (sameValues && read.History.size() == original.History.size()) return Outcome::AnotherLegalGame;
    return Outcome::Unnoticed;
}

std::map<Outcome, int> Sweep(const std::string& text, const GameRecord& original) {
    std::vector<std::string> lines = SplitRecordLines(text);
    const std::size_t first = 3;
    const std::size_t last = first + 4 * static_cast<std::size_t>(LastRow(original.History));
    EXPECT_EQ(lines[last], "endvortgm");
    std::map<Outcome, int> counts;
    for (std::size_t line = first; line < last; ++line) {
        for (std::size_t at = 0; at < lines[line].size(); ++at) {
            const char was = lines[line][at];
            for (char letter = 'a'; letter <= 'z'; ++letter) {
                if (letter == was) continue;
                lines[line][at] = letter;
                const Outcome outcome = Judge(JoinRecordLines(lines), original);
                ++counts[outcome];
                EXPECT_NE(outcome, Outcome::Unnoticed) << "line " << line + 1 << " letter " << at + 1 << " " << letter;
            }
            lines[line][at] = was;
        }
    }
    return counts;
}

void Print(const char* what, std::map<Outcome, int> counts) {
    std::cout << what << ": refused " << counts[Outcome::Refused] << ", reported by check " << counts[Outcome::Reported]
              << ", the same game " << counts[Outcome::SameGame] << ", another legal game "
              << counts[Outcome::AnotherLegalGame] << ", unnoticed " << counts[Outcome::Unnoticed] << '\n';
}

// Every one-letter change of the moves block of the real 40-half-move record
// (6720 letters, 25 other letters each) is refused, reported by check, or
// reads as the same game but for view codes, unless it happens to turn a
// half-move into another one the rules allow.
TEST(RecordSweep, EveryOneLetterChangeOfARealRecordIsCaughtOrHarmless) {
    const std::string text = CorpusFile("game-40.vor");
    const std::map<Outcome, int> counts = Sweep(text, RealGame());
    Print("one-letter changes of game-40.vor", counts);
    EXPECT_EQ(counts.count(Outcome::Unnoticed), 0u);
    EXPECT_GT(counts.at(Outcome::Refused), counts.at(Outcome::SameGame));
}

// The same record as the previous version of the program writes it (no
// check letters): what the history decides is still caught; a phase the
// history cannot tell (a refused tender, a resignation) is what only the
// check letters catch.
TEST(RecordSweep, ARecordOfThePreviousVersionIsCheckedByItsHistory) {
    const std::string text = WithoutCheckLetters(CorpusFile("game-40.vor"));
    RecordCarriers carriers;
    ReadGameRecord(text, GameType::Email, GamePhase::Playing, &carriers);
    ASSERT_FALSE(carriers.ChecksStored);
    std::vector<std::string> lines = SplitRecordLines(text);
    std::map<Outcome, int> counts;
    for (std::size_t line = 3; line < 3 + 160; ++line) {
        for (std::size_t at = 0; at < lines[line].size(); ++at) {
            const char was = lines[line][at];
            for (char letter = 'a'; letter <= 'z'; ++letter) {
                if (letter == was) continue;
                lines[line][at] = letter;
                const std::string changed = JoinRecordLines(lines);
                const Outcome outcome = Judge(changed, RealGame());
                ++counts[outcome];
                if (outcome == Outcome::Unnoticed) {
                    // Only the phase may slip through, and only to a phase the history cannot tell.
                    const GameRecord read = ReadNewestRecord(changed).Record;
                    EXPECT_TRUE(read.Phase == GamePhase::TenderRefused || read.Phase == GamePhase::ResignSent)
                        << "line " << line + 1 << " letter " << at + 1 << " " << letter;
                }
            }
            lines[line][at] = was;
        }
    }
    Print("one-letter changes of game-40.vor as the previous version writes it", counts);
}

}  // namespace
}  // namespace vortana
