// Showing a row of the game, stepping through it, and describing the
// half-move that produced the row on the board.

#include "ai/Announcement.h"
#include "play/ExampleCommentary.h"
#include "play/Game.h"
#include "records/GameRecord.h"

namespace vortana {

namespace {

// Row 0 never counts, so FirstTurnedPiece can always read the row before. Every row from 1 up to
// the last history row does count.
bool RowExists(const PositionArray& history, int row) { return row >= 1 && row <= LastRow(history); }

// The first piece on the board in `row` that shows another face than in the row before.
int FirstTurnedPiece(const PositionArray& history, int row) {
    // 0 means that no piece turned, because piece numbers start at 1.
    if (!RowExists(history, row)) return 0;
    const Position& now = history[static_cast<std::size_t>(row)];
    const Position& before = history[static_cast<std::size_t>(row - 1)];
    // Pieces are scanned upward, so when several pieces were flipped, the lowest-numbered one on
    // the board is reported.
    for (int p = 1; p <= PieceCount; ++p)
        if (now[p].OnBoard() && now[p].Weapon != before[p].Weapon) return p;
    return 0;
}

// Odd rows are Black's half-moves and even rows are White's, so row 4 gives "White" and row 1,
// Black's opening, gives "Black".
const char* MoverName(int row) { return row % 2 == 0 ? "White" : "Black"; }

}  // namespace

void Game::OnFirstRow() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        state_.Shown.Row = 1;
        DrawReview();
    });
}

void Game::OnBackward() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        // This may drop the row to 0; DrawReview raises it back to 1.
        state_.Shown.Row -= 1;
        DrawReview();
    });
}

void Game::OnForward() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        // This may go past the last row; DrawReview lowers it back to the last one.
        state_.Shown.Row += 1;
        DrawReview();
    });
}

void Game::OnLastRow() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        state_.Shown.Row = state_.LastHistoryRow();
        DrawReview();
    });
}

void Game::OnRefreshScreen() {
    Guarded([&] {
        if (state_.Shown.InputReady) RefreshScreen();
    });
}

void Game::OnInfoBooth() {
    Guarded([&] {
        if (!state_.Shown.InputReady) return;
        state_.Shown.InfoForPiece = false;
        // The whole screen is redrawn after the window is shown, so the board and the label again
        // match the shown row.
        view_.ShowInfoWindow(0);
        RefreshScreen();
    });
}

void Game::RefreshScreen() {
    view_.ClearSurface();
    // Pending window events run between the clearing and the redraw.
    view_.LetEventsRun();
    DrawReview();
}

void Game::DrawReview() {
    const int last = state_.LastHistoryRow();
    // The upper clamp comes before the lower one. With last 5, row 7 becomes 5 and row 0 becomes
    // 1. With last 0, the row first becomes 1 and is then set to 0 by the branch below.
    if (state_.Shown.Row > last) state_.Shown.Row = last;
    if (state_.Shown.Row <= 0) state_.Shown.Row = 1;
    if (last < 1) {
        // No game on the board yet: nothing to show.
        state_.Shown.Row = 0;
        return;
    }
    // With last 5 in a Computer game, row 3 gives 1 and row 5 gives 0. In a Review game every row
    // gives 1.
    state_.Shown.ReviewView = (state_.Shown.Row < last || state_.Turn.Type == GameType::Review) ? 1 : 0;
    if (state_.Identity.GameName == ExampleGameName) state_.Shown.ReviewView = true;
    view_.SetCaption(Control::ShownRowBox, std::to_string(state_.Shown.Row));

    // The row is shown as the local player would see it on his own turn; the
    // turn itself is given back afterwards, even when drawing fails.
    struct RestoreSide {
        GameState& state;
        Side side;
        // The destructor gives the turn back on every way out of this method, including when
        // SetViewCodes, DrawLabel or DrawPosition throws.
        ~RestoreSide() { state.Turn.SideToMove = side; }
    } restore{state_, state_.Turn.SideToMove};
    state_.Turn.SideToMove = state_.Turn.LocalSide;
    SetViewCodes(state_.GameHistory, state_.Shown.Row, state_.Sides());
    DrawLabel();
    DrawPosition(state_.GameHistory, state_.Shown.Row);
}

