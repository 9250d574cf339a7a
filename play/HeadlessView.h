#pragma once
// The window's port without a window: the play layer driven by a program
// (vortana-cli mail, tests) instead of a person. HeadlessView plays all four
// roles, each from a class of its own: a board that keeps no picture; the
// controls as what each was last told, with the prompt; the dialogs handed to
// whatever the caller set up for each (or cancelled); and a desktop that
// keeps every message it is shown, answers questions from a script (the
// default button when the script is empty), answers the file dialogs with
// the files it is given, keeps the clipboard and the settings in memory, and
// writes files for real, safely.

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "play/GameView.h"

namespace vortana {

// Drawings and gestures leave no trace.
class HeadlessBoard : public BoardView {
public:
    void DrawPosition(const PositionDrawing&) override {}
    void ClearSurface() override {}
    void ResetPieces() override {}
    void SetDraggable(int, bool) override {}
    void PutBack(const PieceFace&) override {}
    void ShowTurnedOver(const PieceFace&, Face) override {}
    void OutlineSquare(int) override {}
};

class HeadlessControls : public ControlsView {
public:
    std::string Prompt;  // what the prompt pane shows now
    std::map<std::pair<Control, int>, bool> Enabled;
    std::map<std::pair<Control, int>, bool> Visible;
    std::map<std::pair<Control, int>, std::string> Captions;
    std::map<Control, bool> Checked;

    std::string Caption(Control c, int index = 0) const;
    // Unknown means never switched.
    std::optional<bool> IsEnabled(Control c, int index = 0) const;

    void SetEnabled(Control c, bool enabled, int index) override { Enabled[{c, index}] = enabled; }
    void SetChecked(Control c, bool checked) override { Checked[c] = checked; }
    void SetCaption(Control c, const std::string& text, int index) override { Captions[{c, index}] = text; }
    void SetVisible(Control c, bool visible, int index) override { Visible[{c, index}] = visible; }
    void SetFocus(Control) override {}
    std::string ControlText(Control c) override { return Caption(c); }
    void SetWindowEnabled(bool) override {}
    void ShowPrompt(const std::string& text) override { Prompt = text; }
    // The window's title as it was last told.
    std::string TitleGameName;
    bool TitleUnsaved = false;
    void ShowGameTitle(const std::string& gameName, bool unsavedChanges) override {
        TitleGameName = gameName;
        TitleUnsaved = unsavedChanges;
    }
};

// Each dialog goes to the caller's hook; a dialog the hook leaves open is
// closed by its title bar (cancelled).
class HeadlessDialogs : public DialogsView {
public:
    std::function<void(MoveDialogModel&)> OnMoveDialog;
    std::function<void(OnboardDialogModel&)> OnOnboardDialog;
    std::function<void(NewGameDialogModel&)> OnNewGameDialog;
    std::function<void(PlayerInfoDialogModel&)> OnPlayerInfoDialog;

    void ShowInfoWindow(const InfoPage&) override {}
    void RunMoveDialog(MoveDialogModel& model) override;
    void RunOnboardDialog(OnboardDialogModel& model) override;
    void RunNewGameDialog(NewGameDialogModel& model) override;
    void RunPlayerInfoDialog(PlayerInfoDialogModel& model) override;
};

class HeadlessDesktop : public DesktopView {
public:
    struct ShownMessage {
        MessageKind Kind = MessageKind::OK;
        std::string Title;
        std::string Text;
        Answer Default = Answer::OK;
    };

    // ---- What the caller sets up -------------------------------------------------------
    std::deque<Answer> Answers;
    // The files the Save and Open dialogs return, in turn; none left means Cancel.
    std::deque<std::string> SaveChoices;
    std::deque<std::string> OpenChoices;
    std::string Clipboard;
    std::map<Setting, bool> Settings;  // what the program keeps between runs
    bool MailProgramAnswers = true;    // whether a mail program takes a new message
    std::map<Setting, std::string> TextSettings;

    // ---- What the play layer did ---------------------------------------------------------
    std::vector<ShownMessage> Messages;
    std::vector<MailMessage> Mails;  // every new message handed to the mail program
    bool Closed = false;
    // Messages a dialog showed while it was open (the caller's hook adds them).
    void DialogSaid(const std::string& text) { Messages.push_back({MessageKind::OK, "", text, Answer::OK}); }
    std::vector<std::string> MessageTexts() const;

    Answer ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                       Answer defaultButton) override;
    void Beep() override {}
    std::optional<std::string> ChooseSaveFile(const std::string& suggestedPath) override;
    std::optional<std::string> ChooseOpenFile() override;
    std::string ClipboardText() override { return Clipboard; }
    void SetClipboardText(const std::string& text) override { Clipboard = text; }
    std::optional<std::string> WriteTextFile(const std::string& path, const std::string& text) override;
    bool ComposeMail(const MailMessage& message) override {
        if (MailProgramAnswers) Mails.push_back(message);
        return MailProgramAnswers;
    }
    std::optional<bool> StoredSetting(Setting setting) override;
    void StoreSetting(Setting setting, bool value) override { Settings[setting] = value; }
    std::optional<std::string> StoredText(Setting setting) override;
    void StoreText(Setting setting, const std::string& value) override { TextSettings[setting] = value; }
    void ShowProgress(int, int) override {}
    void LetEventsRun() override {}
    void CloseWindow() override { Closed = true; }
};

class HeadlessView : public HeadlessBoard, public HeadlessControls, public HeadlessDialogs, public HeadlessDesktop {
public:
    // Every role played by this one object.
    GameView Roles() { return GameView{*this, *this, *this, *this}; }
    operator GameView() { return Roles(); }
};

}  // namespace vortana
