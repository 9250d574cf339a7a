/*
 * Turns a position drawing into sprite and hit-target places, and turns mouse gestures on the
 * targets into calls on the Game set by ForwardGesturesTo. DrawPosition first parks every picture
 * the drawing does not use, then colours the squares, places reserve and prisoner pieces at fixed
 * slots, and lastly places board stacks in painting order, so that later sprites cover earlier
 * ones. A face sprite's hit target follows it at a fixed offset; the target is parked (hidden,
 * left at ParkLeft) for a hidden face or a piece that cannot be dragged. A press records the grab
 * offset and the start places of target and sprite, which dragging, PutBack and ShowTurnedOver
 * then use.
 */
#include "ui/main/PieceBoard.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <vector>

#include "play/Drawing.h"
#include "play/Game.h"
#include "ui/art/Artwork.h"
#include "ui/main/BoardSurface.h"
#include "ui/main/ControlMap.h"
#include "ui/main/DisplaySlots.h"
#include "ui/main/Layout.h"
#include "ui/main/Widgets.h"

namespace vortana::ui {

namespace {

// The trailing return covers a value that none of the named cases matches.
QColor SquareFill(SquareColour c) {
    switch (c) {
    case SquareColour::Plain: return colour::SquareWhite;
    case SquareColour::Yellow: return colour::SquareYellow;
    case SquareColour::Green: return colour::SquareGreen;
    case SquareColour::LightGreen: return colour::SquareLightGreen;
    case SquareColour::Red: return colour::SquareRed;
    case SquareColour::PaleRed: return colour::SquarePaleRed;
    }
    return colour::SquareWhite;
}

// Where the reserve and the prisoners are drawn: fixed places that never
// overlap. Nothing for a piece on the board or not drawn.
std::optional<TwipRect> OffBoardPlace(const PieceDrawing& pd) {
    using namespace layout;
    switch (pd.Place) {
    case PiecePlace::Reserve:
        // A reserve slot outside 1..12 or a prisoner slot outside 1..6 gives no place, so
        // DrawPosition shows nothing for that piece here.
        if (pd.Slot < 1 || pd.Slot > 12) return std::nullopt;
        return ReserveSlot(pd.Slot);
    case PiecePlace::HeldPrisoner:
        if (pd.Slot < 1 || pd.Slot > 6) return std::nullopt;
        return HeldSlot(pd.Slot);
    case PiecePlace::LostPrisoner:
        if (pd.Slot < 1 || pd.Slot > 6) return std::nullopt;
        return LostSlot(pd.Slot);
    default: return std::nullopt;
    }
}

// The pieces on the board in the order they are painted: from the top row
// down and from level 1 up, so that nearer rows and higher levels cover the
// ones behind them.
std::vector<int> StackPaintingOrder(const PositionDrawing& d) {
    std::vector<int> board;
    // Pieces are numbered from 1, so index 0 of Pieces is never read. A piece is kept only if it
    // is on the board, its square is in range and its face has a display slot.
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceDrawing& pd = d.Pieces[std::size_t(p)];
        if (pd.Place == PiecePlace::Board && pd.Square >= 0 && pd.Square < SquareCount && DisplaySlot(p, pd.Face) != 0)
            board.push_back(p);
    }
    // Higher square numbers come first and, on one square, lower levels first: square 12 is
    // painted before square 3, and level 1 before level 2. stable_sort keeps piece-number order
    // for ties. Each Move puts its sprite on top of the layer, so this order decides what covers
    // what.
    std::stable_sort(board.begin(), board.end(), [&](int a, int b) {
        const PieceDrawing& x = d.Pieces[std::size_t(a)];
        const PieceDrawing& y = d.Pieces[std::size_t(b)];
        if (x.Square != y.Square) return x.Square > y.Square;
        return x.Level < y.Level;
    });
    return board;
}

// The top-left corner of a piece in a stack of `count` pieces; alternate
// rows are staggered, and a tall stack closes up to stay inside its square.
QPoint StackPlace(const PieceDrawing& pd, int count) {
    using namespace layout;
    const TwipRect sq = SquareRect(pd.Square);
    // square / 4 is the row, so squares 4..7 and 12..15 are staggered, indented by 0.15 of a
    // square width instead of 0.05. Each level is raised by StackLevelStep(count) above the one
    // below, so level 3 sits two steps above level 1.
    const bool staggered = (pd.Square / 4) % 2 == 1;
    return QPoint(sq.Left + int(std::lround((staggered ? 0.15 : 0.05) * SquareWidthDesign)),
                  sq.Top + StackBaseTop - (pd.Level - 1) * StackLevelStep(count));
}

// Runs a gesture's handler; a failure goes to the error report.
void Guard(Game* game, const std::function<void()>& body) {
    // Before ForwardGesturesTo has run, a gesture is dropped.
    if (game != nullptr) game->Guarded(body);
}

}  // namespace