void Game::DrawLabel() {
    const PositionArray& history = state_.GameHistory;
    const int row = state_.Shown.Row;
    if (!RowExists(history, row)) return;

    // In the example game only its commentary is ever shown. An empty commentary leaves the prompt
    // as it was.
    if (state_.Identity.GameName == ExampleGameName) {
        const std::string commentary = ExampleCommentary(row);
        if (!commentary.empty()) view_.ShowPrompt(commentary);
        return;
    }

    const RowKind kind = ClassifyRow(history, row);
    const int last = LastRow(history);
    const bool past = row < last;
    const bool endsGame = state_.Turn.Type == GameType::Review && row == last;
    const bool undo = state_.Shown.UndoPrompt;

    // Onboard, Move and Capture rows are also described at the last row of a Review game. Tender,
    // Exchange and Opening rows are described only when they are in the past or an undo is being
    // shown. Any other kind leaves the prompt untouched.
    bool describe = false;
    switch (kind.Kind) {
        case RowKindCode::Onboard:
        case RowKindCode::Move:
        case RowKindCode::Capture:
            describe = past || undo || state_.Turn.Type == GameType::Review;
            break;
        case RowKindCode::Tender:
        case RowKindCode::Exchange:
        case RowKindCode::Opening:
            describe = past || undo;
            break;
        default:
            return;
    }
    const std::string description = describe ? DescribeRow(row) : std::string();

    if (!describe) {
        // The opening row at the end of a Review game still gets the final text, with no
        // description in front of it. Every other undescribed row brings back the stored prompt.
        if (kind.Kind == RowKindCode::Opening && endsGame) {
            LastText(std::string());
        } else {
            view_.ShowPrompt(state_.Shown.PromptText);
        }
        return;
    }
    view_.ShowPrompt(description);
    // After an undo the description also becomes the stored prompt, with the turn handed back in
    // words.
    if (undo) SetPrompt(description + "It's your move.  ");
    if (kind.Kind == RowKindCode::Onboard || kind.Kind == RowKindCode::Move || kind.Kind == RowKindCode::Capture) {
        // At the last row of a Review game the description goes through LastText, so the result of
        // the game follows it.
        if (endsGame) {
            LastText(description);
        } else {
            view_.ShowPrompt(description);
        }
    }
}

std::string Game::DescribeRow(int row) const {
    const PositionArray& history = state_.GameHistory;
    if (!RowExists(history, row)) return std::string();
    const RowKind kind = ClassifyRow(history, row);
    const int p = kind.Piece;
    std::string description;
    switch (kind.Kind) {
        case RowKindCode::Onboard:
            // The piece number is checked before it indexes the row, and an out-of-range number
            // leaves the description empty. The side is taken from the number: piece 5 at height 2
            // reads "White onboarded a <face> topped piece to the yellow square at a height of 2."
            if (p >= 1 && p <= PieceCount) {
                const PieceRecord& r = history[static_cast<std::size_t>(row)][p];
                description = std::string(p <= 12 ? "White onboarded a " : "Black onboarded a ") + FaceName(r.Weapon) +
                              " topped piece to the yellow square" + " at a height of " + std::to_string(r.Height) +
                              ".";
            }
            break;
        case RowKindCode::Move:
            DescribeMove(row, description);
            break;
        case RowKindCode::Capture:
            DescribeCapture(row, description);
            break;
        case RowKindCode::Tender:
            description = p <= 12 ? "Black tendered prisoners for exchange." : "White tendered prisoners for exchange.";
            break;
        case RowKindCode::Exchange:
            description = DescribeExchange(row);
            break;
        case RowKindCode::Opening:
            // Only rows 1 and 2 carry opening text; an Opening row anywhere else gives an empty
            // string.
            if (row == 1) description = "Black's opening 2-stack.";
            if (row == 2) description = "White's opening 2-stack.";
            break;
        default:
            break;
    }
    return description;
}

