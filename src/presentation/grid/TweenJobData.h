#pragma once

#include "engine/loop/CancellationSource.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Vector2.h"

#include <functional>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::GUI {

// One animated step of a control's view towards a value: from the next frame on, every frame
// moves the value a part of the way, so it eases out, and after Seconds it is set exactly and
// the job reports that it finished. Main thread only.
class TweenJobData {
public:
    static constexpr double Seconds = 0.05;

    struct Value {
        std::function<engine::Vector2()> read;
        std::function<void(engine::Vector2)> write;
        // Taken once, when the first step runs.
        std::function<engine::Vector2()> target;
    };

    // `onComplete`: what the requester waits for; called by Complete(), not by the tween.
    TweenJobData(engine::Scheduler& scheduler, Value value, std::function<void()> onComplete = {});
    TweenJobData(const TweenJobData&) = delete;
    TweenJobData& operator=(const TweenJobData&) = delete;

    // `finished` runs once, in the frame the value reaches its target.
    void Start(std::function<void()> finished);
    void Complete() const;
    // Ends the tween at its next step, at the target.
    void Cancel() { token_.Cancel(); }

private:
    void Step();

    engine::Scheduler& scheduler_;
    Value value_;
    std::function<void()> onComplete_;
    std::function<void()> finished_;
    engine::CancellationSource token_;
    engine::Subscription nextFrame_;
    bool started_ = false;
    double timer_ = 0;
    engine::Vector2 target_;
};

} // namespace PVA::GUI