// The first sprite in slot order whose title matches wins.
PieceSprite* SpriteCollection::Find(const QString& title) {
    for (int i = 1; i <= Count; ++i)
        if (sprites_[std::size_t(i)].Title == title) return &sprites_[std::size_t(i)];
    return nullptr;
}

// With strict edges, a point lying exactly on a border between two squares falls in neither and
// gives 16.
int SquareAt(double x, double y) {
    for (int k = 0; k < 16; ++k) {
        const TwipRect r = layout::SquareRect(k);
        if (r.Left < x && x < r.Right() && r.Top < y && y < r.Bottom()) return k;
    }
    return 16;
}

PieceBoard::PieceBoard(BoardSurface* surface, ControlMap& controls, const TwipScale& scale)
    : surface_(surface), controls_(controls), scale_(scale) {
    using namespace layout;
    // Every sprite starts at the parking place with the face size.
    const TwipRect park{ParkLeft, ParkTop, FaceWidth, FaceHeight};
    // Sprites are painted by one layer over every control; hit targets lie
    // just below it, over everything else.
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        // The targets are made before the layer, and the layer is raised, so the sprites paint
        // over the targets while the layer lets presses through to them.
        auto* label = new PieceHitTarget(i, surface_);
        label->OnPress = [this](int slot, QPointF at) { LabelPressed(slot, at); };
        label->OnDrag = [this](int slot, QPointF at, bool held) { LabelDragged(slot, at, held); };
        label->OnRelease = [this](int slot, QPointF at) { LabelReleased(slot, at); };
        label->OnDoubleClick = [this](int slot) { LabelDoubleClicked(slot); };
        labels_[std::size_t(i)] = label;
        // A target stays hidden until MoveLabel gives it a place.
        labelPlace_[std::size_t(i)] = QPoint(ParkLeft, ParkTop);
        label->hide();
    }
    layer_ = new SpriteLayer(surface_);
    layer_->raise();
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        // Each slot has two sprites, a face picture and a hidden picture. Create draws nothing, so
        // both stay off screen until they are moved.
        faceSprites_(i).Create(layer_, FacePictureName(i), FaceBase(i), park);
        hiddenSprites_(i).Create(layer_, HiddenPictureName(i), HiddenBase(i), park);
    }
}

void PieceBoard::Relayout() {
    // scale_ refers to the window's scale, so after that scale changes this call copies it to the
    // layer and recomputes every target's pixel geometry from its twip place.
    layer_->setGeometry(surface_->rect());
    layer_->SetScale(scale_);
    for (int i = 1; i <= SpriteCollection::Count; ++i) PositionLabelWidget(i);
}

// A parked target is told apart by its left edge alone.
bool PieceBoard::LabelParked(int slot) const { return LabelPlace(slot).x() == layout::ParkLeft; }

