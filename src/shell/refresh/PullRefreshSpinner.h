#pragma once

#include "engine/loop/CancellationSource.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Vector2.h"

#include <functional>
#include <list>
#include <memory>

namespace engine {
class Image;
class Scene;
class SceneObject;
class Scheduler;
class Tween;
} // namespace engine

namespace PVA::GUI {

class ITweenRemoteControl;

// The spinner a list is pulled past its end with, and the pull that drives it: the base follows
// the finger at half its speed between the resting and the largest offset, the fill mask shows how
// far it has gone, and a pull past the destination offset counts. While refreshing the icon spins
// at the destination. Main thread only.
class PullRefreshSpinner {
public:
    enum class Axis { Vertical, Horizontal };
    enum class Outcome { Completed, Incomplete, Canceled };
    struct Parts {
        engine::SceneObject* Base = nullptr;
        engine::SceneObject* Icon = nullptr;
        engine::Image* FillMask = nullptr;
    };
    // Density-independent offsets from the base's anchor.
    struct Offsets {
        float Min = 0;
        float Max = 0;
        float Dest = 0;
    };
    // How far, in screen pixels, the finger may go back past its start before the pull lets go.
    static constexpr float PULLER_ABORT_THRESHOLD = 50;
    static constexpr float SlowDown = 0.5f;
    static constexpr float SlideSeconds = 0.2f;

    // |a - b| below a millionth of the larger or a few of the smallest floats.
    static bool Approximately(float a, float b);
    // A list's normalised position at its far end (1).
    static bool AtEnd(float normalized) { return normalized > 0.999f || Approximately(normalized, 1); }
    // At its near end (0): a list scrolled there reads a few hundred-millionths off, either side.
    static bool AtStart(float normalized) { return normalized < 0.001f; }

    PullRefreshSpinner(engine::Scene& scene, engine::Scheduler& scheduler, Parts parts, Offsets offsets, Axis axis);
    ~PullRefreshSpinner();
    PullRefreshSpinner(const PullRefreshSpinner&) = delete;
    PullRefreshSpinner& operator=(const PullRefreshSpinner&) = delete;

    // Cancels the running pull (its Canceled outcome comes on its next frame) and follows a new one.
    void StartPull(std::function<void(Outcome)> done);
    void MoveSpinnerBy(float delta);
    void MoveSpinnerToStartPos();
    void MoveSpinnerToDestinationPosAndStartToSpin();
    // Shrinks the base to nothing, then puts it back at rest at full size, still, and calls `done`.
    void HideSpinnerAndReset(std::function<void()> done);

    // The distance of the base from its anchor along the axis, in pixels.
    float Offset() const;
    float MinimumOffset() const;
    float MaximumOffset() const;
    float DestinationOffset() const;
    bool IsPulling() const;

private:
    struct Job;
    float Along(engine::Vector2 v) const { return axis_ == Axis::Vertical ? v.y : v.x; }
    void PlaceAt(float offset);
    engine::Vector2 At(float offset) const;
    // False once the job has ended.
    bool Step(Job& job);

    engine::Scene& scene_;
    engine::Scheduler& scheduler_;
    engine::ObjectHandle base_;
    engine::ObjectHandle icon_;
    engine::Handle<engine::Image> fillMask_;
    Offsets offsets_;
    Axis axis_;
    // A replaced job stays until its next frame, where it ends as cancelled.
    std::list<std::unique_ptr<Job>> jobs_;
    engine::Subscription frames_;
    std::shared_ptr<ITweenRemoteControl> positionTweener_;
    std::shared_ptr<ITweenRemoteControl> scaleTweener_;
    std::shared_ptr<engine::Tween> rotationTweener_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace PVA::GUI
