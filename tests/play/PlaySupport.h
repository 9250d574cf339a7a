#pragma once
// Driving the play flow as a player would: drags, double clicks, dialog
// answers, and hand-made positions to play from.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/VortanaEngine.h"
#include "play/Game.h"
#include "play/dialogs/MoveDialogModel.h"
#include "play/dialogs/OnboardDialogModel.h"
#include "tests/play/FakeView.h"

namespace vortana::testing {

inline DropPlace Square(int square) { return DropPlace{square, false, false}; }
inline DropPlace TenderBox() { return DropPlace{OffBoard, false, true}; }
inline DropPlace NoPlace() { return DropPlace{}; }

// The display slot of `piece` showing the face it has in the working position.
inline int SlotOf(const Game& game, int piece) {
    return DisplaySlot(piece, game.State().WorkingPosition[0][piece].Weapon);
}

// Press, one movement and release over `place`.
inline void Drag(Game& game, int slot, const DropPlace& place) {
    game.PiecePressed(slot);
    game.PieceDragged(slot, true, place);
    game.PieceReleased(slot, place);
}
inline void DragPiece(Game& game, int piece, const DropPlace& place) { Drag(game, SlotOf(game, piece), place); }

// Click, then double click: turns a two-faced piece over.
inline void TurnOver(Game& game, int piece) {
    const int slot = SlotOf(game, piece);
    game.PiecePressed(slot);
    game.PieceReleased(slot, NoPlace());
    game.PieceDoubleClicked(slot);
    game.PieceReleased(slot, NoPlace());
}

// OnboardDialog: put the piece at `height` (on a piece of the stack, or above it) and press OK.
inline void ChooseHeight(OnboardDialogModel& model, int height) {
    if (height <= model.StackHeight()) {
        model.DropOnPiece(height);
    } else {
        model.DropOnBackground(OnboardDialogLayout::ColumnLeft + 100, model.SlotTop(model.StackHeight()) - 10);
    }
    model.Ok();
}

// MoveDialog: walks the moving stack so that the mover's pieces end where `row`
// has them (leaving each behind at the step whose square it ends on), then OK.
// Returns whether OK found a matching legal result.
inline bool WalkTo(MoveDialogModel& model, const Position& row) {
    const MoveDefinition& def = model.Definition();
    for (int step = 0; step <= def.PathLength; ++step) {
        if (step < def.PathLength) {
            const int square = def.StepSquare(step);
            for (int guard = 0; guard < MaxHeight; ++guard) {
                const int cut = model.CutHeight();
                if (cut < 1 || cut > MaxHeight) break;
                const int p = model.PathLayout()[static_cast<std::size_t>(step)][static_cast<std::size_t>(cut)].Piece;
                if (p == 0 || p == def.ActivePiece || row[p].Square != square) break;
                if (!model.ClickPiece(p)) break;
            }
            model.Advance();
        }
    }
    return model.Ok().Accepted;
}


inline void Put(Position& p, int piece, int square, int height, int weapon = -1) {
    p[piece].Square = static_cast<std::int16_t>(square);
    p[piece].Height = static_cast<std::int16_t>(height);
    if (weapon >= 0) p[piece].Weapon = static_cast<std::int16_t>(weapon);
}

inline void MakePrisoner(Position& p, int piece) {
    p[piece].Square = OffBoard;
    p[piece].Height = 0;
    p[piece].Prisoner = static_cast<std::int16_t>(piece);
}

// A history of the two openings (Black Mutes 21, 22 on square 0, White Mutes
// 9, 10 on square 3) followed by `rows` (MoveTypes as given).
inline PositionArray HistoryEndingWith(const std::vector<Position>& rows) {
    PositionArray h = EmptyPositionArray();
    Position p = InitialPosition();
    for (int piece = 1; piece <= PieceCount; ++piece) p[piece].MoveType = MoveUnchanged;
    Put(p, 21, 0, 1);
    Put(p, 22, 0, 2);
    p[21].MoveType = p[22].MoveType = MoveOpening;
    h.push_back(p);
    p[21].MoveType = p[22].MoveType = MoveUnchanged;
    Put(p, 9, 3, 1);
    Put(p, 10, 3, 2);
    p[9].MoveType = p[10].MoveType = MoveOpening;
    h.push_back(p);
    for (const Position& row : rows) h.push_back(row);
    return h;
}

// Puts `history` on the board as a running game of `type`, the side whose turn
// follows its last row to move, and MoveNumber after it.
inline void Arrange(Game& game, PositionArray history, GameType type = GameType::Computer) {
    GameState& s = game.State();
    s.Turn.Type = type;
    s.GameHistory = std::move(history);
    const int last = LastRow(s.GameHistory);
    s.Turn.SideToMove = last % 2 == 1 ? Side::White : Side::Black;
    for (int r = 1; r <= last; ++r) SetViewCodes(s.GameHistory, r, s.Sides());
    LoadWorkingPosition(s.GameHistory, last, s.WorkingPosition, s.Sides());
    s.PendingPosition = EmptyPositionArray();
    s.Turn.MoveNumber = last + 1;
    s.Shown.Row = last;
    s.Turn.Phase = GamePhase::Playing;
    s.Turn.PreviousPhase = GamePhase::Playing;
    s.Turn.MovesLocked = false;
    s.Shown.ReviewView = false;
    s.Move.FirstOpeningPiecePlaced = false;
    game.Context().SetGameTypeLabel();
    game.Flows().Review.RefreshScreen();
}

// Row 2 of HistoryEndingWith settled: the starting point of hand-made rows.
inline Position AfterOpenings() {
    Position p = HistoryEndingWith({})[2];
    for (int piece = 1; piece <= PieceCount; ++piece) p[piece].MoveType = MoveUnchanged;
    return p;
}

}  // namespace vortana::testing
