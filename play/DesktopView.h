#pragma once
// The desktop role of the window's port: what the play layer asks of the
// system around the board: message boxes, the file dialogs, the clipboard,
// writing files, settings kept between runs, the progress of the computer's
// choice, the event loop, and closing the program.
//
// Texts are UTF-8. Line breaks inside messages are the program's own carriage
// returns ("\r", sometimes "\r\n"); the window turns them into whatever its
// toolkit needs.

#include <optional>
#include <string>

namespace vortana {

enum class MessageKind { OK, YesNo, OKCancel, YesNoCancel };

// A new message for the player's own mail program, which he addresses and
// sends himself. Lines of the body end with "\n".
struct MailMessage {
    std::string Subject;
    std::string Body;
    std::string Attachment;  // the path of the file to attach
    bool operator==(const MailMessage&) const = default;
};
enum class Answer { OK, Cancel, Yes, No };

// Choices the player makes once and the program keeps between runs.
enum class Setting {
    ShowLegalMoves,  // tint the squares a dragged piece can reach
    ComputerLevel,   // the level the computer plays at ("beginner", "intermediate", "expert")
};

class DesktopView {
public:
    virtual ~DesktopView() = default;

    // ---- Messages ------------------------------------------------------------------
    // A modal message box; returns the button pressed (closing it counts as
    // Cancel for OKCancel/YesNoCancel and No for YesNo).
    virtual Answer ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                               Answer defaultButton) = 0;
    virtual void Beep() = 0;

    // ---- Files and clipboard ---------------------------------------------------------
    // The Save and Open dialogs; nothing when the user cancels.
    virtual std::optional<std::string> ChooseSaveFile(const std::string& suggestedPath) = 0;
    virtual std::optional<std::string> ChooseOpenFile() = 0;
    virtual std::string ClipboardText() = 0;
    // Replaces the clipboard's content with plain text.
    virtual void SetClipboardText(const std::string& text) = 0;
    // Replaces the file `path` with `text`, byte for byte, so that a failure
    // or a crash half-way never destroys the file that was there (written
    // beside it, flushed, then renamed over it). Nothing on success; the
    // system's reason on failure.
    virtual std::optional<std::string> WriteTextFile(const std::string& path, const std::string& text) = 0;
    // Opens `message` as a new message in the desktop's mail program; false
    // when no mail program took it. Nothing is ever sent from here.
    virtual bool ComposeMail(const MailMessage&) { return false; }

    // ---- Settings kept between runs ----------------------------------------------------
    // What the player chose last time; nothing when he never chose.
    virtual std::optional<bool> StoredSetting(Setting) { return std::nullopt; }
    virtual void StoreSetting(Setting, bool) {}
    virtual std::optional<std::string> StoredText(Setting) { return std::nullopt; }
    virtual void StoreText(Setting, const std::string&) {}

    // ---- The program ---------------------------------------------------------------------
    // Progress of the computer's choice: `done` of `total` candidates examined;
    // (0, total) and (0, 0) empty the bar. The play layer calls LetEventsRun
    // right after every report, so the bar repaints while the computer thinks.
    virtual void ShowProgress(int done, int total) = 0;
    // Lets pending window events run once (repaints, timers; the player's
    // input waits until the flow has ended).
    virtual void LetEventsRun() = 0;
    // Whether the computer may think on a thread of its own while the window
    // waits in WaitForEvents. Otherwise it thinks on the caller's thread, and
    // the play layer calls ShowProgress and LetEventsRun at every report.
    virtual bool ThinksAside() const { return false; }
    // Lets window events run as LetEventsRun does, for about `milliseconds`.
    virtual void WaitForEvents(int milliseconds) {
        (void)milliseconds;
        LetEventsRun();
    }
    // Closes the main window, which ends the program.
    virtual void CloseWindow() = 0;
};

}  // namespace vortana
