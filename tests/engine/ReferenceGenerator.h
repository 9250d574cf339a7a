/*
 * Builds the candidate rows for each requested piece that passes the filter. A piece off the board
 * gets onboarding rows. A piece on top of a stack gets movement rows, in-place face changes and
 * captures. In tender mode, tender rows follow pieces 12 and 24. Generate resets list and sets
 * src_, last_, n_ and own_, which every helper reads, so the helpers only make sense during a
 * Generate call. Movement runs one line at a time: Line fills the step tables, each section builds
 * Build records, Finish turns placements into heights and Flush appends the rows that were not
 * rejected, before CapturePass edits the current piece's rows in place.
 */
#pragma once
// A slow, literal second implementation of move generation, written straight
// from the rules with a scratch list, a reject list, heights found by scanning
// the records, groups placed one after another and a separate capture pass.
// The engine's fast generator must give exactly the same rows in the same order.

#include <algorithm>
#include <vector>

#include "engine/VortanaEngine.h"

namespace vortana::testing {

class ReferenceGenerator {
public:
    // Row 0 is a default Position that Generate writes first; the candidate rows follow it in the
    // order they were produced.
    PositionArray list;
    VortanaEngine combos;  // for the tender combination order only

    // Pieces are handled in number order from first to last, so all rows of a lower piece come
    // before those of a higher one. Piece n is generated only when filter[n] equals n. lastHistory
    // supplies the previous faces that Start compares against for Revealed.
    void Generate(const Position& src, int first, int last, const std::array<int, 25>& filter, GenerationMode mode,
                  const Position& lastHistory) {
        src_ = src;
        last_ = lastHistory;
        list.assign(1, Position{});
        // Captured pieces, meaning those with Prisoner below 25, are split by number: 1..12 go
        // into whitePrisoners and 13..24 into blackPrisoners, each with its PieceValue.
        std::vector<PrisonerEntry> whitePrisoners, blackPrisoners;
        for (int j = 1; j <= 24; ++j) {
            if (src[j].Prisoner < 25) (j <= 12 ? whitePrisoners : blackPrisoners).push_back({j, PieceValue(j)});
        }
        for (int n = first; n <= last; ++n) {
            if (filter[static_cast<std::size_t>(n)] != n) continue;
            n_ = n;
            own_ = SideOfPiece(n);
            // Recorded so that CapturePass only touches the rows made for this piece and leaves
            // earlier pieces' rows alone.
            const int firstRowOfN = LastRow(list) + 1;
            // Square 16 together with Prisoner 25 is the off-board, uncaptured state from which a
            // piece may onboard.
            if (src[n].Square == 16 && src[n].Prisoner == 25) Onboard();
            // Only the top piece of a stack moves. TopPiece returns the first record found at the
            // top height, so a piece lower down gets no movement rows.
            if (src[n].Square < 16 && TopPiece(src[n].Square) == n) {
                Move();
                Standing();
                // Runs after Move and Standing so it sees the rows of both. Onboarding rows carry
                // MoveType 1, so it skips them.
                CapturePass(firstRowOfN);
            }
            // Tender rows follow the rows of piece 12, which offer captured pieces 13..24, or of
            // piece 24, which offer 1..12. They are made only when both sides hold prisoners, and
            // only if that piece passed the filter.
            if (mode == GenerationMode::WithTenders && (n == 12 || n == 24) && !whitePrisoners.empty() &&
                !blackPrisoners.empty()) {
                combos.ListTenderCombinations(n == 12 ? blackPrisoners : whitePrisoners);
                // Combination row 0 is the empty one and is skipped. Each other row gives one
                // candidate whose nonzero entries get MoveType 5. With six or more prisoners the
                // list holds only row 0, so no tender rows appear.
                for (std::size_t c = 1; c < combos.TenderCombos().size(); ++c) {
                    Position row = Candidate();
                    for (int piece : combos.TenderCombos()[c])
                        if (piece) row[piece].MoveType = 5;
                    list.push_back(row);
                }
            }
        }
    }

private:
    Position src_, last_;
    int n_ = 0;
    Side own_ = Side::White;

