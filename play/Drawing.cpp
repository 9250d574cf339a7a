#include "play/Drawing.h"

#include <algorithm>

namespace vortana {

namespace {

bool IsSquare(int square) { return square >= 0 && square < SquareCount; }

void ColourSquares(const Position& position, const Position* before, PositionDrawing& drawing) {
    auto cameFrom = [&](int piece) {
        if (before == nullptr) return;
        const int from = (*before)[piece].Square;
        if (IsSquare(from)) drawing.Squares[static_cast<std::size_t>(from)] = SquareColour::LightGreen;
    };

    int capturingSquare = OffBoard;
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceRecord& r = position[p];
        if (r.MoveType < MoveUnchanged && IsSquare(r.Square)) {
            auto& colour = drawing.Squares[static_cast<std::size_t>(r.Square)];
            if (r.MoveType == MoveOnboarded || r.MoveType == MoveOpening) {
                colour = SquareColour::Yellow;
            } else if (r.MoveType == MoveMoved) {
                colour = SquareColour::Green;
                cameFrom(p);
            } else if (r.MoveType == MoveCaptureTop) {
                capturingSquare = r.Square;
                cameFrom(p);
            }
        }
        // A tender or an exchange row is coloured as a whole, whatever else moved.
        if (r.MoveType == MoveTendered || r.MoveType == MoveTenderReturned || r.MoveType == MoveAnswerReturned) {
            drawing.Squares.fill(SquareColour::PaleRed);
            break;
        }
    }
    if (IsSquare(capturingSquare)) drawing.Squares[static_cast<std::size_t>(capturingSquare)] = SquareColour::Red;
}

// The local player's reserve, the lost prisoners, and the list of held ones.
// A seventh prisoner is not drawn; the line under its row says so. The line
// is cleared whenever the row holds six or fewer, so it never outlives the
// captures it counted.
void PlaceReserveAndLostPrisoners(const Position& position, PositionDrawing& drawing) {
    int held = 0;
    int lost = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceRecord& r = position[p];
        const bool drawable = HasFace(p, r.Weapon);
        if (r.InReserve() && IsLocalView(r.Army)) {
            // Only the local player's reserve qualifies; the opponent's is never shown.
            if (!drawable) continue;
            PieceDrawing& d = drawing.Pieces[static_cast<std::size_t>(p)];
            d.Place = PiecePlace::Reserve;
            d.Slot = ArmyNumber(p);
            d.Face = r.Weapon;
            d.Draggable = true;
        } else if (r.IsPrisoner() && r.Army == ViewCode::OpponentCaptured) {
            ++held;
            if (held <= 6) drawing.HeldList.push_back(p);
        } else if (r.IsPrisoner() && r.Army == ViewCode::LocalCaptured) {
            ++lost;
            if (lost > 6) continue;
            drawing.LostList.push_back(p);
            const int slot = static_cast<int>(drawing.LostList.size());
            if (drawable) {
                PieceDrawing& d = drawing.Pieces[static_cast<std::size_t>(p)];
                d.Place = PiecePlace::LostPrisoner;
                d.Slot = slot;
                d.Face = r.Weapon;
                d.Draggable = true;
            }
            if (r.MoveType == MoveTendered) drawing.LostCaptions[static_cast<std::size_t>(slot)] = PrisonerCaption(p);
        }
    }
    drawing.HeldExtra = held > 6 ? MoreThanSixCaptured : "";
    drawing.LostExtra = lost > 6 ? MoreThanSixCaptured : "";
}

// When a held prisoner was just captured, the held row goes by face.
void SortJustCapturedByFace(const Position& position, std::vector<int>& heldList) {
    if (heldList.size() < 2 ||
        std::none_of(heldList.begin(), heldList.end(), [&](int p) { return position[p].MoveType == MoveCaptured; }))
        return;
    for (std::size_t i = 0; i < heldList.size(); ++i)
        for (std::size_t j = i + 1; j < heldList.size(); ++j)
            if (position[heldList[i]].Weapon < position[heldList[j]].Weapon) std::swap(heldList[i], heldList[j]);
}

