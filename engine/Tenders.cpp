/*
 * Sums the points of tendered and returned pieces and lists the legal answers to a prisoner
 * tender. ListTenderResponses reads the tender and collects the tenderer's pieces that are held as
 * prisoners. It then enumerates every nonempty subset of up to five of them through fixed mask
 * tables and totals each subset. It keeps every total that meets the tender's value, plus, when
 * none matches it exactly, the highest total below it. Each kept subset becomes an answer row
 * through StartAnswer, GiveBackInAnswer and SettleAnswer, and the engine's tender fields describe
 * the latest call.
 */
#include "engine/RowAccess.h"
#include "engine/VortanaEngine.h"

namespace vortana {

namespace {
int SumOver(const Position& p, int moveType) {
    int sum = 0;
    for (int j = 1; j <= PieceCount; ++j) {
        // Adds PieceValue of each piece whose move type matches; a row with none sums to 0.
        if (p[j].MoveType == moveType) sum += PieceValue(j);
    }
    return sum;
}

// The combinations of one to five prisoners, as member bit masks (bit 0 is
// member 1) in the order they are offered.
constexpr int M(int a, int b = 0, int c = 0, int d = 0, int e = 0) {
    // Zero arguments are unused slots; M(1, 3) sets bits 0 and 2, giving 5.
    int mask = 0;
    for (int m : {a, b, c, d, e}) {
        if (m > 0) mask |= 1 << (m - 1);
    }
    return mask;
}
// Each table lists every nonempty subset of n members exactly once (1, 3, 7, 15 and 31 entries),
// grouped by lowest member.
constexpr int Combos1[] = {M(1)};
constexpr int Combos2[] = {M(1), M(2), M(1, 2)};
constexpr int Combos3[] = {M(1), M(1, 2), M(1, 3), M(1, 2, 3), M(2), M(2, 3), M(3)};
constexpr int Combos4[] = {M(1), M(1, 2), M(1, 3), M(1, 4),    M(1, 2, 3), M(1, 2, 4), M(1, 3, 4), M(1, 2, 3, 4),
                           M(2), M(2, 3), M(2, 4), M(2, 3, 4), M(3),       M(3, 4),    M(4)};
constexpr int Combos5[] = {
    M(1),       M(1, 2),    M(1, 3),    M(1, 4),       M(1, 5),       M(1, 2, 3),    M(1, 2, 4),    M(1, 2, 5),
    M(1, 3, 4), M(1, 3, 5), M(1, 4, 5), M(1, 2, 3, 4), M(1, 2, 3, 5), M(1, 2, 4, 5), M(1, 3, 4, 5), M(1, 2, 3, 4, 5),
    M(2),       M(2, 3),    M(2, 4),    M(2, 5),       M(2, 3, 4),    M(2, 3, 5),    M(2, 4, 5),    M(2, 3, 4, 5),
    M(3),       M(3, 4),    M(3, 5),    M(3, 4, 5),    M(4),          M(4, 5),       M(5)};
}  // namespace

int TenderPoints(const Position& position) { return SumOver(position, MoveTendered); }
int AnswerPoints(const Position& position) { return SumOver(position, MoveAnswerReturned); }
int TenderPoints(const PositionArray& array, int row) {
    return TenderPoints(detail::RowAt(array, row, "TenderPoints"));
}
int AnswerPoints(const PositionArray& array, int row) {
    return AnswerPoints(detail::RowAt(array, row, "AnswerPoints"));
}

void VortanaEngine::ListTenderCombinations(const std::vector<PrisonerEntry>& prisoners) {
    // Row 0 is an all-zero placeholder, so combination c sits at index c. A count outside 1..5
    // leaves only that row.
    tenderCombos_.resize(1);
    tenderCombos_[0] = {0, 0, 0, 0, 0};
    const int* masks = nullptr;
    int count = 0;
    switch (prisoners.size()) {
    case 1:
        masks = Combos1;
        count = std::size(Combos1);
        break;
    case 2:
        masks = Combos2;
        count = std::size(Combos2);
        break;
    case 3:
        masks = Combos3;
        count = std::size(Combos3);
        break;
    case 4:
        masks = Combos4;
        count = std::size(Combos4);
        break;
    case 5:
        masks = Combos5;
        count = std::size(Combos5);
        break;
    default: return;
    }
    for (int i = 0; i < count; ++i) {
        std::array<int, 5> row{};
        for (std::size_t m = 0; m < prisoners.size(); ++m) {
            // Bit m picks member m + 1 and stores its piece number in column m; with three
            // members, mask 5 fills columns 0 and 2.
            if (masks[i] & (1 << m)) row[m] = prisoners[m].Piece;
        }
        tenderCombos_.push_back(row);
    }
}

Position StartAnswer(const Position& tender) {
    Position answer = tender;
    for (int p = 1; p <= PieceCount; ++p) {
        PieceRecord& r = answer[p];
        if (r.MoveType == MoveTendered) {
            r.MoveType = MoveTenderReturned;
            r.Prisoner = NotPrisoner;
        } else {
            r.MoveType = MoveUnchanged;
        }
    }
    return answer;
}

void GiveBackInAnswer(Position& answer, int piece) {
    answer[piece].MoveType = MoveAnswerReturned;
    answer[piece].Prisoner = NotPrisoner;
}

// Each piece changing hands ends off the board at height 0, not a prisoner and no longer revealed.
void SettleAnswer(Position& answer) {
    for (int p = 1; p <= PieceCount; ++p) {
        PieceRecord& r = answer[p];
        if (r.MoveType == MoveTenderReturned || r.MoveType == MoveAnswerReturned) {
            r.Prisoner = NotPrisoner;
            r.Revealed = 0;
            r.Square = OffBoard;
            r.Height = 0;
        }
    }
}

namespace {

// `base` (the answer's start) with the pieces of `combo` given back.
Position AnswerRow(const Position& base, const std::array<int, 5>& combo) {
    Position answer = base;
    for (int piece : combo) {
        if (piece != 0) GiveBackInAnswer(answer, piece);
    }
    SettleAnswer(answer);
    return answer;
}

}  // namespace

void VortanaEngine::ListTenderResponses(const PositionArray& array, int row, PositionArray& answers) {
    ListTenderResponses(detail::RowAt(array, row, "ListTenderResponses"), answers);
}

void VortanaEngine::ListTenderResponses(const Position& tenderRow, PositionArray& answers) {
    const Position tender = tenderRow;  // copy first: it may live in answers
    // Every output and engine field is reset, so nothing from an earlier call survives.
    answers.resize(1);
    answers[0] = Position{};
    tenderedList_.clear();
    answerTotals_.assign(1, 0);
    tenderSide_.reset();
    lowestAnswer_ = 0;
    for (int j = 1; j <= PieceCount; ++j) {
        if (tender[j].MoveType != MoveTendered) continue;
        // The tenderer gives back prisoners it holds: the other side's pieces.
        if (tenderedList_.empty()) tenderSide_ = Opponent(SideOfPiece(j));
        tenderedList_.push_back({j, PieceValue(j)});
    }
    if (tenderedList_.empty()) {
        tenderCombos_.assign(1, std::array<int, 5>{});
        return;
    }

    // The answering side gives back the prisoners it holds: the tenderer's pieces.
    std::vector<PrisonerEntry>& held = prisonerScratch_;
    held.clear();
    const int first = FirstPieceOf(*tenderSide_);
    // The twelve pieces of the tenderer are scanned from FirstPieceOf; a Prisoner value below
    // NotPrisoner marks a held piece.
    for (int j = first; j < first + 12; ++j) {
        if (tender[j].Prisoner < NotPrisoner) held.push_back({j, PieceValue(j)});
    }
    int value = 0;
    for (const PrisonerEntry& e : tenderedList_) value += e.Value;

    // More than five held prisoners yields no combinations, so no answers are listed.
    ListTenderCombinations(held);
    const int combos = static_cast<int>(tenderCombos_.size()) - 1;
    int below = 0;
    bool exact = false;
    // A tender worth 5 against held values 2 and 4 gives totals 2, 4 and 6. None is exact, so 6
    // and the best total below, 4, are legal, while 2 is not.
    for (int c = 1; c <= combos; ++c) {
        int total = 0;
        for (std::size_t m = 0; m < held.size(); ++m) {
            if (tenderCombos_[static_cast<std::size_t>(c)][m] != 0) total += held[m].Value;
        }
        answerTotals_.push_back(total);
        if (total == value) exact = true;
        if (total < value && total > below) below = total;
    }

    const Position base = StartAnswer(tender);
    bool any = false;
    for (int c = 1; c <= combos; ++c) {
        const int total = answerTotals_[static_cast<std::size_t>(c)];
        const bool legal = total >= value || (!exact && total == below);
        if (!legal) continue;
        // lowestAnswer_ ends as the smallest legal total, staying 0 when no answer is legal.
        if (!any || total < lowestAnswer_) lowestAnswer_ = total;
        any = true;
        answers.push_back(AnswerRow(base, tenderCombos_[static_cast<std::size_t>(c)]));
    }
}

}  // namespace vortana
