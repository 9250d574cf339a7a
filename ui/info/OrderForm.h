#pragma once
// "How To Order a Real Vortana Game Set": a picture of a real set, drawn with
// the game's own artwork, and how to get one.

#include <QDialog>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/art/TwipScale.h"

class QLabel;
class QPushButton;

namespace vortana::ui {

namespace OrderLayout {
constexpr int ClientWidth = 10800;
constexpr int ClientHeight = 6600;
constexpr TwipRect Picture{240, 240, 5520, 6120};
constexpr TwipRect Heading{6000, 240, 4560, 600};
constexpr TwipRect Text{6000, 900, 4560, 4740};
constexpr TwipRect CloseButton{8880, 5880, 1680, 480};
constexpr int FontHeading = 300;
constexpr int FontText = 190;
constexpr int FontButton = 180;
}  // namespace OrderLayout

// The heading and the ordering text: what a set holds and how to order one.
struct OrderContent {
    std::string Intro;
    std::vector<std::string> Contents;
    std::string HowToOrder;
    std::string Closing;
};
std::string OrderHeading();
OrderContent OrderTextParts();
// The same as plain text (lines separated by CR LF).
std::string OrderText();

// Paints a real game set in `box`: the box lid with the title, the board in
// perspective with stacks of pieces, and a few pieces beside it.
void PaintGameSet(QPainter& painter, const QRectF& box);

class GameSetPicture : public QWidget {
    Q_OBJECT
public:
    explicit GameSetPicture(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

class OrderForm : public QDialog {
    Q_OBJECT
public:
    // `pixelsPerTwip` as for the information window: the opener's scale.
    explicit OrderForm(double pixelsPerTwip, QWidget* parent = nullptr);

    GameSetPicture* Picture() const { return picture_; }
    QLabel* TextLabel() const { return text_; }
    QPushButton* CloseButton() const { return close_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Relayout();

    TwipScale scale_;
    GameSetPicture* picture_ = nullptr;
    QLabel* heading_ = nullptr;
    QLabel* text_ = nullptr;
    QPushButton* close_ = nullptr;
};

// Shows the order form modally over `parent`.
void RunOrderForm(QWidget* parent, double pixelsPerTwip);

}  // namespace vortana::ui
