#include "play/HeadlessView.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "play/dialogs/MoveDialogModel.h"
#include "play/dialogs/NewGameDialogModel.h"
#include "play/dialogs/OnboardDialogModel.h"
#include "play/dialogs/PlayerInfoDialogModel.h"

namespace vortana {

namespace {

std::string SystemReason() {
    return errno != 0 ? std::string(std::strerror(errno)) : std::string("The file could not be written.");
}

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

Answer HeadlessDesktop::ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                                    Answer defaultButton) {
    Messages.push_back({kind, title, text, defaultButton});
    if (Answers.empty()) return defaultButton;
    const Answer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void HeadlessDialogs::RunMoveDialog(MoveDialogModel& model) {
    if (OnMoveDialog) OnMoveDialog(model);
    if (!model.Closed()) model.CloseByTitleBar();
}

void HeadlessDialogs::RunOnboardDialog(OnboardDialogModel& model) {
    if (OnOnboardDialog) OnOnboardDialog(model);
    if (!model.Closed()) model.CloseByTitleBar();
}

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

std::optional<std::string> HeadlessDesktop::WriteTextFile(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    // Written to a file of a name nobody else uses, beside the old one, then
    // renamed over it: a failure half-way leaves the old file as it was, and
    // no other file is ever touched.
    const fs::path target(path);
    if (target.filename().empty()) return std::string("No file name was given.");
    std::error_code error;
    if (fs::is_directory(target, error)) return std::string("It is a folder.");
    std::random_device seed;
    std::mt19937_64 names(seed());
    fs::path part;
    std::FILE* out = nullptr;
    for (int attempt = 0; attempt < 16 && out == nullptr; ++attempt) {
        part =
            target.parent_path() / (target.filename().string() + "." + std::to_string(names() % 1000000007u) + ".part");
        errno = 0;
        out = std::fopen(part.string().c_str(), "wbx");  // never an existing file
        if (out == nullptr && errno != EEXIST) return SystemReason();
    }
    if (out == nullptr) return std::string("No temporary file could be made beside it.");
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() && std::fflush(out) == 0;
    const std::string reason = written ? std::string() : SystemReason();
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        fs::remove(part, error);
        return written ? SystemReason() : reason;
    }
    fs::rename(part, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(part, ignored);
        return error.message();
    }
    return std::nullopt;
}

}  // namespace vortana
