/*
 * Turns game-history rows into the sentences the interface shows. ClassifyRow reads each piece's
 * MoveType mark to decide what kind of half-move a row holds. The text builders place a row and
 * its predecessor at indices 2 and 1 of a three-row array behind an empty row 0, so ClassifyRow
 * and FlippedPiece can read them at fixed indices. ComputerAnnouncement and DescribeHalfMove share
 * StackHalfMoveWords for onboards, moves and captures. DescribeHalfMove words tenders, exchanges
 * and openings itself, and the tender texts list tendered pieces with their points.
 */
#include "ai/Announcement.h"

#include "engine/VortanaEngine.h"

namespace vortana {

RowKind ClassifyRow(const PositionArray& history, int row) {
    RowKind result;
    // A row outside the history yields Nothing with piece 0.
    if (row < 0 || row > LastRow(history)) return result;
    const Position& position = history[static_cast<std::size_t>(row)];
    for (int p = 1; p <= PieceCount; ++p) {
        switch (position[p].MoveType) {
        case MoveOnboarded: return {RowKindCode::Onboard, p};
        // A move does not end the scan, so a later decisive mark still wins; with pieces 3 and 7
        // both moved and nothing else marked, the result is Move with piece 7.
        case MoveMoved: result = {RowKindCode::Move, p}; break;
        case MoveCaptureTop: return {RowKindCode::Capture, p};
        case MoveTendered: return {RowKindCode::Tender, p};
        case MoveTenderReturned:
        case MoveAnswerReturned: return {RowKindCode::Exchange, p};
        case MoveOpening: return {RowKindCode::Opening, p};
        default: break;
        }
    }
    return result;
}

namespace {

// The first piece on the board that shows another face than in the row before; 0 if none.
int FlippedPiece(const PositionArray& history, int row) {
    // Row 0 and row 1 never report a flip.
    if (row < 2) return 0;
    const Position& now = history[static_cast<std::size_t>(row)];
    const Position& before = history[static_cast<std::size_t>(row) - 1];
    for (int p = 1; p <= PieceCount; ++p) {
        // Only pieces on the board count, and a change of Weapon between the two rows is what
        // marks a flip.
        if (now[p].Square < OffBoard && now[p].Weapon != before[p].Weapon) return p;
    }
    return 0;
}

}  // namespace

std::string PieceWithPoints(int piece) {
    return PieceName(piece) + "(" + std::to_string(PieceValue(piece)) + " points)";
}

std::string CapturedPiecesText(const Position& row, const char* end, const char* hidden) {
    int count = 0;
    std::string names;  // " - Red - Mute"
    for (int p = 1; p <= PieceCount; ++p) {
        if (row[p].MoveType != MoveCaptured) continue;
        ++count;
        names += " - " + PieceName(p);
    }
    if (count == 0) return std::string();
    // For a single piece the leading " - " is cut off, so " - Red" becomes "Red" followed by
    // `end`; with `hidden` set, its text replaces both the names and `end`.
    if (count == 1)
        return "one piece on the red square: " + (hidden != nullptr ? std::string(hidden) : names.substr(3) + end);
    // With several pieces the names keep their leading " - ", giving for example "3 pieces on the
    // red square: - Red - Blue - Mute" followed by `end`.
    return std::to_string(count) +
           " pieces on the red square:" + (hidden != nullptr ? std::string(hidden) : names + end);
}

namespace {

// How many pieces changed square in the half-move that made `row`.
int MovedPieces(const Position& row) {
    int moved = 0;
    for (int p = 1; p <= PieceCount; ++p)
        if (row[p].MoveType == MoveMoved) ++moved;
    return moved;
}

// The words for an onboard, a move or a capture made by `subject` ("Black",
// "The computer"); empty for any other kind of half-move.
std::string StackHalfMoveWords(const std::string& subject, const PositionArray& pair, const RowKind& kind,
                               const char* hiddenCaptures) {
    // pair[2] is the half-move being described and pair[1] is the row before it.
    const Position& row = pair[2];
    switch (kind.Kind) {
    case RowKindCode::Onboard:
        return subject + " onboarded a " + FaceName(row[kind.Piece].Weapon) + " topped piece to the yellow square" +
               " at a height of " + std::to_string(row[kind.Piece].Height) + ".";
    case RowKindCode::Move: {
        // A flip is found by comparing pair[2] with pair[1].
        const int turned = FlippedPiece(pair, 2);
        // One piece on its own is no stack.
        const std::string what = turned != 0             ? " flipped the " + PieceName(turned) + " and then moved "
                                 : MovedPieces(row) == 1 ? std::string(" moved a piece ")
                                                         : std::string(" moved a stack ");
        return subject + what + "as shown by the green colored squares.";
    }
    case RowKindCode::Capture: {
        const int turned = FlippedPiece(pair, 2);
        const std::string what =
            turned != 0 ? " flipped the " + PieceName(turned) + " and then captured " : std::string(" captured ");
        return subject + what + CapturedPiecesText(row, ".", hiddenCaptures);
    }
    default: return std::string();
    }
}

}  // namespace

std::string ComputerAnnouncement(const PositionArray& history) {
    const int last = LastRow(history);
    // A history with nothing after row 0 gives no announcement.
    if (last < 1) return {};
    // When the last row is row 1, the predecessor is an empty Position.
    const PositionArray pair{Position{}, last >= 2 ? history[static_cast<std::size_t>(last) - 1] : Position{},
                             history[static_cast<std::size_t>(last)]};
    return StackHalfMoveWords("The computer", pair, ClassifyRow(pair, 2), nullptr);
}

std::string DescribeHalfMove(const Position& before, const Position& row, int rowNumber, bool capturesHidden) {
    const PositionArray pair{Position{}, before, row};
    const RowKind kind = ClassifyRow(pair, 2);
    const int p = kind.Piece;
    switch (kind.Kind) {
    case RowKindCode::Onboard:
        // Named by the piece's army, which onboards only in its own turn.
        return StackHalfMoveWords(p <= 12 ? "White" : "Black", pair, kind, nullptr);
    case RowKindCode::Move:
    case RowKindCode::Capture: {
        const char* hidden = "(Captured pieces can be inspected after your opponent moves.)  ";
        // Even row numbers are worded as White's half-move and odd ones as Black's.
        return StackHalfMoveWords(rowNumber % 2 == 0 ? "White" : "Black", pair, kind,
                                  capturesHidden ? hidden : nullptr);
    }
    case RowKindCode::Tender:
        // The tendered piece's number picks the wording: a piece numbered 12 or less names Black
        // as the tenderer.
        return p <= 12 ? "Black tendered prisoners for exchange." : "White tendered prisoners for exchange.";
    case RowKindCode::Exchange: {
        // Lists the returned pieces in a number range, each as "Name(n points) " with a trailing
        // space.
        const auto list = [&](int first, int last) {
            std::string given;
            for (int q = first; q <= last; ++q) {
                const int type = row[q].MoveType;
                if (type == MoveTenderReturned || type == MoveAnswerReturned) given += PieceWithPoints(q) + " ";
            }
            return given;
        };
        // On an odd row Black started the exchange and White answered, and on an even row it is
        // the other way round; White's part always lists pieces 13 to 24, and Black's part pieces
        // 1 to 12.
        const bool odd = rowNumber % 2 == 1;
        return std::string("Prisoner Exchange.  ") +
               (odd ? "White responded to Black's tender with " : "White initiated the exchange with ") + list(13, 24) +
               ".  " + (odd ? "Black initiated the exchange with " : "Black responded to white's tender with ") +
               list(1, 12) + ".";
    }
    case RowKindCode::Opening:
        // Only rows 1 and 2 describe an opening; an opening mark on any other row gives an empty
        // text.
        return rowNumber == 1 ? "Black's opening 2-stack." : rowNumber == 2 ? "White's opening 2-stack." : "";
    case RowKindCode::Nothing: break;
    }
    return std::string();
}

std::string ComputerTenderText(const Position& row, Side localSide) {
    std::string text;
    const int first = FirstPieceOf(localSide);
    // Looks only at the twelve pieces that begin at FirstPieceOf(localSide).
    for (int p = first; p < first + 12; ++p) {
        if (row[p].MoveType != MoveTendered) continue;
        // The heading goes in front of the first tendered piece and a comma in front of each later
        // one, so with no tendered piece the text stays empty.
        text += text.empty() ? "The computer has tendered the following prisoners for exchange: " : ", ";
        text += PieceWithPoints(p);
    }
    return text;
}

std::string ComputerTenderPrompt(const Position& row, Side localSide) {
    // The total comes from TenderPoints on the whole row and is added even when the list is empty.
    return ComputerTenderText(row, localSide) + "  Total = " + std::to_string(TenderPoints(row)) + "." +
           "  If you have an equal or lessor point value you must exchange prisoners.  You can always give a "
           "greater point value if you wish.  Drag pieces to your Tender box, click Exchange when done.";
}

}  // namespace vortana