    bool Own(int piece) const { return SideOfPiece(piece) == own_; }
    // Scans every record, including captured ones, for the greatest Height on square s; the result
    // is 0 when no record is there.
    int StackTop(int s) const {
        int h = 0;
        for (int j = 1; j <= 24; ++j)
            if (src_[j].Square == s) h = std::max<int>(h, src_[j].Height);
        return h;
    }
    // Returns the lowest-numbered piece at (s, h), or 0 if none, so when two records share a
    // height the lower number is reported.
    int PieceAt(int s, int h) const {
        for (int j = 1; j <= 24; ++j)
            if (src_[j].Square == s && src_[j].Height == h) return j;
        return 0;
    }
    int TopPiece(int s) const { return PieceAt(s, StackTop(s)); }
    // Enemy and own are judged against own_, the side of the piece being generated. These read the
    // given position rather than src_, so CapturePass can use them on rows it has already edited.
    int HighestEnemy(const Position& p, int s) const {
        int h = 0;
        for (int j = 1; j <= 24; ++j)
            if (!Own(j) && p[j].Square == s) h = std::max<int>(h, p[j].Height);
        return h;
    }
    int HighestOwn(const Position& p, int s) const {
        int h = 0;
        for (int j = 1; j <= 24; ++j)
            if (Own(j) && p[j].Square == s) h = std::max<int>(h, p[j].Height);
        return h;
    }
    // Every row starts as a copy of the source with each MoveType set to 13. Builders then mark
    // only the pieces they change.
    Position Candidate() const {
        Position p = src_;
        for (int j = 1; j <= 24; ++j) p[j].MoveType = 13;
        return p;
    }

    // Tries every height from 1 to one above the top on each square 0..15. The bottom is always
    // allowed; any other height is allowed only directly above or below a piece of the same side.
    // Example: a square with an own piece at height 1 and an enemy at 2. a=1 is added once,
    // because the list.back() check stops the second add. a=2 is added above the own piece. a=3
    // touches no own piece and is skipped.
    void Onboard() {
        for (int s = 0; s < 16; ++s) {
            for (int a = 1; a <= StackTop(s) + 1; ++a) {
                if (a == 1) Add(s, a);
                for (int o = 1; o <= 24; ++o) {
                    if (!Own(o) || o == n_ || src_[o].Square != s) continue;
                    if (a == src_[o].Height + 1 || a == src_[o].Height) {
                        if (list.back()[n_].Height != a) Add(s, a);
                    }
                }
            }
        }
    }
    // Adds a row for the current face and, for ArmyNumber up to 4, another for the other face.
    // Pieces on s at height a or above rise by one, so a=1 lifts the whole stack.
    void Add(int s, int a) {
        const Face faces[2] = {src_[n_].Weapon, OtherFace(n_, src_[n_].Weapon)};
        for (int i = 0; i < (ArmyNumber(n_) <= 4 ? 2 : 1); ++i) {
            Position p = Candidate();
            for (int j = 1; j <= 24; ++j)
                if (j != n_ && p[j].Square == s && p[j].Height >= a) ++p[j].Height;
            p[n_].Square = static_cast<std::int16_t>(s);
            p[n_].Height = static_cast<std::int16_t>(a);
            p[n_].Weapon = faces[i];
            p[n_].MoveType = 1;
            list.push_back(p);
        }
    }

    // ---- one line of travel ----
    Face f_ = Face::Blank;
    // U_ is the size of the own unit that moves, and L_ is the furthest step of the current line
    // that may be used.
    int U_ = 0, L_ = 0;
    // Per step k, where 0 is the start square: the square, the state of its top (2 for empty or
    // off board, 1 for an own top, 0 for an enemy top) and the size of the own unit on top there.
    int sq_[4] = {}, stepTop_[4] = {}, stepUnit_[4] = {};
    std::vector<int> unit_;  // u1..uU
    // Holds the rows of one section, alongside a parallel reject flag, until Flush.
    std::vector<Position> scratch_;
    std::vector<bool> reject_;

