#include "ai/Knowledge.h"

#include <algorithm>
#include <tuple>

namespace vortana {

namespace {

constexpr std::array<int, PieceSortCount> SortSizes{1, 1, 1, 1, 2, 2, 4};
// The kind number of each sort's first piece.
constexpr std::array<int, PieceSortCount> SortFirstKind{1, 2, 3, 4, 5, 7, 9};

bool OnBoard(const PieceRecord& r) { return r.Square >= 0 && r.Square < SquareCount; }

// The piece of `position` on top of square `square`, 0 when it is empty.
int TopOf(const Position& position, int square) {
    int top = 0;
    int height = 0;
    for (int p = 1; p <= PieceCount; ++p) {
        if (position[p].Square == square && position[p].Height > height) {
            height = position[p].Height;
            top = p;
        }
    }
    return top;
}

bool SingleSort(SortSet set) { return set != 0 && (set & (set - 1)) == 0; }

// What `me` has learnt of one opponent piece during its present stay on the board.
struct Stay {
    int FirstRow = 0;  // the row it came onto the board in (0 when it is not on the board)
    vortana::Face Face = UnseenFace;
    bool Known = false;  // its sort is certain
};

}  // namespace

PieceSort SortOfPiece(int piece) {
    switch (KindOf(piece)) {
    case PieceKind::Ace: return PieceSort::Ace;
    case PieceKind::Twister: return PieceSort::Twister;
    case PieceKind::RedMask: return PieceSort::RedMask;
    case PieceKind::BlueMask: return PieceSort::BlueMask;
    case PieceKind::Red: return PieceSort::Red;
    case PieceKind::Blue: return PieceSort::Blue;
    case PieceKind::Mute: break;
    }
    return PieceSort::Mute;
}

int PiecesOfSort(PieceSort sort) { return SortSizes[static_cast<std::size_t>(sort)]; }

SortSet SortsWithFace(Face face) {
    switch (face) {
    case Face::Blank:
        return SortBit(PieceSort::Twister) | SortBit(PieceSort::RedMask) | SortBit(PieceSort::BlueMask) |
               SortBit(PieceSort::Mute);
    case Face::Blue: return SortBit(PieceSort::Ace) | SortBit(PieceSort::BlueMask) | SortBit(PieceSort::Blue);
    case Face::Red: return SortBit(PieceSort::Ace) | SortBit(PieceSort::RedMask) | SortBit(PieceSort::Red);
    case Face::Twister: return SortBit(PieceSort::Twister);
    default: return AllSorts;
    }
}

SideKnowledge KnowledgeOf(const PositionArray& history, Side me) {
    SideKnowledge k;
    k.Me = me;
    k.LastRow = LastRow(history);
    const int last = k.LastRow;
    const Side them = Opponent(me);
    const int mineFirst = FirstPieceOf(me);
    const int theirFirst = FirstPieceOf(them);
    if (last < 1) {
        const Position start = InitialPosition();
        for (int i = 0; i < 12; ++i) k.Mine[static_cast<std::size_t>(i)] = start[mineFirst + i];
        for (PieceRecord& r : k.Mine) r.Army = ViewCode::None;
        k.Reserve = 12;
        return k;
    }

    // Follow every opponent piece through the rows: when it came onto the
    // board, the face it was seen showing, whether its sort became certain.
    // Rows 1 and 2 are the openings; before Black's is made, row 1 is the
    // starting position with every piece in reserve.
    std::array<Stay, 12> stays{};
    // stayOf[row][i]: the stay of piece i in that row, for looking back.
    std::vector<std::array<int, 12>> stayStart(static_cast<std::size_t>(last) + 1);
    // Sorts certain at some time in a stay, by (piece, first row).
    std::vector<std::tuple<int, int, bool>> stayKnown;  // piece index, first row, known
    for (int row = 1; row <= last; ++row) {
        const Position& now = history[static_cast<std::size_t>(row)];
        for (int i = 0; i < 12; ++i) {
            const int q = theirFirst + i;
            const PieceRecord& r = now[q];
            Stay& stay = stays[static_cast<std::size_t>(i)];
            if (!OnBoard(r)) {
                if (stay.FirstRow != 0) stayKnown.emplace_back(i, stay.FirstRow, stay.Known);
                stay = Stay{};
                stayStart[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)] = 0;
                continue;
            }
            if (stay.FirstRow == 0) stay.FirstRow = row;
            stayStart[static_cast<std::size_t>(row)][static_cast<std::size_t>(i)] = stay.FirstRow;
            // The face is told when the piece is onboarded and seen whenever
            // it tops its square; a piece not turned over keeps it.
            if (r.MoveType == MoveOnboarded || TopOf(now, r.Square) == q) stay.Face = r.Weapon;
            if (r.Revealed == 1 || (stay.Face != UnseenFace && SingleSort(SortsWithFace(stay.Face)))) stay.Known = true;
        }
    }
    for (int i = 0; i < 12; ++i) {
        const Stay& stay = stays[static_cast<std::size_t>(i)];
        if (stay.FirstRow != 0) stayKnown.emplace_back(i, stay.FirstRow, stay.Known);
    }
    const auto knownDuring = [&](int i, int firstRow) {
        for (const auto& [piece, first, known] : stayKnown)
            if (piece == i && first == firstRow) return known;
        return false;
    };

