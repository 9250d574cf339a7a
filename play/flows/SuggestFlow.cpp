/*
 * Works out the half-move the local player could make and shows it without playing it. SuggestMove
 * refuses in review games, while moves are locked or when it is not the player's turn. It then
 * brings the shown row back to the last history row through the review flow and runs
 * SuggestHalfMove inside context_.Think. The seed comes from context_.Random. A suggested move is
 * drawn over the last drawing's pieces and its touched squares are ringed; the description always
 * goes to the prompt. LocalTurnOn applies similar tests to enable the menu item through
 * ShowAvailability.
 */
#include "play/flows/SuggestFlow.h"

#include "ai/ComputerTurn.h"

namespace vortana {

SuggestFlow::SuggestFlow(PlayContext& context, ReviewFlow& review)
    : context_(context), state_(context.State), review_(review) {}

ReachMap SuggestedSquares(const Position& before, const Position& after, Side side) {
    ReachMap squares{};
    const auto mark = [&squares](int square, ReachMark m) {
        if (square < 0 || square >= SquareCount) return;
        ReachMark& now = squares[static_cast<std::size_t>(square)];
        // Keeps the mark with the larger enum value, so a square marked twice ends with the
        // stronger of the two; squares outside 0..SquareCount-1 are dropped.
        if (static_cast<int>(m) > static_cast<int>(now)) now = m;
    };
    bool captures = false;
    // One opponent piece that stood on the board before and is MoveCaptured after makes every
    // moved unit's destination a Capture.
    for (int p = FirstPieceOf(Opponent(side)); p <= LastPieceOf(Opponent(side)); ++p)
        if (after[p].MoveType == MoveCaptured && before[p].Square != OffBoard) captures = true;
    for (int p = FirstPieceOf(side); p <= LastPieceOf(side); ++p) {
        const PieceRecord& was = before[p];
        const PieceRecord& is = after[p];
        // Pieces that end off the board, or keep both square and height, touched nothing; a piece
        // that was off the board gets only its destination marked.
        if (is.Square == OffBoard || (was.Square == is.Square && was.Height == is.Height)) continue;
        if (was.Square != OffBoard) mark(was.Square, ReachMark::Start);
        mark(is.Square, captures ? ReachMark::Capture : ReachMark::Move);
    }
    return squares;
}

bool SuggestFlow::LocalTurnOn() const {
    const TurnState& turn = state_.Turn;
    // A history with no row past 0 has no position to suggest from.
    if (turn.Type == GameType::Review || turn.MovesLocked || state_.LastHistoryRow() < 1) return false;
    switch (turn.Phase) {
    case GamePhase::FileNamed:
    case GamePhase::NotSetUp:
    case GamePhase::ResignSent:
    case GamePhase::GameOver: return false;
    default: break;
    }
    // Answering a tender counts as the player's turn even while the opponent is the side to move.
    return turn.SideToMove == turn.LocalSide || state_.Tender.Answering;
}

void SuggestFlow::ShowAvailability() { context_.Enable(Control::SuggestMoveItem, LocalTurnOn()); }

void SuggestFlow::SuggestMove() {
    const int last = state_.LastHistoryRow();
    if (state_.Turn.Type == GameType::Review || state_.Turn.MovesLocked || last < 1)
        return context_.Message("Game is in Review mode.");
    const Side me = state_.Turn.LocalSide;
    if (state_.Turn.SideToMove != me && !state_.Tender.Answering) return context_.Message("Sorry, it's not your turn.");

    // The suggestion is for the game as it stands, not a half-made move or an older row.
    if (state_.Shown.Row != last) {
        state_.Shown.Row = last;
        review_.DrawReview();
    }
    // Only ever the local player's own choice, from his own knowledge.
    if (WhatIsDue(state_.GameHistory).Mover != me) {
        context_.SetPrompt("There is no half-move to suggest.");
        return;
    }
    Position working;
    LoadWorkingPosition(state_.GameHistory, last, working, state_.Sides());
    const std::uint64_t seed = SeedFrom(context_.Random);
    Suggestion suggestion;
    context_.Think([&](const ThinkingControl& control) {
        suggestion = SuggestHalfMove(state_.GameHistory, working, seed, context_.SuggestionLimits, control);
    });

    const ComputerTurn& turn = suggestion.Turn;
    // An empty description is how SuggestHalfMove reports that it found nothing.
    if (suggestion.Description.empty()) {
        context_.SetPrompt("There is no half-move to suggest.");
        return;
    }
    // An answer or a refusal of a tender moves no unit, so the board is left alone and only the
    // prompt tells it.
    if (turn.Kind != ComputerTurnKind::Answer && turn.Kind != ComputerTurnKind::Refusal) {
        const Position& before = PositionBefore(turn, state_.GameHistory);
        const Position& after = ChosenRow(turn, suggestion.Candidates);
        // The pieces stay where they are; the squares take the colours the
        // review gives the suggested half-move (not those of the last one),
        // so that the words of the prompt point at them, and are ringed.
        PositionDrawing drawing = context_.LastDrawing();
        drawing.Squares = HalfMoveColours(before, after);
        context_.Board.DrawPosition(drawing);
        context_.Board.ShowSuggestedSquares(SuggestedSquares(before, after, me));
        state_.Shown.SuggestionShown = true;
    }
    context_.SetPrompt("Suggestion: " + suggestion.Description);
}

}  // namespace vortana
