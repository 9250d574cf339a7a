#include "play/Game.h"

namespace vortana {

Game::Game(GameView& view, std::unique_ptr<RandomSource> random)
    : view_(view), random_(random ? std::move(random) : std::make_unique<ClockRandom>()) {}

void Game::Enable(Control c, bool enabled, int index) {
    const auto i = static_cast<std::size_t>(c);
    if (i < enabled_.size() && index == 0) enabled_[i] = enabled;
    view_.SetEnabled(c, enabled, index);
}

void Game::SetPrompt(const std::string& text) {
    state_.PromptText = text;
    view_.ShowPrompt(state_.PromptText);
}

void Game::Message(const std::string& text) {
    view_.ShowMessage(MessageKind::OK, ApplicationTitle, text, Answer::OK);
}

void Game::SetComments(const std::string& text) {
    state_.Comments = text;
    view_.SetCaption(Control::txtComments, text);
}

void Game::SetGameTypeLabel() {
    static const char* const labels[] = {"Computer Opponent", "Email Opponent", "Review Game."};
    const int type = state_.GameType;
    view_.SetCaption(Control::lblGameType, type >= 0 && type <= 2 ? labels[type] : "");
}

void Game::SetPhase(int phase) {
    state_.PreviousPhase = state_.GamePhase;
    state_.GamePhase = phase;
}

void Game::DisableSaving() {
    Enable(Control::mnuFileSave, false);
    Enable(Control::mnuFileSaveAS, false);
    Enable(Control::mnuEditCopy, false);
    state_.CanSave = false;
}

void Game::EnableSaving() {
    Enable(Control::mnuFileSave, true);
    Enable(Control::mnuFileSaveAS, true);
    Enable(Control::mnuEditCopy, true);
    state_.CanSave = true;
}

void Game::EnablePrisonerTargets() {
    const Position& working = state_.WorkingPosition[0];
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceRecord& r = working[p];
        if (!r.IsPrisoner() || r.Weapon < FaceBlank || r.Weapon > FaceTwister) continue;
        const int slot = DisplaySlot(p, r.Weapon);
        if (slot != 0) view_.SetHitTargetEnabled(slot, true);
    }
}

void Game::EnableAllHitTargets() {
    for (int slot = 1; slot <= 32; ++slot) view_.SetHitTargetEnabled(slot, true);
}

void Game::HidePrisonerCaptions(Control c) {
    for (int i = 1; i <= 6; ++i) view_.SetVisible(c, false, i);
}

void Game::DisButtons(bool on) {
    static constexpr Control controls[] = {
        Control::cmdRefreshScreen, Control::Command5,        Control::cmdBackward,     Control::cmdForward,
        Control::Command4,         Control::cmdOrder,        Control::lblInfoBooth,    Control::Label10,
        Control::mnuFileStartGame, Control::mnuFileLoadGame, Control::mnuFileSave,     Control::mnuFileSaveAS,
        Control::mnuEditMoveOver,  Control::mnuEditCopy,     Control::mnuEditPaste,    Control::mnuEditRefresh,
        Control::mnuHelpInfo,      Control::mnuHelpExample,  Control::mnuHelpOrder,    Control::mnuHelpEmail,
        Control::mnuHelpDevelopment, Control::mnuHelpAbout,
    };
    for (Control c : controls) Enable(c, on);
}

void Game::ReportError(int number, const std::string& description) {
    // The report must never itself escape an event handler.
    try {
        view_.ShowMessage(MessageKind::OK, ApplicationTitle, ComposeErrorReport(number, description), Answer::OK);
        view_.LetEventsRun();
    } catch (...) {
    }
    state_.InputReady = 1;
}

bool Game::EndGame() {
    const int result = GameResult(state_.GameHistory, state_.LastHistoryRow());
    if (result == 0 || state_.GameType == ReviewGame) return false;
    state_.CapturesHidden = 0;
    state_.GameType = ReviewGame;
    SetPhase(Phase::GameOver);
    state_.MovesLocked = 1;
    Enable(Control::cmdCompMove, false);
    view_.SetCaption(Control::lblGameType, "Review Game.");
    DrawReview();
    static const char* const announcements[] = {
        "", "White Won by Capturing Six!!!!!!!!!!", "White Won by Six-Stack!!!!!!!!!!!!!!",
        "Black Won by Capturing Six!!!!!!!!!!", "Black Won by Six-Stack!!!!!!!!!!!!!!"};
    if (result >= 1 && result <= 4) Message(announcements[result]);
    return true;
}

void Game::DrawPosition(const PositionArray& table, int row) {
    state_.InputReady = 0;
    DrawingContext context;
    context.GameType = state_.GameType;
    context.CapturesHidden = state_.CapturesHidden != 0;
    context.KeepPrisonerCaptions =
        IsEnabled(Control::cmdExch) ||
        (state_.GamePhase == Phase::TenderPending && state_.ShownRow >= state_.LastHistoryRow());
    lastDrawing_ = ComputeDrawing(table, row, context);
    view_.DrawPosition(lastDrawing_);
    view_.LetEventsRun();
    state_.InputReady = 1;
}

}  // namespace vortana
