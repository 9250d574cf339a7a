/*
 * Lists candidate positions for the engine. GenerateMoves first indexes the source into per-square
 * columns sorted by height, with each square's top height, the length of the single-side run on
 * top, and each side's highest piece. It then runs one Impl pass per selected piece, which appends
 * rows for onboarding, movement, standing capture and prisoner tenders. Each candidate is a copy
 * of the source with MoveType reset to MoveUnchanged, except for the pieces that change; row 0 of
 * the list is an empty Position. The opening generators instead fill the list with every first
 * two-piece stack.
 */
#include <algorithm>

#include "engine/RowAccess.h"
#include "engine/VortanaEngine.h"

namespace vortana {

namespace {

using Piece = std::int8_t;

// Raised wherever a placement or shift would push a piece above MaxHeight.
[[noreturn]] void StackTooHigh() {
    throw VortanaError(ErrorNumber::LimitExceeded, "A stack would grow higher than 24 pieces.");
}

// Throws InvalidArgument when a piece shows a face number outside the four faces, before its faces
// are used.
void RequireFace(int piece, Face face) {
    if (!IsKnownFace(face)) {
        throw VortanaError(ErrorNumber::InvalidArgument, "Piece " + std::to_string(piece) + " shows the unknown face " +
                                                             std::to_string(CodeNumber(face)) + ".");
    }
}

// RoundIndex's result is clamped into 1..12 before it indexes the twelve-entry PerimeterOrder.
int RandomPerimeterSquare(RandomSource& random) {
    int i = RoundIndex(12, random.Draw());
    if (i < 1) i = 1;
    if (i > 12) i = 12;  // only a draw outside [0, 1) could get here
    return PerimeterOrder[static_cast<std::size_t>(i - 1)];
}

}  // namespace

// One GenerateMoves pass for a single piece; the tables of the engine hold
// the source position as columns of pieces per square.
struct VortanaEngine::Impl {
    // The engine's tables are read from here, and its whiteCandidateEnd_ is updated as rows are
    // added to list.
    VortanaEngine& e;
    PositionArray& list;
    const int n;     // the piece whose results are listed
    const Side own;  // its side
    const Side enemy;

    Impl(VortanaEngine& engine, PositionArray& target, int piece)
        : e(engine), list(target), n(piece), own(SideOfPiece(piece)), enemy(Opponent(SideOfPiece(piece))) {}

    // Each candidate starts as base_, so only the fields set afterwards differ from the source.
    // Pieces are visited in ascending number and White's are 1 to 12, so whiteCandidateEnd_ ends
    // on White's last row.
    Position& NewRow() {
        list.push_back(e.base_);
        if (own == Side::White) e.whiteCandidateEnd_ = LastRow(list);
        return list.back();
    }

    // Puts a group (listed top first) on top of the square's source stack.
    void Place(Position& row, int square, const Piece* group, int count) const {
        // Heights count from the destination's top in the source, not in the row. A 3-high stack
        // receiving a 2-piece group puts the group at heights 5 and 4.
        const int top = e.stackTop_[square] + count;
        if (top > MaxHeight) StackTooHigh();
        for (int i = 0; i < count; ++i) {
            PieceRecord& r = row[group[i]];
            r.Square = static_cast<std::int16_t>(square);
            r.Height = static_cast<std::int16_t>(top - i);
            r.MoveType = MoveMoved;
        }
    }

    // The unit standing or arriving on `square` takes one enemy piece per own
    // piece above the highest enemy piece there, from the top down. `ownTop`
    // is the height of the highest own piece; `group` the pieces brought in.
    void Capture(Position& row, int square, int ownTop, const Piece* group, int count) const {
        // Takes as many pieces as the own pieces standing above the highest enemy piece, highest
        // first. An own top of 5 over an enemy top of 3 takes two pieces.
        const int enemyTop = e.highest_[SideIndex(enemy)][square];
        if (enemyTop <= 0) return;
        const Piece* column = e.column_[square];
        const int columnCount = e.columnCount_[square];
        // next walks the source column down from its top, and the enemy pieces met on the way are
        // the victims.
        int next = columnCount - 1;
        for (int time = ownTop - enemyTop; time > 0; --time) {
            while (next >= 0 && SideOfPiece(column[next]) != enemy) --next;
            if (next < 0) break;
            const int victim = column[next--];
            PieceRecord& v = row[victim];
            const int height = v.Height;
            v.Square = OffBoard;
            v.Height = 0;
            // The victim's Prisoner field is set to its own number, below NotPrisoner, which marks
            // it as held.
            v.Prisoner = static_cast<std::int16_t>(victim);
            v.MoveType = MoveCaptured;
            v.Revealed = 1;
            row[n].MoveType = MoveCaptureTop;
            // Every piece above the victim on this square drops one height. The column covers
            // pieces already there; the second loop covers the arriving group, which the column
            // does not contain.
            for (int i = 0; i < columnCount; ++i) {
                PieceRecord& r = row[column[i]];
                if (r.Square == square && r.Height > height) --r.Height;
            }
            for (int i = 0; i < count; ++i) {
                PieceRecord& r = row[group[i]];
                if (r.Square == square && r.Height > height) --r.Height;
            }
        }
    }