    const Position& present = history[static_cast<std::size_t>(last)];
    for (int i = 0; i < 12; ++i) {
        PieceRecord r = present[mineFirst + i];
        r.Army = ViewCode::None;
        k.Mine[static_cast<std::size_t>(i)] = r;
    }
    for (int i = 0; i < 12; ++i) {
        const int q = theirFirst + i;
        const PieceRecord& r = present[q];
        KnownPiece piece;
        piece.Square = r.Square;
        piece.Height = r.Height;
        piece.MoveType = r.MoveType;
        piece.Revealed = r.Revealed;
        if (r.IsPrisoner()) {
            // A prisoner is in my hand: I know what it is.
            piece.Square = OffBoard;
            piece.Height = 0;
            piece.Face = r.Weapon;
            piece.Sorts = SortBit(SortOfPiece(q));
            k.Prisoners.push_back(piece);
            continue;
        }
        if (!OnBoard(r)) {
            ++k.Reserve;
            continue;
        }
        const Stay& stay = stays[static_cast<std::size_t>(i)];
        piece.Face = stay.Face;
        if (stay.Known) {
            piece.Sorts = SortBit(SortOfPiece(q));
            piece.Face = r.Weapon;
        } else {
            if (stay.Face != UnseenFace) piece.Sorts = SortsWithFace(stay.Face);
            // White never turns its opening pieces over.
            if (stay.Face == UnseenFace && them == Side::White && stay.FirstRow == 2) piece.Face = UnseenStartFace;
            // When it came from the reserve, the pieces then known to be
            // elsewhere (held as prisoners, or on the board with their sort
            // certain at some time of that stay) could not be it.
            const int first = stay.FirstRow;
            const Position& then = history[static_cast<std::size_t>(first)];
            std::array<int, PieceSortCount> elsewhere{};
            for (int j = 0; j < 12; ++j) {
                if (j == i) continue;
                const PieceRecord& o = then[theirFirst + j];
                const bool held = o.IsPrisoner();
                const int otherFirst = stayStart[static_cast<std::size_t>(first)][static_cast<std::size_t>(j)];
                const bool known = OnBoard(o) && otherFirst != 0 && knownDuring(j, otherFirst);
                if (held || known) ++elsewhere[static_cast<std::size_t>(SortOfPiece(theirFirst + j))];
            }
            for (int s = 0; s < PieceSortCount; ++s) {
                if (elsewhere[static_cast<std::size_t>(s)] >= SortSizes[static_cast<std::size_t>(s)])
                    piece.Sorts = static_cast<SortSet>(piece.Sorts & ~SortBit(static_cast<PieceSort>(s)));
            }
        }
        k.OnBoard.push_back(piece);
    }
    std::sort(k.OnBoard.begin(), k.OnBoard.end(), [](const KnownPiece& a, const KnownPiece& b) {
        return std::tie(a.Square, a.Height) < std::tie(b.Square, b.Height);
    });
    std::sort(k.Prisoners.begin(), k.Prisoners.end(), [](const KnownPiece& a, const KnownPiece& b) {
        return std::tie(a.Sorts, a.Face, a.MoveType) < std::tie(b.Sorts, b.Face, b.MoveType);
    });
    for (int row = 3; row < last; ++row) k.EarlierSights.push_back(SightOf(history[static_cast<std::size_t>(row)], me));
    return k;
}

