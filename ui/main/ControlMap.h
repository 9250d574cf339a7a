#pragma once
// The window's controls by name: every button, menu item, label and box the
// play layer switches, captions or reads is registered here under its
// Control, and a click on one of a command runs that command. Plays the
// controls role of the play layer's port.

#include <QString>
#include <functional>
#include <map>
#include <string>
#include <utility>

#include "play/Commands.h"
#include "play/ControlsView.h"

class QAction;
class QKeySequence;
class QWidget;

namespace vortana::ui {

class DeveloperPanel;

// Text the player typed, for the play layer: line ends CR LF, as records keep them.
std::string TypedText(const QString& text);

class ControlMap : public ControlsView {
public:
    // `window` is the whole window (taking input or not); `run` carries out
    // the command of a clicked control.
    ControlMap(QWidget* window, std::function<void(Command)> run);

    // The widget of control `c` (index 1..6 for the prisoner captions). A
    // button or a clickable label of a command runs it when clicked.
    void Register(Control c, QWidget* widget, int index = 0);
    void Register(Control c, QAction* action);
    // Keys that run the command of button `c`, through the same path as a
    // click, and only while the button is enabled. They act anywhere in the
    // window except in a text box that keeps them for its own editing.
    void AddKeys(Control c, const QKeySequence& keys);
    // The action carrying the keys of button `c`, if it has any.
    QAction* KeyAction(Control c) const;
    // The developer panel's boxes and buttons, when it is built.
    void AddDeveloperPanel(DeveloperPanel* panel) { developer_ = panel; }

    QWidget* ControlWidget(Control c, int index = 0) const;
    QAction* MenuAction(Control c) const;
    QString PromptShown() const;
    // Whether the play layer is writing a box's text: the change is not the player's typing.
    bool Writing() const { return writing_; }

    // ---- ControlsView --------------------------------------------------------------------
    void SetEnabled(Control c, bool enabled, int index = 0) override;
    void SetChecked(Control c, bool checked) override;
    void SetCaption(Control c, const std::string& text, int index = 0) override;
    void SetVisible(Control c, bool visible, int index = 0) override;
    void SetFocus(Control c) override;
    std::string ControlText(Control c) override;
    void SetWindowEnabled(bool enabled) override;
    void ShowPrompt(const std::string& text) override;
    // "<game name> — Virtual Vortana", with the desktop's mark of unsaved changes.
    void ShowGameTitle(const std::string& gameName, bool unsavedChanges) override;

private:
    QWidget* window_;
    std::function<void(Command)> run_;
    std::map<std::pair<int, int>, QWidget*> widgets_;
    std::map<int, QAction*> actions_;
    std::map<int, QAction*> keyActions_;
    DeveloperPanel* developer_ = nullptr;
    // Developer boxes keep their text even when the panel is not built.
    std::map<int, std::string> developerTexts_;
    bool writing_ = false;
};

}  // namespace vortana::ui
