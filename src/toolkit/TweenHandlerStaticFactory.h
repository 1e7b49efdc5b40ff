#pragma once

#include "engine/scene/Vector2.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/ScrollOrientation.h"
#include "toolkit/TweenerPlayStyle.h"

#include <memory>

namespace engine {
class Graphic;
class RectTransform;
class ScrollRect;
class TweenManager;
} // namespace engine

namespace PVA::GUI {

// Starts the app's UI animations on the engine's tween manager that the composition root
// registers. Each tween runs linearly from the target's current value to the given value over
// duration seconds and is first advanced by the tween manager's next per-frame pass (so a press
// or release handled at a frame's start shows in that frame; one started inside the pass waits). A
// duration of zero or less ends inside the call (at the target, or back at the start for a
// ping-pong); callbacks attached to its handle afterwards still run. A target destroyed while its
// tween runs is no longer written, and the tween still ends on time. Throws std::logic_error when
// no tween manager is registered or the play style is unknown. Main thread only.
class TweenHandlerStaticFactory {
public:
    static void SetTweenManager(engine::TweenManager* manager) { manager_ = manager; }
    // A manager going away takes itself out, so no later tween reaches it.
    static void ForgetTweenManager(const engine::TweenManager* manager)
    {
        if (manager_ == manager) {
            manager_ = nullptr;
        }
    }
    static bool HasTweenManager() { return manager_ != nullptr; }

    // Local position (x, y; z becomes 0).
    static std::shared_ptr<ITweenRemoteControl> TweenMove2D(engine::RectTransform& target, engine::Vector2 to,
                                                            float duration, TweenerPlayStyle style);
    static std::shared_ptr<ITweenRemoteControl> TweenMoveAnchored2D(engine::RectTransform& target, engine::Vector2 to,
                                                                    float duration, TweenerPlayStyle style);
    static std::shared_ptr<ITweenRemoteControl> TweenSizeDelta2D(engine::RectTransform& target, engine::Vector2 to,
                                                                 float duration, TweenerPlayStyle style);
    // Local scale x and y; z stays.
    static std::shared_ptr<ITweenRemoteControl> TweenScale2D(engine::RectTransform& target, engine::Vector2 to,
                                                             float duration, TweenerPlayStyle style);
    static std::shared_ptr<ITweenRemoteControl> TweenAlpha(engine::Graphic& target, float to, float duration,
                                                           TweenerPlayStyle style);
    // The horizontal normalised position for Horizontal, otherwise the vertical one; None writes
    // nothing but still runs its time.
    static std::shared_ptr<ITweenRemoteControl> TweenScroll(engine::ScrollRect& target, ScrollOrientation orientation,
                                                            float to, float duration, TweenerPlayStyle style);

    // The registered manager, for the few slides that use the engine's own eased tweens.
    static engine::TweenManager& Manager();

private:
    static inline engine::TweenManager* manager_ = nullptr;
};

} // namespace PVA::GUI