    // One candidate under construction. A row with rejected set is still finished, but Flush drops
    // it.
    struct Build {
        Position row;
        std::vector<int> placed[16];  // groups placed on a square, top to bottom, later groups appended below
        bool rejected = false;
    };
    // Revealed becomes 1 if the piece was already revealed or if the chosen face differs from its
    // weapon in the last history position.
    Build Start() const {
        Build b{Candidate(), {}, false};
        b.row[n_].Weapon = f_;
        b.row[n_].Revealed = (src_[n_].Revealed == 1 || f_ != last_[n_].Weapon) ? 1 : 0;
        return b;
    }
    // A group left on an enemy-topped step rejects the row when the group's top piece shows a
    // Blank face. The group is placed either way.
    void Drop(Build& b, int j, const std::vector<int>& group) const {
        if (stepTop_[j] == 0 && src_[group.front()].Weapon == Face::Blank) b.rejected = true;
        Place(b, j, group);
    }
    void Place(Build& b, int j, const std::vector<int>& group) const {
        auto& v = b.placed[sq_[j]];
        v.insert(v.end(), group.begin(), group.end());
    }
    std::vector<int> Units(int from, int count) const {  // unit pieces u(from+1)..u(from+count)
        return std::vector<int>(unit_.begin() + from, unit_.begin() + from + count);
    }
    // Example: PickUp(j, 0, 2) on a step whose top is at height 6 returns the pieces at heights 6
    // and 5. Setting from to a nonzero value skips that many pieces first.
    std::vector<int> PickUp(int j, int from, int count) const {  // own unit of step j, from the top
        std::vector<int> g;
        const int top = StackTop(sq_[j]);
        for (int i = from; i < from + count; ++i) g.push_back(PieceAt(sq_[j], top - i));
        return g;
    }
    // Placed pieces are stacked above the source top of their square. With base 2 and x, y, z
    // placed top first, x gets height 5, y 4 and z 3. Every placed piece gets MoveType 2.
    void Finish(Build& b) {
        for (int s = 0; s < 16; ++s) {
            const auto& v = b.placed[s];
            const int base = StackTop(s);
            for (std::size_t i = 0; i < v.size(); ++i) {
                b.row[v[i]].Square = static_cast<std::int16_t>(s);
                b.row[v[i]].Height = static_cast<std::int16_t>(base + static_cast<int>(v.size() - i));
                b.row[v[i]].MoveType = 2;
            }
        }
        scratch_.push_back(b.row);
        reject_.push_back(b.rejected);
    }
    // Rows reach list in the order Finish made them, without the rejected ones. Flushing after
    // each section keeps every section's rows ahead of the next section's rows.
    void Flush() {
        for (std::size_t i = 0; i < scratch_.size(); ++i)
            if (!reject_[i]) list.push_back(scratch_[i]);
        scratch_.clear();
        reject_.clear();
    }
    // A stop is refused on an enemy-topped step when the face is Blank, and a Twister may never
    // stop at step 1.
    bool StopOk(int R) const { return !(f_ == Face::Blank && stepTop_[R] == 0) && !(f_ == Face::Twister && R == 1); }

    // The unit is every piece above the highest enemy on the start square, taken top first.
    // Example: a stack of 5 with its highest enemy at 2 gives U_ = 3 and the pieces at heights 5,
    // 4 and 3.
    void Move() {
        const int s0 = src_[n_].Square;
        U_ = StackTop(s0) - HighestEnemy(src_, s0);
        unit_.clear();
        for (int i = 0; i < U_; ++i) unit_.push_back(PieceAt(s0, StackTop(s0) - i));
        const Face cur = src_[n_].Weapon, oth = OtherFace(n_, cur);
        for (int d = 1; d <= 8; ++d) {
            std::vector<Face> faces;
            // Pieces with ArmyNumber up to 4 try both faces. Odd directions try the current face
            // first and even directions the other face first, and this fixes the row order.
            if (ArmyNumber(n_) <= 4) {
                faces = (d % 2 == 1) ? std::vector<Face>{cur, oth} : std::vector<Face>{oth, cur};
            } else {
                faces = {cur};
            }
            for (Face f : faces) {
                // For a given face, a line whose first step leaves the board (square 16 or above)
                // is skipped.
                if (MoveLines()(1, d, f, s0) >= 16) continue;
                f_ = f;
                Line(d, s0);
            }
        }
    }