    void Onboarding() {
        const Face face = e.source_[n].Weapon;
        const Face other = OtherFace(n, face);
        // A piece that can turn over to a different face gets a second row per height, showing
        // that face.
        const bool twoRows = CanTurnOver(n) && other != face;
        for (int s = 0; s < SquareCount; ++s) {
            // Heights directly above or below a piece of the own army.
            std::uint32_t wanted = 1u << 1;
            const Piece* column = e.column_[s];
            const int count = e.columnCount_[s];
            for (int i = 0; i < count; ++i) {
                if (SideOfPiece(column[i]) != own) continue;
                const int h = e.source_[column[i]].Height;
                // An own piece at h allows height h, which lifts it so the new piece sits directly
                // below it, and height h+1, directly above it. For example, an own piece at 2
                // between enemies at 1 and 3 allows 1, 2 and 3, but not 4.
                if (h >= 1 && h <= MaxHeight) wanted |= 1u << h;
                if (h >= 0 && h + 1 <= MaxHeight + 1) wanted |= 1u << (h + 1);
            }
            const int topHeight = e.stackTop_[s] + 1;
            for (int a = 1; a <= topHeight; ++a) {
                if (!(wanted & (1u << a))) continue;
                if (a > MaxHeight) StackTooHigh();
                OnboardRow(s, a, face, column, count);
                if (twoRows) OnboardRow(s, a, other, column, count);
            }
        }
    }

    // Pieces at or above height a shift up one to open the slot. It throws if one of them would
    // pass MaxHeight.
    void OnboardRow(int s, int a, Face face, const Piece* column, int count) {
        Position& row = NewRow();
        for (int i = 0; i < count; ++i) {
            PieceRecord& r = row[column[i]];
            if (r.Height >= a) {
                if (r.Height >= MaxHeight) StackTooHigh();
                ++r.Height;
            }
        }
        PieceRecord& p = row[n];
        p.Square = static_cast<std::int16_t>(s);
        p.Height = static_cast<std::int16_t>(a);
        p.Weapon = face;
        p.MoveType = MoveOnboarded;
    }

    // The moving unit is the single-side run on top of the piece's square, copied top first.
    // unit[0] is n itself, because GenerateMoves calls this only for the top piece.
    void Movement() {
        const int s0 = e.source_[n].Square;
        const int unitSize = e.topRun_[s0];
        Piece unit[PieceCount];
        for (int i = 0; i < unitSize; ++i) unit[i] = e.column_[s0][e.columnCount_[s0] - 1 - i];

        const Face current = e.source_[n].Weapon;
        const Face other = OtherFace(n, current);
        const bool twoFaces = CanTurnOver(n) && other != current;
        for (int d = 1; d <= 8; ++d) {
            for (int slot = 0; slot < (twoFaces ? 2 : 1); ++slot) {
                // Faces go current, other, other, current, current, ...
                const int k = 2 * (d - 1) + slot;
                // Direction 1 tries current then other (k = 0, 1), and direction 2 tries other
                // then current (k = 2, 3), so the first face tried alternates by direction. A
                // piece that cannot turn over tries only current.
                const Face f = (twoFaces && ((k + 1) / 2) % 2 == 1) ? other : current;
                // A direction is skipped for a face when even its first step has no square.
                if (MoveLines()(1, d, f, s0) == MoveLinesTable::NoSquare) continue;
                Line(d, f, s0, unit, unitSize);
            }
        }
    }

    // A group of pieces (listed top first) and the step of the line it ends on.
    struct Group {
        const Piece* Pieces = nullptr;
        int Count = 0;
        int Step = 0;
    };

