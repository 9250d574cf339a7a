#include "play/Game.h"

namespace vortana {

Game::Game(GameView& view, std::unique_ptr<RandomSource> random, std::unique_ptr<ComputerChooser> computer)
    : view_(view),
      random_(random ? std::move(random) : std::make_unique<ClockRandom>()),
      computer_(computer ? std::move(computer) : std::make_unique<ComputerPlayerChooser>()) {}

void Game::Enable(Control c, bool enabled, int index) {
    const auto i = static_cast<std::size_t>(c);
    if (i < enabled_.size() && index == 0) enabled_[i] = enabled;
    view_.SetEnabled(c, enabled, index);
}

void Game::SetPrompt(const std::string& text) {
    state_.Shown.PromptText = text;
    view_.ShowPrompt(state_.Shown.PromptText);
}

void Game::Message(const std::string& text) {
    view_.ShowMessage(MessageKind::OK, ApplicationTitle, text, Answer::OK);
}

void Game::SetComments(const std::string& text) {
    state_.Saving.Comments = text;
    view_.SetCaption(Control::CommentsBox, text);
}

namespace {

const char* GameTypeCaption(GameType type) {
    switch (type) {
        case GameType::Computer: return "Computer Opponent";
        case GameType::Email: return "Email Opponent";
        case GameType::Review: return "Review Game.";
    }
    return "";
}

}  // namespace

void Game::SetGameTypeLabel() {
    view_.SetCaption(Control::GameTypeLabel, GameTypeCaption(state_.Turn.Type));
}

void Game::SetPhase(GamePhase phase) {
    state_.Turn.PreviousPhase = state_.Turn.Phase;
    state_.Turn.Phase = phase;
}

void Game::DisableSaving() {
    Enable(Control::SaveGameItem, false);
    Enable(Control::SaveGameAsItem, false);
    Enable(Control::CopyGameItem, false);
    state_.Saving.CanSave = false;
}

void Game::EnableSaving() {
    Enable(Control::SaveGameItem, true);
    Enable(Control::SaveGameAsItem, true);
    Enable(Control::CopyGameItem, true);
    state_.Saving.CanSave = true;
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
        Control::RefreshButton, Control::FirstRowButton,        Control::BackwardButton,     Control::ForwardButton,
        Control::LastRowButton,         Control::OrderButton,        Control::InfoBooth,    Control::BoothQuestionMark,
        Control::StartNewGameItem, Control::LoadGameItem, Control::SaveGameItem,     Control::SaveGameAsItem,
        Control::DoMoveOverItem,  Control::CopyGameItem,     Control::PasteGameItem,    Control::RefreshScreenItem,
        Control::InfoItem,      Control::ExampleGameItem,  Control::OrderingItem,    Control::EmailGamesItem,
        Control::DevelopmentItem, Control::AboutItem,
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
    state_.Shown.InputReady = true;
}

namespace {

const char* WinAnnouncement(GameOutcome outcome) {
    switch (outcome) {
        case GameOutcome::WhiteByCapture: return "White Won by Capturing Six!!!!!!!!!!";
        case GameOutcome::WhiteBySixStack: return "White Won by Six-Stack!!!!!!!!!!!!!!";
        case GameOutcome::BlackByCapture: return "Black Won by Capturing Six!!!!!!!!!!";
        case GameOutcome::BlackBySixStack: return "Black Won by Six-Stack!!!!!!!!!!!!!!";
        case GameOutcome::None: break;
    }
    return "";
}

}  // namespace

bool Game::EndGame() {
    const GameOutcome result = GameResult(state_.GameHistory, state_.LastHistoryRow());
    if (!IsWin(result) || state_.Turn.Type == GameType::Review) return false;
    state_.Shown.CapturesHidden = false;
    state_.Turn.Type = GameType::Review;
    SetPhase(GamePhase::GameOver);
    state_.Turn.MovesLocked = true;
    Enable(Control::ComputerMoveButton, false);
    view_.SetCaption(Control::GameTypeLabel, "Review Game.");
    DrawReview();
    Message(WinAnnouncement(result));
    return true;
}

void Game::DrawPosition(const PositionArray& table, int row) {
    state_.Shown.InputReady = false;
    DrawingContext context;
    context.Type = state_.Turn.Type;
    context.CapturesHidden = state_.Shown.CapturesHidden;
    context.KeepPrisonerCaptions =
        IsEnabled(Control::ExchangeButton) ||
        (state_.Turn.Phase == GamePhase::TenderPending && state_.Shown.Row >= state_.LastHistoryRow());
    lastDrawing_ = ComputeDrawing(table, row, context);
    view_.DrawPosition(lastDrawing_);
    view_.LetEventsRun();
    state_.Shown.InputReady = true;
}

}  // namespace vortana