std::uint64_t SightOf(const Position& position, Side me) {
    // FNV-1a over the facts the side can see.
    std::uint64_t hash = 14695981039346656037ull;
    const auto add = [&hash](int value) {
        hash ^= static_cast<std::uint64_t>(static_cast<std::uint32_t>(value));
        hash *= 1099511628211ull;
    };
    const int mineFirst = FirstPieceOf(me);
    for (int q = mineFirst; q < mineFirst + 12; ++q) {
        const PieceRecord& r = position[q];
        add(r.IsPrisoner() ? -1 : r.Square);
        add(r.Height);
        add(CodeNumber(r.Weapon));
    }
    // The opponent's pieces have no names to the side: only which places
    // they fill, square by square from the bottom, and the face on top.
    const Side them = Opponent(me);
    std::array<std::uint32_t, SquareCount> filled{};
    std::array<int, SquareCount> top{};
    std::array<int, SquareCount> topHeight{};
    int held = 0;
    for (int q = 1; q <= PieceCount; ++q) {
        const PieceRecord& r = position[q];
        const bool theirs = SideOfPiece(q) == them;
        if (theirs && r.IsPrisoner()) ++held;
        if (!OnBoard(r) || r.Height < 1) continue;
        const auto s = static_cast<std::size_t>(r.Square);
        if (r.Height > topHeight[s]) {
            topHeight[s] = r.Height;
            top[s] = q;
        }
        if (theirs && r.Height <= 32) filled[s] |= 1u << (r.Height - 1);
    }
    for (std::size_t s = 0; s < SquareCount; ++s) {
        add(static_cast<int>(filled[s]));
        add(top[s] != 0 && SideOfPiece(top[s]) == them ? CodeNumber(position[top[s]].Weapon) : -1);
    }
    add(held);
    return hash;
}

namespace {

// Hands out the opponent's piece numbers sort by sort, lowest first.
class PieceNumbers {
public:
    explicit PieceNumbers(Side side) : first_(FirstPieceOf(side)) {}
    int Left(int sort) const {
        return SortSizes[static_cast<std::size_t>(sort)] - used_[static_cast<std::size_t>(sort)];
    }
    int Take(int sort) {
        const int kind = SortFirstKind[static_cast<std::size_t>(sort)] + used_[static_cast<std::size_t>(sort)]++;
        return first_ + kind - 1;
    }
    void Give(int sort) { --used_[static_cast<std::size_t>(sort)]; }

private:
    int first_;
    std::array<int, PieceSortCount> used_{};
};

// Draws a sort for every hidden piece, the most constrained first, trying
// the sorts in a weighted random order and backing up on a dead end.
class SortDraw {
public:
    SortDraw(const std::vector<SortSet>& allowed, PieceNumbers& numbers, SearchRandom* random)
        : allowed_(allowed), numbers_(numbers), random_(random), chosen_(allowed.size(), -1) {
        order_.resize(allowed.size());
        for (std::size_t i = 0; i < order_.size(); ++i) order_[i] = static_cast<int>(i);
        std::stable_sort(order_.begin(), order_.end(), [&](int a, int b) {
            return __builtin_popcount(allowed_[static_cast<std::size_t>(a)]) <
                   __builtin_popcount(allowed_[static_cast<std::size_t>(b)]);
        });
    }
    bool Run() { return Place(0); }
    int Chosen(std::size_t i) const { return chosen_[i]; }

private:
    bool Place(std::size_t at) {
        if (at == order_.size()) return true;
        const auto piece = static_cast<std::size_t>(order_[at]);
        std::array<int, PieceSortCount> weight{};
        int total = 0;
        for (int s = 0; s < PieceSortCount; ++s) {
            if ((allowed_[piece] & SortBit(static_cast<PieceSort>(s))) == 0) continue;
            weight[static_cast<std::size_t>(s)] = numbers_.Left(s);
            total += numbers_.Left(s);
        }
        while (total > 0) {
            int pick = 0;
            if (random_ != nullptr) {
                int r = random_->Below(total);
                while (r >= weight[static_cast<std::size_t>(pick)]) r -= weight[static_cast<std::size_t>(pick++)];
            } else {
                while (weight[static_cast<std::size_t>(pick)] == 0) ++pick;
            }
            chosen_[piece] = pick;
            numbers_.Take(pick);
            if (Place(at + 1)) return true;
            numbers_.Give(pick);
            total -= weight[static_cast<std::size_t>(pick)];
            weight[static_cast<std::size_t>(pick)] = 0;
        }
        chosen_[piece] = -1;
        return false;
    }