    // One line of travel as the moving unit sees it: the squares of steps
    // 0..3, what tops each step square, and how far the unit can go.
    struct LineView {
        Face Shown = Face::Blank;  // the face the unit travels with
        // A value at or above NoSquare means the line has ended before that step.
        int Square[4];
        int Top[4];                  // 2 empty, 1 own pieces on top, 0 enemy on top
        int OwnRun[4];               // own pieces topping a step square
        const Piece* Picks[4] = {};  // those pieces, top first
        Piece PickBuffer[4][PieceCount];
        int Reach = 0;  // last step the unit may stop on
        bool Revealed = false;
        // Travel and Dropped are reused for every row, because Emit copies their pieces into the
        // row before the next Join writes them.
        Piece Travel[3 * PieceCount];
        Piece Dropped[2 * PieceCount];

        // The unit may stop on step `r`: a blank top stops only on a friendly
        // or empty square, a twister never after one step.
        bool StopOk(int r) const {
            return !(Shown == Face::Blank && Top[r] == 0) && !(Shown == Face::Twister && r == 1);
        }
    };

    // Writes a then b into out, keeping top-first order with a above b, and returns the combined
    // count.
    static int Join(Piece* out, const Piece* a, int ca, const Piece* b, int cb) {
        std::copy(a, a + ca, out);
        std::copy(b, b + cb, out + ca);
        return ca + cb;
    }

    // Step 0 is the starting square and keeps the empty marks. A twister always reaches two steps;
    // other faces go one step per unit piece, up to three, but stop before the line ends. A
    // 3-piece unit whose step 3 has no square reaches 2.
    void ViewLine(LineView& v, int d, Face f, int s0, int unitSize) const {
        const MoveLinesTable& lines = MoveLines();
        v.Shown = f;
        for (int k = 0; k <= 3; ++k) {
            v.Square[k] = lines(k, d, f, s0);
            v.Top[k] = 2;
            v.OwnRun[k] = 0;
            if (k == 0 || v.Square[k] >= MoveLinesTable::NoSquare) continue;
            const int q = v.Square[k];
            const int count = e.columnCount_[q];
            if (count == 0) continue;
            if (SideOfPiece(e.column_[q][count - 1]) == own) {
                v.Top[k] = 1;
                v.OwnRun[k] = e.topRun_[q];
                for (int i = 0; i < v.OwnRun[k]; ++i) v.PickBuffer[k][i] = e.column_[q][count - 1 - i];
                v.Picks[k] = v.PickBuffer[k];
            } else {
                v.Top[k] = 0;
            }
        }
        if (f == Face::Twister) {
            v.Reach = 2;
        } else {
            const int most = std::min(unitSize, 3);
            v.Reach = 0;
            for (int k = 1; k <= most && v.Square[k] < MoveLinesTable::NoSquare; ++k) v.Reach = k;
        }
        // The piece is shown revealed if it already was, or if it travels with a face different
        // from the one in the last history row.
        v.Revealed = e.source_[n].Revealed != 0 || f != e.lastWeapon_[n];
    }

    // A blank-topped group cannot be left on an enemy-topped square.
    bool BlankDrop(const LineView& v, int step, int groupTop) const {
        // Judges by the source face of the group's top piece, which becomes the top of what is
        // left on that step.
        return v.Top[step] == 0 && e.source_[groupTop].Weapon == Face::Blank;
    }

    // One candidate row: `travel` lands on its step, `left1` and `left2` are
    // left on theirs on the way.
    void Emit(const LineView& v, Group travel) { Emit(v, travel, Group{}, Group{}); }
    void Emit(const LineView& v, Group travel, Group left1) { Emit(v, travel, left1, Group{}); }
    // The left groups and the travelling group all take their heights from source stack tops; only
    // the destination is tested for capture. The travelling group always starts with the unit, so
    // n is placed and marked MoveMoved, and Capture may then raise it to MoveCaptureTop. A blank
    // face captures nothing.
    void Emit(const LineView& v, Group travel, Group left1, Group left2) {
        Position& row = NewRow();
        row[n].Weapon = v.Shown;
        row[n].Revealed = v.Revealed ? 1 : 0;
        if (left1.Count > 0) Place(row, v.Square[left1.Step], left1.Pieces, left1.Count);
        if (left2.Count > 0) Place(row, v.Square[left2.Step], left2.Pieces, left2.Count);
        const int to = v.Square[travel.Step];
        Place(row, to, travel.Pieces, travel.Count);
        if (v.Shown != Face::Blank) Capture(row, to, e.stackTop_[to] + travel.Count, travel.Pieces, travel.Count);
    }

