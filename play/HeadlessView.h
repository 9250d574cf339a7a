#pragma once
// The window's port without a window: the play layer driven by a program
// (vortana-cli mail, tests) instead of a person. It keeps every message and
// prompt it is shown, answers questions from a script (the default button
// when the script is empty), hands each dialog to whatever the caller set up
// for it (or cancels it), answers the file dialogs with the files it is
// given, keeps the clipboard in memory, and writes files for real, safely.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "play/GameView.h"

namespace vortana {

class HeadlessView : public GameView {
public:
    struct ShownMessage {
        MessageKind Kind = MessageKind::OK;
        std::string Title;
        std::string Text;
    };

    // ---- What the caller sets up -------------------------------------------------------
    std::deque<Answer> Answers;
    std::function<void(MoveDialogModel&)> OnMoveDialog;
    std::function<void(OnboardDialogModel&)> OnOnboardDialog;
    std::function<void(NewGameDialogModel&)> OnNewGameDialog;
    std::function<void(PlayerInfoDialogModel&)> OnPlayerInfoDialog;
    // The file the next Save or Open dialog returns; none means Cancel.
    std::optional<std::string> SaveFile;
    std::optional<std::string> OpenFile;
    std::string Clipboard;

    // ---- What the play layer did ---------------------------------------------------------
    std::vector<ShownMessage> Messages;
    std::string Prompt;  // what the prompt pane shows now
    bool Closed = false;
    // Messages a dialog showed while it was open (the caller's hook adds them).
    void DialogSaid(const std::string& text) { Messages.push_back({MessageKind::OK, "", text}); }

    // ---- GameView ---------------------------------------------------------------------------
    Answer ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                       Answer defaultButton) override;
    void SetEnabled(Control, bool, int) override {}
    void SetCaption(Control c, const std::string& text, int index) override;
    void SetVisible(Control, bool, int) override {}
    void SetFocus(Control) override {}
    std::string ControlText(Control c) override;
    void SetWindowEnabled(bool) override {}
    void ShowPrompt(const std::string& text) override { Prompt = text; }
    void DrawPosition(const PositionDrawing&) override {}
    void ClearSurface() override {}
    void ParkPieces() override {}
    void SetHitTargetEnabled(int, bool) override {}
    void PutBack(int) override {}
    void OutlineSquare(int) override {}
    void ShowTurnedOver(int, int) override {}
    void ShowInfoWindow(const InfoPage&) override {}
    void CloseWindow() override { Closed = true; }
    void RunMoveDialog(MoveDialogModel& model) override;
    void RunOnboardDialog(OnboardDialogModel& model) override;
    void RunNewGameDialog(NewGameDialogModel& model) override;
    void RunPlayerInfoDialog(PlayerInfoDialogModel& model) override;
    std::optional<std::string> ChooseSaveFile(const std::string& suggestedPath) override;
    std::optional<std::string> ChooseOpenFile() override;
    std::string ClipboardText() override { return Clipboard; }
    void SetClipboardText(const std::string& text) override { Clipboard = text; }
    std::optional<std::string> WriteTextFile(const std::string& path, const std::string& text) override;
    void ShowProgress(int, int) override {}
    void LetEventsRun() override {}
    void Beep() override {}

private:
    std::string comments_;
};

}  // namespace vortana