    void Line(int d, int s0) {
        for (int k = 0; k <= 3; ++k) {
            sq_[k] = MoveLines()(k, d, f_, s0);
            stepTop_[k] = 2;
            stepUnit_[k] = 0;
            // Step 0, and any step that is off board or empty, keeps state 2 and a unit size of 0.
            if (k == 0 || sq_[k] >= 16 || StackTop(sq_[k]) == 0) continue;
            if (Own(TopPiece(sq_[k]))) {
                stepTop_[k] = 1;
                stepUnit_[k] = StackTop(sq_[k]) - HighestEnemy(src_, sq_[k]);
            } else {
                stepTop_[k] = 0;
            }
        }
        // A unit travels no more steps than it has pieces, capped at 3, except that a Twister
        // always uses 2. Otherwise L_ is the largest on-board step up to T. Example: U_ = 2 with
        // steps 1 and 2 on the board gives L_ = 2.
        const int T = std::min(U_, 3);
        if (f_ == Face::Twister) {
            L_ = 2;
        } else {
            L_ = 0;
            for (int k = 1; k <= T; ++k)
                if (sq_[k] < 16) L_ = k;
        }
        const int U = U_, L = L_;
        const int SU1 = stepUnit_[1], SU2 = stepUnit_[2];
        // A
        for (int S = 1; S <= U; ++S)
            for (int R = 1; R <= L; ++R) {
                // The top S unit pieces travel together and stop at step R. Example: S=2 and R=1
                // puts the top two pieces on step 1, above whatever is there.
                if (!StopOk(R)) continue;
                Build b = Start();
                Place(b, R, Units(0, S));
                Finish(b);
            }
        Flush();
        // B
        if (U > 1 && sq_[2] < 16)
            for (int S = 1; S <= U - 1; ++S)
                for (int R = 2; R <= L; ++R)
                    for (int j = 1; j <= 2 && j < R; ++j)
                        for (int k = 1; k <= U - S; ++k) {
                            // The top S pieces stop at step R, and the next k unit pieces are left
                            // at an earlier step j, which is 1 or 2. This needs more than one
                            // piece and an on-board step 2.
                            if (!StopOk(R)) continue;
                            Build b = Start();
                            Place(b, R, Units(0, S));
                            Drop(b, j, Units(S, k));
                            Finish(b);
                        }
        Flush();
        // Splits the unit three ways: S pieces go to step 3, a are left at step 2 and b2 at step
        // 1, with S + a + b2 at most U. It needs a full three-step line and excludes a Blank face
        // stopping on an enemy-topped step 3.
        const bool C = (f_ != Face::Blank || stepTop_[3] != 0) && U > 2 && L == 3;
        if (C)
            for (int S = 1; S <= U - 2; ++S)
                for (int a = 1; a <= U - 2; ++a)
                    for (int b2 = 1; b2 <= U - 2; ++b2) {
                        if (S + a + b2 > U) continue;
                        Build b = Start();
                        Place(b, 3, Units(0, S));
                        Drop(b, 2, Units(S, a));
                        Drop(b, 1, Units(S + a, b2));
                        Finish(b);
                    }
        Flush();
        // When step 1 has an own top, the S movers stop at step R and carry the top v pieces of
        // that own stack beneath them. A Twister may do this even with a single piece.
        if (stepTop_[1] == 1 && sq_[2] < 16 && (U > 1 || f_ == Face::Twister))
            for (int S = 1; S <= U; ++S)
                for (int R = 2; R <= L; ++R)
                    for (int v = 1; v <= SU1; ++v) {
                        if (!StopOk(R)) continue;
                        Build b = Start();
                        Place(b, R, Units(0, S));
                        Place(b, R, PickUp(1, 0, v));
                        Finish(b);
                    }
        Flush();
        // This and the next two sections need the three-step line and an own top at step 1. Here S
        // pieces go to step 3, and the top v of step 1's own unit are left at step 2.
        const bool E = C && stepTop_[1] == 1;
        if (E)
            for (int S = 1; S <= U; ++S)
                for (int v = 1; v <= SU1; ++v) {
                    Build b = Start();
                    Place(b, 3, Units(0, S));
                    Drop(b, 2, PickUp(1, 0, v));
                    Finish(b);
                }
        Flush();
        // As above, but a unit pieces are also left at step 2, sitting above the v pieces picked
        // up from step 1.
        if (E)
            for (int S = 1; S <= U - 1; ++S)
                for (int a = 1; a <= U - 1; ++a)
                    for (int v = 1; v <= SU1; ++v) {
                        if (S + a > U) continue;
                        Build b = Start();
                        Place(b, 3, Units(0, S));
                        Drop(b, 2, Units(S, a));
                        Place(b, 2, PickUp(1, 0, v));
                        Finish(b);
                    }
        Flush();
        // The top b2 pieces of step 1's own unit go to step 3 under the S movers, and the a pieces
        // beneath them are left at step 2. a + b2 stays within that unit.
        if (E)
            for (int S = 1; S <= U; ++S)
                for (int a = 1; a <= SU1 - 1; ++a)
                    for (int b2 = 1; b2 <= SU1 - 1; ++b2) {
                        if (a + b2 > SU1) continue;
                        Build b = Start();
                        Place(b, 3, Units(0, S));
                        Drop(b, 2, PickUp(1, b2, a));
                        Place(b, 3, PickUp(1, 0, b2));
                        Finish(b);
                    }
        Flush();
        // This and the next section need the three-step line and an own top at step 2. Here step 3
        // receives, top to bottom, the S movers, then v pieces from step 1 (v = 0 means none),
        // then w pieces from step 2.
        const bool H = C && stepTop_[2] == 1;
        if (H)
            for (int S = 1; S <= U; ++S)
                for (int v = 0; v <= SU1; ++v)
                    for (int w = 1; w <= SU2; ++w) {
                        Build b = Start();
                        Place(b, 3, Units(0, S));
                        if (v > 0) Place(b, 3, PickUp(1, 0, v));
                        Place(b, 3, PickUp(2, 0, w));
                        Finish(b);
                    }
        Flush();
        // a unit pieces are left at step 1 while S pieces travel to step 3 and pick up w pieces
        // from step 2.
        if (H)
            for (int S = 1; S <= U - 1; ++S)
                for (int a = 1; a <= U - 1; ++a) {
                    if (S + a > U) continue;
                    for (int w = 1; w <= SU2; ++w) {
                        Build b = Start();
                        Drop(b, 1, Units(S, a));
                        Place(b, 3, Units(0, S));
                        Place(b, 3, PickUp(2, 0, w));
                        Finish(b);
                        // Rejection depends only on the drop at step 1, so once it fails every
                        // larger w fails too. The flagged row is already in scratch_, and Flush
                        // discards it.
                        if (b.rejected) break;
                    }
                }
        Flush();
    }

