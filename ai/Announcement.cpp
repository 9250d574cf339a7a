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
        int count = 0;
        std::string names;
        int single = 0;
        for (int p = 1; p <= PieceCount; ++p) {
            if (row[p].MoveType != MoveCaptured) continue;
            ++count;
            single = p;
            names += " - " + PieceName(p);
        }
        // A capture mark without a captured piece names nothing rather than "0 pieces".
        if (count == 1) {
            text += "one piece on the red square: " + PieceName(single) + ".";
        } else if (count > 1) {
            text += std::to_string(count) + " pieces on the red square:" + names + ".";
        }
        break;
    }
    default: break;
    }
    return text;
}

std::string ComputerTenderText(const Position& row, Side localSide) {
    std::string text;
    const int first = FirstPieceOf(localSide);
    for (int p = first; p < first + 12; ++p) {
        if (row[p].MoveType != MoveTendered) continue;
        text += text.empty() ? "The computer has tendered the following prisoners for exchange: " : ", ";
        text += PieceName(p) + "(" + std::to_string(PieceValue(p)) + " points)";
    }
    return text;
}

std::string ComputerTenderPrompt(const Position& row, Side localSide) {
    return ComputerTenderText(row, localSide) + "  Total = " + std::to_string(TenderPoints(row)) + "." +
           "  If you have an equal or lessor point value you must exchange prisoners.  You can always give a "
           "greater point value if you wish.  Drag pieces to your Tender box, click Exchange when done.";
}

}  // namespace vortana
