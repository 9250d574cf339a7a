/*
 * Paints the information window's stage and board map from a StageState the widgets only point at.
 * StageView fits and centres a TwipScale to its size on each paint. It draws the paper and the
 * four squares, then the shown pieces from lowest to highest, then the title. PaintStagePiece
 * draws an optional glow, the piece picture, an optional red wash confined to the piece's own
 * pixels, and its caption. BoardMap draws a framed 4 x 4 grid coloured from the state's map. Both
 * widgets keep only the pointer given to SetState, so the state must stay alive while they show
 * it.
 */
#include "ui/info/StageView.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <algorithm>
#include <numeric>
#include <vector>

#include "ui/art/Artwork.h"
#include "ui/dialogs/PiecePicture.h"

namespace vortana::ui {

namespace {

// The colour a piece is washed with (only a captured one), and the colour of
// the glow round it (the piece a page is about, an allowed or forbidden place).
QColor WashColour(PieceTint tint) {
    // Only a captured piece is washed; every other tint gives transparent, which PaintStagePiece
    // takes as no wash.
    return tint == PieceTint::Captured ? QColor(255, 0, 0, 175) : QColor(Qt::transparent);
}

QColor GlowColour(PieceTint tint) {
    switch (tint) {
    // None and Captured fall to the default, and the transparent result means no glow is drawn.
    case PieceTint::Highlight: return QColor(255, 196, 30);
    case PieceTint::Legal: return QColor(255, 240, 0);
    case PieceTint::Illegal: return QColor(160, 0, 200);
    default: return QColor(Qt::transparent);
    }
}

// Captions go on the white stage beside or under their piece, in the dark
// red of the title, sized with the piece.
void PaintCaption(QPainter& p, const QRectF& box, const std::string& caption, bool beside) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // The caption's pixel size is 70% of the piece box's height, but never below 6.
    f.setPixelSize(std::max(6, int(box.height() * 0.7)));
    p.setFont(f);
    p.setPen(QColor(110, 0, 0));
    const QString text = QString::fromStdString(caption);
    const QFontMetricsF m(f);
    if (beside) {
        // Beside: starts half a box height to the right of the piece and is centred on its middle.
        const QRectF r(box.right() + box.height() * 0.5, box.center().y() - m.height() / 2,
                       m.horizontalAdvance(text) + 2, m.height());
        p.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, text);
    } else {
        // Under: at least one and a half piece widths wide, centred, just below the piece.
        const double w = std::max(box.width() * 1.5, m.horizontalAdvance(text) + 2);
        const QRectF r(box.center().x() - w / 2, box.bottom() + box.height() * 0.15, w, m.height());
        p.drawText(r, Qt::AlignHCenter | Qt::AlignTop, text);
    }
}

}  // namespace

void PaintStagePiece(QPainter& p, const QRectF& box, const StagePiece& piece) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor glowColour = GlowColour(piece.Tint);
    if (glowColour.alpha() != 0) {
        // The glow reaches 22% of the width beyond each side and 90% of the height above and
        // below.
        const QRectF glow =
            box.adjusted(-box.width() * 0.22, -box.height() * 0.9, box.width() * 0.22, box.height() * 0.9);
        // A round gradient squeezed to the glow's ellipse.
        QRadialGradient g(QPointF(0, 0), glow.width() / 2);
        QColor c = glowColour;
        // Opacity falls from 240 at the centre to 205 at 62% of the radius, then to 0 at the edge.
        c.setAlpha(240);
        g.setColorAt(0.0, c);
        c.setAlpha(205);
        g.setColorAt(0.62, c);
        c.setAlpha(0);
        g.setColorAt(1.0, c);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.save();
        p.translate(glow.center());
        p.scale(1.0, glow.height() / glow.width());
        p.drawEllipse(QPointF(0, 0), glow.width() / 2, glow.width() / 2);
        p.restore();
    }

    PieceLook look;
    look.WhitePiece = IsWhitePiece(piece.Piece);
    if (piece.UpperMarker) look.Bands.Upper = FaceColour(piece.UpperFace);
    // The lower band takes the colour of the face on the other side of this piece.
    if (piece.LowerMarker) look.Bands.Lower = FaceColour(OtherFace(piece.Piece, piece.UpperFace));

    const QColor tint = WashColour(piece.Tint);
    if (tint.alpha() == 0) {
        PaintPiecePicture(p, box, look);
    } else {
        // Tint the disc and its bands, never the stage around them.
        const qreal dpr = p.device() ? p.device()->devicePixelRatioF() : 1.0;
        QImage image((box.size() * dpr).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(dpr);
        image.fill(Qt::transparent);
        {
            QPainter ip(&image);
            ip.setRenderHint(QPainter::Antialiasing);
            PaintPiecePicture(ip, QRectF(QPointF(0, 0), box.size()), look);
            // SourceAtop paints the wash only where the piece already has pixels, leaving the
            // transparent surroundings untouched.
            ip.setCompositionMode(QPainter::CompositionMode_SourceAtop);
            ip.fillRect(QRectF(QPointF(0, 0), box.size()), tint);
        }
        // The inner painter has ended at the close of its scope before the image is drawn.
        p.drawImage(box, image);
    }
    // The caption is drawn after the wash, so it is never tinted.
    if (!piece.Caption.empty()) PaintCaption(p, box, piece.Caption, piece.CaptionBeside);
    p.restore();
}

StageView::StageView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Stage"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Stores only the pointer and schedules a repaint. With a null state the stage is painted empty.
void StageView::SetState(const StageState* state) {
    state_ = state;
    update();
}

