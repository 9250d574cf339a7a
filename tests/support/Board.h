#pragma once
// The one way tests build positions by hand: free functions on a Position
// and the Board that chains them. Every piece starts in its reserve, showing
// its start face, unchanged by the half-move.

#include <initializer_list>
#include <optional>
#include <string>

#include "engine/VortanaEngine.h"

namespace vortana::testing {

// Puts `piece` on `square` at `height`, showing `face` (its present face when none is given).
inline void Place(Position& p, int piece, int square, int height, std::optional<Face> face = std::nullopt) {
    p[piece].Square = static_cast<std::int16_t>(square);
    p[piece].Height = static_cast<std::int16_t>(height);
    if (face) p[piece].Weapon = *face;
}

// Puts pieces on a square, bottom first, above whatever stands there.
inline void Stack(Position& p, int square, std::initializer_list<int> bottomToTop) {
    int height = 0;
    for (int j = 1; j <= PieceCount; ++j)
        if (p[j].Square == square && p[j].Height > height) height = p[j].Height;
    for (int piece : bottomToTop) Place(p, piece, square, ++height);
}

// Makes `piece` a prisoner, its face revealed as a capture reveals it.
inline void Capture(Position& p, int piece) {
    p[piece].Square = OffBoard;
    p[piece].Height = 0;
    p[piece].Prisoner = static_cast<std::int16_t>(piece);
    p[piece].Revealed = 1;
}

inline void Mark(Position& p, int piece, int moveType) { p[piece].MoveType = static_cast<std::int16_t>(moveType); }

// The position as the next row starts from it: every move mark cleared
// except those of pieces still tendered.
inline Position Settled(Position p) {
    for (int piece = 1; piece <= PieceCount; ++piece)
        if (p[piece].MoveType != MoveTendered) p[piece].MoveType = MoveUnchanged;
    return p;
}

struct Placed {
    int Piece = 0;
    int Square = 0;
    int Height = 0;
    std::optional<Face> Weapon = std::nullopt;  // none: the piece's start face
};

struct Board {
    Position p = InitialPosition();

    Board() = default;
    explicit Board(const Position& from) : p(from) {}
    // The pieces placed as given, seen by Black at the screen with Black to move.
    Board(std::initializer_list<Placed> pieces) {
        for (const Placed& q : pieces) testing::Place(p, q.Piece, q.Square, q.Height, q.Weapon);
        SetViewCodes(p, ViewSides{Side::Black, Side::Black});
    }

    Board& Place(int piece, int square, int height, std::optional<Face> face = std::nullopt) {
        testing::Place(p, piece, square, height, face);
        return *this;
    }
    Board& Stack(int square, std::initializer_list<int> bottomToTop) {
        testing::Stack(p, square, bottomToTop);
        return *this;
    }
    Board& Capture(int piece) {
        testing::Capture(p, piece);
        return *this;
    }
    Board& Mark(int piece, int moveType) {
        testing::Mark(p, piece, moveType);
        return *this;
    }
    Board& Reveal(int piece, int revealed = 1) {
        p[piece].Revealed = static_cast<std::int16_t>(revealed);
        return *this;
    }
    operator const Position&() const { return p; }
};

// A position array of row 0 and the given rows.
inline PositionArray Rows(std::initializer_list<Position> rows) {
    PositionArray a = EmptyPositionArray();
    for (const Position& r : rows) a.push_back(r);
    return a;
}
inline PositionArray Single(const Position& p) { return Rows({p}); }

// "sq:a,b,c" per occupied square (bottom first), then prisoners "P:x,y",
// then pieces whose MoveType is not 13 as "piece=type".
inline std::string Describe(const Position& p) {
    std::string out;
    auto part = [&out](const std::string& text) {
        if (!out.empty()) out += ' ';
        out += text;
    };
    for (int s = 0; s < SquareCount; ++s) {
        std::string pieces;
        for (int h = 1; h <= MaxHeight; ++h)
            for (int j = 1; j <= PieceCount; ++j)
                if (p[j].Square == s && p[j].Height == h) {
                    if (!pieces.empty()) pieces += ',';
                    pieces += std::to_string(j);
                }
        if (!pieces.empty()) part(std::to_string(s) + ":" + pieces);
    }
    std::string prisoners;
    for (int j = 1; j <= PieceCount; ++j)
        if (p[j].Prisoner < NotPrisoner) {
            if (!prisoners.empty()) prisoners += ',';
            prisoners += std::to_string(j);
        }
    if (!prisoners.empty()) part("P:" + prisoners);
    part("|");
    for (int j = 1; j <= PieceCount; ++j)
        if (p[j].MoveType != MoveUnchanged) part(std::to_string(j) + "=" + std::to_string(p[j].MoveType));
    return out;
}

}  // namespace vortana::testing
