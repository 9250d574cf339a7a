#include "play/flows/ReceivedGameFlow.h"

#include "records/GameRecord.h"

namespace vortana {

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

ReceivedGameFlow::ReceivedGameFlow(PlayContext& context, ReviewFlow& review)
    : context_(context), state_(context.State), view_(context.View), review_(review) {}

void ReceivedGameFlow::OpenRecordText() {
    GameRecord record = ReadGameRecord(state_.Saving.GameString, state_.Turn.Type, state_.Turn.Phase);
    state_.Identity.GameName = record.GameName;
    state_.Identity.WhiteName = record.WhiteName;
    state_.Identity.BlackName = record.BlackName;
    state_.Identity.WhitePassword = record.WhitePassword;
    state_.Identity.BlackPassword = record.BlackPassword;
    state_.Turn.Type = record.Type;
    state_.Turn.Phase = record.Phase;
    state_.GameHistory = std::move(record.History);
    context_.SetComments(record.Comments);
    OpenReadGame();
}

void ReceivedGameFlow::OpenReadGame() {
    state_.PendingPosition = EmptyPositionArray();
    state_.Shown.CapturesHidden = false;
    const int last = state_.LastHistoryRow();
    if (last < 1) throw VortanaError(ErrorNumber::DamagedRecord, "The game record holds no position.");

    if (state_.Turn.Type == GameType::Computer) {
        if (SameIgnoringCase(state_.Identity.WhiteName, DefaultWhiteName)) {
            state_.Turn.LocalSide = Side::Black;
            state_.Turn.OpponentSide = Side::White;
        } else if (SameIgnoringCase(state_.Identity.BlackName, DefaultWhiteName)) {
            state_.Turn.LocalSide = Side::White;
            state_.Turn.OpponentSide = Side::Black;
        }
    }
    const bool review = state_.Turn.Type == GameType::Review;
    // Black makes the odd half-moves: after an odd last row White is to move.
    state_.Turn.SideToMove = (last % 2 == 1) ? Side::White : Side::Black;
    if (review) SetUpReview();
    LoadWorkingPosition(state_.GameHistory, last, state_.WorkingPosition, state_.Sides());
    view_.ClearSurface();
    // The example game is stepped through from its first half-move.
    state_.Shown.Row = review && state_.Identity.GameName == ExampleGameName ? 1 : last;
    state_.Turn.MoveNumber = last + 1;
    for (int i = 1; i <= 6; ++i) {
        view_.SetVisible(Control::HeldPrisonerCaption, false, i);
        view_.SetVisible(Control::LostPrisonerCaption, false, i);
    }
    context_.Enable(Control::ComputerMoveButton, false);
    context_.Enable(Control::ResignButton, false);
    // Until the whole turn set-up is in place, a game read from a record is
    // shown for review only.
    state_.Turn.MovesLocked = true;
    view_.SetCaption(Control::GameNameLabel, state_.Identity.GameName);
    context_.SetPrompt(review_.DescribeRow(last));
    review_.DrawReview();
    if (review) {
        context_.Message("This is a review of " + state_.Identity.GameName + " and \r" + "you are viewing it from " +
                         (state_.Turn.LocalSide == Side::White ? "White's" : "Black's") + " perspective.");
    }
    state_.Turn.PreviousPhase = state_.Turn.Phase;
    context_.SetGameTypeLabel();
    context_.EnableSaving();
}

void ReceivedGameFlow::SetUpReview() {
    state_.Turn.Phase = GamePhase::GameOver;
    state_.Turn.MovesLocked = true;
    state_.Shown.ReviewView = true;
    // Viewed from Black's side until the player is asked which side to view from.
    state_.Turn.LocalSide = Side::Black;
    state_.Turn.OpponentSide = Side::White;
    state_.Turn.SideToMove = Side::Black;
    // A finished game takes no exchange: whatever the previous game had under way goes.
    state_.Tender.Answering = false;
    context_.Enable(Control::ExchangeButton, false);
    context_.Enable(Control::ExchangeCancelButton, false);
    context_.Enable(Control::ExchangeRefuseButton, false);
}

}  // namespace vortana
