#include "ai/ComputerTurn.h"

#include "ai/Announcement.h"
#include "ai/Knowledge.h"
#include "ai/LevelThinker.h"
#include "exchange/Exchange.h"

namespace vortana {

ComputerTurnKind KindOfChosenRow(const Position& row, Side computerSide) {
    const int localFirst = FirstPieceOf(Opponent(computerSide));
    for (int p = localFirst; p < localFirst + 12; ++p) {
        if (row[p].MoveType == MoveTendered) return ComputerTurnKind::Tender;
    }
    return ComputerTurnKind::Move;
}

ComputerTurn ChooseComputerTurn(ComputerPlayer& player, Side computerSide, int moveNumber, const PositionArray& history,
                                const Position& working, PositionArray& moveList, RandomSource& random,
                                const ProgressCallback& progress) {
    ComputerTurn turn;
    VortanaEngine& engine = player.Engine();
    int row = 0;
    if (moveNumber == 1) {
        engine.GenerateBlackOpenings(working, moveList, VortanaEngine::AnyPerimeterSquare, random);
        row = player.ChooseBlackOpening(moveList, random, progress);
        // No acceptable row: the first candidate still makes a legal opening.
        if (row == 0 && LastRow(moveList) >= 1) row = 1;
        turn.Kind = ComputerTurnKind::BlackOpening;
    } else if (moveNumber == 2) {
        row = player.ChooseWhiteOpeningRepeated(working, moveList, history.back(), random,
                                                ComputerPlayer::DefaultWhiteOpeningPasses, progress);
        turn.Kind = ComputerTurnKind::WhiteOpening;
    } else {
        const int last = LastPieceOf(computerSide);
        engine.GenerateMoves(working, moveList, last - 11, last, VortanaEngine::IdentityFilter(),
                             GenerationMode::WithTenders, history.back());
        ChoiceContext context;
        context.History = &history;
        context.Working = &working;
        context.Random = &random;
        context.Progress = progress;
        row = player.ChooseComputerMove(moveList, computerSide, context);
        turn.Kind = ComputerTurnKind::Move;
        if (row >= 1 && row <= LastRow(moveList)) {
            turn.Kind = KindOfChosenRow(moveList[static_cast<std::size_t>(row)], computerSide);
        }
    }
    turn.Candidates = LastRow(moveList);
    turn.WhiteCandidateEnd = engine.WhiteCandidateEnd();
    turn.SelectedRow = row;
    if (row < 1 || row > turn.Candidates) {
        turn.Kind = ComputerTurnKind::NoMove;
        turn.SelectedRow = 0;
    }
    return turn;
}

void ApplyComputerTurn(const ComputerTurn& turn, const PositionArray& moveList, PositionArray& history,
                       Position& working, Position& tenderPosition, Side localSide, Side computerSide) {
    const int row = turn.SelectedRow;
    switch (turn.Kind) {
    case ComputerTurnKind::NoMove: return;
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
    case ComputerTurnKind::Tender: {
        const ViewSides sides{localSide, computerSide};
        LoadWorkingPosition(moveList, row, tenderPosition, sides);
        AppendHistoryRow(moveList, row, history, sides);
        return;
    }
    }
}

}  // namespace vortana

