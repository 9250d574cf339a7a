#pragma once
// What the play layer asks of the desktop around the main window: message
// boxes, the Save and Open dialogs, the clipboard, writing a file safely,
// the settings kept between runs, a new message in the player's mail
// program, the progress of the computer's choice, the event loop and closing
// the window. Plays the desktop role of the play
// layer's port.

#include <chrono>
#include <functional>

#include "play/DesktopView.h"

class QWidget;

namespace vortana::ui {

class ProgressBox;

class DesktopServices : public DesktopView {
public:
    // Boxes and dialogs open over `window`; `progress` shows the computer's
    // choice; `close` closes the window once Exit's questions let it.
    DesktopServices(QWidget* window, ProgressBox* progress, std::function<void()> close);

    Answer ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                       Answer defaultButton) override;
    void Beep() override;
    std::optional<std::string> ChooseSaveFile(const std::string& suggestedPath) override;
    std::optional<std::string> ChooseOpenFile() override;
    std::string ClipboardText() override;
    void SetClipboardText(const std::string& text) override;
    std::optional<std::string> WriteTextFile(const std::string& path, const std::string& text) override;
    // Hands the message to the desktop's `xdg-email`, which opens it in the
    // player's own mail program.
    bool ComposeMail(const MailMessage& message) override;
    std::optional<bool> StoredSetting(Setting setting) override;
    void StoreSetting(Setting setting, bool value) override;
    std::optional<std::string> StoredText(Setting setting) override;
    void StoreText(Setting setting, const std::string& value) override;
    void ShowProgress(int done, int total) override;
    void LetEventsRun() override;
    bool ThinksAside() const override { return true; }
    void WaitForEvents(int milliseconds) override;
    void CloseWindow() override;

    // How long a new message waits for xdg-email's answer. A mail program it
    // had to start may keep it running much longer: the message is then in
    // that program's hands.
    static constexpr std::chrono::milliseconds MailAnswerWait{5000};

private:
    QWidget* window_;
    ProgressBox* progress_;
    std::function<void()> close_;
};

}  // namespace vortana::ui
