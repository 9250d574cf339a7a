/*
 * Compares the values a game record stores beside its history (phase, type, passwords, each
 * piece's Revealed flag and face) with what the history implies, and supplies a phase and type
 * when the record carries none. FindRecordFault runs CheckHistory first, then
 * FindRecordContradiction. That checks the faces and invariants of every row, then the phase, then
 * the type, and last each half-move piece by piece, returning only the first finding as a player's
 * sentence. PhaseShownByHistory and TypeShownByRecord derive their values with the same helpers
 * the checks use.
 */
#include "records/RecordChecks.h"

#include "engine/VortanaEngine.h"
#include "records/PlayerIdentities.h"
#include "records/Scramble.h"

namespace vortana {

namespace {

std::string SideWord(Side side) { return side == Side::White ? "White" : "Black"; }

std::string PieceWords(int piece) { return SideWord(SideOfPiece(piece)) + "'s " + PieceName(piece); }

// Gives text like "after half-move 5 White's <name> (piece 7) <what>", where the side comes from
// SideOfPiece.
std::string InRow(int row, int piece, const std::string& what) {
    return "after half-move " + std::to_string(row) + " " + PieceWords(piece) + " (piece " + std::to_string(piece) +
           ") " + what;
}

// True when any piece, indexed 1 to PieceCount, carries the given move type in this row.
bool Marks(const Position& row, int moveType) {
    for (int p = 1; p <= PieceCount; ++p)
        if (row[p].MoveType == moveType) return true;
    return false;
}

// Counts only the index range FirstPieceOf to LastPieceOf of the given side.
int OnBoardCount(const Position& row, Side side) {
    int count = 0;
    for (int p = FirstPieceOf(side); p <= LastPieceOf(side); ++p)
        if (row[p].OnBoard()) ++count;
    return count;
}

// FileNamed, NotSetUp and any unlisted value all read as "no game".
const char* PhaseWords(GamePhase phase) {
    switch (phase) {
    case GamePhase::NewGame: return "a new game";
    case GamePhase::BlackFirstPiece: return "Black's first opening piece placed";
    case GamePhase::BlackOpened: return "Black's opening made";
    case GamePhase::WhiteFirstPiece: return "White's first opening piece placed";
    case GamePhase::Playing: return "a game in play";
    case GamePhase::TenderPending: return "a prisoner tender waiting for its answer";
    case GamePhase::TenderRefused: return "a refused prisoner tender";
    case GamePhase::ExchangeDone: return "a completed prisoner exchange";
    case GamePhase::ResignSent: return "a resignation waiting to be confirmed";
    case GamePhase::GameOver: return "a finished game";
    case GamePhase::FileNamed:
    case GamePhase::NotSetUp: break;
    }
    return "no game";
}

// The phase an opening history (its last row 1 or 2, White's stack not yet
// complete) stands in; nothing once both opening stacks stand.
std::optional<GamePhase> OpeningPhase(const PositionArray& history) {
    // Row 1 is Black's opening: 0 black pieces on the board give NewGame, 1 gives BlackFirstPiece,
    // 2 or more give BlackOpened. A row 2 with any White count other than 1, or any later row,
    // gives nothing.
    const int last = LastRow(history);
    if (last == 1) {
        const int black = OnBoardCount(history[1], Side::Black);
        if (black == 0) return GamePhase::NewGame;
        return black == 1 ? GamePhase::BlackFirstPiece : GamePhase::BlackOpened;
    }
    if (last == 2 && OnBoardCount(history[2], Side::White) == 1) return GamePhase::WhiteFirstPiece;
    return std::nullopt;
}

std::optional<std::string> PhaseContradiction(const GameRecord& record) {
    const PositionArray& history = record.History;
    const Position& last = history.back();
    const GamePhase phase = record.Phase;
    const std::string stored = std::string("its stored game phase (") + PhaseWords(phase) + ")";
    const std::optional<GamePhase> opening = OpeningPhase(history);
    // The phases declared from NewGame to WhiteFirstPiece count as opening phases, so this test
    // depends on GamePhase's declared order.
    const bool opens = phase >= GamePhase::NewGame && phase <= GamePhase::WhiteFirstPiece;
    // For example, a stored BlackOpened with one black piece in row 1 is reported against "Black's
    // first opening piece placed".
    if (opening && phase != *opening)
        return stored + " does not fit its moves, which show " + PhaseWords(*opening) + ".";
    if (!opening && opens) return stored + " does not fit its moves, which are past the openings.";
    if (phase == GamePhase::TenderPending && !Marks(last, MoveTendered))
        return stored + " does not fit its last half-move, which tenders no prisoners.";
    // Only TenderPending, ResignSent and GameOver may stand beside a tender marked in the last
    // row.
    if (Marks(last, MoveTendered) && phase != GamePhase::TenderPending && phase != GamePhase::ResignSent &&
        phase != GamePhase::GameOver)
        return stored + " does not fit its last half-move, a prisoner tender that waits for its answer.";
    if (phase == GamePhase::ExchangeDone && !Marks(last, MoveTenderReturned) && !Marks(last, MoveAnswerReturned))
        return stored + " does not fit its last half-move, which exchanges no prisoners.";
    if (phase == GamePhase::ResignSent && record.Type != GameType::Email)
        return stored + " belongs only to an e-mail game.";
    // GameOver and the Review type must come together; either one without the other is a
    // contradiction.
    if ((phase == GamePhase::GameOver) != (record.Type == GameType::Review))
        return stored + " does not fit its game type: only a review is over.";
    if (IsWin(GameResult(last)) && record.Type != GameType::Review)
        return "its last half-move wins the game, yet the record holds a game in play.";
    return std::nullopt;
}

// Only e-mail records are tested. One is refused when a side is the computer with the scrambled
// game name and the other side's password equals that side's fixed human password scrambled with
// the game name. This last comparison, unlike the name match, is case-sensitive.
std::optional<std::string> TypeContradiction(const GameRecord& record) {
    if (record.Type != GameType::Email) return std::nullopt;
    const PlayerIdentities players{record.WhiteName, record.BlackName, record.WhitePassword, record.BlackPassword};
    const std::optional<Side> human = HumanSideOfComputerGame(record.GameName, players);
    if (!human) return std::nullopt;
    const std::string& password = *human == Side::White ? record.WhitePassword : record.BlackPassword;
    const char* fixed = *human == Side::White ? HumanWhitePassword : HumanBlackPassword;
    if (password != ScrambleText(fixed, record.GameName)) return std::nullopt;
    return "it says it is an e-mail game, but its players are the computer and a player of a game against it.";
}

// What one half-move (`before` to `row`, the `index`th row) did to a piece's
// face, Revealed flag and prisoner value.
std::optional<std::string> PieceContradiction(const Position& before, const Position& row, int index, int p) {
    const PieceRecord& was = before[p];
    const PieceRecord& now = row[p];
    // A prisoner's Prisoner field must hold its own index and its flag must be exactly 1. Its face
    // is compared only when it was a prisoner or on the board in the row before.
    if (now.IsPrisoner()) {
        if (now.Prisoner != p) return InRow(index, p, "is held as another piece's prisoner.");
        if (now.Revealed != 1) return InRow(index, p, "is a prisoner whose identity is hidden.");
        if ((was.IsPrisoner() || was.OnBoard()) && now.Weapon != was.Weapon)
            return InRow(index, p, "is a prisoner showing another face than when it was captured.");
        return std::nullopt;
    }
    // A piece neither captured nor on the board is in the reserve and must carry Revealed 0.
    if (!now.OnBoard()) {
        if (now.Revealed != 0) return InRow(index, p, "is in the reserve, yet revealed.");
        return std::nullopt;
    }
    switch (now.MoveType) {
    case MoveOnboarded:
    case MoveOpening:
        if (now.Revealed != 0) return InRow(index, p, "has just come from the reserve, yet is revealed.");
        break;
    case MoveUnchanged:
        if (now.Revealed != was.Revealed)
            return InRow(index, p, "took no part in the half-move but changed its Revealed flag.");
        // Row 2 is White's opening: the face rule holds from the first ordinary half-move on.
        if (index > 2 && was.OnBoard() && now.Weapon != was.Weapon)
            return InRow(index, p, "took no part in the half-move but shows another face.");
        break;
    case MoveMoved:
    case MoveCaptureTop: {
        // The flag may never fall. For a capture made from the piece's own square, the remaining
        // checks are skipped.
        if (now.Revealed < was.Revealed) return InRow(index, p, "was revealed and is hidden again.");
        const bool turned = now.Weapon != was.Weapon;
        // A piece that captures standing where it is reveals itself by the
        // face it was turned to before the half-move began, which the rows
        // do not show: its flag may rise either way.
        if (now.MoveType == MoveCaptureTop && now.Square == was.Square) break;
        // For example, a piece that was hidden and now shows another face with Revealed still 0 is
        // reported as "turned over as it moved, yet is not revealed".
        if (!turned && now.Revealed != was.Revealed)
            return InRow(index, p, "moved without turning over, yet changed its Revealed flag.");
        if (turned && now.Revealed != 1) return InRow(index, p, "turned over as it moved, yet is not revealed.");
        break;
    }
    default: break;  // a move type no half-move leaves on the board: the replay names it
    }
    return std::nullopt;
}

std::optional<std::string> HistoryContradiction(const PositionArray& history) {
    // Row 1 is compared with the initial position rather than with the history's row 0; each later
    // row is compared with the row before it.
    const Position start = InitialPosition();
    for (int r = 1; r <= LastRow(history); ++r) {
        const Position& before = r == 1 ? start : history[static_cast<std::size_t>(r - 1)];
        const Position& row = history[static_cast<std::size_t>(r)];
        for (int p = 1; p <= PieceCount; ++p) {
            // Pieces are checked in index order, and the first finding ends the whole scan.
            if (auto found = PieceContradiction(before, row, r, p)) return found;
        }
    }
    return std::nullopt;
}

}  // namespace

// Faces and invariants of every row are checked before the phase, type and half-move checks. A
// face a piece does not have is therefore reported even when the phase also contradicts the moves.
std::optional<std::string> FindRecordContradiction(const GameRecord& record) {
    if (LastRow(record.History) < 1) return std::string("it holds no position.");
    for (int r = 1; r <= LastRow(record.History); ++r) {
        const Position& row = record.History[static_cast<std::size_t>(r)];
        for (int p = 1; p <= PieceCount; ++p) {
            if (!HasFace(p, row[p].Weapon))
                return InRow(r, p, "shows a face it does not have (" + FaceName(row[p].Weapon) + ").");
        }
        if (auto impossible = CheckInvariants(row))
            return "the position after half-move " + std::to_string(r) + " cannot be: " + *impossible + ".";
    }
    if (auto found = PhaseContradiction(record)) return found;
    if (auto found = TypeContradiction(record)) return found;
    return HistoryContradiction(record.History);
}

std::optional<std::string> FindRecordFault(const GameRecord& record) {
    if (LastRow(record.History) < 1) return std::string("it holds no position.");
    // A breach found by CheckHistory hides any contradiction in the stored values.
    if (auto breach = CheckHistory(record.History)) return breach;
    return FindRecordContradiction(record);
}

GamePhase PhaseShownByHistory(const PositionArray& history, GameType type) {
    // A review is always GameOver, whatever its history; otherwise an empty history counts as a
    // new game.
    if (type == GameType::Review) return GamePhase::GameOver;
    if (LastRow(history) < 1) return GamePhase::NewGame;
    if (const std::optional<GamePhase> opening = OpeningPhase(history)) return *opening;
    const Position& last = history.back();
    // A tender in the last row wins over an exchange marked in the same row.
    if (Marks(last, MoveTendered)) return GamePhase::TenderPending;
    if (Marks(last, MoveTenderReturned) || Marks(last, MoveAnswerReturned)) return GamePhase::ExchangeDone;
    return GamePhase::Playing;
}

GameType TypeShownByRecord(const GameRecord& record) {
    // The example game name alone makes a review, and so does a winning last row. Unlike
    // TypeContradiction, the computer test here does not look at the human's fixed password.
    if (record.GameName == ExampleGameName) return GameType::Review;
    if (LastRow(record.History) >= 1 && IsWin(GameResult(record.History.back()))) return GameType::Review;
    const PlayerIdentities players{record.WhiteName, record.BlackName, record.WhitePassword, record.BlackPassword};
    return HumanSideOfComputerGame(record.GameName, players) ? GameType::Computer : GameType::Email;
}

}  // namespace vortana
