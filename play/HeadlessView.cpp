/*
 * Gives the headless roles their behaviour. Lookups go to the maps the caller or the play layer
 * filled, and a missing key answers nullopt or an empty string. Scripted answers and file choices
 * are taken from the front of their queues, one per question. Dialogs go to the caller's hooks and
 * are closed if a hook leaves them open.
 */
#include "play/HeadlessView.h"

#include "play/FileWriting.h"
#include "play/dialogs/MoveDialogModel.h"
#include "play/dialogs/NewGameDialogModel.h"
#include "play/dialogs/OnboardDialogModel.h"
#include "play/dialogs/PlayerInfoDialogModel.h"

namespace vortana {

namespace {

// An exhausted queue answers nullopt, which the file dialogs report as Cancel.
std::optional<std::string> TakeFirst(std::deque<std::string>& choices) {
    if (choices.empty()) return std::nullopt;
    std::string first = std::move(choices.front());
    choices.pop_front();
    return first;
}

}  // namespace

std::string HeadlessControls::Caption(Control c, int index) const {
    auto it = Captions.find({c, index});
    return it == Captions.end() ? std::string() : it->second;
}

// Nullopt tells a control never switched apart from one switched off.
std::optional<bool> HeadlessControls::IsEnabled(Control c, int index) const {
    auto it = Enabled.find({c, index});
    if (it == Enabled.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> HeadlessDesktop::MessageTexts() const {
    std::vector<std::string> texts;
    for (const ShownMessage& m : Messages) texts.push_back(m.Text);
    return texts;
}

// Every message is recorded before it is answered, including those answered by the default button
// once the script is empty.
Answer HeadlessDesktop::ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                                    Answer defaultButton) {
    Messages.push_back({kind, title, text, defaultButton});
    if (Answers.empty()) return defaultButton;
    const Answer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

// Closing by the title bar only when the hook did not close it means the model always ends closed.
void HeadlessDialogs::RunMoveDialog(MoveDialogModel& model) {
    if (OnMoveDialog) OnMoveDialog(model);
    if (!model.Closed()) model.CloseByTitleBar();
}

void HeadlessDialogs::RunOnboardDialog(OnboardDialogModel& model) {
    if (OnOnboardDialog) OnOnboardDialog(model);
    if (!model.Closed()) model.CloseByTitleBar();
}

// Activated before the hook so that the hook finds the dialog as it opens; if left open, it is
// cancelled rather than closed by the title bar.
void HeadlessDialogs::RunNewGameDialog(NewGameDialogModel& model) {
    model.Activate();
    if (OnNewGameDialog) OnNewGameDialog(model);
    if (!model.Closed()) model.Cancel();
}

void HeadlessDialogs::RunPlayerInfoDialog(PlayerInfoDialogModel& model) {
    model.Activate();
    if (OnPlayerInfoDialog) OnPlayerInfoDialog(model);
    if (!model.Closed()) model.Cancel();
}

// The suggested path is ignored; the next scripted choice is returned.
std::optional<std::string> HeadlessDesktop::ChooseSaveFile(const std::string&) { return TakeFirst(SaveChoices); }

std::optional<std::string> HeadlessDesktop::ChooseOpenFile() { return TakeFirst(OpenChoices); }

std::optional<bool> HeadlessDesktop::StoredSetting(Setting setting) {
    auto it = Settings.find(setting);
    if (it == Settings.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> HeadlessDesktop::StoredText(Setting setting) {
    auto it = TextSettings.find(setting);
    if (it == TextSettings.end()) return std::nullopt;
    return it->second;
}

// Writes to disk through WriteFileSafely and passes its result straight back.
std::optional<std::string> HeadlessDesktop::WriteTextFile(const std::string& path, const std::string& text) {
    return WriteFileSafely(path, text);
}

}  // namespace vortana
