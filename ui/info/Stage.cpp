/*
 * Implements the stage as plain values: clean states, applying frames, turning a state into an
 * engine Position, and ScriptBuilder, which records animations. ScriptBuilder keeps the full
 * current stage in state_ and collects changes in pending_ until a wait is asked for. Flush then
 * appends that frame, with its wait, to out_. Hop, Lift and Drop produce one frame per motion
 * step, each followed by a FrameMs wait, and their last frame lands exactly on a square and level.
 * Mark and the Claim calls snapshot states for rule checks, and Finish closes the last frame and
 * records the end state.
 */
#include "ui/info/Stage.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Errors.h"

namespace vortana::ui {

namespace {
// Converts an index for std::array; the value is used as given.
std::size_t At(int i) { return static_cast<std::size_t>(i); }
}  // namespace

StageState CleanStage(const std::string& text) {
    StageState s;
    // Every slot keeps the default StagePiece (parked, piece 0), and every map square is white.
    s.Map.fill(MapColour::Empty);
    s.Text = text;
    return s;
}

void ApplyFrame(StageState& state, const StageFrame& frame) {
    // Only what the frame carries is changed, and a piece entry replaces its slot whole. Applying
    // frames in order from the start state rebuilds the builder's state.
    for (const auto& [slot, piece] : frame.Pieces) state.Pieces[At(slot)] = piece;
    if (frame.Map) state.Map = *frame.Map;
    if (frame.Title) state.Title = *frame.Title;
    if (frame.Text) state.Text = *frame.Text;
    if (frame.Monospace) state.Monospace = *frame.Monospace;
}

Position StagePosition(const StageState& state) {
    Position p = InitialPosition();
    for (const StagePiece& s : state.Pieces) {
        // Slots that were never used (piece 0) or hold a number outside 1..PieceCount are skipped.
        if (s.Piece < 1 || s.Piece > PieceCount) continue;
        PieceRecord& r = p[s.Piece];
        if (s.Shown) {
            r.Square = static_cast<std::int16_t>(s.Column);
            // Stage level 0 is engine height 1.
            r.Height = static_cast<std::int16_t>(s.Level + 1);
            r.Weapon = s.UpperFace;
        } else if (s.Prisoner) {
            r.Square = OffBoard;
            r.Height = 0;
            r.Prisoner = static_cast<std::int16_t>(s.Piece);
            r.Weapon = s.UpperFace;
        }
    }
    return p;
}

// marked_ starts as the start state, so a Claim before any Mark compares against the start.
ScriptBuilder::ScriptBuilder(StageState start) : state_(std::move(start)), marked_(state_) { out_.End = state_; }

StagePiece& ScriptBuilder::At(int slot) {
    // Any slot outside 0..11 throws VortanaError rather than indexing the array.
    if (slot < 0 || slot >= stage::Slots) {
        throw VortanaError(ErrorNumber::InvalidArgument, "No stage slot " + std::to_string(slot) + ".");
    }
    return state_.Pieces[static_cast<std::size_t>(slot)];
}

// Stores the slot's whole current picture in the pending frame. An earlier entry for the same slot
// is overwritten, so a frame holds each slot at most once, with its latest value.
void ScriptBuilder::Changed(int slot) {
    const StagePiece& now = At(slot);
    for (auto& entry : pending_.Pieces) {
        if (entry.first == slot) {
            entry.second = now;
            pendingChange_ = true;
            return;
        }
    }
    pending_.Pieces.emplace_back(slot, now);
    pendingChange_ = true;
}

void ScriptBuilder::Flush(int waitMs) {
    pending_.WaitMs = waitMs;
    // The pending frame is appended even when it is empty, so a Pause with nothing changed adds a
    // pure wait.
    out_.Frames.push_back(std::move(pending_));
    pending_ = StageFrame{};
    pendingChange_ = false;
}

void ScriptBuilder::Text(const std::string& text, bool monospace) {
    state_.Text = text;
    state_.Monospace = monospace;
    pending_.Text = text;
    pending_.Monospace = monospace;
    pendingChange_ = true;
}

void ScriptBuilder::Place(int slot, int piece, Face face, int column, int level, bool markers) {
    StagePiece& s = At(slot);
    // Resetting to defaults first clears the caption, tint, prisoner flag and lower marker left by
    // any earlier use of the slot.
    s = StagePiece{};
    s.Piece = piece;
    s.UpperFace = face;
    s.Shown = true;
    s.Column = column;
    s.Level = level;
    s.Left = stage::PieceLeft(column);
    s.Top = stage::PieceTop(level);
    // `markers` sets only the upper face's band.
    s.UpperMarker = markers;
    Changed(slot);
}

void ScriptBuilder::Title(const std::string& title) {
    state_.Title = title;
    pending_.Title = title;
    pendingChange_ = true;
}

void ScriptBuilder::Caption(int slot, const std::string& caption, bool beside) {
    At(slot).Caption = caption;
    At(slot).CaptionBeside = beside;
    Changed(slot);
}

void ScriptBuilder::Markers(int slot, bool upper, bool lower) {
    At(slot).UpperMarker = upper;
    At(slot).LowerMarker = lower;
    Changed(slot);
}

void ScriptBuilder::Tint(const std::vector<int>& slots, PieceTint tint) {
    for (int slot : slots) {
        At(slot).Tint = tint;
        Changed(slot);
    }
}

void ScriptBuilder::Park(const std::vector<int>& slots) {
    for (int slot : slots) {
        // The piece number, face, markers and caption are kept. The slot is hidden, moved to the
        // put-away place and its tint cleared.
        StagePiece& s = At(slot);
        s.Shown = false;
        s.Column = -1;
        s.Level = 0;
        s.Left = stage::PutAwayLeft;
        s.Top = stage::PutAwayTop;
        s.Tint = PieceTint::None;
        Changed(slot);
    }
}

void ScriptBuilder::MapSquare(int square, Rgb colour) {
    state_.Map[static_cast<std::size_t>(square)] = colour;
    // The whole map goes into the pending frame, not just the one square.
    pending_.Map = state_.Map;
    pendingChange_ = true;
}

void ScriptBuilder::ClearMap() {
    state_.Map.fill(MapColour::Empty);
    pending_.Map = state_.Map;
    pendingChange_ = true;
}

void ScriptBuilder::Pause(int ms) { Flush(ms); }

void ScriptBuilder::Hop(const std::vector<int>& slots, int direction) {
    if (slots.empty()) return;
    std::vector<std::pair<double, double>> start;
    for (int slot : slots) start.emplace_back(At(slot).Left, At(slot).Top);
    const double r = stage::HopRadius;
    // The piece follows a half circle in 3-degree steps. Left grows by r(1 − cos θ) and the piece
    // rises by r sin θ. At step 30 (θ = π/2) it is 600 across and 600 up. A full arc would be 1200
    // across, which is the spacing of SquareLeft.
    for (int step = 1; step <= stage::HopSteps; ++step) {
        const double theta = std::numbers::pi * step / stage::HopSteps;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            StagePiece& s = At(slots[i]);
            // Snapping on the last step avoids rounding drift and updates Column by `direction`.
            if (step == stage::HopSteps) {
                // The last frame lands exactly on the next square.
                s.Column += direction;
                s.Left = stage::PieceLeft(s.Column);
                s.Top = stage::PieceTop(s.Level);
            } else {
                s.Left = start[i].first + direction * (r - r * std::cos(theta));
                s.Top = start[i].second - r * std::sin(theta);
            }
            Changed(slots[i]);
        }
        Flush(stage::FrameMs);
    }
}

