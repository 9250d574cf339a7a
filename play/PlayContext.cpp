#include "play/PlayContext.h"

namespace vortana {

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

void PlayContext::Enable(Control c, bool enabled, int index) {
    const std::optional<Command> command = CommandOf(c);
    if (command && !Commands.Has(*command)) enabled = false;
    const auto i = static_cast<std::size_t>(c);
    if (i < enabled_.size() && index == 0) enabled_[i] = enabled;
    View.SetEnabled(c, enabled, index);
}

void PlayContext::EnableGameCommands(bool on) {
    static constexpr Control controls[] = {
        Control::RefreshButton,    Control::FirstRowButton,  Control::BackwardButton, Control::ForwardButton,
        Control::LastRowButton,    Control::OrderButton,     Control::InfoBooth,      Control::BoothQuestionMark,
        Control::StartNewGameItem, Control::LoadGameItem,    Control::SaveGameItem,   Control::SaveGameAsItem,
        Control::DoMoveOverItem,   Control::CopyGameItem,    Control::PasteGameItem,  Control::RefreshScreenItem,
        Control::InfoItem,         Control::ExampleGameItem, Control::OrderingItem,   Control::EmailGamesItem,
        Control::DevelopmentItem,  Control::AboutItem,
    };
    for (Control c : controls) Enable(c, on);
}

void PlayContext::DisableCommandsWithoutFlow() {
    for (std::size_t i = 0; i < CommandCount; ++i) {
        const auto command = static_cast<Command>(i);
        if (Commands.Has(command)) continue;
        for (Control c : ControlsOf(command)) Enable(c, false);
    }
}

void PlayContext::EnableSaving() {
    Enable(Control::SaveGameItem, true);
    Enable(Control::SaveGameAsItem, true);
    Enable(Control::CopyGameItem, true);
    State.Saving.CanSave = true;
}

void PlayContext::DisableSaving() {
    Enable(Control::SaveGameItem, false);
    Enable(Control::SaveGameAsItem, false);
    Enable(Control::CopyGameItem, false);
    State.Saving.CanSave = false;
}

void PlayContext::EnablePrisonerTargets() {
    const Position& working = State.WorkingPosition[0];
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceRecord& r = working[p];
        if (!r.IsPrisoner() || r.Weapon < FaceBlank || r.Weapon > FaceTwister) continue;
        const int slot = DisplaySlot(p, r.Weapon);
        if (slot != 0) View.SetHitTargetEnabled(slot, true);
    }
}

void PlayContext::EnableAllHitTargets() {
    for (int slot = 1; slot <= 32; ++slot) View.SetHitTargetEnabled(slot, true);
}

void PlayContext::HidePrisonerCaptions(Control captions) {
    for (int i = 1; i <= 6; ++i) View.SetVisible(captions, false, i);
}

void PlayContext::SetPrompt(const std::string& text) {
    State.Shown.PromptText = text;
    View.ShowPrompt(State.Shown.PromptText);
}

void PlayContext::Message(const std::string& text) {
    View.ShowMessage(MessageKind::OK, ApplicationTitle, text, Answer::OK);
}

void PlayContext::SetComments(const std::string& text) {
    State.Saving.Comments = text;
    View.SetCaption(Control::CommentsBox, text);
}

void PlayContext::SetGameTypeLabel() { View.SetCaption(Control::GameTypeLabel, GameTypeCaption(State.Turn.Type)); }

void PlayContext::ShowRowNumbers() {
    State.Shown.Row = State.LastHistoryRow();
    const std::string row = std::to_string(State.Shown.Row);
    View.SetCaption(Control::ShownRowBox, row);
    View.SetCaption(Control::LastRowBox, row);
}

void PlayContext::SetPhase(GamePhase phase) {
    State.Turn.PreviousPhase = State.Turn.Phase;
    State.Turn.Phase = phase;
}

void PlayContext::DrawPosition(const PositionArray& table, int row) {
    State.Shown.InputReady = false;
    DrawingContext context;
    context.Type = State.Turn.Type;
    context.CapturesHidden = State.Shown.CapturesHidden;
    context.KeepPrisonerCaptions =
        IsEnabled(Control::ExchangeButton) ||
        (State.Turn.Phase == GamePhase::TenderPending && State.Shown.Row >= State.LastHistoryRow());
    if (&table == &State.GameHistory && row == State.LastHistoryRow() && State.Turn.Type != GameType::Review &&
        !State.Turn.MovesLocked)
        context.PlayedFaces = &State.WorkingPosition[0];
    lastDrawing_ = ComputeDrawing(table, row, context);
    View.DrawPosition(lastDrawing_);
    View.LetEventsRun();
    State.Shown.InputReady = true;
}

void PlayContext::RecordHalfMove(const PositionArray& source, int row) {
    AppendHistoryRow(source, row, State.GameHistory, State.Sides());
    LoadWorkingPosition(State.GameHistory, State.LastHistoryRow(), State.WorkingPosition, State.Sides());
}

void PlayContext::ReportError(int number, const std::string& description) {
    // The report must never itself escape an event handler.
    try {
        View.ShowMessage(MessageKind::OK, ApplicationTitle, ComposeErrorReport(number, description), Answer::OK);
        View.LetEventsRun();
    } catch (...) {}
    State.Shown.InputReady = true;
}

}  // namespace vortana
