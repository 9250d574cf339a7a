#pragma once
// OnboardDialog, "Onboard to stack.": the player drags the piece he is bringing
// in into the target stack (under a piece of it, to slide it in there, or
// above it, to put it on top), and may turn it over by double-clicking it.
// While he drags, the stack opens where the piece would go, and letting go
// puts it exactly there. Each drop is judged by OnboardDialogModel; this
// dialog paints the model, moves the piece with the pointer and forwards the drop.

#include <QDialog>
#include <array>

#include "engine/Position.h"
#include "play/dialogs/OnboardDialogModel.h"
#include "ui/art/TwipScale.h"
#include "ui/dialogs/DialogArt.h"

class QLabel;
class QPushButton;

namespace vortana::ui {

class PiecePicture;

// Design geometry in twips (client area 5805 x 4650 before it grows for tall stacks).
namespace OnboardDialogLayout {
constexpr int ClientWidth = 5805;
constexpr int DesignClientHeight = 4650;
constexpr int PictureWidth = 1455;
constexpr int PictureHeight = 375;
constexpr int SlotPitch = 480;
constexpr int ColumnLeft = 360;            // left edge of the stack column
constexpr int DesignBoardLevelTop = 4200;  // Shape1, the bar under the stack
constexpr int BoardLevelLeft = 120;
constexpr int BoardLevelWidth = 1935;
constexpr int BoardLevelHeight = 135;
constexpr int HomeLeft = 2880;  // the onboarded piece when the dialog opens
constexpr int HomeTop = 3240;
constexpr int MessageLeft = 2280;  // the message under the instruction
constexpr int MessageTop = 1920;
constexpr int MessageWidth = 3015;
constexpr int OkTop = 240;
constexpr int CancelTop = 840;
constexpr int MapLeft = 2280;  // top-left corner of map square 0
constexpr int MapTop = 1320;
constexpr int TallestUngrown = 7;  // stacks above this make the dialog taller
// Face bands: 20 % in, 60 % wide, a fifth of the picture high; the lower band
// ends a tenth of the height above the bottom edge.
constexpr BandRect UpperBand{0.2, 0.0, 0.6, 0.2};
constexpr BandRect LowerBand{0.2, 0.7, 0.6, 0.2};

// Where things stand over `model`; the dialog grows for tall stacks.
int ClientHeight(const OnboardDialogModel& model);
int BoardLevelTop(const OnboardDialogModel& model);
// The top of the slot of `height`: SlotTop(1) one pitch above the board-level bar.
int SlotTop(const OnboardDialogModel& model, int height);
// The top of the picture of `height` as it stands now (raised or not).
int PictureTop(const OnboardDialogModel& model, int height);
// Where the onboarded piece stands: at home, or in the slot it was dropped on.
int OnboardLeft(const OnboardDialogModel& model);
int OnboardTop(const OnboardDialogModel& model);
}  // namespace OnboardDialogLayout

namespace OnboardDialogFrame {
// Places of our own choosing around the designed controls (twips).
constexpr int ButtonLeft = 3960;
constexpr int ButtonWidth = 1575;
constexpr int ButtonHeight = 495;
constexpr int InstructionLeft = 2280;
constexpr int InstructionTop = 3780;
constexpr int InstructionWidth = 3300;
constexpr int InstructionHeight = 720;
constexpr int MessageRoom = 1260;  // from the message's top down to the onboarded piece's home
constexpr int FrameRoom = 30;      // between the onboarded piece and its frame
}  // namespace OnboardDialogFrame

class OnboardDialog : public QDialog {
    Q_OBJECT
public:
    // `pixelsPerTwip`: the opening scale, that of the window it is opened from.
    OnboardDialog(OnboardDialogModel& model, QWidget* parent = nullptr, double pixelsPerTwip = DesignPixelsPerTwip);

    OnboardDialogModel& Model() { return model_; }
    const TwipScale& Scale() const { return scale_; }
    // Picture of the stack at height 1..24, and the piece being onboarded.
    PiecePicture* StackPicture(int height) const;
    PiecePicture* OnboardPicture() const { return onboard_; }
    QRectF MapRect(int square) const;
    QRectF BoardLevelRect() const;
    // The frame around the piece being onboarded, wherever it is (logical pixels).
    QRectF OnboardFrameRect() const;
    // Where the piece at `height` of the stack stands when nothing is raised (logical pixels).
    QRect SlotRect(int height) const;
    // The height a piece whose picture covers `piece` (logical pixels) goes
    // to when it is let go there, 1..StackHeight() + 1: its centre decides,
    // over a piece of the stack or the gap under it (the lowest gap reaching
    // down over the board level), or above the stack; 0 when it is not over
    // the stack's column.
    int HeightUnder(const QRect& piece) const;
    // Logical pixels of a design point.
    QPoint ToPixels(int x, int y) const;

public slots:
    // Closing through the title bar (or Escape) counts as Cancel.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnPress(QPoint global);
    void OnDrag(QPoint global);
    void OnRelease(QPoint global);
    void OnFlip();
    void OnOk();
    void OnCancel();
    // Judges the piece let go with its picture over `height` (HeightUnder).
    void Drop(int height);
    void Refresh();
    void Relayout();

    OnboardDialogModel& model_;
    TwipScale scale_;
    std::array<PiecePicture*, MaxHeight + 1> stack_{};
    PiecePicture* onboard_ = nullptr;
    QLabel* instruction_ = nullptr;
    QLabel* message_ = nullptr;  // empty, a comment or a refusal
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;

    // The drag in progress: where the picture stood and where the press was.
    bool dragging_ = false;
    QRect dragFrom_;
    QPoint pressGlobal_;
};

// Shows the dialog modally over `parent`; returns OnboardHeight (0 when the
// onboard was abandoned). A flip stays in the model's WorkingPosition.
// `pixelsPerTwip` is the opening scale, that of `parent`.
int RunOnboardDialog(QWidget* parent, OnboardDialogModel& model, double pixelsPerTwip = DesignPixelsPerTwip);

}  // namespace vortana::ui
