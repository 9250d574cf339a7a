#include "ai/Announcement.h"

#include "engine/VortanaEngine.h"

namespace vortana {

RowKind ClassifyRow(const PositionArray& history, int row) {
    RowKind result;
    if (row < 0 || row > LastRow(history)) return result;
    const Position& position = history[static_cast<std::size_t>(row)];
    for (int p = 1; p <= PieceCount; ++p) {
        switch (position[p].MoveType) {
        case MoveOnboarded: return {RowKindCode::Onboard, p};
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
    if (row < 2) return 0;
    const Position& now = history[static_cast<std::size_t>(row)];
    const Position& before = history[static_cast<std::size_t>(row) - 1];
    for (int p = 1; p <= PieceCount; ++p) {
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
    if (count == 1)
        return "one piece on the red square: " + (hidden != nullptr ? std::string(hidden) : names.substr(3) + end);
    return std::to_string(count) +
           " pieces on the red square:" + (hidden != nullptr ? std::string(hidden) : names + end);
}

std::string ComputerAnnouncement(const PositionArray& history) {
    const int last = LastRow(history);
    if (last < 1) return {};
    const RowKind kind = ClassifyRow(history, last);
    const Position& row = history[static_cast<std::size_t>(last)];
    std::string text;
    switch (kind.Kind) {
    case RowKindCode::Onboard: {
        const PieceRecord& p = row[kind.Piece];
        text = "The computer onboarded a " + FaceName(p.Weapon) + " topped piece to the yellow square" +
               " at a height of " + std::to_string(p.Height) + ".";
        break;
    }
    case RowKindCode::Move: {
        const int q = FlippedPiece(history, last);
        int moved = 0;
        for (int p = 1; p <= PieceCount; ++p)
            if (row[p].MoveType == MoveMoved) ++moved;
        // One piece on its own is no stack.
        text = q != 0       ? "The computer flipped the " + PieceName(q) + " and then moved "
               : moved == 1 ? "The computer moved a piece "
                            : "The computer moved a stack ";
        text += "as shown by the green colored squares.";
        break;
    }
    case RowKindCode::Capture: {
        const int q = FlippedPiece(history, last);
        text = q != 0 ? "The computer flipped the " + PieceName(q) + " and then captured " : "The computer captured ";
        text += CapturedPiecesText(row, ".");
        break;
    }
    default: break;
    }
    return text;
}

std::string DescribeHalfMove(const Position& before, const Position& row, int rowNumber, bool capturesHidden) {
    const PositionArray pair{Position{}, before, row};
    const RowKind kind = ClassifyRow(pair, 2);
    const int p = kind.Piece;
    const std::string mover = rowNumber % 2 == 0 ? "White" : "Black";
    const int turned = FlippedPiece(pair, 2);
    int moved = 0;
    for (int q = 1; q <= PieceCount; ++q)
        if (row[q].MoveType == MoveMoved) ++moved;
    switch (kind.Kind) {
    case RowKindCode::Onboard:
        return mover + " onboarded a " + FaceName(row[p].Weapon) + " topped piece to the yellow square" +
               " at a height of " + std::to_string(row[p].Height) + ".";
    case RowKindCode::Move:
        if (turned != 0) {
            return mover + " flipped the " + PieceName(turned) + " and then moved " +
                   "as shown by the green colored squares.";
        }
        return mover + (moved == 1 ? " moved a piece " : " moved a stack ") + "as shown by the green colored squares.";
    case RowKindCode::Capture: {
        std::string text =
            turned != 0 ? mover + " flipped the " + PieceName(turned) + " and then captured " : mover + " captured ";
        const char* hidden = "(Captured pieces can be inspected after your opponent moves.)  ";
        return text + CapturedPiecesText(row, ".", capturesHidden ? hidden : nullptr);
    }
    case RowKindCode::Tender:
        return p <= 12 ? "Black tendered prisoners for exchange." : "White tendered prisoners for exchange.";
    case RowKindCode::Exchange: {
        const auto list = [&](int first, int last) {
            std::string given;
            for (int q = first; q <= last; ++q) {
                const int type = row[q].MoveType;
                if (type == MoveTenderReturned || type == MoveAnswerReturned) given += PieceWithPoints(q) + " ";
            }
            return given;
        };
        const bool odd = rowNumber % 2 == 1;
        return std::string("Prisoner Exchange.  ") +
               (odd ? "White responded to Black's tender with " : "White initiated the exchange with ") + list(13, 24) +
               ".  " + (odd ? "Black initiated the exchange with " : "Black responded to white's tender with ") +
               list(1, 12) + ".";
    }
    case RowKindCode::Opening:
        return rowNumber == 1 ? "Black's opening 2-stack." : rowNumber == 2 ? "White's opening 2-stack." : "";
    case RowKindCode::Nothing: break;
    }
    return std::string();
}

std::string ComputerTenderText(const Position& row, Side localSide) {
    std::string text;
    const int first = FirstPieceOf(localSide);
    for (int p = first; p < first + 12; ++p) {
        if (row[p].MoveType != MoveTendered) continue;
        text += text.empty() ? "The computer has tendered the following prisoners for exchange: " : ", ";
        text += PieceWithPoints(p);
    }
    return text;
}

std::string ComputerTenderPrompt(const Position& row, Side localSide) {
    return ComputerTenderText(row, localSide) + "  Total = " + std::to_string(TenderPoints(row)) + "." +
           "  If you have an equal or lessor point value you must exchange prisoners.  You can always give a "
           "greater point value if you wish.  Drag pieces to your Tender box, click Exchange when done.";
}

}  // namespace vortana