void PieceBoard::PositionLabelWidget(int slot) {
    PieceHitTarget* label = labels_[std::size_t(slot)];
    const QPoint at = labelPlace_[std::size_t(slot)];
    // A parked target is hidden instead of moved, so its old geometry cannot catch presses.
    if (at.x() == layout::ParkLeft) {
        label->hide();
        return;
    }
    label->setGeometry(scale_.Map(TwipRect{at.x(), at.y(), layout::LabelWidth, layout::LabelHeight}));
    label->show();
}

void PieceBoard::MoveLabel(int slot, int left, int top) {
    labelPlace_[std::size_t(slot)] = QPoint(left, top);
    PositionLabelWidget(slot);
    // The target that moved last lies on top, as its picture does; the sprite
    // layer stays above them all.
    labels_[std::size_t(slot)]->stackUnder(layer_);
}

void PieceBoard::ParkLabel(int slot) {
    labelPlace_[std::size_t(slot)] = QPoint(layout::ParkLeft, layout::ParkTop);
    labels_[std::size_t(slot)]->hide();
}

void PieceBoard::ParkImage(int slot) {
    // Only the face sprite and its target are parked here; the hidden sprite is parked separately.
    ParkLabel(slot);
    faceSprites_(slot).Park();
}

void PieceBoard::ShowAt(int slot, const TwipRect& place, bool hitTarget) {
    // The target keeps a fixed offset from the sprite's corner; LabelPressed adds the same offset
    // back so that drags work in sprite coordinates.
    if (hitTarget)
        MoveLabel(slot, place.Left + layout::LabelOffsetX, place.Top + layout::LabelOffsetY);
    else
        ParkLabel(slot);
    faceSprites_(slot).Move(place.Left, place.Top);
}

QPoint PieceBoard::SpriteCentreIn(const QWidget* widget, int slot) const {
    const TwipRect& r = faceSprites_(slot).Place();
    // The centre is computed in twips, mapped to the surface's logical pixels, then to `widget`'s
    // coordinates.
    const QPointF c = scale_.Map(r.Left + r.Width / 2.0, r.Top + r.Height / 2.0);
    return widget->mapFrom(surface_, c.toPoint());
}

void PieceBoard::DrawPosition(const PositionDrawing& d) {
    // Parking first takes off screen any picture the new drawing no longer uses. Off-board pieces
    // are placed before the stacks, so stacked sprites lie above them.
    ParkUnusedPictures(d);
    for (int k = 0; k < SquareCount; ++k) surface_->SetSquareColour(k, SquareFill(d.Squares[std::size_t(k)]));
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceDrawing& pd = d.Pieces[std::size_t(p)];
        const int slot = DisplaySlot(p, pd.Face);
        // Board pieces get no place here; they are placed in the stack loop below.
        if (const std::optional<TwipRect> place = OffBoardPlace(pd); slot != 0 && place)
            ShowAt(slot, *place, pd.Draggable);
    }
    ShowPrisonerCaptions(d);
    const std::vector<int> stacked = StackPaintingOrder(d);
    // The highest level on each square: what the stack must fit.
    std::array<int, SquareCount> stackHeight{};
    for (int p : stacked) {
        const PieceDrawing& pd = d.Pieces[std::size_t(p)];
        int& height = stackHeight[std::size_t(pd.Square)];
        height = std::max(height, pd.Level);
    }
    for (int p : stacked) {
        const PieceDrawing& pd = d.Pieces[std::size_t(p)];
        const int slot = DisplaySlot(p, pd.Face);
        const QPoint at = StackPlace(pd, stackHeight[std::size_t(pd.Square)]);
        // A hidden face gets no target, so it cannot be pressed; its sprite uses the same display
        // slot as the face sprite.
        if (pd.HiddenFace) {
            ParkLabel(slot);
            hiddenSprites_(slot).Move(at.x(), at.y());
        } else {
            ShowAt(slot, TwipRect{at.x(), at.y(), layout::FaceWidth, layout::FaceHeight}, pd.Draggable);
        }
    }
    // This runs after ShowPrisonerCaptions, so it also hides the captions that were just shown.
    if (d.HidePrisonerCaptions) {
        for (Control captions : {Control::HeldPrisonerCaption, Control::LostPrisonerCaption})
            for (int i = 1; i <= 6; ++i) controls_.ControlWidget(captions, i)->hide();
    }
}

