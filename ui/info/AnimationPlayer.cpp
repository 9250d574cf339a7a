/*
 * Steps an Animation's frames one at a time on a single-shot timer. Play resets the stage and
 * shows the first frame at once. Each NextFrame applies one frame, signals it and restarts the
 * timer for that frame's wait times the speed. Stop only halts the timer, while Finish also counts
 * the animation and signals its end.
 */
#include "ui/info/AnimationPlayer.h"

#include <QWidget>
#include <cmath>

#include "ui/dialogs/DialogSupport.h"

namespace vortana::ui {

AnimationPlayer::AnimationPlayer(QWidget* owner) : QObject(owner), owner_(owner), state_(CleanStage()) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { NextFrame(); });
}

void AnimationPlayer::Play(Animation animation) {
    // A new page stops the one playing, wherever it is. Every page starts
    // from a clean stage: pieces parked, markers and captions hidden, the
    // map white.
    Stop();
    // The manual text and its font survive the reset until a frame changes them.
    const std::string text = state_.Text;
    const bool monospace = state_.Monospace;
    state_ = CleanStage(text);
    state_.Monospace = monospace;
    animation_ = std::move(animation);
    frame_ = 0;
    animating_ = true;
    NextFrame();
}

void AnimationPlayer::Stop() {
    timer_.stop();
    animating_ = false;
}

void AnimationPlayer::Finish() {
    Stop();
    ++finished_;
    emit animationFinished();
}

void AnimationPlayer::NextFrame() {
    const bool ok = RunHandler(owner_, [&] {
        if (frame_ >= animation_.Frames.size()) {
            Finish();
            return;
        }
        const StageFrame& frame = animation_.Frames[frame_++];
        ApplyFrame(state_, frame);
        emit frameShown(frame.Text.has_value() || frame.Monospace.has_value());
        const int wait = int(std::lround(frame.WaitMs * speed_));
        // A last frame with no wait finishes at once; otherwise the next timeout finds no frame
        // left and finishes.
        if (frame_ >= animation_.Frames.size() && wait == 0) {
            Finish();
            return;
        }
        timer_.start(wait);
    });
    if (!ok) Stop();
}

}  // namespace vortana::ui
