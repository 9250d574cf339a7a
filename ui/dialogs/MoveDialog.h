#pragma once
// MoveDialog, "Vortana Move Options": the player walks the moving stack along its
// path, leaves pieces behind and picks his own up, then OK matches the
// arrangement against the legal results. The walking and matching belong to
// MoveDialogModel; this dialog paints the model and forwards every gesture.

#include <QDialog>
#include <array>

#include "engine/Position.h"
#include "play/dialogs/MoveDialogModel.h"
#include "ui/art/TwipScale.h"
#include "ui/dialogs/DialogArt.h"

class QLabel;
class QPushButton;

namespace vortana::ui {

class PiecePicture;

// Design geometry in twips (client area 9360 x 6090).
namespace MoveDialogLayout {
constexpr int ClientWidth = 9360;
constexpr int ClientHeight = 6090;
constexpr int PictureWidth = 1455;
constexpr int PictureHeight = 375;
constexpr int SlotPitch = 480;  // one height higher
constexpr int BarTop = 4440;    // the bars under the columns (and the drop bar's foot)
constexpr int BarWidth = 1695;
constexpr int BarHeight = 255;
constexpr int DropBarWidth = 135;
constexpr int AdvanceWidth = 1695;
constexpr int OkTop = 240;
constexpr int CancelTop = 840;
constexpr int ResetTop = 1560;
constexpr int MapLeft = 7560;  // top-left corner of map square 0
constexpr int MapTop = 4320;
// Face bands: 20 % in, 60 % wide, a quarter of the picture high, on the top and bottom edges.
constexpr BandRect UpperBand{0.2, 0.0, 0.6, 0.25};
constexpr BandRect LowerBand{0.2, 0.75, 0.6, 0.25};
// Left edge of the pictures of column (path step) 0..3.
constexpr int ColumnLeft(int step) { return 360 + 1800 * step; }
// Top of the picture at height 1..24 (heights above 8 lie above the client area, as designed).
constexpr int SlotTop(int height) { return 3960 - SlotPitch * (height - 1); }
// Left edge of the bar of step 0..3.
constexpr int BarLeft(int step) { return 240 + 1800 * step; }
}  // namespace MoveDialogLayout

// The colour of a map square or bar marked `mark`.
Rgb PathColour(PathMark mark);

namespace MoveDialogFrame {
// Places of our own choosing around the designed controls (twips).
constexpr int HeadingLeft = 240;
constexpr int HeadingTop = 120;
constexpr int HeadingWidth = 6960;
constexpr int HeadingHeight = 360;
constexpr int ButtonLeft = 7560;
constexpr int ButtonWidth = 1455;
constexpr int ButtonHeight = 495;
// The logo in the proportions of the main window's, and its "TM" mark over
// its top right corner, as the main window has it.
constexpr int LogoTop = 2520;
constexpr int LogoHeight = 330;
constexpr int MarkLeft = ButtonLeft + ButtonWidth - 60;
constexpr int MarkTop = LogoTop - 45;
constexpr int MarkWidth = 375;
constexpr int MarkHeight = 255;
constexpr int MarkFontTwips = 150;
constexpr int AdvanceTop = 4800;
constexpr int AdvanceHeight = 435;
constexpr int InstructionTop = 5340;
constexpr int InstructionWidth = 7095;
constexpr int InstructionHeight = 630;
// Heights whose pictures fit between the heading and the bars.
constexpr int RowsUngrown = 8;
}  // namespace MoveDialogFrame

// The highest slot any picture can reach while the stack is walked: the
// stacks on the path, with everything that could arrive on them.
int HighestReachableSlot(const MoveDefinition& definition);

class MoveDialog : public QDialog {
    Q_OBJECT
public:
    // `pixelsPerTwip`: the opening scale, that of the window it is opened from.
    MoveDialog(MoveDialogModel& model, QWidget* parent = nullptr, double pixelsPerTwip = DesignPixelsPerTwip);

    MoveDialogModel& Model() { return model_; }
    // Twips added above the columns so that every slot fits (0 for low stacks).
    int Grow() const { return grow_; }
    int DesignHeight() const { return MoveDialogLayout::ClientHeight + grow_; }
    const TwipScale& Scale() const { return scale_; }
    // Picture of piece 1..24.
    PiecePicture* Picture(int piece) const;
    // Where a piece picture, a bar or a map square stands now (logical pixels).
    QRect SlotRect(int step, int height) const;
    QRectF BarRect(int step) const;
    QRectF MapRect(int square) const;
    QRectF DropBarRect() const;

public slots:
    // Closing through the title bar (or Escape) counts as Cancel.
    void reject() override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void OnPictureClicked(int piece);
    void OnAdvance();
    void OnOk();
    void OnCancel();
    void OnReset();
    // Everything on screen from the model.
    void Refresh();
    void Relayout();

    MoveDialogModel& model_;
    int grow_ = 0;
    TwipScale scale_;
    std::array<PiecePicture*, PieceCount + 1> pictures_{};
    QLabel* heading_ = nullptr;
    QLabel* instruction_ = nullptr;
    QLabel* mark_ = nullptr;          // "TM"
    QPushButton* advance_ = nullptr;  // the Advance button
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* reset_ = nullptr;
};

// Shows the dialog modally over `parent`; returns whether the player accepted
// a legal result. The model then holds PendingPosition.
// `pixelsPerTwip` is the opening scale, that of `parent`.
bool RunMoveDialog(QWidget* parent, MoveDialogModel& model, double pixelsPerTwip = DesignPixelsPerTwip);

}  // namespace vortana::ui
