/*
 * Chooses the computer's half-moves and records them. WhatIsDue reads the last history row to tell
 * whether an opening, an ordinary half-move, an answer to a tender or nothing is due, and Choose
 * sends each kind to its own step. Beginner chooses straight from lists generated by its
 * ComputerPlayer's engine. The other levels choose from what the mover knows, using a seed taken
 * in one draw, and RowOf maps their chosen position back into that same generated list. Settled
 * then fixes the row count and turns an out-of-range row into NoMove, and ApplyComputerTurn and
 * DescribeTurn use the result.
 */
#include "ai/ComputerTurn.h"

#include "ai/Announcement.h"
#include "ai/Knowledge.h"
#include "ai/LevelThinker.h"
#include "exchange/Exchange.h"

namespace vortana {

namespace {

// Checks the twelve piece slots starting at the owner's first piece and reports whether any of
// them is marked tendered in this row.
bool TendersPiecesOf(const Position& row, Side owner) {
    const int first = FirstPieceOf(owner);
    for (int p = first; p < first + 12; ++p)
        if (row[p].MoveType == MoveTendered) return true;
    return false;
}

// The square of the opening stack a row builds; OffBoard in a row that builds none.
int OpeningSquareOf(const Position& row) {
    // Pieces are scanned from 1 upward, and the first one marked MoveOpening gives the square.
    for (int p = 1; p <= PieceCount; ++p)
        if (row[p].MoveType == MoveOpening) return row[p].Square;
    return OffBoard;
}

// The square of the opening stack in a list of openings.
int OpeningSquare(const PositionArray& openings) {
    // Only row 1 is read. A list with no row past 0 gives OffBoard, which ChooseOpening passes on
    // as the square.
    return LastRow(openings) < 1 ? OffBoard : OpeningSquareOf(openings[1]);
}

// The row of `list` that is the level's choice; the first row should none be.
int RowOf(const PositionArray& list, const LevelChoice& choice, Side side) {
    // Row 0 means the level chose nothing, and it comes back as 0, which Settled turns into
    // NoMove.
    if (choice.Row == 0) return 0;
    const int row = MatchingCandidate(list, choice.Chosen, side);
    // When no row matches the level's position, a non-empty list falls back to row 1, so a legal
    // row is still played.
    return row != 0 ? row : (LastRow(list) >= 1 ? 1 : 0);
}

// A turn with nothing chosen, or with a row out of the list, is no move.
ComputerTurn Settled(ComputerTurn turn, const PositionArray& list) {
    // Candidates is always set from the list. A refusal keeps its row 0; any other kind whose row
    // lies outside 1..Candidates (say row 0, or row 6 of a five-row list) becomes NoMove with row
    // 0.
    turn.Candidates = LastRow(list);
    if (turn.Kind != ComputerTurnKind::Refusal && (turn.SelectedRow < 1 || turn.SelectedRow > turn.Candidates)) {
        turn.Kind = ComputerTurnKind::NoMove;
        turn.SelectedRow = 0;
    }
    return turn;
}

}  // namespace

ComputerTurnKind KindOfChosenRow(const Position& row, Side computerSide) {
    // A row that tenders pieces of the computer's opponent is a tender the computer makes, so its
    // answer is still to come.
    return TendersPiecesOf(row, Opponent(computerSide)) ? ComputerTurnKind::Tender : ComputerTurnKind::Move;
}

void ApplyComputerTurn(const ComputerTurn& turn, const PositionArray& moveList, PositionArray& history,
                       Position& working, Position& tenderPosition, Side localSide, Side computerSide) {
    const int row = turn.SelectedRow;
    // NoMove, Answer and Refusal write nothing here; only openings, moves and tenders reach the
    // history.
    switch (turn.Kind) {
    case ComputerTurnKind::NoMove:
    case ComputerTurnKind::Answer:
    case ComputerTurnKind::Refusal: return;
    // Black's opening replaces the last history row instead of appending, since that row holds the
    // starting position.
    case ComputerTurnKind::BlackOpening: {
        const ViewSides sides{localSide, localSide};
        LoadWorkingPosition(moveList, row, working, sides);
        ReplaceLastHistoryRow(moveList, row, history, sides);
        return;
    }
    case ComputerTurnKind::WhiteOpening:
    case ComputerTurnKind::Move: {
        const ViewSides sides{localSide, localSide};
        LoadWorkingPosition(moveList, row, working, sides);
        AppendHistoryRow(moveList, row, history, sides);
        return;
    }
    // A tender is loaded into tenderPosition, not the working position, and passes computerSide as
    // the second view side, whereas the other kinds pass localSide twice.
    case ComputerTurnKind::Tender: {
        const ViewSides sides{localSide, computerSide};
        LoadWorkingPosition(moveList, row, tenderPosition, sides);
        AppendHistoryRow(moveList, row, history, sides);
        return;
    }
    }
}

HalfMoveDue WhatIsDue(const PositionArray& history) {
    HalfMoveDue due;
    const int last = LastRow(history);
    // The default result, an Opening by Black at half-move 1, is what a history with no row past 0
    // returns.
    if (last < 1) return due;
    const Position& row = history.back();
    // Counts a side's pieces that are on the board or held as prisoners.
    const auto placed = [&](Side side) {
        int count = 0;
        for (int p = FirstPieceOf(side); p <= LastPieceOf(side); ++p)
            if (row[p].OnBoard() || row[p].IsPrisoner()) ++count;
        return count;
    };
    // Row n is the n-th half-move: Black makes the odd ones.
    const auto madeBy = [](int n) { return n % 2 == 1 ? Side::Black : Side::White; };
    // A one-row history with no black piece placed is the starting position, so Black's opening
    // (the default) is due.
    if (last == 1 && placed(Side::Black) == 0) return due;
    // Exactly one placed piece of the side building its opening stack means the stack is half
    // built; its maker (Black in row 1, White in row 2) is named as the mover.
    if ((last == 1 && placed(Side::Black) == 1) || (last == 2 && placed(Side::White) == 1)) {
        due.Due = HalfMoveDue::What::HalfOpening;
        due.Mover = madeBy(last);
        due.MoveNumber = last;
        return due;
    }
    // A win is checked before a tender, and only from row 3 on, once both openings stand.
    if (last >= 3 && IsWin(GameResult(row))) {
        due.Due = HalfMoveDue::What::GameOver;
        due.Mover = Opponent(madeBy(last));
        due.MoveNumber = last + 1;
        return due;
    }
    // A tender in the last row asks for its answer, which keeps the tender's own row number
    // because the answer replaces that row.
    if (last >= 3 && (TendersPiecesOf(row, Side::White) || TendersPiecesOf(row, Side::Black))) {
        due.Due = HalfMoveDue::What::Answer;
        due.Mover = Opponent(madeBy(last));
        due.MoveNumber = last;
        return due;
    }
    // Otherwise the other side makes the next half-move. For example, two white pieces placed in
    // row 2 give Mover Black and MoveNumber 3, an ordinary Move; a finished Black opening in row 1
    // gives White's opening as number 2.
    due.Mover = Opponent(madeBy(last));
    due.MoveNumber = last + 1;
    due.Due = due.MoveNumber <= 2 ? HalfMoveDue::What::Opening : HalfMoveDue::What::Move;
    return due;
}

std::uint64_t SeedFrom(RandomSource& random) {
    // The draw is scaled by 2^53 and truncated, so a draw of 0.5 gives 4503599627370496.
    return static_cast<std::uint64_t>(random.Draw() * 9007199254740992.0);  // 2^53
}

ComputerTurn LevelChooser::Choose(const LevelRequest& request, const PositionArray& history, const Position& working,
                                  PositionArray& candidates, RandomSource& random) {
    const HalfMoveDue due = WhatIsDue(history);
    switch (due.Due) {
    case HalfMoveDue::What::Opening: return ChooseOpening(request, due, history, working, candidates, random);
    case HalfMoveDue::What::Move: return ChooseMove(request, due, history, working, candidates, random);
    case HalfMoveDue::What::Answer: return ChooseAnswer(request, due, history, candidates, random);
    case HalfMoveDue::What::GameOver:
    // Both fall through to an empty candidate list and a NoMove turn that still names the mover
    // and the row number.
    case HalfMoveDue::What::HalfOpening: break;
    }
    candidates = EmptyPositionArray();
    ComputerTurn none;
    none.Mover = due.Mover;
    none.RowNumber = due.MoveNumber;
    return none;
}

ComputerTurn LevelChooser::ChooseOpening(const LevelRequest& request, const HalfMoveDue& due,
                                         const PositionArray& history, const Position& working, PositionArray& openings,
                                         RandomSource& random) {
    ComputerTurn turn;
    turn.Mover = due.Mover;
    turn.RowNumber = due.MoveNumber;
    // Half-move 1 is Black's opening; any other opening number is White's.
    const bool black = due.MoveNumber == 1;
    turn.Kind = black ? ComputerTurnKind::BlackOpening : ComputerTurnKind::WhiteOpening;
    VortanaEngine& engine = beginner_.Engine();
    if (request.Level == ComputerLevel::Beginner) {
        if (black) {
            // Beginner's Black opening may use any perimeter square, and a returned 0 is replaced
            // by row 1 just below.
            engine.GenerateBlackOpenings(working, openings, VortanaEngine::AnyPerimeterSquare, random);
            turn.SelectedRow = beginner_.ChooseBlackOpening(openings, random, request.Control.Progress);
            // No acceptable row: the first candidate still makes a legal opening.
            if (turn.SelectedRow == 0 && LastRow(openings) >= 1) turn.SelectedRow = 1;
        } else {
            // This call receives `openings` to write into, so the row it returns is read against
            // that list.
            turn.SelectedRow = beginner_.ChooseWhiteOpeningRepeated(working, openings, history.back(), random,
                                                                    ComputerPlayer::DefaultWhiteOpeningPasses,
                                                                    request.Control.Progress);
        }
        // WhiteCandidateEnd is read after the last generation, so it belongs to the list the
        // chosen row comes from.
        turn.WhiteCandidateEnd = engine.WhiteCandidateEnd();
        return Settled(turn, openings);
    }

    // The fair levels draw a square as Beginner does; a level that weighs
    // White's opening over every free square lists the openings again on the
    // square it chose (should it find none, it chooses on the drawn square).
    LevelThinker thinker(request.Level);
    const SideKnowledge knowledge = KnowledgeOf(history, due.Mover);
    // The openings are listed before the seed is drawn, so the generation's draws from `random`
    // come first; swapping the two steps would give a seeded source a different seed.
    if (black)
        engine.GenerateBlackOpenings(working, openings, OffBoard, random);
    else
        engine.GenerateWhiteOpenings(working, openings, OffBoard, random);
    const std::uint64_t seed = SeedFrom(random);
    LevelChoice choice;
    // When a level that searches White's opening finds one, the list is generated again on that
    // opening's square so that its row can be found there.
    if (!black && thinker.SearchesWhiteOpening()) {
        choice = thinker.ChooseWhiteOpening(knowledge, seed, request.Limits, request.Control);
        if (choice.Row != 0) engine.GenerateWhiteOpenings(working, openings, OpeningSquareOf(choice.Chosen), random);
    }
    // With no search, or a search that found nothing, the level chooses on the square of the list
    // already generated.
    if (choice.Row == 0) choice = thinker.ChooseOpening(knowledge, OpeningSquare(openings), seed, request.Control);
    turn.SelectedRow = RowOf(openings, choice, due.Mover);
    turn.Stopped = choice.Stopped;
    turn.WhiteCandidateEnd = engine.WhiteCandidateEnd();
    return Settled(turn, openings);
}

ComputerTurn LevelChooser::ChooseMove(const LevelRequest& request, const HalfMoveDue& due, const PositionArray& history,
                                      const Position& working, PositionArray& candidates, RandomSource& random) {
    ComputerTurn turn;
    turn.Mover = due.Mover;
    turn.RowNumber = due.MoveNumber;
    turn.Kind = ComputerTurnKind::Move;
    VortanaEngine& engine = beginner_.Engine();
    // Every piece of the mover is tried, tenders included, against the last history row.
    engine.GenerateMoves(working, candidates, FirstPieceOf(due.Mover), LastPieceOf(due.Mover),
                         VortanaEngine::IdentityFilter(), GenerationMode::WithTenders, history.back());
    if (request.Level == ComputerLevel::Beginner) {
        ChoiceContext context;
        context.History = &history;
        context.Working = &working;
        context.Random = &random;
        context.Progress = request.Control.Progress;
        // Beginner gets the whole history and working position, and it draws from the same source.
        turn.SelectedRow = beginner_.ChooseComputerMove(candidates, due.Mover, context);
    } else {
        LevelThinker thinker(request.Level);
        const LevelChoice choice =
            thinker.ChooseMove(KnowledgeOf(history, due.Mover), SeedFrom(random), request.Limits, request.Control);
        turn.SelectedRow = RowOf(candidates, choice, due.Mover);
        turn.Stopped = choice.Stopped;
    }
    // The kind is refined only for a row inside the list; an out-of-range row is left for Settled
    // to turn into NoMove.
    if (turn.SelectedRow >= 1 && turn.SelectedRow <= LastRow(candidates))
        turn.Kind = KindOfChosenRow(ChosenRow(turn, candidates), due.Mover);
    turn.WhiteCandidateEnd = engine.WhiteCandidateEnd();
    return Settled(turn, candidates);
}

ComputerTurn LevelChooser::ChooseAnswer(const LevelRequest& request, const HalfMoveDue& due,
                                        const PositionArray& history, PositionArray& answers, RandomSource& random) {
    ComputerTurn turn;
    turn.Mover = due.Mover;
    turn.RowNumber = due.MoveNumber;
    turn.Kind = ComputerTurnKind::Answer;
    VortanaEngine& engine = beginner_.Engine();
    // The legal answers to the tender in the last history row become the candidate list.
    engine.ListTenderResponses(history, LastRow(history), answers);
    if (request.Level == ComputerLevel::Beginner) {
        // Beginner never refuses: the fewest, cheapest pieces.
        int chosen = 0;
        // Only a positive result takes the chosen row. Otherwise the row stays 0 and Settled makes
        // the turn NoMove, since Answer is not exempt the way Refusal is.
        if (ChooseTenderAnswer(answers, chosen) > 0) turn.SelectedRow = chosen;
        return Settled(turn, answers);
    }
    // Whether refusing is allowed depends on the tender's points and the engine's LowestAnswer,
    // read after the answers were listed.
    const bool mayRefuse = CanRefuseTender(TenderPoints(history.back()), engine.LowestAnswer());
    LevelThinker thinker(request.Level);
    const LevelChoice choice = thinker.ChooseAnswer(KnowledgeOf(history, due.Mover), mayRefuse, SeedFrom(random),
                                                    request.Limits, request.Control);
    turn.Stopped = choice.Stopped;
    // A refusal keeps row 0, which Settled leaves alone for this kind.
    if (choice.Refuse) {
        turn.Kind = ComputerTurnKind::Refusal;
        return Settled(turn, answers);
    }
    turn.SelectedRow = RowOf(answers, choice, due.Mover);
    return Settled(turn, answers);
}

const Position& PositionBefore(const ComputerTurn& turn, const PositionArray& history) {
    const int last = LastRow(history);
    // An answer replaces the tender row, so it follows the row before; with a single row, the last
    // row is used instead. Black's opening also takes the last row, the starting position it
    // replaces.
    if (turn.Kind == ComputerTurnKind::Answer && last >= 2) return history[static_cast<std::size_t>(last - 1)];
    return history.back();
}

std::string DescribeTurn(const ComputerTurn& turn, const PositionArray& candidates, const PositionArray& history) {
    // NoMove and Refusal are the only kinds that skip the chosen row; every other kind indexes the
    // candidates by SelectedRow.
    switch (turn.Kind) {
    case ComputerTurnKind::NoMove: return std::string();
    case ComputerTurnKind::Refusal: return "Refuse the tender.";
    default: break;
    }
    const Position& before = PositionBefore(turn, history);
    const Position& row = ChosenRow(turn, candidates);
    // The mover names only the pieces it captures that it has seen for what they are.
    bool hidden = false;
    // One captured enemy piece still unrevealed in the position before the turn is enough to mark
    // the description hidden.
    for (int p = FirstPieceOf(Opponent(turn.Mover)); p <= LastPieceOf(Opponent(turn.Mover)); ++p)
        if (row[p].MoveType == MoveCaptured && before[p].Revealed == 0) hidden = true;
    return DescribeHalfMove(before, row, turn.RowNumber, hidden);
}

Suggestion SuggestHalfMove(const PositionArray& history, const Position& working, std::uint64_t seed,
                           const ThinkingLimits& limits, const ThinkingControl& control) {
    Suggestion s;
    s.Candidates = EmptyPositionArray();
    // The same seed, history, limits and position give the same suggestion, since all chance comes
    // from this seeded source; a fresh LevelChooser keeps the suggestion apart from any game's
    // scratch tables.
    SeededRandom random(seed);
    LevelChooser chooser;
    s.Turn =
        chooser.Choose(LevelRequest{ComputerLevel::Expert, limits, control}, history, working, s.Candidates, random);
    s.Description = DescribeTurn(s.Turn, s.Candidates, history);
    return s;
}

}  // namespace vortana
