#pragma once
// Every fixed place of the main window, in twips of the 13200-wide design
// (1/1440 inch; 15 twips made one pixel on the screens the layout was drawn
// for). The window maps these numbers to pixels with one scale factor
// (TwipScale), so nothing below ever changes with the window's size.

#include <array>

#include "ui/art/Artwork.h"
#include "ui/art/TwipRect.h"

namespace vortana::ui {

namespace layout {

// The visible design area. The width is the right end of the marker line that
// sized the window; the height leaves a margin under the lowest text.
constexpr int DesignWidth = 13200;
constexpr int DesignHeight = 9000;
using ui::TwipsPerPixel;

// ---- Board ------------------------------------------------------------------
constexpr int SquareLeft0 = 480;
constexpr int SquareTop0 = 5280;  // top of the bottom row
constexpr int SquarePitchX = 1320;
constexpr int SquarePitchY = 1200;
constexpr int SquareWidthDesign = 1335;  // neighbours overlap by 15
constexpr int SquareHeightDesign = 1215;

constexpr TwipRect SquareRect(int k) {
    return {SquareLeft0 + SquarePitchX * (k % 4), SquareTop0 - SquarePitchY * (k / 4), SquareWidthDesign,
            SquareHeightDesign};
}

constexpr std::array<TwipRect, 4> Border{{
    {240, 6600, 5775, 135},   // bottom
    {5880, 1440, 135, 5175},  // right
    {240, 1440, 5655, 135},   // top
    {240, 1560, 135, 5055},   // left
}};

constexpr int BoardLeft = SquareRect(12).Left;
constexpr int BoardRight = SquareRect(15).Right();
constexpr int BoardTop = SquareRect(12).Top;
constexpr int BoardBottom = SquareRect(0).Bottom();

// The outline lines sit in the middle of the 15-twip overlap of neighbours.
constexpr int GridLineX(int i) {  // i = 0..4, left to right
    return i == 0 ? BoardLeft + 7 : (i == 4 ? BoardRight - 7 : SquareRect(i).Left + 7);
}
constexpr int GridLineY(int j) {  // j = 0..4, bottom to top
    return j == 0 ? BoardBottom - 7 : (j == 4 ? BoardTop + 7 : SquareRect(4 * (j - 1)).Top + 7);
}
// The coordinates: the columns A..D under the board and the ranks 1..4
// beside it, each written in the band of frame between its squares and the
// frame's outer edge.
constexpr TwipRect ColumnName(int column) {  // column 0..3, left to right
    return {SquareRect(column).Left, BoardBottom, SquareWidthDesign, Border[0].Bottom() - BoardBottom};
}
constexpr TwipRect RankName(int rank) {  // rank 0..3, bottom to top
    return {Border[3].Left, SquareRect(4 * rank).Top, BoardLeft - Border[3].Left, SquareHeightDesign};
}
// The dark line that edges the squares inside the frame.
constexpr int BoardEdgePixels = 2;

constexpr int HighlightPixels = 3;
constexpr int SquareOutlinePixels = 1;

// ---- Pieces -----------------------------------------------------------------
constexpr int FaceBoxWidth = DiscWidthTwips;
constexpr int FaceBoxHeight = 615;
// Face pictures are shrunk to 96 % of their height at start-up.
constexpr int FaceWidth = FaceBoxWidth;
constexpr int FaceHeight = (FaceBoxHeight * 96 + 50) / 100;  // 590
// Hit targets: 60 % x 75 % of a face picture, centred on it.
constexpr int LabelWidth = (FaceWidth * 60 + 50) / 100;
constexpr int LabelHeight = (FaceHeight * 75 + 50) / 100;
constexpr int LabelOffsetX = (FaceWidth - LabelWidth) / 2;
constexpr int LabelOffsetY = (FaceHeight - LabelHeight) / 2;
// Vertical step between the levels of a stack: 40 % of a face picture.
constexpr int LevelStep = (FaceHeight * 40 + 50) / 100;
// Where the bottom piece of a stack starts, below its square's top, and the
// least room kept above the top piece of a tall stack.
constexpr int StackBaseTop = (SquareWidthDesign * 60 + 50) / 100 - LevelStep;
constexpr int StackHeadroom = 30;
// The step between levels in a stack of `count` pieces: the design's step
// while the stack fits its square, closer for a taller one, so that the top
// piece of a stack of any height stays inside the square.
constexpr int StackLevelStep(int count) {
    if (count < 2) return LevelStep;
    const int fitting = (StackBaseTop - StackHeadroom) / (count - 1);
    return fitting < LevelStep ? fitting : LevelStep;
}

// Where pictures that are not part of the shown position wait, unseen.
constexpr int ParkLeft = 13320;
constexpr int ParkTop = 0;

// ---- Reserve and prisoners ----------------------------------------------------
constexpr TwipRect ReserveSlot(int k) {  // k = 1..12
    return {6360 + 1200 * ((k - 1) % 4), 2640 + 600 * ((k - 1) / 4), FaceWidth, FaceHeight};
}
constexpr TwipRect HeldSlot(int i) {  // i = 1..6, enemy pieces the local player holds
    return {6360 + 1080 * (i - 1), 5640, FaceWidth, FaceHeight};
}
constexpr TwipRect LostSlot(int i) {  // i = 1..6, local pieces the opponent holds
    return {6360 + 1080 * (i - 1), 600, FaceWidth, FaceHeight};
}
constexpr TwipRect HeldCaption(int i) { return {6360 + 1080 * (i - 1), 5280, 1095, 375}; }
constexpr TwipRect LostCaption(int i) { return {6360 + 1080 * (i - 1), 240, 1095, 375}; }

constexpr TwipRect LostPrisonersHeading{6360, 0, 6375, 375};
// The design's 1545 x 195 boxes cut "More than 6 captured!" short at every
// size; they are widened into the empty room to their right.
constexpr TwipRect LostExtraCaptures{8775, 1200, 2700, 225};
constexpr TwipRect HeldExtraCaptures{8775, 6240, 2700, 225};
constexpr TwipRect TenderBox{6360, 4560, 2415, 615};
constexpr TwipRect InfoBooth{11280, 2160, 1695, 2175};
constexpr TwipRect BoothQuestionMark{12000, 3600, 285, 735};
constexpr TwipRect PromptPane{6240, 6600, 6735, 1695};

// Frame lines: an L round the reserve, tender box and held row, a box round
// the lost row.
constexpr int FrameLLeft = 6240, FrameLTop = 2520, FrameLNotchRight = 11160, FrameLNotchBottom = 4440,
              FrameLRight = 12960, FrameLBottom = 6480;
constexpr int FrameLPixels = 2;
constexpr TwipRect FrameLost{6240, 0, 6720, 1440};
constexpr int FrameLostPixels = 1;

// ---- Other controls -----------------------------------------------------------
constexpr int LogoCentreX = SquareRect(14).Left;
constexpr TwipRect Logo{LogoCentreX - 1500, 0, 3000, 675};
constexpr TwipRect Slogan{LogoCentreX - 2887, 720, 5775, 375};
constexpr TwipRect TrademarkMark{4560, 120, 375, 255};
constexpr TwipRect OrderButton{1560, 1080, 2775, 255};
constexpr TwipRect CommentsBox{6240, 1560, 4935, 855};
constexpr TwipRect RefreshButton{11280, 1560, 1695, 495};
constexpr TwipRect ExchangeButton{9000, 4680, 1215, 375};
constexpr TwipRect ExchangeCancelButton{10440, 4680, 1095, 375};
constexpr TwipRect ExchangeRefuseButton{11760, 4680, 975, 375};
constexpr TwipRect FirstRowButton{600, 6840, 615, 375};  // |<<
constexpr TwipRect BackwardButton{1320, 6840, 1335, 375};
constexpr TwipRect ShownRowBox{2760, 6840, 735, 375};
constexpr TwipRect ForwardButton{3600, 6840, 1335, 375};
constexpr TwipRect LastRowButton{5040, 6840, 615, 375};  // >>|
// The design gives the game's name 1710 twips and its type 825, which cannot
// hold "Computer Opponent" nor a long name; both take the free width up to
// the progress box instead.
constexpr TwipRect GameNameLabel{600, 7560, 2880, 375};
constexpr TwipRect GameTypeLabel{600, 8040, 2880, 375};
constexpr TwipRect ComputerProgress{3600, 7560, 2055, 735};
constexpr TwipRect ComputerMoveButton{3720, 7680, 1815, 495};
constexpr TwipRect ResignButton{11880, 8400, 1095, 255};
constexpr TwipRect WebAddress{120, 8400, 5895, 495};
constexpr TwipRect CopyrightLine{6240, 8400, 4950, 195};

// The smallest scale the window may be made: its smallest text (FontSmall)
// is then 9 pixels high, the least that still reads comfortably; below that
// the window refuses to shrink.
constexpr double MinimumPixelsPerTwip = 0.06;

// Text sizes in twips (a 160-twip font is an 8-point font on the design screen).
constexpr int FontNormal = 165;
constexpr int FontSmall = 150;
constexpr int FontButton = 165;
constexpr int FontSlogan = 210;
constexpr int FontQuestion = 480;
constexpr int FontCoordinate = 165;

}  // namespace layout
}  // namespace vortana::ui
