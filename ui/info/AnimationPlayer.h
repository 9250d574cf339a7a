#pragma once
// Plays the information window's animations on a timer, one frame at a
// time, so that the window answers every click while one plays. It owns
// what the stage and the map show; the window repaints when told a frame
// was shown.

#include <QObject>
#include <QTimer>
#include <cstddef>

#include "ui/info/Animations.h"
#include "ui/info/Stage.h"

class QWidget;

namespace vortana::ui {

class AnimationPlayer : public QObject {
    Q_OBJECT
public:
    // A frame that fails is reported over `owner`, and the animation stops.
    explicit AnimationPlayer(QWidget* owner);

    // How fast animations run: 1 real time, 2 twice as fast, 0 as fast as
    // the event loop turns.
    void SetSpeed(double speed) { speed_ = speed < 0 ? 0 : speed; }

    // Starts `animation` on a cleared stage (the manual text kept until a
    // frame changes it), stopping any that plays.
    void Play(Animation animation);
    void Stop();

    bool Animating() const { return animating_; }
    // Animations played to their last frame so far.
    int Finished() const { return finished_; }
    const StageState& Stage() const { return state_; }

signals:
    // A frame changed the stage; `textChanged` when it set the manual text or its font.
    void frameShown(bool textChanged);
    // An animation played to its end.
    void animationFinished();

private:
    void NextFrame();
    void Finish();

    QWidget* owner_;
    StageState state_;
    Animation animation_;
    std::size_t frame_ = 0;
    QTimer timer_;
    double speed_ = 1.0;
    bool animating_ = false;
    int finished_ = 0;
};

}  // namespace vortana::ui