// A positive Drop goes down the stack, so Lift negates the count.
void ScriptBuilder::Lift(const std::vector<int>& slots, int levels) { Drop(slots, -levels); }

void ScriptBuilder::Drop(const std::vector<int>& slots, int levels) {
    if (slots.empty() || levels == 0) return;
    const int distance = std::abs(levels) * stage::LevelStep;
    const int sign = levels > 0 ? 1 : -1;
    std::vector<double> start;
    for (int slot : slots) start.push_back(At(slot).Top);
    // Each frame moves MotionStep (40) twips. The bound lets the loop reach the step where `moved`
    // first meets `distance`. For example, 2 levels is 480 twips: frames at 40, 80, … 480, 12 in
    // all, the last snapping to PieceTop.
    for (int moved = stage::MotionStep; moved < distance + stage::MotionStep; moved += stage::MotionStep) {
        const bool last = moved >= distance;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            StagePiece& s = At(slots[i]);
            if (last) {
                // Dropping by `levels` lowers the level number by that much; a negative count
                // (Lift) raises it.
                s.Level -= levels;
                s.Top = stage::PieceTop(s.Level);
            } else {
                s.Top = start[i] + sign * moved;
            }
            Changed(slots[i]);
        }
        Flush(stage::FrameMs);
    }
}

void ScriptBuilder::Capture(const std::vector<int>& slots) {
    Tint(slots, PieceTint::Captured);
    // The red tint and the one-second wait form a single frame. The parking below becomes visible
    // only at the next wait.
    Pause(1000);
    for (int slot : slots) {
        // Park resets the tint to None, so the red wash ends as the piece leaves.
        Park({slot});
        At(slot).Prisoner = true;
        Changed(slot);
    }
}

void ScriptBuilder::DropIn(int slot, int piece, Face face, int column, int level) {
    // The piece starts at TopLevel (10) and falls the remaining levels. For example, level 1 means
    // 9 levels, 2160 twips, 54 frames.
    Place(slot, piece, face, column, stage::TopLevel);
    Drop({slot}, stage::TopLevel - level);
}

void ScriptBuilder::Mark() { marked_ = state_; }

void ScriptBuilder::Claim(RuleClaim::Kind kind, int mover, const std::string& description) {
    RuleClaim c;
    c.What = kind;
    // Before is the state at the last Mark, and After is the state now. Mover is a stage slot.
    c.Before = marked_;
    c.After = state_;
    c.Mover = mover;
    c.Description = description;
    out_.Claims.push_back(std::move(c));
}

void ScriptBuilder::ClaimResult(GameOutcome result, const std::string& description) {
    RuleClaim c;
    c.What = RuleClaim::Kind::Result;
    c.Before = marked_;
    c.After = state_;
    c.Result = result;
    c.Description = description;
    out_.Claims.push_back(std::move(c));
}

Animation ScriptBuilder::Finish() {
    // Flushes only if something is pending or no frame exists yet, so every animation has at least
    // one frame.
    if (pendingChange_ || out_.Frames.empty()) Flush(0);
    out_.End = state_;
    // out_ is moved out, so the builder's animation is empty afterwards.
    return std::move(out_);
}

}  // namespace vortana::ui