void PieceBoard::ParkUnusedPictures(const PositionDrawing& d) {
    // 33 entries, so slots 1..32 index directly. A piece that is not visible, or has no slot,
    // marks nothing, so its pictures get parked.
    std::array<bool, 33> faceUsed{}, hiddenUsed{};
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceDrawing& pd = d.Pieces[std::size_t(p)];
        const int slot = DisplaySlot(p, pd.Face);
        if (!pd.Visible() || slot == 0) continue;
        (pd.HiddenFace ? hiddenUsed : faceUsed)[std::size_t(slot)] = true;
    }
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        // ParkImage also parks the target; hidden sprites have no target of their own.
        if (!faceUsed[std::size_t(i)]) ParkImage(i);
        if (!hiddenUsed[std::size_t(i)]) hiddenSprites_(i).Park();
    }
}

void PieceBoard::ShowPrisonerCaptions(const PositionDrawing& d) {
    controls_.SetCaption(Control::HeldExtraCaptures, d.HeldExtra);
    controls_.SetCaption(Control::LostExtraCaptures, d.LostExtra);
    for (int i = 1; i <= 6; ++i) {
        // An empty caption leaves that widget as it was; nothing here hides it.
        if (!d.HeldCaptions[std::size_t(i)].empty()) {
            controls_.SetCaption(Control::HeldPrisonerCaption, d.HeldCaptions[std::size_t(i)], i);
            controls_.ControlWidget(Control::HeldPrisonerCaption, i)->show();
        }
        if (!d.LostCaptions[std::size_t(i)].empty()) {
            controls_.SetCaption(Control::LostPrisonerCaption, d.LostCaptions[std::size_t(i)], i);
            controls_.ControlWidget(Control::LostPrisonerCaption, i)->show();
        }
    }
}

void PieceBoard::ClearSurface() {
    // Remove keeps each sprite's place, unlike Park, and only takes it off the screen.
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        faceSprites_(i).Remove();
        hiddenSprites_(i).Remove();
    }
    surface_->update();
}

void PieceBoard::ResetPieces() {
    for (int i = 1; i <= SpriteCollection::Count; ++i) {
        ParkImage(i);
        hiddenSprites_(i).Park();
        // This re-enables any target that SetDraggable turned off.
        labels_[std::size_t(i)]->setEnabled(true);
    }
}

// Both faces' targets: whichever face the piece shows, it is held or not.
void PieceBoard::SetDraggable(int piece, bool draggable) {
    // Every slot is scanned, so the setting reaches the targets of both faces of the piece.
    for (int slot = 1; slot <= SpriteCollection::Count; ++slot)
        if (PieceFaceOfSlot(slot).Piece == piece) labels_[std::size_t(slot)]->setEnabled(draggable);
}

void PieceBoard::PutBack(const PieceFace& piece) {
    // The start places are set only by LabelPressed, so this returns the piece to where the latest
    // press picked it up.
    const int slot = DisplaySlot(piece);
    if (slot == 0) return;
    MoveLabel(slot, labelStart_.x(), labelStart_.y());
    faceSprites_(slot).Move(spriteStart_.x(), spriteStart_.y());
}

void PieceBoard::OutlineSquare(int square) { surface_->SetOutline(square); }

void PieceBoard::ShowLegalSquares(const ReachMap& squares) {
    surface_->SetLegalSquares(squares, BoardSurface::SquareMarking::TintedAndRinged);
}

void PieceBoard::ShowSuggestedSquares(const ReachMap& squares) {
    surface_->SetLegalSquares(squares, BoardSurface::SquareMarking::Ringed);
}