namespace vortana {

namespace {

bool TendersPiecesOf(const Position& row, Side owner) {
    const int first = FirstPieceOf(owner);
    for (int p = first; p < first + 12; ++p)
        if (row[p].MoveType == MoveTendered) return true;
    return false;
}

// The square of the opening stack a row builds; OffBoard in a row that builds none.
int OpeningSquareOf(const Position& row) {
    for (int p = 1; p <= PieceCount; ++p)
        if (row[p].MoveType == MoveOpening) return row[p].Square;
    return OffBoard;
}

// The square of the opening stack in a list of openings.
int OpeningSquare(const PositionArray& openings) {
    return LastRow(openings) < 1 ? OffBoard : OpeningSquareOf(openings[1]);
}

// The opening of knowledge.Me at a fair level, from `openings`, the list
// generated on a square drawn with `squareDraw`. A level that weighs White's
// opening over every free square lists the openings again on the square it
// chose; should it find none, the opening is chosen on the drawn square.
LevelChoice ChooseLevelOpening(LevelThinker& thinker, VortanaEngine& engine, const SideKnowledge& knowledge,
                               int moveNumber, const Position& working, PositionArray& openings,
                               RandomSource& squareDraw, std::uint64_t seed, const ThinkingLimits& limits,
                               const ThinkingControl& control) {
    if (moveNumber == 2 && thinker.SearchesWhiteOpening()) {
        const LevelChoice choice = thinker.ChooseWhiteOpening(knowledge, seed, limits, control);
        if (choice.Row != 0) {
            engine.GenerateWhiteOpenings(working, openings, OpeningSquareOf(choice.Chosen), squareDraw);
            return choice;
        }
    }
    return thinker.ChooseOpening(knowledge, OpeningSquare(openings), seed, control);
}

// The row of `list` that is the level's choice; the first row should none be.
int RowOf(const PositionArray& list, const LevelChoice& choice, Side side) {
    if (choice.Row == 0) return 0;
    const int row = MatchingCandidate(list, choice.Chosen, side);
    return row != 0 ? row : (LastRow(list) >= 1 ? 1 : 0);
}

}  // namespace

HalfMoveDue WhatIsDue(const PositionArray& history) {
    HalfMoveDue due;
    const int last = LastRow(history);
    if (last < 1) return due;
    const Position& row = history.back();
    const auto placed = [&](Side side) {
        int count = 0;
        for (int p = FirstPieceOf(side); p <= LastPieceOf(side); ++p)
            if (row[p].OnBoard() || row[p].IsPrisoner()) ++count;
        return count;
    };
    // Row n is the n-th half-move: Black makes the odd ones.
    const auto madeBy = [](int n) { return n % 2 == 1 ? Side::Black : Side::White; };
    if (last == 1 && placed(Side::Black) == 0) return due;
    if ((last == 1 && placed(Side::Black) == 1) || (last == 2 && placed(Side::White) == 1)) {
        due.Due = HalfMoveDue::What::HalfOpening;
        due.Mover = madeBy(last);
        due.MoveNumber = last;
        return due;
    }
    if (last >= 3 && IsWin(GameResult(row))) {
        due.Due = HalfMoveDue::What::GameOver;
        due.Mover = Opponent(madeBy(last));
        due.MoveNumber = last + 1;
        return due;
    }
    if (last >= 3 && (TendersPiecesOf(row, Side::White) || TendersPiecesOf(row, Side::Black))) {
        due.Due = HalfMoveDue::What::Answer;
        due.Mover = Opponent(madeBy(last));
        due.MoveNumber = last;
        return due;
    }
    due.Mover = Opponent(madeBy(last));
    due.MoveNumber = last + 1;
    due.Due = due.MoveNumber <= 2 ? HalfMoveDue::What::Opening : HalfMoveDue::What::Move;
    return due;
}

std::uint64_t SeedFrom(RandomSource& random) {
    return static_cast<std::uint64_t>(random.Draw() * 9007199254740992.0);  // 2^53
}

ComputerTurn ChooseLevelTurn(ComputerLevel level, ComputerPlayer& beginner, Side computerSide, int moveNumber,
                             const PositionArray& history, const Position& working, PositionArray& moveList,
                             RandomSource& random, const ThinkingLimits& limits, const ThinkingControl& control) {
    if (level == ComputerLevel::Beginner) {
        return ChooseComputerTurn(beginner, computerSide, moveNumber, history, working, moveList, random,
                                  control.Progress);
    }
    VortanaEngine& engine = beginner.Engine();
    ComputerTurn turn;
    LevelThinker thinker(level);
    const SideKnowledge knowledge = KnowledgeOf(history, computerSide);
    if (moveNumber <= 2) {
        if (moveNumber == 1) {
            engine.GenerateBlackOpenings(working, moveList, OffBoard, random);
            turn.Kind = ComputerTurnKind::BlackOpening;
        } else {
            engine.GenerateWhiteOpenings(working, moveList, OffBoard, random);
            turn.Kind = ComputerTurnKind::WhiteOpening;
        }
        const LevelChoice choice = ChooseLevelOpening(thinker, engine, knowledge, moveNumber, working, moveList, random,
                                                      SeedFrom(random), limits, control);
        turn.SelectedRow = RowOf(moveList, choice, computerSide);
    } else {
        engine.GenerateMoves(working, moveList, FirstPieceOf(computerSide), LastPieceOf(computerSide),
                             VortanaEngine::IdentityFilter(), GenerationMode::WithTenders, history.back());
        const LevelChoice choice = thinker.ChooseMove(knowledge, SeedFrom(random), limits, control);
        turn.SelectedRow = RowOf(moveList, choice, computerSide);
        if (turn.SelectedRow >= 1)
            turn.Kind = KindOfChosenRow(moveList[static_cast<std::size_t>(turn.SelectedRow)], computerSide);
    }
    turn.Candidates = LastRow(moveList);
    turn.WhiteCandidateEnd = engine.WhiteCandidateEnd();
    if (turn.SelectedRow < 1 || turn.SelectedRow > turn.Candidates) {
        turn.Kind = ComputerTurnKind::NoMove;
        turn.SelectedRow = 0;
    }
    return turn;
}

TenderAnswer ChooseLevelAnswer(ComputerLevel level, Side answering, const PositionArray& history,
                               PositionArray& answers, RandomSource& random, const ThinkingLimits& limits,
                               const ThinkingControl& control) {
    VortanaEngine engine;
    engine.ListTenderResponses(history, LastRow(history), answers);
    TenderAnswer answer;
    if (level == ComputerLevel::Beginner) {
        int chosen = 0;
        if (ChooseTenderAnswer(answers, chosen) > 0) answer.Row = chosen;
        return answer;
    }
    const bool mayRefuse = CanRefuseTender(TenderPoints(history.back()), engine.LowestAnswer());
    LevelThinker thinker(level);
    const LevelChoice choice =
        thinker.ChooseAnswer(KnowledgeOf(history, answering), mayRefuse, SeedFrom(random), limits, control);
    if (choice.Refuse) {
        answer.Refuse = true;
        return answer;
    }
    answer.Row = RowOf(answers, choice, answering);
    return answer;
}

Suggestion SuggestHalfMove(Side side, int moveNumber, const PositionArray& history, const Position& working,
                           std::uint64_t seed, const ThinkingLimits& limits, const ThinkingControl& control) {
    Suggestion s;
    VortanaEngine engine;
    LevelThinker thinker(ComputerLevel::Expert);
    const SideKnowledge knowledge = KnowledgeOf(history, side);
    const Position& last = history.back();
    const int lastRow = LastRow(history);
    SearchRandom chance(seed);
    if (lastRow >= 1 && TendersPiecesOf(last, side)) {
        s.Answer = true;
        engine.ListTenderResponses(history, lastRow, s.Candidates);
        const bool mayRefuse = CanRefuseTender(TenderPoints(last), engine.LowestAnswer());
        const LevelChoice choice = thinker.ChooseAnswer(knowledge, mayRefuse, chance.Next(), limits, control);
        s.Stopped = choice.Stopped;
        if (choice.Refuse) {
            s.Refuse = true;
            s.Description = "Refuse the tender.";
            return s;
        }
        s.Row = RowOf(s.Candidates, choice, side);
        if (s.Row >= 1)
            s.Description = DescribeHalfMove(history[static_cast<std::size_t>(lastRow - 1)],
                                             s.Candidates[static_cast<std::size_t>(s.Row)], lastRow, false);
        return s;
    }
    LevelChoice choice;
    int rowNumber = lastRow + 1;
    if (moveNumber <= 2) {
        const std::uint64_t squareSeed = chance.Next();
        SeededRandom squareDraw(squareSeed);
        if (moveNumber == 1) {
            engine.GenerateBlackOpenings(working, s.Candidates, OffBoard, squareDraw);
            s.Kind = ComputerTurnKind::BlackOpening;
            rowNumber = 1;
        } else {
            engine.GenerateWhiteOpenings(working, s.Candidates, OffBoard, squareDraw);
            s.Kind = ComputerTurnKind::WhiteOpening;
            rowNumber = 2;
        }
        choice = ChooseLevelOpening(thinker, engine, knowledge, moveNumber, working, s.Candidates, squareDraw,
                                    chance.Next(), limits, control);
    } else {
        engine.GenerateMoves(working, s.Candidates, FirstPieceOf(side), LastPieceOf(side),
                             VortanaEngine::IdentityFilter(), GenerationMode::WithTenders, last);
        choice = thinker.ChooseMove(knowledge, chance.Next(), limits, control);
    }
    s.Stopped = choice.Stopped;
    s.Row = RowOf(s.Candidates, choice, side);
    if (s.Row < 1) {
        s.Kind = ComputerTurnKind::NoMove;
        return s;
    }
    const Position& row = s.Candidates[static_cast<std::size_t>(s.Row)];
    if (moveNumber > 2) s.Kind = KindOfChosenRow(row, side);
    // The side names only the pieces it captures that it has seen for what they are.
    bool hidden = false;
    for (int p = FirstPieceOf(Opponent(side)); p <= LastPieceOf(Opponent(side)); ++p)
        if (row[p].MoveType == MoveCaptured && last[p].Revealed == 0) hidden = true;
    s.Description = DescribeHalfMove(moveNumber <= 2 ? working : last, row, rowNumber, hidden);
    return s;
}

}  // namespace vortana
