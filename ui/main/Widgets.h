#pragma once
// Small widgets of the main window: the invisible hit targets over the pieces,
// labels that can be clicked, and the progress box of the computer's choice.

#include <QLabel>
#include <QWidget>
#include <functional>

namespace vortana::ui {

// HitTarget(i): a transparent, captionless target lying over a piece sprite.
// While a button is held, the target that took the press keeps receiving the
// pointer, in its own coordinates.
class PieceHitTarget : public QWidget {
    Q_OBJECT
public:
    PieceHitTarget(int slot, QWidget* parent);
    int Slot() const { return slot_; }

    // Set by the window: what to do with each gesture (point in the
    // label's own logical pixels).
    std::function<void(int slot, QPointF at)> OnPress;
    std::function<void(int slot, QPointF at, bool buttonHeld)> OnDrag;
    std::function<void(int slot, QPointF at)> OnRelease;
    std::function<void(int slot)> OnDoubleClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent*) override {}

private:
    int slot_;
    QPointF lastPoint_;
};

// A label that reports a press of the left button.
class ClickLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    std::function<void()> OnClick;

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

// The progress of the computer's choice: a grey box whose bar grows from the left.
class ProgressBox : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBox(QWidget* parent);
    void SetProgress(int done, int total);
    double Fraction() const { return fraction_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    double fraction_ = 0;
};

}  // namespace vortana::ui
