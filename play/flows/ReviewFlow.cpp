#include "play/flows/ReviewFlow.h"

#include "ai/Announcement.h"
#include "play/ExampleCommentary.h"
#include "records/GameRecord.h"

namespace vortana {

namespace {

bool RowExists(const PositionArray& history, int row) { return row >= 1 && row <= LastRow(history); }

// Two sentences joined: after a full stop come two spaces, as in every
// other prompt.
std::string JoinSentences(const std::string& first, const std::string& second) {
    if (!first.empty() && first.back() == '.') return first + "  " + second;
    return first + second;
}

bool IsStackHalfMove(RowKindCode kind) {
    return kind == RowKindCode::Onboard || kind == RowKindCode::Move || kind == RowKindCode::Capture;
}

}  // namespace

ReviewFlow::ReviewFlow(PlayContext& context) : context_(context), state_(context.State) {}

void ReviewFlow::FirstRow() {
    state_.Shown.Row = 1;
    DrawReview();
}

void ReviewFlow::Backward() {
    state_.Shown.Row -= 1;
    DrawReview();
}

void ReviewFlow::Forward() {
    state_.Shown.Row += 1;
    DrawReview();
}

void ReviewFlow::LastRow() {
    state_.Shown.Row = state_.LastHistoryRow();
    DrawReview();
}

void ReviewFlow::RefreshScreen() {
    context_.Board.ClearSurface();
    context_.Desktop.LetEventsRun();
    DrawReview();
}

void ReviewFlow::DrawAfterUndo() {
    afterUndo_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{afterUndo_};
    DrawReview();
}

void ReviewFlow::DrawReview() {
    const int last = state_.LastHistoryRow();
    if (state_.Shown.Row > last) state_.Shown.Row = last;
    if (state_.Shown.Row <= 0) state_.Shown.Row = 1;
    if (last < 1) {
        // No game on the board yet: nothing to show.
        state_.Shown.Row = 0;
        return;
    }
    state_.Shown.ReviewView =
        state_.Shown.Row < last || state_.Turn.Type == GameType::Review || state_.Identity.GameName == ExampleGameName;
    context_.Controls.SetCaption(Control::ShownRowBox, std::to_string(state_.Shown.Row));

    // The row is shown as the local player would see it on his own turn,
    // whoever is to move.
    SetViewCodes(state_.GameHistory, state_.Shown.Row, ViewSides{state_.Turn.LocalSide, state_.Turn.LocalSide});
    DrawLabel();
    context_.DrawPosition(state_.GameHistory, state_.Shown.Row);
}

void ReviewFlow::DrawLabel() {
    const PositionArray& history = state_.GameHistory;
    const int row = state_.Shown.Row;
    if (!RowExists(history, row)) return;

    if (state_.Identity.GameName == ExampleGameName) {
        const std::string commentary = ExampleCommentary(row);
        if (!commentary.empty()) context_.ShowPrompt(commentary);
        return;
    }

    const RowKindCode kind = ClassifyRow(history, row).Kind;
    if (kind == RowKindCode::Nothing) return;
    const bool past = row < vortana::LastRow(history);
    const bool review = state_.Turn.Type == GameType::Review;
    const bool endsGame = review && !past;
    // A stack half-move is described whenever a finished game shows it; a
    // tender, an exchange or an opening only when it is not the latest row.
    const bool describe = past || afterUndo_ || (review && IsStackHalfMove(kind));
    if (!describe) {
        if (kind == RowKindCode::Opening && endsGame) {
            LastText(std::string());
        } else {
            context_.ShowPrompt(state_.Shown.PromptText);
        }
        return;
    }
    const std::string description = DescribeRow(row);
    if (afterUndo_) {
        // The player's turn has begun again, and the pane keeps saying so.
        context_.SetPrompt(JoinSentences(description, "It's your move.  "));
        return;
    }
    context_.ShowPrompt(description);
    if (!IsStackHalfMove(kind)) return;
    if (endsGame) {
        LastText(description);
    } else {
        context_.ShowPrompt(description);
    }
}

std::string ReviewFlow::DescribeRow(int row) const {
    const PositionArray& history = state_.GameHistory;
    if (!RowExists(history, row)) return std::string();
    const std::string text = DescribeHalfMove(history[static_cast<std::size_t>(row - 1)],
                                              history[static_cast<std::size_t>(row)], row, state_.Shown.CapturesHidden);
    // The pane sets a move or a capture off from what it said before.
    const RowKindCode kind = ClassifyRow(history, row).Kind;
    return kind == RowKindCode::Move || kind == RowKindCode::Capture ? "  " + text : text;
}

void ReviewFlow::LastText(std::string text) {
    const GameOutcome result = RowExists(state_.GameHistory, state_.Shown.Row)
                                   ? GameResult(state_.GameHistory, state_.Shown.Row)
                                   : GameOutcome::None;
    text = JoinSentences(text, "THIS WAS THE LAST MOVE IN THE GAME.");
    switch (result) {
    case GameOutcome::WhiteByCapture: text += "  White won by capturing six pieces."; break;
    case GameOutcome::WhiteBySixStack: text += "  White won by assembling a stack of six pieces."; break;
    case GameOutcome::BlackByCapture: text += "  Black won by capturing six pieces."; break;
    case GameOutcome::BlackBySixStack: text += "  Black won by assembling a stack of six pieces."; break;
    case GameOutcome::None:
        text +=
            state_.Shown.Row % 2 == 0 ? "  White won by Black's resignation." : "  Black won by White's resignation.";
        break;
    }
    context_.SetPrompt(text);
}

}  // namespace vortana