    void Line(int d, Face f, int s0, const Piece* u, int U) {
        LineView v;
        ViewLine(v, d, f, s0, U);
        CarryAll(v, u, U);
        if (U > 1 && v.Square[2] < MoveLinesTable::NoSquare) DropOnce(v, u, U);
        // Families ending on step 3 need a unit of three or more, a reach of 3, and a face that
        // may stop there. A blank face on an enemy-topped step 3 is excluded, and twisters only
        // reach 2. That rules out both refusals of StopOk at step 3, so the families it guards
        // never call it.
        const bool longLine = (f != Face::Blank || v.Top[3] != 0) && U > 2 && v.Reach == 3;
        if (longLine) DropTwice(v, u, U);
        // Picking up at step 1 needs own pieces on top there and a step 2 to go on to. A lone
        // piece that is not a twister has reach 1 and could go no further.
        if (v.Top[1] == 1 && v.Square[2] < MoveLinesTable::NoSquare && (U > 1 || f == Face::Twister))
            PickUpOnTheWay(v, u, U);
        if (longLine && v.Top[1] == 1) {
            CarryPickUpToStepTwo(v, u, U);
            LeaveOnPickUp(v, u, U);
            SplitPickUp(v, u, U);
        }
        if (longLine && v.Top[2] == 1) {
            PickUpAtStepTwo(v, u, U);
            LeaveThenPickUp(v, u, U);
        }
    }

    // A: carry S to step R.
    void CarryAll(LineView& v, const Piece* u, int U) {
        // For example, U = 2 with reach 2 gives (S, R) = (1,1), (1,2), (2,1), (2,2), each only
        // where the stop is allowed.
        for (int S = 1; S <= U; ++S)
            for (int R = 1; R <= v.Reach; ++R)
                if (v.StopOk(R)) Emit(v, {u, S, R});
    }

    // B: carry S to step R, leave k at step j on the way.
    void DropOnce(LineView& v, const Piece* u, int U) {
        // For example, with U = 3 and R = 2, S = 1 leaves k = 1 or 2 pieces at step 1, and S = 2
        // leaves 1. Pieces neither carried nor left stay on the start square.
        for (int S = 1; S <= U - 1; ++S)
            for (int R = 2; R <= v.Reach; ++R)
                for (int j = 1; j <= 2 && j < R; ++j)
                    for (int k = 1; k <= U - S; ++k)
                        if (v.StopOk(R) && !BlankDrop(v, j, u[S])) Emit(v, {u, S, R}, {u + S, k, j});
    }

    // C: carry S to step 3, leave a at step 2 and b at step 1.
    void DropTwice(LineView& v, const Piece* u, int U) {
        // Needs S + a + b ≤ U, so with U = 3 only S = a = b = 1 fits.
        for (int S = 1; S <= U - 2; ++S)
            for (int a = 1; a <= U - 2; ++a)
                for (int b = 1; b <= U - 2; ++b) {
                    if (S + a + b > U) continue;
                    if (BlankDrop(v, 2, u[S]) || BlankDrop(v, 1, u[S + a])) continue;
                    Emit(v, {u, S, 3}, {u + S, a, 2}, {u + S + a, b, 1});
                }
    }

    // D: carry S to step R, picking up w at step 1.
    void PickUpOnTheWay(LineView& v, const Piece* u, int U) {
        // w pieces are taken from the top of step 1's own run, and the joined group lands with the
        // unit above them.
        for (int S = 1; S <= U; ++S)
            for (int R = 2; R <= v.Reach; ++R)
                for (int w = 1; w <= v.OwnRun[1]; ++w)
                    if (v.StopOk(R)) Emit(v, {v.Travel, Join(v.Travel, u, S, v.Picks[1], w), R});
    }

    // E: carry S to step 3, picking up w at step 1 and leaving them at step 2.
    void CarryPickUpToStepTwo(LineView& v, const Piece* u, int U) {
        // The blank test uses the top picked piece, which becomes the top of the group left at
        // step 2.
        for (int S = 1; S <= U; ++S)
            for (int w = 1; w <= v.OwnRun[1]; ++w)
                if (!BlankDrop(v, 2, v.Picks[1][0])) Emit(v, {u, S, 3}, {v.Picks[1], w, 2});
    }

