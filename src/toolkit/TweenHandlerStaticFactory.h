#pragma once

#include "engine/scene/ScrollRect.h"
#include "engine/scene/tween/TweenManager.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/ScrollOrientation.h"

#include <memory>

namespace PVA::GUI {

// Starts the app's small animations on the tween manager the composition root registers.
class TweenHandlerStaticFactory {
public:
    static void SetTweenManager(engine::TweenManager* manager) { manager_ = manager; }

    // Animates the scroll view's horizontal (Horizontal) or vertical (any other) normalised
    // position from its current value to target over duration seconds. playStyle 0 plays once, the
    // only style the app uses (others throw std::invalid_argument). Throws std::logic_error when
    // no tween manager is registered.
    static std::shared_ptr<ITweenRemoteControl> TweenScroll(engine::ScrollRect& scrollView, ScrollOrientation orientation,
                                                            float target, float duration, int playStyle);

private:
    static inline engine::TweenManager* manager_ = nullptr;
};

} // namespace PVA::GUI
