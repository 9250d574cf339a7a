/*
 * Connects the play layer to the window's controls. Each Control maps to a widget (keyed by
 * control and index), a menu action, or a key action. Controls that have a Command run it through
 * run_ when clicked, triggered or keyed. The ControlsView setters look for a menu action first,
 * then a registered widget, then the developer panel. A control with none of these keeps its
 * caption in developerTexts_, and ControlText returns it from there.
 */
#include "ui/main/ControlMap.h"

#include <QAbstractButton>
#include <QAction>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "support/ApplicationTitle.h"
#include "ui/dialogs/DialogSupport.h"
#include "ui/main/DeveloperPanel.h"
#include "ui/main/Widgets.h"

namespace vortana::ui {

namespace {
// The Control value as an int, the key of the maps.
int Key(Control c) { return static_cast<int>(c); }
}  // namespace

std::string TypedText(const QString& text) {
    QString s = text;
    // Example: "a\nb" becomes "a\r\nb".
    s.replace(QChar('\n'), QStringLiteral("\r\n"));
    return s.toStdString();
}

ControlMap::ControlMap(QWidget* window, std::function<void(Command)> run) : window_(window), run_(std::move(run)) {}

void ControlMap::Register(Control c, QWidget* widget, int index) {
    // Registering the same control and index again replaces the earlier widget.
    widgets_[{Key(c), index}] = widget;
    // Only index 0 gets a name and a command; widgets at indexes 1..6 are stored only.
    if (index != 0) return;
    widget->setObjectName(QString::fromUtf8(ControlName(c)));
    const std::optional<Command> command = CommandOf(c);
    if (!command) return;
    // A button runs the command through clicked and a ClickLabel through OnClick. Any other widget
    // is registered without running anything.
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        QObject::connect(button, &QAbstractButton::clicked, window_, [this, command] { run_(*command); });
    } else if (auto* label = dynamic_cast<ClickLabel*>(widget)) {
        label->OnClick = [this, command] { run_(*command); };
    }
}

void ControlMap::Register(Control c, QAction* action) {
    actions_[Key(c)] = action;
    action->setObjectName(QString::fromUtf8(ControlName(c)));
    if (const std::optional<Command> command = CommandOf(c))
        QObject::connect(action, &QAction::triggered, window_, [this, command] { run_(*command); });
}

void ControlMap::AddKeys(Control c, const QKeySequence& keys) {
    const std::optional<Command> command = CommandOf(c);
    if (!command) return;
    auto* action = new QAction(window_);
    // The "Keys" suffix keeps this action's name apart from a menu action's.
    action->setObjectName(QString::fromUtf8(ControlName(c)) + QStringLiteral("Keys"));
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    // The keys start enabled or disabled as the button is. SetEnabled keeps them in step
    // afterwards.
    if (QWidget* button = ControlWidget(c)) action->setEnabled(button->isEnabled());
    window_->addAction(action);
    QObject::connect(action, &QAction::triggered, window_, [this, command] { run_(*command); });
    keyActions_[Key(c)] = action;
}

QAction* ControlMap::KeyAction(Control c) const {
    auto it = keyActions_.find(Key(c));
    return it == keyActions_.end() ? nullptr : it->second;
}

QWidget* ControlMap::ControlWidget(Control c, int index) const {
    auto it = widgets_.find({Key(c), index});
    if (it != widgets_.end()) return it->second;
    // Controls registered here come before the developer panel's.
    return developer_ ? developer_->Widget(c) : nullptr;
}

QAction* ControlMap::MenuAction(Control c) const {
    auto it = actions_.find(Key(c));
    return it == actions_.end() ? nullptr : it->second;
}

QString ControlMap::PromptShown() const {
    auto* prompt = qobject_cast<QPlainTextEdit*>(ControlWidget(Control::PromptPane));
    return prompt ? prompt->toPlainText() : QString();
}

void ControlMap::SetEnabled(Control c, bool enabled, int index) {
    // A control with a menu action never reaches its widget or keys.
    if (QAction* a = MenuAction(c)) {
        a->setEnabled(enabled);
        return;
    }
    if (QWidget* w = ControlWidget(c, index)) w->setEnabled(enabled);
    // Keys follow only the index 0 widget.
    if (QAction* keys = index == 0 ? KeyAction(c) : nullptr) keys->setEnabled(enabled);
}

void ControlMap::SetChecked(Control c, bool checked) {
    if (QAction* a = MenuAction(c)) {
        // A menu action becomes checkable the first time it is checked or cleared.
        a->setCheckable(true);
        a->setChecked(checked);
    }
}

void ControlMap::SetCaption(Control c, const std::string& text, int index) {
    const QString t = DisplayText(text);
    if (QAction* a = MenuAction(c)) {
        a->setText(t);
        return;
    }
    QWidget* w = ControlWidget(c, index);
    if (w == nullptr) {
        // With no widget, the raw text is kept, and ControlText returns it.
        developerTexts_[Key(c)] = text;
        return;
    }
    if (c == Control::PromptPane) {
        // The prompt goes through ShowPrompt, which also scrolls it to the top.
        ShowPrompt(text);
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
        // Set while the box is filled, so a text-change handler can tell through Writing() that
        // the player did not type this.
        writing_ = true;
        edit->setPlainText(t);
        // The player goes on writing after what is there.
        if (c == Control::CommentsBox) edit->moveCursor(QTextCursor::End);
        writing_ = false;
    } else if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->setText(t);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(t);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        label->setText(t);
        // The prisoner captions resize to fit their new text.
        if (c == Control::HeldPrisonerCaption || c == Control::LostPrisonerCaption) label->adjustSize();
    }
}

void ControlMap::SetVisible(Control c, bool visible, int index) {
    if (QAction* a = MenuAction(c)) {
        a->setVisible(visible);
        return;
    }
    if (QWidget* w = ControlWidget(c, index)) {
        // The developer panel is shown only when it was asked for.
        if (developer_ && w->window() == developer_ && visible && !developer_->isVisible()) return;
        w->setVisible(visible);
    }
}

void ControlMap::SetFocus(Control c) {
    if (QWidget* w = ControlWidget(c)) w->setFocus(Qt::OtherFocusReason);
}

std::string ControlMap::ControlText(Control c) {
    QWidget* w = ControlWidget(c);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) return TypedText(edit->toPlainText());
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(w)) return TypedText(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text().toStdString();
    auto it = developerTexts_.find(Key(c));
    // "0" when the control has neither a readable widget nor stored text.
    return it == developerTexts_.end() ? std::string("0") : it->second;
}

void ControlMap::SetWindowEnabled(bool enabled) { window_->setEnabled(enabled); }

void ControlMap::ShowGameTitle(const std::string& gameName, bool unsavedChanges) {
    // "[*]" is where Qt puts the mark of unsaved changes; one in the game's
    // own name is doubled so that it is shown as it is.
    QString name = QString::fromStdString(gameName);
    // Example: "A[*]B" becomes "A[*][*]B".
    name.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    window_->setWindowTitle(name + QStringLiteral("[*] \u2014 ") + QString::fromUtf8(ApplicationTitle));
    window_->setWindowModified(unsavedChanges);
}

void ControlMap::ShowPrompt(const std::string& text) {
    auto* prompt = qobject_cast<QPlainTextEdit*>(ControlWidget(Control::PromptPane));
    if (prompt == nullptr) return;
    prompt->setPlainText(DisplayText(text));
    // Scrolled back to the top so the prompt's beginning is visible.
    prompt->verticalScrollBar()->setValue(0);
}

}  // namespace vortana::ui