void Game::DescribeMove(int row, std::string& text) const {
    const int turned = FirstTurnedPiece(state_.GameHistory, row);
    if (turned != 0) {
        // The text begins with two spaces so that it can follow earlier text, and only the first
        // turned piece is named.
        text += std::string("  ") + MoverName(row) + " flipped the " + PieceName(turned) + " and then moved " +
                "as shown by the green colored squares.";
    } else {
        text += std::string("  ") + MoverName(row) + " moved a stack " + "as shown by the green colored squares.";
    }
}

void Game::DescribeCapture(int row, std::string& text) const {
    const int turned = FirstTurnedPiece(state_.GameHistory, row);
    if (turned != 0) {
        text += std::string("  ") + MoverName(row) + " flipped the " + PieceName(turned) + " and then captured ";
    } else {
        text += std::string("  ") + MoverName(row) + " captured ";
    }
    if (!RowExists(state_.GameHistory, row)) return;
    const Position& position = state_.GameHistory[static_cast<std::size_t>(row)];
    // Every piece marked MoveCaptured in this row counts. With a count of 0, the text ends right
    // after "captured ".
    int count = 0;
    for (int p = 1; p <= PieceCount; ++p)
        if (position[p].MoveType == MoveCaptured) ++count;
    const char* hidden = "(Captured pieces can be inspected after your opponent moves.)  ";
    if (count == 1) {
        text += "one piece on the red square: ";
        // While captures are hidden, the names give way to a note that they can be inspected
        // later. Otherwise two captures read like "2 pieces on the red square: - A - B."
        if (state_.Shown.CapturesHidden) {
            text += hidden;
        } else {
            for (int p = 1; p <= PieceCount; ++p)
                if (position[p].MoveType == MoveCaptured) text += PieceName(p);
            text += ".";
        }
    } else if (count >= 2) {
        text += std::to_string(count) + " pieces on the red square:";
        if (state_.Shown.CapturesHidden) {
            text += hidden;
        } else {
            for (int p = 1; p <= PieceCount; ++p)
                if (position[p].MoveType == MoveCaptured) text += " - " + PieceName(p);
            text += ".";
        }
    }
}

std::string Game::DescribeExchange(int row) const {
    if (!RowExists(state_.GameHistory, row)) return std::string();
    const Position& position = state_.GameHistory[static_cast<std::size_t>(row)];
    // Only pieces in the range whose move type says they were returned in a tender or an answer
    // are named, each followed by its point value.
    auto list = [&](int first, int last) {
        std::string names;
        for (int p = first; p <= last; ++p) {
            const int type = position[p].MoveType;
            if (type == MoveTenderReturned || type == MoveAnswerReturned)
                names += PieceName(p) + "(" + std::to_string(PieceValue(p)) + " points) ";
        }
        return names;
    };
    // On an odd row Black initiated and White responded; on an even row it is the other way round.
    // White's part always lists pieces 13 to 24 and Black's part lists pieces 1 to 12.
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

void Game::LastText(std::string text) {
    const GameOutcome result = RowExists(state_.GameHistory, state_.Shown.Row)
                                   ? GameResult(state_.GameHistory, state_.Shown.Row)
                                   : GameOutcome::None;
    text += "THIS WAS THE LAST MOVE IN THE GAME.";
    switch (result) {
        case GameOutcome::WhiteByCapture: text += "  White won by capturing six pieces."; break;
        case GameOutcome::WhiteBySixStack: text += "  White won by assembling a stack of six pieces."; break;
        case GameOutcome::BlackByCapture: text += "  Black won by capturing six pieces."; break;
        case GameOutcome::BlackBySixStack: text += "  Black won by assembling a stack of six pieces."; break;
        case GameOutcome::None:
            // A shown row with no capture or six-stack result is read as a resignation by the side
            // that did not make that row. Row 30 gives "White won by Black's resignation."
            text += state_.Shown.Row % 2 == 0 ? "  White won by Black's resignation." : "  Black won by White's resignation.";
            break;
    }
    SetPrompt(text);
}

}  // namespace vortana
