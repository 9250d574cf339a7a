#pragma once
// A window that records everything the play layer asks of it and answers
// message boxes from a script (the default button when the script is empty).

#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "play/Drawing.h"
#include "play/GameState.h"
#include "play/GameView.h"
#include "play/dialogs/MoveDialogModel.h"
#include "play/dialogs/NewGameDialogModel.h"
#include "play/dialogs/OnboardDialogModel.h"
#include "play/dialogs/PlayerInfoDialogModel.h"

namespace vortana::testing {

class FakeView : public GameView {
public:
    struct ShownMessage {
        MessageKind Kind;
        std::string Title;
        std::string Text;
        Answer Default;
    };

    std::vector<ShownMessage> Messages;
    std::deque<Answer> Answers;
    std::map<std::pair<Control, int>, bool> Enabled;
    std::map<std::pair<Control, int>, bool> Visible;
    std::map<std::pair<Control, int>, std::string> Captions;
    std::vector<std::string> Prompts;
    std::vector<PositionDrawing> Drawings;
    std::vector<int> PutBacks;
    std::vector<int> Outlines;
    std::vector<std::pair<int, int>> TurnedOver;
    std::map<int, bool> HitTargets;
    std::vector<int> InfoWindows;  // the piece of each information window opened (0: the general page)
    std::vector<InfoPage> InfoPages;
    int OrderWindows = 0;
    std::map<Control, bool> Checked;
    std::vector<ReachMap> LegalSquares;  // every tinting of the board, in order
    std::map<Setting, bool> Settings;    // what the program keeps between runs
    std::vector<bool> WindowEnabled;
    // What the player does in MoveDialog / OnboardDialog; unset closes the dialog by its title bar.
    std::function<void(MoveDialogModel&)> OnMoveDialog;
    std::function<void(OnboardDialogModel&)> OnOnboardDialog;
    int MoveDialogs = 0;
    int OnboardDialogs = 0;
    // What the player does in NewGameDialog / PlayerInfoDialog; unset cancels the dialog.
    std::function<void(NewGameDialogModel&)> OnNewGameDialog;
    std::function<void(PlayerInfoDialogModel&)> OnPlayerInfoDialog;
    int NewGameDialogs = 0;
    int PlayerInfoDialogs = 0;
    // The files the Save and Open dialogs return, in turn; none left means Cancel.
    std::deque<std::string> SaveChoices;
    std::deque<std::string> OpenChoices;
    std::vector<std::string> SaveSuggestions;
    int OpenDialogs = 0;
    // Files written (really, so that they can be read back), and a reason
    // that makes every write fail while it is set.
    std::vector<std::pair<std::string, std::string>> Written;
    std::optional<std::string> WriteFailure;
    std::vector<std::pair<int, int>> Progress;
    int Clears = 0;
    int Beeps = 0;
    bool Closed = false;
    std::string Clipboard;

