#pragma once
// The one scripted source of chance of the tests: it hands out the values it
// was given, in order. Past the end of its script it hands out the value set
// with AfterScript, as often as asked; without one, a draw past the end is a
// draw the test did not expect, and it throws.

#include <deque>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "engine/Random.h"

namespace vortana::testing {

class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<double> values = {}) : values_(values) {}

    // The value of every draw past the end of the script.
    ScriptedRandom& AfterScript(double value) {
        afterScript_ = value;
        return *this;
    }

    double Draw() override {
        ++draws_;
        if (values_.empty()) {
            if (afterScript_) return *afterScript_;
            throw std::logic_error("a draw past the end of the script");
        }
        const double v = values_.front();
        values_.pop_front();
        return v;
    }
    // Draws made so far, and values of the script not yet drawn.
    int Draws() const { return draws_; }
    std::size_t Left() const { return values_.size(); }

private:
    std::deque<double> values_;
    std::optional<double> afterScript_;
    int draws_ = 0;
};

}  // namespace vortana::testing
