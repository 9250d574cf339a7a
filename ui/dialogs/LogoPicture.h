#pragma once
// The game's logo with its "TM" mark, as a widget of its own for the dialogs
// that show it beside their fields.

#include <QWidget>

namespace vortana::ui {

class LogoPicture : public QWidget {
    Q_OBJECT
public:
    explicit LogoPicture(QWidget* parent = nullptr);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace vortana::ui