    const std::vector<SortSet>& allowed_;
    PieceNumbers& numbers_;
    SearchRandom* random_;
    std::vector<int> chosen_;
    std::vector<int> order_;
};

int SortIndex(SortSet single) { return __builtin_ctz(single); }

Position BuildWorld(const SideKnowledge& k, SearchRandom* random) {
    Position world = InitialPosition();
    const int mineFirst = FirstPieceOf(k.Me);
    for (int i = 0; i < 12; ++i) world[mineFirst + i] = k.Mine[static_cast<std::size_t>(i)];
    const Side them = Opponent(k.Me);

    // Pieces of certain sort first, then the hidden ones. Should the
    // constraints admit no identities at all (a history no game produces),
    // they are loosened step by step: the faces alone, then nothing.
    std::vector<int> hidden;
    for (std::size_t i = 0; i < k.OnBoard.size(); ++i)
        if (!SingleSort(k.OnBoard[i].Sorts)) hidden.push_back(static_cast<int>(i));
    for (int loosen = 0;; ++loosen) {
        PieceNumbers numbers(them);
        std::vector<int> numberOf(k.OnBoard.size(), 0);
        std::vector<int> prisonerNumber(k.Prisoners.size(), 0);
        bool fits = true;
        for (std::size_t i = 0; i < k.Prisoners.size() && fits; ++i) {
            const int s = SortIndex(k.Prisoners[i].Sorts);
            if (numbers.Left(s) == 0)
                fits = false;
            else
                prisonerNumber[i] = numbers.Take(s);
        }
        for (std::size_t i = 0; i < k.OnBoard.size() && fits; ++i) {
            if (!SingleSort(k.OnBoard[i].Sorts)) continue;
            const int s = SortIndex(k.OnBoard[i].Sorts);
            if (numbers.Left(s) == 0)
                fits = false;
            else
                numberOf[i] = numbers.Take(s);
        }
        std::vector<SortSet> allowed;
        for (int i : hidden) {
            const KnownPiece& piece = k.OnBoard[static_cast<std::size_t>(i)];
            SortSet set = piece.Sorts;
            if (loosen >= 1) set = IsKnownFace(piece.Face) ? SortsWithFace(piece.Face) : AllSorts;
            if (loosen >= 2) set = AllSorts;
            allowed.push_back(set);
        }
        if (fits) {
            SortDraw draw(allowed, numbers, random);
            if (draw.Run()) {
                // Hand out the drawn sorts' numbers in the order of the pieces.
                PieceNumbers fresh(them);
                for (std::size_t i = 0; i < k.Prisoners.size(); ++i)
                    prisonerNumber[i] = fresh.Take(SortIndex(k.Prisoners[i].Sorts));
                for (std::size_t i = 0; i < k.OnBoard.size(); ++i)
                    if (SingleSort(k.OnBoard[i].Sorts)) numberOf[i] = fresh.Take(SortIndex(k.OnBoard[i].Sorts));
                for (std::size_t h = 0; h < hidden.size(); ++h)
                    numberOf[static_cast<std::size_t>(hidden[h])] = fresh.Take(draw.Chosen(h));
                // Everything else of theirs starts in reserve, as InitialPosition has it.
                for (std::size_t i = 0; i < k.Prisoners.size(); ++i) {
                    const KnownPiece& piece = k.Prisoners[i];
                    PieceRecord& r = world[prisonerNumber[i]];
                    r.Square = OffBoard;
                    r.Height = 0;
                    r.Prisoner = static_cast<std::int16_t>(prisonerNumber[i]);
                    r.Weapon = piece.Face;
                    r.MoveType = piece.MoveType;
                    r.Revealed = piece.Revealed;
                }
                for (std::size_t i = 0; i < k.OnBoard.size(); ++i) {
                    const KnownPiece& piece = k.OnBoard[i];
                    const int q = numberOf[i];
                    PieceRecord& r = world[q];
                    r.Square = piece.Square;
                    r.Height = piece.Height;
                    r.MoveType = piece.MoveType;
                    r.Revealed = piece.Revealed;
                    if (IsKnownFace(piece.Face) && (SortsWithFace(piece.Face) & SortBit(SortOfPiece(q))) != 0) {
                        r.Weapon = piece.Face;
                    } else if (piece.Face == UnseenFace && random != nullptr && CanTurnOver(q) &&
                               random->Below(2) == 1) {
                        r.Weapon = OtherFace(q, StartFace(q));
                    } else {
                        r.Weapon = StartFace(q);
                    }
                }
                for (int p = 1; p <= PieceCount; ++p) world[p].Army = ViewCode::None;
                return world;
            }
        }
        if (loosen >= 2) return world;  // cannot happen: without constraints every count fits
    }
}

}  // namespace