// Computed from the current size on every call, so PieceRect and paintEvent always agree.
TwipScale StageView::Scale() const {
    return TwipScale::Fit(size(), stage::Width, stage::Height, TwipScale::Anchor::Centre);
}

QRectF StageView::PieceRect(int slot) const {
    // Gives an empty rectangle when there is no state, the slot is out of range or the piece is
    // parked.
    if (!state_ || slot < 0 || slot >= stage::Slots) return {};
    const StagePiece& s = state_->Pieces[static_cast<std::size_t>(slot)];
    if (!s.Shown) return {};
    return Scale().MapF(s.Left, s.Top, stage::PieceWidth, stage::PieceHeight);
}

void StageView::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(rect(), palette().window());
    const TwipScale scale = Scale();
    const QRectF area = scale.MapF(0, 0, stage::Width, stage::Height);

    // A white picture, lit a little from above, in a thin frame.
    QLinearGradient paper(area.topLeft(), area.bottomLeft());
    paper.setColorAt(0.0, QColor(255, 255, 255));
    paper.setColorAt(1.0, QColor(243, 241, 234));
    p.setPen(Qt::NoPen);
    p.setBrush(paper);
    p.drawRect(area);

    // The row of four squares, as lengths of the board's red frame.
    for (int c = 0; c < stage::Columns; ++c) {
        // Each square is drawn twice SquareHeight tall, with a red gradient and a dark outline at
        // least one pixel wide.
        const QRectF sq =
            scale.MapF(stage::SquareLeft(c), stage::SquareTop, stage::SquareWidth, stage::SquareHeight * 2);
        QLinearGradient wood(sq.topLeft(), sq.bottomLeft());
        wood.setColorAt(0.0, QColor(196, 40, 30));
        wood.setColorAt(1.0, QColor(120, 0, 0));
        p.setBrush(wood);
        p.setPen(QPen(QColor(70, 0, 0), std::max(1.0, scale.Length(12))));
        const double radius = sq.height() * 0.25;
        p.drawRoundedRect(sq, radius, radius);
    }

    if (state_) {
        // Lower pictures first, so that a piece lifted or hopping is drawn over the stacks.
        std::vector<int> order(stage::Slots);
        std::iota(order.begin(), order.end(), 0);
        std::stable_sort(order.begin(), order.end(), [this](int a, int b) {
            return state_->Pieces[static_cast<std::size_t>(a)].Top > state_->Pieces[static_cast<std::size_t>(b)].Top;
        });
        // Keeps any part of a piece beyond the stage, such as one hopping from a high level, off
        // the window background.
        p.setClipRect(area);
        for (int slot : order) {
            const StagePiece& s = state_->Pieces[static_cast<std::size_t>(slot)];
            // Parked slots and slots without a valid piece number are not drawn.
            if (!s.Shown || s.Piece < 1 || s.Piece > PieceCount) continue;
            PaintStagePiece(p, scale.MapF(s.Left, s.Top, stage::PieceWidth, stage::PieceHeight), s);
        }
        p.setClipping(false);

        if (!state_->Title.empty()) {
            QFont f(QStringLiteral("DejaVu Serif"));
            f.setBold(true);
            // The title is 170 twips high, but never below 6 pixels.
            f.setPixelSize(std::max(6, int(scale.Length(170))));
            p.setFont(f);
            p.setPen(QColor(150, 0, 0));
            // The title box leaves 150 twips on each side, and an over-long title is cut with an
            // ellipsis at the right.
            const QRectF r = scale.MapF(150, 90, stage::Width - 300, 300);
            p.drawText(
                r, Qt::AlignLeft | Qt::AlignTop,
                QFontMetrics(f).elidedText(QString::fromStdString(state_->Title), Qt::ElideRight, int(r.width())));
        }
    }

    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    // The frame is drawn last, over the pieces and the title.
    p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
}

BoardMap::BoardMap(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("BoardMap"));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void BoardMap::SetState(const StageState* state) {
    state_ = state;
    update();
}

QRectF BoardMap::SquareRect(int square) const {
    // A frame of a tenth of a square round the grid, as the board has.
    const double side = std::min(width(), height());
    // Chosen so that four cells and two frames of a tenth of a cell fill `side`: the cell comes
    // out as side / 4.2. For example, side 420 gives a frame of 10 and cells of 100.
    const double frame = side / 4.2 * 0.1;
    const double cell = (side - 2 * frame) / 4;
    const QPointF origin((width() - side) / 2 + frame, (height() - side) / 2 + frame);
    const int column = square % 4, rank = square / 4;
    // Square 0 is at the bottom left, and rank 3 is the top row. For example, square 6 is column
    // 2, rank 1, two cells down from the top.
    return QRectF(origin.x() + column * cell, origin.y() + (3 - rank) * cell, cell, cell);
}

void BoardMap::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setRenderHint(QPainter::Antialiasing);
    // Square 12 is the top-left cell and square 3 the bottom-right, so their union is the whole
    // grid.
    const QRectF grid = SquareRect(12).united(SquareRect(3));
    const double frame = SquareRect(0).width() * 0.1;
    const QRectF outer = grid.adjusted(-frame, -frame, frame, frame);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Border);
    p.drawRoundedRect(outer, frame * 0.6, frame * 0.6);
    // Antialiasing is turned off so the one-pixel square outlines stay crisp.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int s = 0; s < SquareCount; ++s) {
        // Without a state every square is white.
        const Rgb c = state_ ? state_->Map[static_cast<std::size_t>(s)] : MapColour::Empty;
        p.setBrush(QColor(c.Red, c.Green, c.Blue));
        p.setPen(QPen(Qt::black, 1));
        p.drawRect(SquareRect(s));
    }
}

}  // namespace vortana::ui