    // Offers a face change without moving, only when the piece tops a stack of at least two that
    // holds an enemy. ArmyNumber 2..4 may also show its other face. Blank faces give no row, and
    // the rows carry MoveType 2 so that CapturePass can capture from them.
    void Standing() {
        const int s0 = src_[n_].Square;
        if (StackTop(s0) <= 1 || HighestEnemy(src_, s0) == 0) return;
        std::vector<Face> faces = {src_[n_].Weapon};
        const int kind = ArmyNumber(n_);
        if (kind >= 2 && kind <= 4) faces.push_back(OtherFace(n_, src_[n_].Weapon));
        for (Face f : faces) {
            if (f == Face::Blank) continue;
            Position p = Candidate();
            p[n_].MoveType = 2;
            p[n_].Weapon = f;
            // Unlike Start, this reveal test compares with the source face, not with the last
            // history position.
            p[n_].Revealed = (src_[n_].Revealed == 1 || f != src_[n_].Weapon) ? 1 : 0;
            list.push_back(p);
        }
    }

    // Each of the current piece's rows that ends with MoveType 2 and a non-Blank face captures
    // enemies on its square, highest first. The number of captures is fixed at the start as the
    // gap between the highest own and highest enemy heights. Example: own at 5 and 4, enemy at 3,
    // own at 2, enemy at 1 gives two captures. The first takes height 3 and drops 5 and 4 to 4 and
    // 3; the second takes height 1.
    void CapturePass(int firstRow) {
        for (int r = firstRow; r <= LastRow(list); ++r) {
            // The reference into list stays valid because the loop adds no rows.
            Position& p = list[static_cast<std::size_t>(r)];
            if (p[n_].MoveType != 2 || p[n_].Weapon == Face::Blank) continue;
            const int s = p[n_].Square;
            const int E = HighestEnemy(p, s);
            const int O = HighestOwn(p, s);
            if (E <= 0) continue;
            for (int t = 0; t < O - E; ++t) {
                int victim = 0;
                for (int j = 1; j <= 24; ++j)
                    if (!Own(j) && p[j].Square == s && (victim == 0 || p[j].Height > p[victim].Height)) victim = j;
                if (victim == 0) break;
                const int h = p[victim].Height;
                p[victim].Square = 16;
                p[victim].Height = 0;
                // A captured record moves to square 16 at height 0, with its own number in
                // Prisoner and MoveType 3. The capturing piece is marked 4.
                p[victim].Prisoner = static_cast<std::int16_t>(victim);
                p[victim].MoveType = 3;
                p[victim].Revealed = 1;
                p[n_].MoveType = 4;
                for (int j = 1; j <= 24; ++j)
                    if (p[j].Square == s && p[j].Height > h) --p[j].Height;
            }
        }
    }
};

}  // namespace vortana::testing
