/*
 * Tests build and inspect Position values by scanning pieces 1 to PieceCount directly, with no
 * engine call. Stacking reads the current top height of a square before adding pieces, so pieces
 * are placed above what is already there. A capture turns a piece into a revealed prisoner off the
 * board. The text form lets a test compare a whole position as one string.
 */
#pragma once
// Small helpers for building positions in tests.

#include <initializer_list>
#include <sstream>
#include <string>

#include "engine/VortanaEngine.h"

namespace vortana::testing {

// Puts pieces on a square, bottom first, above whatever stands there.
inline void Stack(Position& p, int square, std::initializer_list<int> bottomToTop) {
    // Height becomes the highest height already on the square, or 0 if the square is empty. With
    // pieces at heights 1 and 2, the listed pieces go to 3, 4 and so on.
    int height = 0;
    for (int j = 1; j <= PieceCount; ++j)
        if (p[j].Square == square && p[j].Height > height) height = p[j].Height;
    for (int piece : bottomToTop) {
        p[piece].Square = static_cast<std::int16_t>(square);
        p[piece].Height = static_cast<std::int16_t>(++height);
    }
}

inline void Capture(Position& p, int piece) {
    p[piece].Square = OffBoard;
    p[piece].Height = 0;
    // Describe lists a piece under "P:" when its Prisoner is below NotPrisoner.
    p[piece].Prisoner = static_cast<std::int16_t>(piece);
    p[piece].Revealed = 1;
}

inline PositionArray Single(const Position& p) {
    // EmptyPositionArray already holds row 0, so p becomes row 1.
    PositionArray a = EmptyPositionArray();
    a.push_back(p);
    return a;
}

// "sq:a,b,c" per occupied square (bottom first), then prisoners "P:x,y",
// then pieces whose MoveType is not 13 as "piece=type".
inline std::string Describe(const Position& p) {
    std::string out;
    auto part = [&out](const std::string& text) {
        // A space is written only between parts, so no part has a leading space.
        if (!out.empty()) out += ' ';
        out += text;
    };
    for (int s = 0; s < SquareCount; ++s) {
        std::string pieces;
        // Looping heights outside pieces gives bottom-first order. A piece whose Height is outside
        // 1 to MaxHeight is left out.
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
    // The bar is always written, so an empty position describes as just "|", and move types always
    // come after it.
    part("|");
    for (int j = 1; j <= PieceCount; ++j)
        if (p[j].MoveType != MoveUnchanged) part(std::to_string(j) + "=" + std::to_string(p[j].MoveType));
    return out;
}

}  // namespace vortana::testing