void PlaceHeldPrisoners(const Position& position, bool capturesHidden, PositionDrawing& drawing) {
    const std::vector<int>& heldList = drawing.HeldList;
    for (std::size_t i = 0; i < heldList.size(); ++i) {
        const int p = heldList[i];
        const int slot = static_cast<int>(i) + 1;
        if (HasFace(p, position[p].Weapon)) {
            PieceDrawing& d = drawing.Pieces[static_cast<std::size_t>(p)];
            d.Place = PiecePlace::HeldPrisoner;
            d.Slot = slot;
            d.Face = position[p].Weapon;
            d.Draggable = !capturesHidden;
        }
        if (position[p].MoveType == MoveTendered)
            drawing.HeldCaptions[static_cast<std::size_t>(slot)] = PrisonerCaption(p);
    }
}

// Stacks, from the top row of the board down and from level 1 up. Enemy
// pieces and the local player's covered pieces show only a top face.
void PlaceStacks(const Position& position, PositionDrawing& drawing) {
    for (int s = SquareCount - 1; s >= 0; --s) {
        int count = 0;
        int top = 0;
        for (int p = 1; p <= PieceCount; ++p) {
            if (position[p].Square != s) continue;
            ++count;
            top = std::max<int>(top, position[p].Height);
        }
        for (int n = 1; n <= count; ++n) {
            int piece = 0;
            for (int p = 1; p <= PieceCount && piece == 0; ++p)
                if (position[p].Square == s && position[p].Height == n) piece = p;
            if (piece == 0) continue;  // a gap in a damaged stack
            const PieceRecord& r = position[piece];
            if (!HasFace(piece, r.Weapon)) continue;
            PieceDrawing& d = drawing.Pieces[static_cast<std::size_t>(piece)];
            d = PieceDrawing{};
            d.Place = PiecePlace::Board;
            d.Square = s;
            d.Level = n;
            d.Face = r.Weapon;
            if (r.Army == ViewCode::LocalMovable) {
                d.Draggable = true;
            } else {
                d.HiddenFace = n != top;
            }
        }
    }
}

void TakePlayedFaces(const Position& played, Position& position) {
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceRecord& mine = played[p];
        PieceRecord& shown = position[p];
        if (mine.Square == shown.Square && mine.Height == shown.Height && mine.Prisoner == shown.Prisoner)
            shown.Weapon = mine.Weapon;
    }
}

}  // namespace

std::string PrisonerCaption(int piece) {
    return PieceName(piece) + "\r" + std::to_string(PieceValue(piece)) + " " + "point(s)";
}

std::array<SquareColour, SquareCount> HalfMoveColours(const Position& before, const Position& row) {
    PositionDrawing drawing;
    ColourSquares(row, &before, drawing);
    return drawing.Squares;
}

namespace {

// `before` is the row before `shown`, if any; `latest` says that no row follows it.
PositionDrawing Draw(const Position& shown, const Position* before, bool latest, const DrawingContext& context) {
    PositionDrawing drawing;
    drawing.Squares.fill(SquareColour::Plain);
    drawing.HidePrisonerCaptions = !context.KeepPrisonerCaptions;
    ColourSquares(shown, before, drawing);
    Position position = shown;
    if (context.PlayedFaces != nullptr) TakePlayedFaces(*context.PlayedFaces, position);
    PlaceReserveAndLostPrisoners(position, drawing);
    // In an e-mail game the prisoners just taken would give away their hidden
    // faces by the order they were captured in; show the held row by face.
    if (context.Type == GameType::Email && latest) SortJustCapturedByFace(position, drawing.HeldList);
    PlaceHeldPrisoners(position, context.CapturesHidden, drawing);
    PlaceStacks(position, drawing);
    return drawing;
}

}  // namespace

PositionDrawing ComputeDrawing(const PositionArray& table, int row, const DrawingContext& context) {
    if (row < 0 || row > LastRow(table)) {
        PositionDrawing drawing;
        drawing.Squares.fill(SquareColour::Plain);
        drawing.HidePrisonerCaptions = !context.KeepPrisonerCaptions;
        return drawing;
    }
    const Position* before = row >= 1 ? &table[static_cast<std::size_t>(row - 1)] : nullptr;
    return Draw(table[static_cast<std::size_t>(row)], before, row == LastRow(table), context);
}

PositionDrawing ComputeDrawing(const Position& position, const DrawingContext& context) {
    return Draw(position, nullptr, true, context);
}

}  // namespace vortana
