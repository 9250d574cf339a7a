#pragma once
// "Vortana Information", the program's built-in manual: topic buttons fill
// the manual text, numbered buttons play animations of movement and capture
// on the stage, the marker squares show on the map how each marker travels,
// and a piece dropped on the main window's info booth is described or has
// its reach shown on the map. It reads the game only through the request it
// is opened with and changes nothing of it.
//
// Animations play on a timer (AnimationPlayer), so the window answers every
// click meanwhile: another topic, animation or marker stops the one playing
// and starts its own; closing the window at any moment stops the timer.

#include <QDialog>
#include <array>

#include "play/DialogsView.h"
#include "ui/art/TwipScale.h"
#include "ui/info/AnimationPlayer.h"
#include "ui/info/Animations.h"
#include "ui/info/InfoTexts.h"
#include "ui/info/Stage.h"

class QLabel;
class QPushButton;
class QTextDocument;
class QTextEdit;

namespace vortana::ui {

class StageView;
class BoardMap;

namespace InfoLayout {
// The design, in twips.
constexpr int ClientWidth = 13200;
constexpr int ClientHeight = 8400;
constexpr TwipRect Logo{240, 180, 3000, 675};
constexpr TwipRect TrademarkMark{3180, 120, 375, 255};
constexpr TwipRect Title{3720, 180, 4200, 675};  // "Information"
constexpr int TopicLeft = 240;
constexpr int TopicWidth = 2160;
constexpr int TopicTop = 1200;
constexpr int TopicHeight = 450;
constexpr int TopicPitch = 540;
constexpr int TopicGroupGap = 180;  // between the topics and Game Piece
constexpr TwipRect CloseButton{240, 7680, 2160, 480};
constexpr TwipRect Manual{2640, 1200, 3840, 6960};
constexpr TwipRect Stage{6720, 1200, 6240, 3660};  // 4935 x 2895 enlarged
constexpr int AnimationTop = 5000;
constexpr int AnimationWidth = 480;
constexpr int AnimationHeight = 440;
constexpr int AnimationPitch = 520;
constexpr TwipRect MarkerHeading{6720, 5580, 3720, 300};
constexpr TwipRect Map{10500, 5700, 2460, 2460};
constexpr int MarkerLeft = 6720;
constexpr int MarkerSize = 420;
constexpr int MarkerFirstTop = 5980;
constexpr int MarkerPitch = 560;
constexpr int MarkerCaptionLeft = 7260;
constexpr int MarkerCaptionWidth = 3120;
constexpr int FontText = 200;  // 10 points
constexpr int FontButton = 180;
constexpr int FontTitle = 440;
}  // namespace InfoLayout

class InfoWindow : public QDialog {
    Q_OBJECT
public:
    // `pixelsPerTwip` is the design-to-screen factor of the opener; the
    // window opens at the design size times that factor (smaller when the
    // screen is smaller) and keeps its proportions when resized.
    InfoWindow(const InfoPage& request, double pixelsPerTwip, QWidget* parent = nullptr);

    // What plays on the stage and the map. Its speed is set before the
    // window is shown to pace the first page.
    AnimationPlayer& Animations() { return player_; }
    const AnimationPlayer& Animations() const { return player_; }
    QString ManualText() const;
    // The manual text as laid out in its box.
    const QTextDocument* ManualDocument() const;

    QPushButton* TopicButton(InfoTopic topic) const;
    QPushButton* AnimationButton(int number) const;  // 1..12
    QPushButton* MarkerSquare(Marker marker) const;
    QPushButton* GamePieceButton() const { return gamePiece_; }
    QPushButton* RealGameSetButton() const { return realGameSet_; }
    QPushButton* CloseButton() const { return close_; }
    StageView* StageWidget() const { return stage_; }
    BoardMap* MapWidget() const { return map_; }
    const TwipScale& Scale() const { return scale_; }

public slots:
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* NewButton(const QString& caption, const QString& name);
    void CreateButtons();
    void CreateMarkerSquares();
    void Activate();
    void OnTopic(InfoTopic topic);
    void OnAnimation(int number);
    void OnMarker(Marker marker);
    void OnGamePiece();
    void OnRealGameSet();
    void ShowPiecePage();

    void ShowState(bool textChanged);
    void Relayout();

    InfoPage request_;
    TwipScale scale_;
    bool activated_ = false;
    AnimationPlayer player_;

    std::array<QPushButton*, 9> topics_{};
    std::array<QPushButton*, 13> animations_{};  // [1..12]
    std::array<QPushButton*, 4> markers_{};
    std::array<QLabel*, 4> markerCaptions_{};
    QPushButton* gamePiece_ = nullptr;
    QPushButton* realGameSet_ = nullptr;
    QPushButton* close_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* trademark_ = nullptr;
    QLabel* markerHeading_ = nullptr;
    QTextEdit* manual_ = nullptr;
    StageView* stage_ = nullptr;
    BoardMap* map_ = nullptr;
};

// Shows the information window modally over `parent`.
void RunInfoWindow(QWidget* parent, const InfoPage& request, double pixelsPerTwip);

}  // namespace vortana::ui
