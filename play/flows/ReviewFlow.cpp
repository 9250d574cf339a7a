#include "play/flows/ReviewFlow.h"

#include "ai/Announcement.h"
#include "play/ExampleCommentary.h"
#include "records/GameRecord.h"

namespace vortana {

namespace {

bool RowExists(const PositionArray& history, int row) { return row >= 1 && row <= LastRow(history); }

// The first piece on the board in `row` that shows another face than in the row before.
int FirstTurnedPiece(const PositionArray& history, int row) {
    if (!RowExists(history, row)) return 0;
    const Position& now = history[static_cast<std::size_t>(row)];
    const Position& before = history[static_cast<std::size_t>(row - 1)];
    for (int p = 1; p <= PieceCount; ++p)
        if (now[p].OnBoard() && now[p].Weapon != before[p].Weapon) return p;
    return 0;
}

const char* MoverName(int row) { return row % 2 == 0 ? "White" : "Black"; }

// Two sentences joined: after a full stop come two spaces, as in every
// other prompt.
std::string JoinSentences(const std::string& first, const std::string& second) {
    if (!first.empty() && first.back() == '.') return first + "  " + second;
    return first + second;
}

// How many pieces changed square in the half-move of `row`.
int MovedPieces(const PositionArray& history, int row) {
    if (!RowExists(history, row)) return 0;
    const Position& position = history[static_cast<std::size_t>(row)];
    int moved = 0;
    for (int p = 1; p <= PieceCount; ++p)
        if (position[p].MoveType == MoveMoved) ++moved;
    return moved;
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
    const RowKind kind = ClassifyRow(history, row);
    const int p = kind.Piece;
    switch (kind.Kind) {
    case RowKindCode::Onboard: {
        if (p < 1 || p > PieceCount) return std::string();
        const PieceRecord& r = history[static_cast<std::size_t>(row)][p];
        return std::string(p <= 12 ? "White onboarded a " : "Black onboarded a ") + FaceName(r.Weapon) +
               " topped piece to the yellow square" + " at a height of " + std::to_string(r.Height) + ".";
    }
    case RowKindCode::Move: return DescribeMove(row);
    case RowKindCode::Capture: return DescribeCapture(row);
    case RowKindCode::Tender:
        return p <= 12 ? "Black tendered prisoners for exchange." : "White tendered prisoners for exchange.";
    case RowKindCode::Exchange: return DescribeExchange(row);
    case RowKindCode::Opening:
        if (row == 1) return "Black's opening 2-stack.";
        if (row == 2) return "White's opening 2-stack.";
        return std::string();
    case RowKindCode::Nothing: break;
    }
    return std::string();
}

std::string ReviewFlow::DescribeMove(int row) const {
    const int turned = FirstTurnedPiece(state_.GameHistory, row);
    if (turned != 0) {
        return std::string("  ") + MoverName(row) + " flipped the " + PieceName(turned) + " and then moved " +
               "as shown by the green colored squares.";
    }
    // One piece on its own is no stack.
    const char* unit = MovedPieces(state_.GameHistory, row) == 1 ? " moved a piece " : " moved a stack ";
    return std::string("  ") + MoverName(row) + unit + "as shown by the green colored squares.";
}

std::string ReviewFlow::DescribeCapture(int row) const {
    const int turned = FirstTurnedPiece(state_.GameHistory, row);
    std::string text =
        turned != 0 ? std::string("  ") + MoverName(row) + " flipped the " + PieceName(turned) + " and then captured "
                    : std::string("  ") + MoverName(row) + " captured ";
    if (!RowExists(state_.GameHistory, row)) return text;
    const Position& position = state_.GameHistory[static_cast<std::size_t>(row)];
    const char* hidden = "(Captured pieces can be inspected after your opponent moves.)  ";
    return text + CapturedPiecesText(position, ".", state_.Shown.CapturesHidden ? hidden : nullptr);
}

std::string ReviewFlow::DescribeExchange(int row) const {
    if (!RowExists(state_.GameHistory, row)) return std::string();
    const Position& position = state_.GameHistory[static_cast<std::size_t>(row)];
    auto list = [&](int first, int last) {
        std::string names;
        for (int p = first; p <= last; ++p) {
            const int type = position[p].MoveType;
            if (type == MoveTenderReturned || type == MoveAnswerReturned) names += PieceWithPoints(p) + " ";
        }
        return names;
    };
    const bool odd = row % 2 == 1;
    std::string text = "Prisoner Exchange.  ";
    text += odd ? "White responded to Black's tender with " : "White initiated the exchange with ";
    text += list(13, 24);
    text += ".  ";
    text += odd ? "Black initiated the exchange with " : "Black responded to white's tender with ";
    text += list(1, 12);
    text += ".";
    return text;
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
