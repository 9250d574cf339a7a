#pragma once
// "Vortana Information", the program's built-in manual: topic buttons fill
// the manual text, numbered buttons play animations of movement and capture
// on the stage, the marker squares show on the map how each marker travels,
// and a piece dropped on the main window's info booth is described or has
// its reach shown on the map. It reads the game only through the request it
// is opened with and changes nothing of it.
//
// Animations run on a timer, one frame at a time, so the window answers
// every click meanwhile: another topic, animation or marker stops the one
// playing and starts its own; closing the window at any moment stops the timer.

#include <QDialog>
#include <QTimer>
#include <array>

#include "play/DialogsView.h"
#include "ui/art/TwipScale.h"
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

    // How fast animations run: 1 real time, 2 twice as fast, 0 as fast as
    // the event loop turns. Set before the window is shown to pace the first page.
    void SetAnimationSpeed(double speed) { speed_ = speed < 0 ? 0 : speed; }

    bool Animating() const { return animating_; }
    // Animations played to their last frame since the window opened.
    int FinishedAnimations() const { return finished_; }
    const StageState& Stage() const { return state_; }
    QString ManualText() const;
    // The manual text as laid out in its box.
    const QTextDocument* ManualDocument() const;
    bool ManualMonospace() const { return state_.Monospace; }
    Rgb MapColour(int square) const { return state_.Map[static_cast<std::size_t>(square)]; }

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

signals:
    // An animation played to its end.
    void animationFinished();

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

    // Starts `animation` on a cleared stage, stopping any that plays.
    void Play(Animation animation);
    void NextFrame();
    void Stop();
    void ShowState(bool textChanged);
    void Relayout();

    InfoPage request_;
    TwipScale scale_;
    double speed_ = 1.0;
    bool activated_ = false;
    bool animating_ = false;
    int finished_ = 0;
    StageState state_;
    Animation animation_;
    std::size_t frame_ = 0;
    QTimer timer_;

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
