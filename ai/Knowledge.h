#pragma once
// What one side can know of a game, and the positions that agree with it.
//
// A side sees its own pieces whole. Of the opponent's pieces it sees where
// each stands on the board and, on top of a stack, the face it shows; it is
// told the face of every piece the opponent onboards; it learns a piece's
// sort when the piece is turned over or captured (the record's Revealed);
// it holds its prisoners in its hand; and it knows how many pieces of each
// sort a side owns. A piece that has not been turned over keeps the face it
// showed, so a face once seen stays known while the piece stays on the
// board. It never sees the opponent's reserve, the face of a piece that has
// always been covered, or which of the pieces that fit what it saw a hidden
// piece is.
//
// SideKnowledge holds exactly that and no piece number of the opponent's: a
// chooser that takes it cannot learn what its side cannot. SampleWorld turns
// it back into a complete position by drawing identities that fit.

#include <array>
#include <cstdint>
#include <vector>

#include "ai/SearchRandom.h"
#include "engine/Position.h"

namespace vortana {

// The seven sorts of piece a side owns.
enum class PieceSort : std::uint8_t { Ace, Twister, RedMask, BlueMask, Red, Blue, Mute };
constexpr int PieceSortCount = 7;

// A set of sorts, one bit each (bit i for sort i).
using SortSet = std::uint8_t;
constexpr SortSet AllSorts = (1u << PieceSortCount) - 1;
constexpr SortSet SortBit(PieceSort sort) { return static_cast<SortSet>(1u << static_cast<unsigned>(sort)); }

PieceSort SortOfPiece(int piece);
// How many pieces of the sort a side owns: 1, 1, 1, 1, 2, 2, 4.
int PiecesOfSort(PieceSort sort);
// The sorts that have `face` on one of their sides.
SortSet SortsWithFace(Face face);

// A face of an opponent's piece that was never seen (no known face).
constexpr Face UnseenFace = static_cast<Face>(-1);
// Never seen, but the rules say it shows its start face (White's opening
// pieces are never turned over).
constexpr Face UnseenStartFace = static_cast<Face>(-2);

// One opponent piece as the side knows it.
struct KnownPiece {
    std::int16_t Square = OffBoard;
    std::int16_t Height = 0;
    vortana::Face Face = UnseenFace;        // the face it shows, when known
    std::int16_t MoveType = MoveUnchanged;  // what the last half-move did to it
    std::int16_t Revealed = 0;              // the record's mark: its sort is known to all
    SortSet Sorts = AllSorts;               // what it may be; one bit when known

    bool operator==(const KnownPiece&) const = default;
};

struct SideKnowledge {
    Side Me = Side::Black;
    int LastRow = 0;                     // the number of the history's last row
    std::array<PieceRecord, 12> Mine{};  // my pieces, my first piece first (view codes cleared)
    std::vector<KnownPiece> OnBoard;     // the opponent's pieces on the board, by square then height
    std::vector<KnownPiece> Prisoners;   // the opponent's pieces I hold, by sort, face and mark
    int Reserve = 0;                     // the opponent's pieces in its reserve
    // SightOf every earlier row of the game after the openings, oldest first.
    std::vector<std::uint64_t> EarlierSights;

    bool operator==(const SideKnowledge&) const = default;
};

// What `me` sees of a whole position, as a number: its own pieces whole,
// the opponent's by where they stand and the faces showing on top, and how
// many of them it holds. Two positions the side cannot tell apart give the
// same number; a game going round in circles shows up as numbers seen before.
std::uint64_t SightOf(const Position& position, Side me);

// What `me` knows after the rows 1..last of `history` (the last row is the
// present position).
SideKnowledge KnowledgeOf(const PositionArray& history, Side me);

// A complete position that agrees with the knowledge: the opponent's hidden
// pieces get identities drawn from those that fit (the sorts weighted by how
// many of their pieces are left), its reserve the rest. Pieces of a sort
// take that sort's numbers from the lowest up.
Position SampleWorld(const SideKnowledge& knowledge, SearchRandom& random);
// The same without chance: every hidden piece gets the first sort that fits.
Position RepresentativeWorld(const SideKnowledge& knowledge);

// The row of `candidates` whose pieces of `side` stand, face and are marked
// as `chosen`'s, with the same opponent pieces captured and tendered (by
// place, not by number): how a choice made on a sampled position is found
// in the list of the real one. 0 when there is none.
int MatchingCandidate(const PositionArray& candidates, const Position& chosen, Side side);

}  // namespace vortana