Position SampleWorld(const SideKnowledge& knowledge, SearchRandom& random) { return BuildWorld(knowledge, &random); }

Position RepresentativeWorld(const SideKnowledge& knowledge) { return BuildWorld(knowledge, nullptr); }

int MatchingCandidate(const PositionArray& candidates, const Position& chosen, Side side) {
    const int first = FirstPieceOf(side);
    const int theirFirst = FirstPieceOf(Opponent(side));
    // The opponent's pieces a half-move changes, by place and sort.
    const auto theirs = [&](const Position& p) {
        std::vector<std::tuple<int, int, int, int>> changed;
        for (int q = theirFirst; q < theirFirst + 12; ++q) {
            const PieceRecord& r = p[q];
            if (r.MoveType == MoveUnchanged) continue;
            // A piece captured may be another in the real position; a piece
            // tendered or given back is a known prisoner.
            const bool known =
                r.MoveType == MoveTendered || r.MoveType == MoveTenderReturned || r.MoveType == MoveAnswerReturned;
            changed.emplace_back(r.MoveType, r.Square, r.Height, known ? static_cast<int>(SortOfPiece(q)) : -1);
        }
        std::sort(changed.begin(), changed.end());
        return changed;
    };
    const auto wanted = theirs(chosen);
    for (int row = 1; row <= LastRow(candidates); ++row) {
        const Position& c = candidates[static_cast<std::size_t>(row)];
        bool same = true;
        for (int p = first; p < first + 12 && same; ++p) {
            const PieceRecord& a = c[p];
            const PieceRecord& b = chosen[p];
            same = a.Square == b.Square && a.Height == b.Height && a.Prisoner == b.Prisoner && a.Weapon == b.Weapon &&
                   a.MoveType == b.MoveType;
        }
        if (same && theirs(c) == wanted) return row;
    }
    return 0;
}

}  // namespace vortana
