#include <algorithm>

#include "engine/RowAccess.h"
#include "engine/VortanaEngine.h"

namespace vortana {

namespace {

using Piece = std::int8_t;

[[noreturn]] void StackTooHigh() {
    throw VortanaError(ErrorNumber::LimitExceeded, "A stack would grow higher than 24 pieces.");
}

void RequireFace(int piece, int face) {
    if (face < 0 || face > 3) {
        throw VortanaError(ErrorNumber::InvalidArgument,
                           "Piece " + std::to_string(piece) + " shows the unknown face " + std::to_string(face) + ".");
    }
}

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
    VortanaEngine& e;
    PositionArray& list;
    const int n;          // the piece whose results are listed
    const Side own;       // its side
    const Side enemy;

    Impl(VortanaEngine& engine, PositionArray& target, int piece)
        : e(engine), list(target), n(piece), own(SideOfPiece(piece)), enemy(Opponent(SideOfPiece(piece))) {}

    Position& NewRow() {
        list.push_back(e.base_);
        if (own == Side::White) e.whiteCandidateEnd_ = LastRow(list);
        return list.back();
    }

    // Puts a group (listed top first) on top of the square's source stack.
    void Place(Position& row, int square, const Piece* group, int count) const {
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
        const int enemyTop = e.highest_[SideIndex(enemy)][square];
        if (enemyTop <= 0) return;
        const Piece* column = e.column_[square];
        const int columnCount = e.columnCount_[square];
        int next = columnCount - 1;
        for (int time = ownTop - enemyTop; time > 0; --time) {
            while (next >= 0 && SideOfPiece(column[next]) != enemy) --next;
            if (next < 0) break;
            const int victim = column[next--];
            PieceRecord& v = row[victim];
            const int height = v.Height;
            v.Square = OffBoard;
            v.Height = 0;
            v.Prisoner = static_cast<std::int16_t>(victim);
            v.MoveType = MoveCaptured;
            v.Revealed = 1;
            row[n].MoveType = MoveCaptureTop;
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
        const std::int16_t face = e.source_[n].Weapon;
        const std::int16_t other = OtherFace(n, face);
        const bool twoRows = CanTurnOver(n) && other != face;
        for (int s = 0; s < SquareCount; ++s) {
            // Heights directly above or below a piece of the own army.
            std::uint32_t wanted = 1u << 1;
            const Piece* column = e.column_[s];
            const int count = e.columnCount_[s];
            for (int i = 0; i < count; ++i) {
                if (SideOfPiece(column[i]) != own) continue;
                const int h = e.source_[column[i]].Height;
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

    void OnboardRow(int s, int a, std::int16_t face, const Piece* column, int count) {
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

    void Movement() {
        const int s0 = e.source_[n].Square;
        const int unitSize = e.topRun_[s0];
        Piece unit[PieceCount];
        for (int i = 0; i < unitSize; ++i) unit[i] = e.column_[s0][e.columnCount_[s0] - 1 - i];

        const std::int16_t current = e.source_[n].Weapon;
        const std::int16_t other = OtherFace(n, current);
        const bool twoFaces = CanTurnOver(n) && other != current;
        for (int d = 1; d <= 8; ++d) {
            for (int slot = 0; slot < (twoFaces ? 2 : 1); ++slot) {
                // Faces go current, other, other, current, current, ...
                const int k = 2 * (d - 1) + slot;
                const std::int16_t f = (twoFaces && ((k + 1) / 2) % 2 == 1) ? other : current;
                if (MoveLines()(1, d, f, s0) >= OffBoard) continue;
                Line(d, f, s0, unit, unitSize);
            }
        }
    }

    void Line(int d, int f, int s0, const Piece* u, int U) {
        const MoveLinesTable& lines = MoveLines();
        int sq[4];
        int stepTop[4];
        int stepUnit[4];
        const Piece* picks[4] = {};  // own unit of a step square, top first
        Piece pickBuffer[4][PieceCount];
        for (int k = 0; k <= 3; ++k) {
            sq[k] = lines(k, d, f, s0);
            stepTop[k] = 2;
            stepUnit[k] = 0;
            if (k == 0 || sq[k] >= OffBoard) continue;
            const int q = sq[k];
            const int count = e.columnCount_[q];
            if (count == 0) continue;
            if (SideOfPiece(e.column_[q][count - 1]) == own) {
                stepTop[k] = 1;
                stepUnit[k] = e.topRun_[q];
                for (int i = 0; i < stepUnit[k]; ++i) pickBuffer[k][i] = e.column_[q][count - 1 - i];
                picks[k] = pickBuffer[k];
            } else {
                stepTop[k] = 0;
            }
        }
        int L;
        if (f == FaceTwister) {
            L = 2;
        } else {
            const int T = std::min(U, 3);
            L = 0;
            for (int k = 1; k <= T && sq[k] < OffBoard; ++k) L = k;
        }

        const bool revealed = e.source_[n].Revealed != 0 || f != e.lastWeapon_[n];
        auto stopOk = [&](int R) { return !(f == FaceBlank && stepTop[R] == 0) && !(f == FaceTwister && R == 1); };
        auto blankDrop = [&](int j, int top) { return stepTop[j] == 0 && e.source_[top].Weapon == FaceBlank; };

        Piece travel[3 * PieceCount];
        Piece dropped[2 * PieceCount];
        // One candidate row: the travelling stack lands on step R, up to two
        // groups are left on the way.
        auto emit = [&](int R, const Piece* t, int tc, int j1, const Piece* g1, int c1, int j2, const Piece* g2,
                        int c2) {
            Position& row = NewRow();
            row[n].Weapon = static_cast<std::int16_t>(f);
            row[n].Revealed = revealed ? 1 : 0;
            if (c1 > 0) Place(row, sq[j1], g1, c1);
            if (c2 > 0) Place(row, sq[j2], g2, c2);
            Place(row, sq[R], t, tc);
            if (f != FaceBlank) Capture(row, sq[R], e.stackTop_[sq[R]] + tc, t, tc);
        };
        auto join = [](Piece* out, const Piece* a, int ca, const Piece* b, int cb) {
            std::copy(a, a + ca, out);
            std::copy(b, b + cb, out + ca);
            return ca + cb;
        };

        // A: carry S to step R.
        for (int S = 1; S <= U; ++S)
            for (int R = 1; R <= L; ++R)
                if (stopOk(R)) emit(R, u, S, 0, nullptr, 0, 0, nullptr, 0);

        // B: carry S to step R, drop k at step j.
        if (U > 1 && sq[2] < OffBoard) {
            for (int S = 1; S <= U - 1; ++S)
                for (int R = 2; R <= L; ++R)
                    for (int j = 1; j <= 2 && j < R; ++j)
                        for (int k = 1; k <= U - S; ++k)
                            if (stopOk(R) && !blankDrop(j, u[S])) emit(R, u, S, j, u + S, k, 0, nullptr, 0);
        }

        const bool longLine = (f != FaceBlank || stepTop[3] != 0) && U > 2 && L == 3;

        // C: carry S to step 3, drop a at step 2 and b at step 1.
        if (longLine) {
            for (int S = 1; S <= U - 2; ++S)
                for (int a = 1; a <= U - 2; ++a)
                    for (int b = 1; b <= U - 2; ++b) {
                        if (S + a + b > U) continue;
                        if (blankDrop(2, u[S]) || blankDrop(1, u[S + a])) continue;
                        emit(3, u, S, 2, u + S, a, 1, u + S + a, b);
                    }
        }

        // D: carry S to step R, picking up v at step 1.
        if (stepTop[1] == 1 && sq[2] < OffBoard && (U > 1 || f == FaceTwister)) {
            for (int S = 1; S <= U; ++S)
                for (int R = 2; R <= L; ++R)
                    for (int v = 1; v <= stepUnit[1]; ++v)
                        if (stopOk(R)) {
                            const int tc = join(travel, u, S, picks[1], v);
                            emit(R, travel, tc, 0, nullptr, 0, 0, nullptr, 0);
                        }
        }

        if (longLine && stepTop[1] == 1) {
            // E: pick up v at step 1 and leave them at step 2.
            for (int S = 1; S <= U; ++S)
                for (int v = 1; v <= stepUnit[1]; ++v)
                    if (!blankDrop(2, picks[1][0])) emit(3, u, S, 2, picks[1], v, 0, nullptr, 0);

            // F: pick up v at step 1, leave a unit pieces on top of them at step 2.
            for (int S = 1; S <= U - 1; ++S)
                for (int a = 1; a <= U - 1; ++a)
                    for (int v = 1; v <= stepUnit[1]; ++v) {
                        if (S + a > U) continue;
                        if (blankDrop(2, u[S])) continue;
                        const int dc = join(dropped, u + S, a, picks[1], v);
                        emit(3, u, S, 2, dropped, dc, 0, nullptr, 0);
                    }

            // G: pick up b+a at step 1, leave the lower a at step 2.
            for (int S = 1; S <= U; ++S)
                for (int a = 1; a <= stepUnit[1] - 1; ++a)
                    for (int b = 1; b <= stepUnit[1] - 1; ++b) {
                        if (a + b > stepUnit[1]) continue;
                        if (blankDrop(2, picks[1][b])) continue;
                        const int tc = join(travel, u, S, picks[1], b);
                        emit(3, travel, tc, 2, picks[1] + b, a, 0, nullptr, 0);
                    }
        }

        if (longLine && stepTop[2] == 1) {
            // H: pick up v at step 1 (maybe none) and w at step 2.
            for (int S = 1; S <= U; ++S)
                for (int v = 0; v <= stepUnit[1]; ++v)
                    for (int w = 1; w <= stepUnit[2]; ++w) {
                        int tc = join(travel, u, S, picks[1], v);
                        tc += join(travel + tc, picks[2], w, nullptr, 0);
                        emit(3, travel, tc, 0, nullptr, 0, 0, nullptr, 0);
                    }

            // I: leave a at step 1, pick up w at step 2.
            for (int S = 1; S <= U - 1; ++S)
                for (int a = 1; a <= U - 1; ++a) {
                    if (S + a > U) continue;
                    for (int w = 1; w <= stepUnit[2]; ++w) {
                        if (blankDrop(1, u[S])) break;
                        const int tc = join(travel, u, S, picks[2], w);
                        emit(3, travel, tc, 1, u + S, a, 0, nullptr, 0);
                    }
                }
        }
    }

    void StandingCapture() {
        const int s0 = e.source_[n].Square;
        if (e.stackTop_[s0] <= 1 || e.highest_[SideIndex(enemy)][s0] <= 0) return;
        const std::int16_t current = e.source_[n].Weapon;
        const std::int16_t faces[2] = {current, OtherFace(n, current)};
        // The Ace stands and captures only with the face it shows.
        const int faceCount = (PieceKind(n) >= 2 && PieceKind(n) <= 4 && faces[1] != current) ? 2 : 1;
        for (int i = 0; i < faceCount; ++i) {
            const std::int16_t f = faces[i];
            if (f <= 0) continue;
            Position& row = NewRow();
            row[n].MoveType = MoveMoved;
            row[n].Weapon = f;
            row[n].Revealed = (e.source_[n].Revealed != 0 || f != current) ? 1 : 0;
            Capture(row, s0, e.stackTop_[s0], nullptr, 0);
        }
    }

    void Tenders() {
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

VortanaEngine::VortanaEngine() { tenderCombos_.assign(1, std::array<int, 5>{}); }

const std::array<int, PieceCount + 1>& VortanaEngine::IdentityFilter() {
    static const std::array<int, PieceCount + 1> identity = [] {
        std::array<int, PieceCount + 1> t{};
        for (int i = 0; i <= PieceCount; ++i) t[static_cast<std::size_t>(i)] = i;
        return t;
    }();
    return identity;
}

void VortanaEngine::GenerateMoves(const PositionArray& source, int row, PositionArray& list, int first, int last,
                                  GenerationMode mode, const Position& lastHistoryRow) {
    GenerateMoves(source, row, list, first, last, IdentityFilter(), mode, lastHistoryRow);
}

void VortanaEngine::GenerateMoves(const PositionArray& source, int row, PositionArray& list, int first, int last,
                                  const std::array<int, PieceCount + 1>& filter, GenerationMode mode,
                                  const Position& lastHistoryRow) {
    // Copy what is read before the list is emptied: the source and the last
    // history row may live in the list itself.
    source_ = detail::RowAt(source, row, "GenerateMoves");
    for (int j = 1; j <= PieceCount; ++j) lastWeapon_[j] = lastHistoryRow[j].Weapon;
    list.resize(1);
    list[0] = Position{};
    whiteCandidateEnd_ = 0;

    base_ = source_;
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
        stackTop_[s] = std::max<std::int16_t>(0, source_[top].Height);
        const Side side = SideOfPiece(top);
        int run = 0;
        while (run < count && SideOfPiece(column_[s][count - 1 - run]) == side) ++run;
        topRun_[s] = static_cast<std::int8_t>(run);
    }

    first = std::max(first, 1);
    last = std::min(last, PieceCount);
    for (int n = first; n <= last; ++n) {
        if (filter[static_cast<std::size_t>(n)] != n) continue;
        Impl pass(*this, list, n);
        const PieceRecord& r = source_[n];
        if (r.Square == OffBoard && r.Prisoner == NotPrisoner) {
            RequireFace(n, r.Weapon);
            pass.Onboarding();
        } else if (detail::OnSquare(r) && column_[r.Square][columnCount_[r.Square] - 1] == n) {
            RequireFace(n, r.Weapon);
            pass.Movement();
            pass.StandingCapture();
        }
        if (mode == GenerationMode::WithTenders && (n == 12 || n == 24) && !whitePrisoners_.empty() && !blackPrisoners_.empty()) {
            pass.Tenders();
        }
    }
}

void VortanaEngine::AppendCandidate(const PositionArray& source, int row, PositionArray& list, int piece, int square,
                                    int height, int prisoner, int army, int face, int movetype) {
    if (piece < 1 || piece > PieceCount || square < 0 || height < 0 || prisoner < 0 || army < 0 || face < 0 ||
        movetype < 0) {
        throw VortanaError(ErrorNumber::InvalidArgument, "AppendCandidate: a value out of range");
    }
    Position p = detail::RowAt(source, row, "AppendCandidate");
    for (int j = 1; j <= PieceCount; ++j) p[j].MoveType = MoveUnchanged;
    PieceRecord& r = p[piece];
    if (square < 17) r.Square = static_cast<std::int16_t>(square);
    if (height < 25) r.Height = static_cast<std::int16_t>(height);
    if (prisoner < 25) r.Prisoner = static_cast<std::int16_t>(prisoner);
    if (army < 20) r.Army = static_cast<std::int16_t>(army);
    if (face < 4) r.Weapon = static_cast<std::int16_t>(face);
    if (movetype < 13) r.MoveType = static_cast<std::int16_t>(movetype);
    if (movetype == MoveOnboarded && detail::OnSquare(r)) {
        for (int j = 1; j <= PieceCount; ++j) {
            PieceRecord& o = p[j];
            if (j == piece || o.Square != r.Square || o.Height < r.Height) continue;
            if (o.Height >= MaxHeight) StackTooHigh();
            ++o.Height;
        }
    }
    if (list.empty()) list.resize(1);
    list.push_back(p);
    if (IsWhitePiece(piece)) whiteCandidateEnd_ = LastRow(list);
}

bool VortanaEngine::CandidateExists(const PositionArray& list, const Position& working, int piece, int square,
                                    int height) {
    if (piece < 1 || piece > PieceCount) return false;
    for (int row = 1; row <= LastRow(list); ++row) {
        const PieceRecord& r = list[static_cast<std::size_t>(row)][piece];
        if (r.Square != square) continue;
        if (height == 25 ? r.Weapon == working[piece].Weapon : r.Height == height) return true;
    }
    return false;
}

namespace {

void BuildOpenings(const Position& start, PositionArray& list, int square, int firstPiece, bool turnOver) {
    Position base = start;
    for (int j = 1; j <= PieceCount; ++j) base[j].MoveType = MoveUnchanged;
    for (int t = firstPiece; t < firstPiece + 12; ++t) {
        for (int b = firstPiece; b < firstPiece + 12; ++b) {
            if (b == t) continue;
            std::int16_t topFaces[2] = {start[t].Weapon, OtherFace(t, start[t].Weapon)};
            std::int16_t bottomFaces[2] = {start[b].Weapon, OtherFace(b, start[b].Weapon)};
            const int topCount = turnOver && CanTurnOver(t) && topFaces[1] != topFaces[0] ? 2 : 1;
            const int bottomCount = turnOver && CanTurnOver(b) && bottomFaces[1] != bottomFaces[0] ? 2 : 1;
            for (int i = 0; i < topCount; ++i) {
                for (int k = 0; k < bottomCount; ++k) {
                    Position& row = list.emplace_back(base);
                    row[t] = PieceRecord{static_cast<std::int16_t>(square), 2, NotPrisoner, row[t].Army, topFaces[i],
                                         MoveOpening, 0};
                    row[b] = PieceRecord{static_cast<std::int16_t>(square), 1, NotPrisoner, row[b].Army,
                                         bottomFaces[k], MoveOpening, 0};
                }
            }
        }
    }
}

void RequireOpeningSquare(int square) {
    if (square < 0 || square > OffBoard) {
        throw VortanaError(ErrorNumber::InvalidArgument,
                           "An opening stack cannot stand on square " + std::to_string(square) + ".");
    }
}

}  // namespace

void VortanaEngine::GenerateBlackOpenings(const PositionArray& source, PositionArray& list, int square,
                                          RandomSource& random) {
    RequireOpeningSquare(square);
    const Position start = detail::RowAt(source, 0, "GenerateBlackOpenings");
    list.resize(1);
    list[0] = Position{};
    whiteCandidateEnd_ = 0;
    if (square == OffBoard) square = RandomPerimeterSquare(random);
    BuildOpenings(start, list, square, 13, true);
}

void VortanaEngine::GenerateWhiteOpenings(const PositionArray& source, PositionArray& list, int square,
                                          RandomSource& random) {
    RequireOpeningSquare(square);
    const Position start = detail::RowAt(source, 0, "GenerateWhiteOpenings");
    list.resize(1);
    list[0] = Position{};
    whiteCandidateEnd_ = 0;
    if (square == OffBoard) {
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
        for (std::size_t i = 0; square == blackSquare && i < PerimeterOrder.size(); ++i) square = PerimeterOrder[i];
    }
    BuildOpenings(start, list, square, 1, false);
    whiteCandidateEnd_ = LastRow(list);
}

}  // namespace vortana
