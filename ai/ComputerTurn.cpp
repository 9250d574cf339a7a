#include "ai/ComputerTurn.h"

namespace vortana {

ComputerTurnKind KindOfChosenRow(const Position& row, Side computerSide) {
    const int localFirst = FirstPieceOf(Opponent(computerSide));
    for (int p = localFirst; p < localFirst + 12; ++p) {
        if (row[p].MoveType == MoveTendered) return ComputerTurnKind::Tender;
    }
    return ComputerTurnKind::Move;
}

ComputerTurn ChooseComputerTurn(ComputerPlayer& player, Side computerSide, int moveNumber, const PositionArray& history,
                                const PositionArray& working, PositionArray& moveList, RandomSource& random,
                                const ProgressCallback& progress) {
    ComputerTurn turn;
    VortanaEngine& engine = player.Engine();
    int row = 0;
    if (moveNumber == 1) {
        engine.GenerateBlackOpenings(working, moveList, 16, random);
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
        engine.GenerateMoves(working, 0, moveList, last - 11, last, VortanaEngine::IdentityFilter(),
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
                       PositionArray& working, PositionArray& tenderPosition, Side localSide, Side computerSide) {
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
