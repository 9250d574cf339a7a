#pragma once
// The developer panel: step through candidate lists, back up and compare
// games. It is a separate tool window that exists only when the program is
// started with VORTANA_DEVELOPER=1; players never see it.

#include <QWidget>
#include <functional>
#include <map>

#include "play/GameView.h"

class QLineEdit;

namespace vortana {
class Game;
}

namespace vortana::ui {

class DeveloperPanel : public QWidget {
    Q_OBJECT
public:
    // `trap` runs a handler body under the window's error report.
    DeveloperPanel(QWidget* owner, Game& game, std::function<void(const std::function<void()>&)> trap);

    static bool Wanted();
    QWidget* Widget(Control c) const;

private:
    std::map<Control, QWidget*> widgets_;
};

}  // namespace vortana::ui