    Answer ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                       Answer defaultButton) override {
        Messages.push_back({kind, title, text, defaultButton});
        if (Answers.empty()) return defaultButton;
        const Answer a = Answers.front();
        Answers.pop_front();
        return a;
    }
    void SetEnabled(Control c, bool enabled, int index) override { Enabled[{c, index}] = enabled; }
    void SetCaption(Control c, const std::string& text, int index) override { Captions[{c, index}] = text; }
    void SetVisible(Control c, bool visible, int index) override { Visible[{c, index}] = visible; }
    void SetFocus(Control) override {}
    std::string ControlText(Control c) override { return Caption(c); }
    void SetWindowEnabled(bool enabled) override { WindowEnabled.push_back(enabled); }
    void ShowPrompt(const std::string& text) override { Prompts.push_back(text); }
    void DrawPosition(const PositionDrawing& drawing) override { Drawings.push_back(drawing); }
    void ClearSurface() override { ++Clears; }
    void ParkPieces() override {
        for (int s = 1; s <= 32; ++s) HitTargets[s] = true;
    }
    void SetHitTargetEnabled(int slot, bool enabled) override { HitTargets[slot] = enabled; }
    void PutBack(int slot) override { PutBacks.push_back(slot); }
    void OutlineSquare(int square) override { Outlines.push_back(square); }
    void ShowTurnedOver(int oldSlot, int newSlot) override { TurnedOver.emplace_back(oldSlot, newSlot); }
    void ShowInfoWindow(const InfoPage& page) override {
        InfoWindows.push_back(page.Piece);
        InfoPages.push_back(page);
    }
    void ShowOrderWindow() override { ++OrderWindows; }
    void SetChecked(Control c, bool checked) override { Checked[c] = checked; }
    void ShowLegalSquares(const ReachMap& squares) override { LegalSquares.push_back(squares); }
    std::optional<bool> StoredSetting(Setting setting) override {
        auto it = Settings.find(setting);
        if (it == Settings.end()) return std::nullopt;
        return it->second;
    }
    void StoreSetting(Setting setting, bool value) override { Settings[setting] = value; }
    void CloseWindow() override { Closed = true; }
    std::optional<std::string> ChooseSaveFile(const std::string& suggested) override {
        SaveSuggestions.push_back(suggested);
        if (SaveChoices.empty()) return std::nullopt;
        std::string path = SaveChoices.front();
        SaveChoices.pop_front();
        return path;
    }
    std::optional<std::string> ChooseOpenFile() override {
        ++OpenDialogs;
        if (OpenChoices.empty()) return std::nullopt;
        std::string path = OpenChoices.front();
        OpenChoices.pop_front();
        return path;
    }
    std::optional<std::string> WriteTextFile(const std::string& path, const std::string& text) override {
        if (WriteFailure) return WriteFailure;
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << text;
        if (!file.flush()) return std::string("cannot write");
        Written.emplace_back(path, text);
        return std::nullopt;
    }
    std::string ClipboardText() override { return Clipboard; }
    void SetClipboardText(const std::string& text) override { Clipboard = text; }
    void RunMoveDialog(MoveDialogModel& model) override {
        ++MoveDialogs;
        if (OnMoveDialog) OnMoveDialog(model);
        if (!model.Closed()) model.CloseByTitleBar();
    }
    void RunOnboardDialog(OnboardDialogModel& model) override {
        ++OnboardDialogs;
        if (OnOnboardDialog) OnOnboardDialog(model);
        if (!model.Closed()) model.CloseByTitleBar();
    }
    void RunNewGameDialog(NewGameDialogModel& model) override {
        ++NewGameDialogs;
        model.Activate();
        if (OnNewGameDialog) OnNewGameDialog(model);
        if (!model.Closed()) model.Cancel();
    }
    void RunPlayerInfoDialog(PlayerInfoDialogModel& model) override {
        ++PlayerInfoDialogs;
        model.Activate();
        if (OnPlayerInfoDialog) OnPlayerInfoDialog(model);
        if (!model.Closed()) model.Cancel();
    }
    void ShowProgress(int done, int total) override { Progress.emplace_back(done, total); }
    void LetEventsRun() override {}
    void Beep() override { ++Beeps; }

    // ---- Queries -----------------------------------------------------------
    std::string Caption(Control c, int index = 0) const {
        auto it = Captions.find({c, index});
        return it == Captions.end() ? std::string() : it->second;
    }
    // Unknown means never switched.
    std::optional<bool> IsEnabled(Control c, int index = 0) const {
        auto it = Enabled.find({c, index});
        if (it == Enabled.end()) return std::nullopt;
        return it->second;
    }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : Messages) texts.push_back(m.Text);
        return texts;
    }
    std::string LastPrompt() const { return Prompts.empty() ? std::string() : Prompts.back(); }
    void ClearLog() {
        Messages.clear();
        Prompts.clear();
        Drawings.clear();
        PutBacks.clear();
        Outlines.clear();
        TurnedOver.clear();
        InfoWindows.clear();
        InfoPages.clear();
        OrderWindows = 0;
        LegalSquares.clear();
        Progress.clear();
        MoveDialogs = 0;
        OnboardDialogs = 0;
        NewGameDialogs = 0;
        PlayerInfoDialogs = 0;
        OpenDialogs = 0;
        SaveSuggestions.clear();
        Written.clear();
    }
};

}  // namespace vortana::testing
