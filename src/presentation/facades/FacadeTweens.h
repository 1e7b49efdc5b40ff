#pragma once

#include "engine/scene/Vector2.h"

#include <memory>

namespace engine {
class Graphic;
class RectTransform;
class Tween;
class TweenManager;
} // namespace engine

namespace PVA::GUI {

// The facades' animations: without a tween manager, or for a zero duration, the end value is set
// at once and no tween is returned.
class FacadeTweens {
public:
    static std::shared_ptr<engine::Tween> Alpha(engine::TweenManager* tweens, engine::Graphic& graphic, float end, double seconds);
    static std::shared_ptr<engine::Tween> AnchoredPosition(engine::TweenManager* tweens, engine::RectTransform& rect, engine::Vector2 end,
                                                           double seconds);
    static std::shared_ptr<engine::Tween> SizeDelta(engine::TweenManager* tweens, engine::RectTransform& rect, engine::Vector2 end,
                                                    double seconds);
    // Stops a running tween where it is.
    static void Stop(std::shared_ptr<engine::Tween>& tween);
};

} // namespace PVA::GUI