    // F: pick up w at step 1 and leave them at step 2 under a of the unit.
    void LeaveOnPickUp(LineView& v, const Piece* u, int U) {
        for (int S = 1; S <= U - 1; ++S)
            for (int a = 1; a <= U - 1; ++a)
                for (int w = 1; w <= v.OwnRun[1]; ++w) {
                    if (S + a > U) continue;
                    if (BlankDrop(v, 2, u[S])) continue;
                    // The left group has the unit's a pieces above the w picked ones, so u[S] is
                    // its top piece.
                    Emit(v, {u, S, 3}, {v.Dropped, Join(v.Dropped, u + S, a, v.Picks[1], w), 2});
                }
    }

    // G: pick up b + a at step 1, leave the lower a at step 2.
    void SplitPickUp(LineView& v, const Piece* u, int U) {
        // Needs an own run of at least 2 at step 1, since a and b are each at least 1 and a + b
        // must not exceed the run.
        const int run = v.OwnRun[1];
        for (int S = 1; S <= U; ++S)
            for (int a = 1; a <= run - 1; ++a)
                for (int b = 1; b <= run - 1; ++b) {
                    if (a + b > run) continue;
                    if (BlankDrop(v, 2, v.Picks[1][b])) continue;
                    Emit(v, {v.Travel, Join(v.Travel, u, S, v.Picks[1], b), 3}, {v.Picks[1] + b, a, 2});
                }
    }

    // H: pick up w1 at step 1 (maybe none) and w2 at step 2.
    void PickUpAtStepTwo(LineView& v, const Piece* u, int U) {
        // w1 starts at 0, which covers passing step 1 without picking up. The travelling group
        // stacks the unit, then step 1's pieces, then step 2's, top first.
        for (int S = 1; S <= U; ++S)
            for (int w1 = 0; w1 <= v.OwnRun[1]; ++w1)
                for (int w2 = 1; w2 <= v.OwnRun[2]; ++w2) {
                    int count = Join(v.Travel, u, S, v.Picks[1], w1);
                    count += Join(v.Travel + count, v.Picks[2], w2, nullptr, 0);
                    Emit(v, {v.Travel, count, 3});
                }
    }

    // I: leave a at step 1, pick up w at step 2.
    void LeaveThenPickUp(LineView& v, const Piece* u, int U) {
        for (int S = 1; S <= U - 1; ++S)
            for (int a = 1; a <= U - 1; ++a) {
                if (S + a > U) continue;
                for (int w = 1; w <= v.OwnRun[2]; ++w) {
                    // The blank test does not depend on w, so the w loop stops outright.
                    if (BlankDrop(v, 1, u[S])) break;
                    Emit(v, {v.Travel, Join(v.Travel, u, S, v.Picks[2], w), 3}, {u + S, a, 1});
                }
            }
    }

    // Needs a stack of at least two with some enemy piece in it. n is its top, and the own run
    // above the highest enemy does the capturing.
    void StandingCapture() {
        const int s0 = e.source_[n].Square;
        if (e.stackTop_[s0] <= 1 || e.highest_[SideIndex(enemy)][s0] <= 0) return;
        const Face current = e.source_[n].Weapon;
        const Face faces[2] = {current, OtherFace(n, current)};
        // The Ace stands and captures only with the face it shows.
        const int faceCount = (KindOf(n) != PieceKind::Ace && faces[1] != current) ? 2 : 1;
        for (int i = 0; i < faceCount; ++i) {
            const Face f = faces[i];
            // Each non-blank face gives one row, and turning to the other face reveals the piece.
            if (f == Face::Blank) continue;
            Position& row = NewRow();
            row[n].MoveType = MoveMoved;
            row[n].Weapon = f;
            row[n].Revealed = (e.source_[n].Revealed != 0 || f != current) ? 1 : 0;
            Capture(row, s0, e.stackTop_[s0], nullptr, 0);
        }
    }

