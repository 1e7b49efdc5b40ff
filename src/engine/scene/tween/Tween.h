#pragma once

#include "engine/loop/Scheduler.h"
#include "engine/scene/Handle.h"
#include "engine/scene/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {

class TweenManager;

enum class LoopType {
    Restart, // every loop runs from the start value to the end value
    Yoyo,    // every second loop runs back
};

// One running animation of a value, made by TweenManager (or TweenExtensions). It is first advanced
// by the manager's next per-frame pass: in the frame it was made in when made before that pass (as
// by the input handled at the frame's start), otherwise in the next frame. A tween of zero duration
// lands within the frame it was made in. Settings are meant to be made right after creation. Main
// thread.
class Tween {
public:
    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    // loops: how many times to play; -1 plays for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // Scaled time (the default) stops while the app's time scale is 0.
    Tween& SetTimeKind(TimeKind kind);
    // Ties the tween to a scene object or component: it can be killed by target, and it stops
    // silently once the target is destroyed.
    Tween& SetTarget(const LifeTracked& target);
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween. With complete, the value jumps to where the tween ends (for endless loops:
    // the end of the current loop) and the completion callback runs.
    void Kill(bool complete = false);
    bool IsPlaying() const { return playing_; }

    double Duration() const { return duration_; }
    double Elapsed() const { return elapsed_; }
    const void* Target() const { return target_; }

protected:
    explicit Tween(double durationSeconds);
    // Sets the value for an eased progress (0 at the start value, 1 at the end value).
    virtual void Apply(float eased) = 0;

private:
    friend class TweenManager;

    // Advances by dt seconds; false once the tween is no longer playing.
    bool Advance(double dt);
    bool TargetGone() const;
    void ApplyAt(double elapsed);
    void Finish(bool runCallback);
    double EndOfCurrentLoop() const;
    double TotalDuration() const;

    double duration_;
    double elapsed_ = 0;
    Ease ease_ = Ease::OutQuad;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    TimeKind timeKind_ = TimeKind::Scaled;
    const void* target_ = nullptr;
    LifeToken targetToken_;
    std::function<void()> onComplete_;
    bool playing_ = true;
};

} // namespace engine
