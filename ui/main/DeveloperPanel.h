#pragma once
// The developer panel: step through candidate lists, back up and compare
// games. It is a separate tool window that exists only when the program is
// started with VORTANA_DEVELOPER=1; players never see it.

#include <QWidget>
#include <functional>
#include <map>

#include "play/Commands.h"
#include "play/ControlsView.h"

namespace vortana::ui {

class DeveloperPanel : public QWidget {
    Q_OBJECT
public:
    // `run` carries out the command of a button.
    DeveloperPanel(QWidget* owner, std::function<void(Command)> run);

    static bool Wanted();
    QWidget* Widget(Control c) const;

private:
    std::map<Control, QWidget*> widgets_;
};

}  // namespace vortana::ui