void PieceBoard::ShowTurnedOver(const PieceFace& pressed, Face face) {
    // The old face is parked, and the new face and its target appear where the press picked the
    // piece up.
    const int oldSlot = DisplaySlot(pressed);
    const int newSlot = DisplaySlot(pressed.Piece, face);
    if (oldSlot == 0 || newSlot == 0) return;
    ParkImage(oldSlot);
    MoveLabel(newSlot, labelStart_.x(), labelStart_.y());
    faceSprites_(newSlot).Move(spriteStart_.x(), spriteStart_.y());
}

// ---- Gestures -----------------------------------------------------------------------------------

DropPlace PieceBoard::PlaceUnder(int slot) const {
    using namespace layout;
    // The drop is judged by the sprite's centre: a sprite at Left 100 with Width 400 gives cx =
    // 300. Square is set only strictly inside the board, so otherwise it keeps DropPlace's
    // default. The booth and the tender box are tested separately.
    const TwipRect& r = faceSprites_(slot).Place();
    const double cx = r.Left + r.Width / 2.0, cy = r.Top + r.Height / 2.0;
    DropPlace place;
    if (BoardLeft < cx && cx < BoardRight && BoardTop < cy && cy < BoardBottom) place.Square = SquareAt(cx, cy);
    place.InBooth = InfoBooth.Left < cx && cx < InfoBooth.Right() && InfoBooth.Top < cy && cy < InfoBooth.Bottom();
    place.InTenderBox = TenderBox.Left < cx && cx < TenderBox.Right() && TenderBox.Top < cy && cy < TenderBox.Bottom();
    return place;
}

void PieceBoard::LabelPressed(int slot, QPointF at) {
    Guard(game_, [&] {
        // A press while input is refused is still reported, so the game can show its sign, but no
        // drag state is recorded.
        if (!game_->TakesInput()) {
            game_->PiecePressed(PieceFaceOfSlot(slot));  // refused, with a sign
            return;
        }
        const double s = scale_.PixelsPerTwip();
        // The grab point in twips is measured from the sprite's corner. At 0.1 pixels per twip, a
        // press at (20, 30) with label offsets of 15 gives (215, 315).
        grabOffset_ = QPointF(at.x() / s + layout::LabelOffsetX, at.y() / s + layout::LabelOffsetY);
        labelStart_ = labelPlace_[std::size_t(slot)];
        spriteStart_ = QPoint(faceSprites_(slot).Left(), faceSprites_(slot).Top());
        game_->PiecePressed(PieceFaceOfSlot(slot));
    });
}

void PieceBoard::LabelDragged(int slot, QPointF at, bool buttonHeld) {
    Guard(game_, [&] {
        // The target itself does not move during a drag. Its place plus the pointer in twips is
        // the pointer's twip position, and subtracting grabOffset_ puts the sprite's corner where
        // the grab point stays under the pointer.
        if (buttonHeld && game_->TakesInput()) {
            const double s = scale_.PixelsPerTwip();
            const QPoint label = labelPlace_[std::size_t(slot)];
            faceSprites_(slot).Move(int(std::lround(label.x() + at.x() / s - grabOffset_.x())),
                                    int(std::lround(label.y() + at.y() / s - grabOffset_.y())));
        }
        // This is called on every real movement, with or without a button held, and reports the
        // place under the sprite.
        game_->PieceDragged(PieceFaceOfSlot(slot), buttonHeld, PlaceUnder(slot));
    });
}

void PieceBoard::LabelReleased(int slot, QPointF) {
    // The sprite is left where it was dropped; this method does not move it.
    Guard(game_, [&] { game_->PieceReleased(PieceFaceOfSlot(slot), PlaceUnder(slot)); });
}

void PieceBoard::LabelDoubleClicked(int slot) {
    Guard(game_, [&] { game_->PieceDoubleClicked(PieceFaceOfSlot(slot)); });
}

}  // namespace vortana::ui
