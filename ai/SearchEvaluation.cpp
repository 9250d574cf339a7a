/*
 * Turns a position into a BoardFacts record for both sides and then into one score for the side to
 * move. AnalyseBoard first sorts each piece into prisoners, board pieces and reserve. Read then
 * rebuilds every square's stack by height, and ScanUnits walks the lines of travel from each
 * square a side tops to find captures and completing moves one half-move away. ScanUnits must run
 * after the prisoner count, because a capture's worth depends on Held. Each square's run score is
 * then weighed against the other side's Reach there, and EvaluateForSideToMove folds both sides'
 * facts into a difference. The two lookup tables are built once on first use and shared by every
 * call.
 */
#include "ai/SearchEvaluation.h"

#include <algorithm>

#include "engine/VortanaEngine.h"

namespace vortana {

namespace {

// The lines of travel in a form quick to walk: per face and square, each
// line's squares after one, two and three steps (16 past its end).
struct LineTable {
    struct Line {
        // Step[k-1] is copied unchanged from MoveLines, so any value at or above OffBoard marks a
        // step past the edge.
        std::array<std::int8_t, 3> Step{};
    };
    // Indexed [face][square][line]; only the first Count[face][square] lines are filled, in
    // direction order, so readers stop at Count.
    std::array<std::array<std::array<Line, 8>, SquareCount>, 4> Lines{};
    std::array<std::array<std::int8_t, SquareCount>, 4> Count{};

