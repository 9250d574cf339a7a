#include "play/HeadlessView.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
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

}  // namespace

Answer HeadlessView::ShowMessage(MessageKind kind, const std::string& title, const std::string& text,
                                 Answer defaultButton) {
    Messages.push_back({kind, title, text});
    if (Answers.empty()) return defaultButton;
    const Answer answer = Answers.front();
    Answers.pop_front();
    return answer;
}

void HeadlessView::SetCaption(Control c, const std::string& text, int) {
    if (c == Control::CommentsBox) comments_ = text;
}

std::string HeadlessView::ControlText(Control c) { return c == Control::CommentsBox ? comments_ : std::string(); }

void HeadlessView::RunMoveDialog(MoveDialogModel& model) {
    if (OnMoveDialog) OnMoveDialog(model);
    if (!model.Closed()) model.CloseByTitleBar();
}

void HeadlessView::RunOnboardDialog(OnboardDialogModel& model) {
    if (OnOnboardDialog) OnOnboardDialog(model);
    if (!model.Closed()) model.CloseByTitleBar();
}

void HeadlessView::RunNewGameDialog(NewGameDialogModel& model) {
    model.Activate();
    if (OnNewGameDialog) OnNewGameDialog(model);
    if (!model.Closed()) model.Cancel();
}

void HeadlessView::RunPlayerInfoDialog(PlayerInfoDialogModel& model) {
    model.Activate();
    if (OnPlayerInfoDialog) OnPlayerInfoDialog(model);
    if (!model.Closed()) model.Cancel();
}

std::optional<std::string> HeadlessView::ChooseSaveFile(const std::string&) {
    std::optional<std::string> file = std::move(SaveFile);
    SaveFile.reset();
    return file;
}

std::optional<std::string> HeadlessView::ChooseOpenFile() {
    std::optional<std::string> file = std::move(OpenFile);
    OpenFile.reset();
    return file;
}

std::optional<std::string> HeadlessView::WriteTextFile(const std::string& path, const std::string& text) {
    namespace fs = std::filesystem;
    // Written beside the old file, then renamed over it: a failure half-way
    // leaves the old file as it was.
    const fs::path target(path);
    const fs::path part = target.parent_path() / (target.filename().string() + ".part");
    {
        errno = 0;
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        if (!out) return SystemReason();
        out.write(text.data(), static_cast<std::streamsize>(text.size()));
        out.flush();
        if (!out) {
            const std::string reason = SystemReason();
            out.close();
            std::error_code ignored;
            fs::remove(part, ignored);
            return reason;
        }
    }
    std::error_code error;
    fs::rename(part, target, error);
    if (error) {
        std::error_code ignored;
        fs::remove(part, ignored);
        return error.message();
    }
    return std::nullopt;
}

}  // namespace vortana
