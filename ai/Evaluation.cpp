/*
 * Gives the static measures the choosers share: a worth for each piece from its kind and reveal
 * state, a one-sided position score, and the highest piece on each square. EvaluatePosition reads
 * the worth table only for enemy prisoners.
 */
#include "ai/Evaluation.h"

namespace vortana {

PieceWorthTable PieceWorthFrom(const Position& position) {
    // Indexed by kind 1..12: worth when revealed (White, Black) and when hidden.
    struct Worth {
        int whiteRevealed, blackRevealed, hidden;
    };
    // Row 0 is unused; kind 1, for instance, is worth 17 revealed as White, 13 revealed as Black,
    // and 6 hidden.
    static constexpr Worth table[13] = {
        {0, 0, 0}, {17, 13, 6}, {15, 12, 4}, {13, 11, 4}, {11, 10, 4}, {9, 9, 6}, {9, 9, 6},
        {8, 8, 6}, {8, 8, 6},   {4, 4, 4},   {4, 4, 4},   {4, 4, 4},   {4, 4, 4},
    };
    PieceWorthTable worth{};
    for (int p = 1; p <= PieceCount; ++p) {
        const Worth& w = table[ArmyNumber(p)];
        int value = w.hidden;
        if (position[p].Revealed == 1) value = IsWhitePiece(p) ? w.whiteRevealed : w.blackRevealed;
        worth[static_cast<std::size_t>(p)] = value;
    }
    return worth;
}

int EvaluatePosition(const Position& position, Side side, const PieceWorthTable& worth) {
    const int ownFirst = FirstPieceOf(side);
    const int ownLast = LastPieceOf(side);
    const int enemyFirst = FirstPieceOf(Opponent(side));
    int score = 0;
    // Own pieces earn one point on the board, one more at height 4 or above, one for Red or Blue,
    // two for Mute and one while hidden, so a hidden Mute at height 4 scores 5; a prisoner costs
    // PieceValue plus 5.
    for (int p = ownFirst; p <= ownLast; ++p) {
        const PieceRecord& r = position[p];
        if (r.Square < OffBoard) {
            score += 1;
            if (r.Height >= 4) score += 1;
        }
        const PieceKind kind = KindOf(p);
        if (kind == PieceKind::Red || kind == PieceKind::Blue) score += 1;
        if (kind == PieceKind::Mute) score += 2;
        if (r.Revealed == 0) score += 1;
        if (r.Prisoner < NotPrisoner) score -= PieceValue(p) + 5;
    }
    // Each enemy prisoner adds its table worth, and each enemy piece on the board subtracts 1.
    for (int p = enemyFirst; p < enemyFirst + 12; ++p) {
        const PieceRecord& r = position[p];
        if (r.Prisoner < NotPrisoner) score += worth[static_cast<std::size_t>(p)];
        if (r.Square < OffBoard) score -= 1;
    }
    return score;
}

TopPieces FindTopPieces(const Position& position) {
    TopPieces tops;
    for (int p = 1; p <= PieceCount; ++p) {
        const PieceRecord& r = position[p];
        // Pieces whose square lies outside 0..SquareCount-1 are skipped.
        if (r.Square < 0 || r.Square >= SquareCount) continue;
        const auto s = static_cast<std::size_t>(r.Square);
        // A later piece replaces the entry only when strictly higher, so on equal heights the
        // lower piece number stays.
        if (r.Height > tops.Height[s]) {
            tops.Height[s] = r.Height;
            tops.Piece[s] = p;
        }
    }
    return tops;
}

}  // namespace vortana