    LineTable() {
        const MoveLinesTable& table = MoveLines();
        for (int f = 0; f < FaceCount; ++f) {
            const auto face = static_cast<Face>(f);
            for (int s = 0; s < SquareCount; ++s) {
                int n = 0;
                for (int d = 1; d <= 8; ++d) {
                    // A direction is kept when its first step stays on the board; its later steps
                    // may still run off, which ScanUnits catches by breaking at OffBoard.
                    if (table(1, d, face, s) >= OffBoard) continue;
                    Line& line =
                        Lines[static_cast<std::size_t>(f)][static_cast<std::size_t>(s)][static_cast<std::size_t>(n++)];
                    for (int k = 1; k <= 3; ++k)
                        line.Step[static_cast<std::size_t>(k - 1)] = static_cast<std::int8_t>(table(k, d, face, s));
                }
                Count[static_cast<std::size_t>(f)][static_cast<std::size_t>(s)] = static_cast<std::int8_t>(n);
            }
        }
    }
};

// Built on the first call and kept for the program's life; a function-local static is initialised
// only once, even when several threads make that first call together.
const LineTable& Lines() {
    static const LineTable table;
    return table;
}

// Per piece: its point value, whether it turns over, its other face per face.
struct PieceFacts {
    // Every array is indexed by piece number 1..PieceCount, so entry 0 stays at its zero default
    // and PieceCount + 1 slots are needed.
    std::array<std::int8_t, PieceCount + 1> Value{};
    std::array<bool, PieceCount + 1> TwoFaced{};
    std::array<bool, PieceCount + 1> IsAce{};
    // ScanUnits compares Other[p][f] with f to tell whether turning piece p over changes its face
    // at all.
    std::array<std::array<Face, FaceCount>, PieceCount + 1> Other{};
    PieceFacts() {
        for (int p = 1; p <= PieceCount; ++p) {
            Value[static_cast<std::size_t>(p)] = static_cast<std::int8_t>(PieceValue(p));
            TwoFaced[static_cast<std::size_t>(p)] = CanTurnOver(p);
            IsAce[static_cast<std::size_t>(p)] = KindOf(p) == PieceKind::Ace;
            for (int f = 0; f < FaceCount; ++f)
                Other[static_cast<std::size_t>(p)][static_cast<std::size_t>(f)] = OtherFace(p, static_cast<Face>(f));
        }
    }
};

const PieceFacts& Facts() {
    static const PieceFacts facts;
    return facts;
}

// Pieces 1 to 12 are side 0 and every higher number is side 1.
constexpr int SideOf(int piece) { return piece <= 12 ? 0 : 1; }  // SideIndex of the piece's side

// One square of the board as the score needs it.
struct SquareFacts {
    // Read sets this to the greatest height found, which is also the height of the top piece.
    std::int8_t Count = 0;     // pieces on it
    std::int8_t TopSide = -1;  // side index of its top piece, -1 when empty
    std::int8_t TopPiece = 0;
    std::int8_t TopRun = 0;                   // pieces of the top side above the other side's highest
    std::array<std::int8_t, 2> Pieces{};      // pieces of each side
    std::array<std::int8_t, 2> LongestRun{};  // each side's longest run
    // The point values of each side's pieces from the top down (the order a
    // capture takes them in), as far as any unit could take them.
    std::array<std::array<std::int8_t, 8>, 2> Victims{};
};

struct Board {
    std::array<SquareFacts, SquareCount> Square{};
};

// Pieces whose square or height lies outside the board or the stack limit are skipped, so reserve
// pieces and prisoners never appear here. Example: heights 1 to 4 holding one side-0 piece under
// three side-1 pieces give Count 4, TopSide 1, TopRun 3, Pieces {1,3}, LongestRun {1,3}, and
// Victims[1] holding the values at heights 4, 3 and 2 in that order.
Board Read(const Position& p) {
    std::array<std::array<std::int8_t, MaxHeight + 1>, SquareCount> column{};
    Board b;
    for (int q = 1; q <= PieceCount; ++q) {
        const PieceRecord& r = p[q];
        if (r.Square < 0 || r.Square >= SquareCount || r.Height < 1 || r.Height > MaxHeight) continue;
        const auto s = static_cast<std::size_t>(r.Square);
        column[s][static_cast<std::size_t>(r.Height)] = static_cast<std::int8_t>(q);
        b.Square[s].Count = std::max<std::int8_t>(b.Square[s].Count, static_cast<std::int8_t>(r.Height));
    }
    const PieceFacts& facts = Facts();
    for (std::size_t s = 0; s < SquareCount; ++s) {
        SquareFacts& f = b.Square[s];
        const int n = f.Count;
        if (n == 0) continue;
        int run = 0;
        int runSide = -1;
        for (int h = 1; h <= n; ++h) {
            const int q = column[s][static_cast<std::size_t>(h)];
            // An empty height below the top breaks any run, so pieces on either side of the gap
            // are never joined into one run.
            if (q == 0) {
                run = 0;
                runSide = -1;
                continue;
            }
            const int side = SideOf(q);
            ++f.Pieces[static_cast<std::size_t>(side)];
            run = side == runSide ? run + 1 : 1;
            runSide = side;
            f.LongestRun[static_cast<std::size_t>(side)] =
                std::max<std::int8_t>(f.LongestRun[static_cast<std::size_t>(side)], static_cast<std::int8_t>(run));
        }
        // Height n is the maximum found above, so this entry holds a real piece.
        const int top = column[s][static_cast<std::size_t>(n)];
        f.TopPiece = static_cast<std::int8_t>(top);
        f.TopSide = static_cast<std::int8_t>(SideOf(top));
        f.TopRun = static_cast<std::int8_t>(runSide == f.TopSide ? run : 0);
        std::array<int, 2> taken{};
        // Walking down from the top lists each side's pieces in capture order, skipping the other
        // side's pieces between them; after eight per side the rest are dropped, matching the cap
        // of eight in capture.
        for (int h = n; h >= 1; --h) {
            const int q = column[s][static_cast<std::size_t>(h)];
            if (q == 0) continue;
            const auto side = static_cast<std::size_t>(SideOf(q));
            if (taken[side] < 8)
                f.Victims[side][static_cast<std::size_t>(taken[side]++)] = facts.Value[static_cast<std::size_t>(q)];
        }
    }
    return b;
}

// What a side's units can capture or complete on its next half-move.
void ScanUnits(const Position& p, const Board& b, int me, const EvaluationWeights& w, BoardFacts& f) {
    // f.Held must already be set for both sides, since each capture is worth the step it climbs in
    // the Prisoners table from the count held now.
    const int them = 1 - me;
    const auto mi = static_cast<std::size_t>(me);
    const int held = f.Held[mi];
    const LineTable& lines = Lines();
    const PieceFacts& facts = Facts();
    // The number taken is capped by the unit's size, the enemy pieces on the square, and eight.
    // Example with default weights: holding 2 and taking 3 enemy pieces worth 4 points gives after
    // 5 and worth 280 - 85 + 4 * 150 / 100 = 201. Holding 3 and taking 3 instead reaches six and
    // marks a win at once.
    const auto capture = [&](int square, int count) {
        const SquareFacts& q = b.Square[static_cast<std::size_t>(square)];
        const int taken = std::min<int>({count, q.Pieces[static_cast<std::size_t>(them)], 8});
        if (taken == 0) return;
        int points = 0;
        for (int i = 0; i < taken; ++i)
            points += q.Victims[static_cast<std::size_t>(them)][static_cast<std::size_t>(i)];
        if (held + taken >= 6) f.CanWinNow[mi] = true;
        // Clamped so that a capture reaching six or more reads the last of the six Prisoners
        // entries.
        const int after = std::min(held + taken, 5);
        const int worth = w.Prisoners[static_cast<std::size_t>(after)] - w.Prisoners[static_cast<std::size_t>(held)] +
                          points * w.PrisonerValuePercent / 100;
        f.BestCapture[mi] = std::max(f.BestCapture[mi], taken);
        f.BestCaptureValue[mi] = std::max(f.BestCaptureValue[mi], worth);
        // Reach keeps the largest capture seen on each square; AnalyseBoard uses it to discount
        // the other side's runs there.
        f.Reach[mi][static_cast<std::size_t>(square)] =
            std::max<std::int8_t>(f.Reach[mi][static_cast<std::size_t>(square)], static_cast<std::int8_t>(taken));
    };
    for (int s0 = 0; s0 < SquareCount; ++s0) {
        const SquareFacts& from = b.Square[static_cast<std::size_t>(s0)];
        if (from.TopSide != me) continue;
        const int n = from.TopPiece;
        // The top run serves both as the number of enemy pieces this unit can take and, capped at
        // three, as how far it travels.
        const int unit = from.TopRun;
        // Any number a record may carry reads as one of the four faces.
        const auto current = static_cast<Face>(CodeNumber(p[n].Weapon) & 3);
        const Face other = facts.Other[static_cast<std::size_t>(n)][static_cast<std::size_t>(CodeNumber(current))];
        // A second face is tried only for a piece that can turn over to a face different from the
        // one shown, so no face is scanned twice.
        const int faceCount = facts.TwoFaced[static_cast<std::size_t>(n)] && other != current ? 2 : 1;
        const bool enemiesBelow = from.Pieces[static_cast<std::size_t>(them)] > 0;
        for (int i = 0; i < faceCount; ++i) {
            const Face face = i == 0 ? current : other;
            // Standing on enemy pieces: the Ace only with the face it shows.
            if (face != Face::Blank && enemiesBelow && (i == 0 || !facts.IsAce[static_cast<std::size_t>(n)]))
                capture(s0, unit);
            // A Twister looks two steps along each line whatever the unit's size; other faces look
            // as many steps as the unit has pieces, at most three, which is all the table holds.
            const int reach = face == Face::Twister ? 2 : std::min(unit, 3);
            const int count = lines.Count[static_cast<std::size_t>(CodeNumber(face))][static_cast<std::size_t>(s0)];
            for (int d = 0; d < count; ++d) {
                const auto& step = lines
                                       .Lines[static_cast<std::size_t>(CodeNumber(face))][static_cast<std::size_t>(s0)]
                                             [static_cast<std::size_t>(d)]
                                       .Step;
                int pickedUp = 0;
                for (int k = 1; k <= reach; ++k) {
                    const int q = step[static_cast<std::size_t>(k - 1)];
                    if (q >= OffBoard) break;
                    const SquareFacts& to = b.Square[static_cast<std::size_t>(q)];
                    // A Twister's first step is only passed over, so it neither captures nor
                    // completes there; every other face may stop at any step within reach.
                    const bool stop = !(face == Face::Twister && k == 1);
                    // The walk continues past an enemy-topped square, so squares further along the
                    // same line are still examined.
                    if (to.TopSide == them) {
                        if (stop && face != Face::Blank) capture(q, unit);
                        continue;
                    }
                    const int run = to.TopSide == me ? to.TopRun : 0;
                    // Example: a unit of two whose first step tops an own run of three picks those
                    // three up; if the second step tops an own run of one, 2 + 3 + 1 = 6 marks a
                    // win.
                    if (stop && unit + pickedUp + run >= 6) f.CanWinNow[mi] = true;
                    // Own pieces passed on the way may be picked up (at step 1
                    // by a unit of two or a Twister, at step 2 by a unit of three).
                    if (run > 0 && ((k == 1 && (unit > 1 || face == Face::Twister)) || (k == 2 && unit > 2)))
                        pickedUp += run;
                }
            }
        }
    }
}

}  // namespace

BoardFacts AnalyseBoard(const Position& p, const EvaluationWeights& w) {
    BoardFacts f;
    // Each piece falls into exactly one class: held by the other side when its Prisoner field is
    // below NotPrisoner, on the board when its square is valid, otherwise in reserve.
    for (int q = 1; q <= PieceCount; ++q) {
        const PieceRecord& r = p[q];
        const auto own = static_cast<std::size_t>(SideOf(q));
        if (r.Prisoner < NotPrisoner) {
            const std::size_t holder = 1 - own;
            ++f.Held[holder];
            f.HeldValue[holder] += Facts().Value[static_cast<std::size_t>(q)];
        } else if (r.Square >= 0 && r.Square < SquareCount) {
            ++f.OnBoard[own];
        } else {
            ++f.Reserve[own];
        }
    }
    // ScanUnits runs only after the count above because it reads Held, and both sides' Reach must
    // be complete before the run scoring below reads it.
    const Board b = Read(p);
    for (int me = 0; me < 2; ++me) ScanUnits(p, b, me, w, f);
    for (std::size_t s = 0; s < SquareCount; ++s) {
        const SquareFacts& q = b.Square[s];
        if (q.Count == 0) continue;
        const auto topSide = static_cast<std::size_t>(q.TopSide);
        ++f.Tops[topSide];
        if (p[q.TopPiece].Weapon != Face::Blank) ++f.WeaponTops[topSide];
        for (std::size_t side = 0; side < 2; ++side) {
            // Clamped to 5 to index Runs, while f.LongestRun keeps the true length for the win
            // test after the loop.
            const int run = std::min<int>(q.LongestRun[side], 5);
            if (run == 0) continue;
            f.LongestRun[side] = std::max<int>(f.LongestRun[side], q.LongestRun[side]);
            // A run the other side can strike at counts as what the strike would leave.
            const int strike = f.Reach[1 - side][s];
            const int left = std::max(run - strike, 0);
            // With default weights, a run of four that can be struck for two scores (60 + 6) / 2 =
            // 33, and unstruck it scores 60 * 130 / 100 = 78.
            f.RunScore[side] +=
                strike > 0 ? (w.Runs[static_cast<std::size_t>(run)] + w.Runs[static_cast<std::size_t>(left)]) / 2
                           : w.Runs[static_cast<std::size_t>(run)] * w.SafeRunPercent / 100;
        }
    }
    for (std::size_t side = 0; side < 2; ++side) {
        // A run of five and a piece in reserve: onboarded into the run, six.
        if (f.LongestRun[side] >= 5 && f.Reserve[side] > 0) f.CanWinNow[side] = true;
    }
    return f;
}

int EvaluateForSideToMove(const Position& position, Side toMove, const EvaluationWeights& w) {
    // The facts are rebuilt on every call; nothing is kept between positions.
    const BoardFacts f = AnalyseBoard(position, w);
    const auto me = static_cast<std::size_t>(SideIndex(toMove));
    const auto them = 1 - me;
    // Every position the mover can win at once scores the same ImmediateWin, whose default of
    // 20000 lies below DecidedScore, so the search does not treat it as a proven win.
    if (f.CanWinNow[me]) return w.ImmediateWin;
    // The Prisoners step stops growing after five and reserve counts at most three pieces, though
    // HeldValue still adds each held piece's points.
    const auto side = [&](std::size_t i) {
        return w.Prisoners[static_cast<std::size_t>(std::min(f.Held[i], 5))] +
               f.HeldValue[i] * w.PrisonerValuePercent / 100 + f.RunScore[i] + w.OnBoard * f.OnBoard[i] +
               w.Reserve * std::min(f.Reserve[i], 3) + w.TopSquare * f.Tops[i] + w.WeaponTop * f.WeaponTops[i];
    };
    int score = side(me) - side(them);
    // With default weights, a best capture worth 201 adds 120 for the mover, while the same
    // capture threatened by the opponent subtracts 50.
    score += f.BestCaptureValue[me] * w.CaptureNowPercent / 100;
    score -= f.BestCaptureValue[them] * w.CaptureThreatPercent / 100;
    if (f.CanWinNow[them]) score -= w.ThreatToMeet;
    return score;
}

}  // namespace vortana
