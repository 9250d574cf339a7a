#pragma once
// Small builders for the computer player's tests.

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <stdexcept>

#include "engine/Position.h"
#include "engine/Random.h"

namespace vortana::testing {

// Hands out the values it was given, in order; drawing past the end fails the test.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<double> values) : values_(values) {}
    // When set, this value is returned once the script is used up.
    void SetFallback(double value) {
        fallback_ = value;
        hasFallback_ = true;
    }
    void Push(double value) { values_.push_back(value); }
    double Draw() override {
        ++draws_;
        if (values_.empty()) {
            if (hasFallback_) return fallback_;
            throw std::logic_error("unexpected draw");
        }
        const double v = values_.front();
        values_.pop_front();
        return v;
    }
    int Draws() const { return draws_; }
    std::size_t Left() const { return values_.size(); }

private:
    std::deque<double> values_;
    double fallback_ = 0;
    bool hasFallback_ = false;
    int draws_ = 0;
};

// A position built by hand: every piece starts in reserve, unchanged.
struct Board {
    Position p = InitialPosition();

    Board& Place(int piece, int square, int height, int face = -1) {
        p[piece].Square = static_cast<std::int16_t>(square);
        p[piece].Height = static_cast<std::int16_t>(height);
        if (face >= 0) p[piece].Weapon = static_cast<std::int16_t>(face);
        return *this;
    }
    Board& Capture(int piece) {
        p[piece].Square = OffBoard;
        p[piece].Height = 0;
        p[piece].Prisoner = static_cast<std::int16_t>(piece);
        p[piece].Revealed = 1;
        return *this;
    }
    Board& Mark(int piece, int moveType) {
        p[piece].MoveType = static_cast<std::int16_t>(moveType);
        return *this;
    }
    Board& Reveal(int piece, int revealed = 1) {
        p[piece].Revealed = static_cast<std::int16_t>(revealed);
        return *this;
    }
    Board& Face(int piece, int face) {
        p[piece].Weapon = static_cast<std::int16_t>(face);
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

}  // namespace vortana::testing