    void Tenders() {
        // Piece 12 tenders the Black pieces held as prisoners, and piece 24 the White ones. Entry
        // 0 of tenderCombos_ is skipped, and a 0 inside a combination is an unused slot.
        const auto& offered = n == 12 ? e.blackPrisoners_ : e.whitePrisoners_;
        e.ListTenderCombinations(offered);
        for (std::size_t c = 1; c < e.tenderCombos_.size(); ++c) {
            Position& row = NewRow();
            for (int piece : e.tenderCombos_[c]) {
                if (piece != 0) row[piece].MoveType = MoveTendered;
            }
        }
    }
};

// tenderCombos_ starts with one all-zero combination at index 0, which Tenders skips.
VortanaEngine::VortanaEngine() { tenderCombos_.assign(1, std::array<int, 5>{}); }

// A filter lists piece n only where filter[n] == n, so this table, built once, lists every piece.
const std::array<int, PieceCount + 1>& VortanaEngine::IdentityFilter() {
    static const std::array<int, PieceCount + 1> identity = [] {
        std::array<int, PieceCount + 1> t{};
        for (int i = 0; i <= PieceCount; ++i) t[static_cast<std::size_t>(i)] = i;
        return t;
    }();
    return identity;
}

// These overloads fetch the row through detail::RowAt, or supply the identity filter, and all end
// in the Position-and-filter form.
void VortanaEngine::GenerateMoves(const PositionArray& source, int row, PositionArray& list, int first, int last,
                                  GenerationMode mode, const Position& lastHistoryRow) {
    GenerateMoves(detail::RowAt(source, row, "GenerateMoves"), list, first, last, IdentityFilter(), mode,
                  lastHistoryRow);
}

void VortanaEngine::GenerateMoves(const PositionArray& source, int row, PositionArray& list, int first, int last,
                                  const std::array<int, PieceCount + 1>& filter, GenerationMode mode,
                                  const Position& lastHistoryRow) {
    GenerateMoves(detail::RowAt(source, row, "GenerateMoves"), list, first, last, filter, mode, lastHistoryRow);
}

void VortanaEngine::GenerateMoves(const Position& source, PositionArray& list, int first, int last, GenerationMode mode,
                                  const Position& lastHistoryRow) {
    GenerateMoves(source, list, first, last, IdentityFilter(), mode, lastHistoryRow);
}

void VortanaEngine::GenerateMoves(const Position& source, PositionArray& list, int first, int last,
                                  const std::array<int, PieceCount + 1>& filter, GenerationMode mode,
                                  const Position& lastHistoryRow) {
    // Copy what is read before the list is emptied: the source and the last
    // history row may live in the list itself.
    source_ = source;
    for (int j = 1; j <= PieceCount; ++j) lastWeapon_[j] = lastHistoryRow[j].Weapon;
    // The list keeps an empty Position at row 0, and candidates start at row 1.
    list.resize(1);
    list[0] = Position{};
    whiteCandidateEnd_ = 0;

    base_ = source_;
    // base_ is the template for every candidate row, so resetting move types here leaves unchanged
    // pieces marked MoveUnchanged.
    for (int j = 1; j <= PieceCount; ++j) base_[j].MoveType = MoveUnchanged;

    for (int s = 0; s < SquareCount; ++s) {
        columnCount_[s] = 0;
        stackTop_[s] = 0;
        topRun_[s] = 0;
        highest_[0][s] = highest_[1][s] = 0;
    }
    whitePrisoners_.clear();
    blackPrisoners_.clear();
    for (int j = 1; j <= PieceCount; ++j) {
        const PieceRecord& r = source_[j];
        if (r.IsPrisoner()) (IsWhitePiece(j) ? whitePrisoners_ : blackPrisoners_).push_back({j, PieceValue(j)});
        if (!detail::OnSquare(r)) continue;
        if (r.Height > MaxHeight) StackTooHigh();
        // Keep each column ordered by height (ties by piece number).
        Piece* column = column_[r.Square];
        int i = columnCount_[r.Square]++;
        // The shift only moves past strictly greater heights. Pieces arrive in ascending number,
        // so equal heights stay in piece-number order.
        while (i > 0 && source_[column[i - 1]].Height > r.Height) {
            column[i] = column[i - 1];
            --i;
        }
        column[i] = static_cast<Piece>(j);
        std::int16_t& h = highest_[SideIndex(SideOfPiece(j))][r.Square];
        if (r.Height > h) h = r.Height;
    }
    for (int s = 0; s < SquareCount; ++s) {
        const int count = columnCount_[s];
        if (count == 0) continue;
        const int top = column_[s][count - 1];
        // For example, heights 1 White, 2 Black, 3 White and 4 White give stackTop 4 and topRun 2,
        // with highest_ 4 for White and 2 for Black.
        stackTop_[s] = std::max<std::int16_t>(0, source_[top].Height);
        const Side side = SideOfPiece(top);
        int run = 0;
        while (run < count && SideOfPiece(column_[s][count - 1 - run]) == side) ++run;
        topRun_[s] = static_cast<std::int8_t>(run);
    }

    // The range is clamped to real pieces, and pieces the filter rejects are passed over.
    first = std::max(first, 1);
    last = std::min(last, PieceCount);
    for (int n = first; n <= last; ++n) {
        if (filter[static_cast<std::size_t>(n)] != n) continue;
        Impl pass(*this, list, n);
        const PieceRecord& r = source_[n];
        // A piece in reserve, off the board and not a prisoner, can only be onboarded. A piece on
        // the board acts only if it tops its column.
        if (r.Square == OffBoard && r.Prisoner == NotPrisoner) {
            RequireFace(n, r.Weapon);
            pass.Onboarding();
        } else if (detail::OnSquare(r) && column_[r.Square][columnCount_[r.Square] - 1] == n) {
            RequireFace(n, r.Weapon);
            pass.Movement();
            pass.StandingCapture();
        }
        // Tenders hang on pieces 12 and 24 wherever they stand, and only when each side holds at
        // least one prisoner.
        if (mode == GenerationMode::WithTenders && (n == 12 || n == 24) && !whitePrisoners_.empty() &&
            !blackPrisoners_.empty()) {
            pass.Tenders();
        }
    }
}

// Adds one candidate built by hand. The row is copied from source with every MoveType reset, then
// each field of the piece is replaced unless its value is at or above its Keep sentinel. Negative
// values throw InvalidArgument.
void VortanaEngine::AppendCandidate(const PositionArray& source, int row, PositionArray& list, int piece, int square,
                                    int height, int prisoner, int army, int face, int movetype) {
    if (piece < 1 || piece > PieceCount || square < 0 || height < 0 || prisoner < 0 || army < 0 || face < 0 ||
        movetype < 0) {
        throw VortanaError(ErrorNumber::InvalidArgument, "AppendCandidate: a value out of range");
    }
    Position p = detail::RowAt(source, row, "AppendCandidate");
    for (int j = 1; j <= PieceCount; ++j) p[j].MoveType = MoveUnchanged;
    PieceRecord& r = p[piece];
    if (square < KeepSquare) r.Square = static_cast<std::int16_t>(square);
    if (height < KeepHeight) r.Height = static_cast<std::int16_t>(height);
    if (prisoner < KeepPrisoner) r.Prisoner = static_cast<std::int16_t>(prisoner);
    if (army < KeepViewCode) r.Army = static_cast<ViewCode>(army);
    if (face < KeepFace) r.Weapon = static_cast<Face>(face);
    if (movetype < KeepMoveType) r.MoveType = static_cast<std::int16_t>(movetype);
    // An onboarded piece lifts every other piece on its square at or above its new height by one.
    if (movetype == MoveOnboarded && detail::OnSquare(r)) {
        for (int j = 1; j <= PieceCount; ++j) {
            PieceRecord& o = p[j];
            if (j == piece || o.Square != r.Square || o.Height < r.Height) continue;
            if (o.Height >= MaxHeight) StackTooHigh();
            ++o.Height;
        }
    }
    // Makes sure row 0 exists, so the candidate lands at row 1 or later.
    if (list.empty()) list.resize(1);
    list.push_back(p);
    if (IsWhitePiece(piece)) whiteCandidateEnd_ = LastRow(list);
}

// Searches rows 1 onward for a row where the piece stands on the given square. AnyHeightSameFace
// matches the piece's face in working instead of a height.
bool VortanaEngine::CandidateExists(const PositionArray& list, const Position& working, int piece, int square,
                                    int height) {
    if (piece < 1 || piece > PieceCount) return false;
    for (int row = 1; row <= LastRow(list); ++row) {
        const PieceRecord& r = list[static_cast<std::size_t>(row)][piece];
        if (r.Square != square) continue;
        if (height == AnyHeightSameFace ? r.Weapon == working[piece].Weapon : r.Height == height) return true;
    }
    return false;
}

namespace {

// For each ordered pair of distinct pieces among the 12 starting at firstPiece, puts t at height 2
// over b at height 1. Each pair gives one row per face combination: up to 4 with turnOver,
// otherwise 1, over 12 × 11 = 132 pairs. Rows are appended to the list, keeping Army, and shown
// unrevealed.
void BuildOpenings(const Position& start, PositionArray& list, int square, int firstPiece, bool turnOver) {
    Position base = start;
    for (int j = 1; j <= PieceCount; ++j) base[j].MoveType = MoveUnchanged;
    for (int t = firstPiece; t < firstPiece + 12; ++t) {
        for (int b = firstPiece; b < firstPiece + 12; ++b) {
            if (b == t) continue;
            const Face topFaces[2] = {start[t].Weapon, OtherFace(t, start[t].Weapon)};
            const Face bottomFaces[2] = {start[b].Weapon, OtherFace(b, start[b].Weapon)};
            const int topCount = turnOver && CanTurnOver(t) && topFaces[1] != topFaces[0] ? 2 : 1;
            const int bottomCount = turnOver && CanTurnOver(b) && bottomFaces[1] != bottomFaces[0] ? 2 : 1;
            for (int i = 0; i < topCount; ++i) {
                for (int k = 0; k < bottomCount; ++k) {
                    Position& row = list.emplace_back(base);
                    row[t] = PieceRecord{
                        static_cast<std::int16_t>(square), 2, NotPrisoner, row[t].Army, topFaces[i], MoveOpening, 0};
                    row[b] = PieceRecord{
                        static_cast<std::int16_t>(square), 1, NotPrisoner, row[b].Army, bottomFaces[k], MoveOpening, 0};
                }
            }
        }
    }
}

// Accepts a real square or AnyPerimeterSquare; anything else throws InvalidArgument.
void RequireOpeningSquare(int square) {
    if ((square < 0 || square >= SquareCount) && square != VortanaEngine::AnyPerimeterSquare) {
        throw VortanaError(ErrorNumber::InvalidArgument,
                           "An opening stack cannot stand on square " + std::to_string(square) + ".");
    }
}

}  // namespace

// Openings always start from row 0 of the source array.
void VortanaEngine::GenerateBlackOpenings(const PositionArray& source, PositionArray& list, int square,
                                          RandomSource& random) {
    RequireOpeningSquare(square);
    GenerateBlackOpenings(detail::RowAt(source, 0, "GenerateBlackOpenings"), list, square, random);
}

void VortanaEngine::GenerateBlackOpenings(const Position& source, PositionArray& list, int square,
                                          RandomSource& random) {
    RequireOpeningSquare(square);
    const Position start = source;  // copy first: it may live in the list
    list.resize(1);
    list[0] = Position{};
    whiteCandidateEnd_ = 0;
    // Black's pieces are 13 to 24, and either face of each may be shown.
    if (square == AnyPerimeterSquare) square = RandomPerimeterSquare(random);
    BuildOpenings(start, list, square, 13, true);
}

void VortanaEngine::GenerateWhiteOpenings(const PositionArray& source, PositionArray& list, int square,
                                          RandomSource& random) {
    RequireOpeningSquare(square);
    GenerateWhiteOpenings(detail::RowAt(source, 0, "GenerateWhiteOpenings"), list, square, random);
}

void VortanaEngine::GenerateWhiteOpenings(const Position& source, PositionArray& list, int square,
                                          RandomSource& random) {
    RequireOpeningSquare(square);
    const Position start = source;  // copy first: it may live in the list
    list.resize(1);
    list[0] = Position{};
    whiteCandidateEnd_ = 0;
    if (square == AnyPerimeterSquare) {
        // Black's square is that of the first Black piece on the board. With none on the board it
        // stays 0, so square 0 is the one avoided.
        int blackSquare = 0;
        for (int j = 13; j <= PieceCount; ++j) {
            if (detail::OnSquare(start[j])) {
                blackSquare = start[j].Square;
                break;
            }
        }
        // A source of chance that keeps giving Black's square must not hang
        // the program: after many tries take the next square along the edge.
        square = blackSquare;
        for (int tries = 0; tries < 10000 && square == blackSquare; ++tries) square = RandomPerimeterSquare(random);
        // Fallback: the first perimeter square that differs from Black's.
        for (std::size_t i = 0; square == blackSquare && i < PerimeterOrder.size(); ++i) square = PerimeterOrder[i];
    }
    // White's openings keep the faces shown. Every row belongs to White, so whiteCandidateEnd_ is
    // the last row.
    BuildOpenings(start, list, square, 1, false);
    whiteCandidateEnd_ = LastRow(list);
}

}  // namespace vortana
