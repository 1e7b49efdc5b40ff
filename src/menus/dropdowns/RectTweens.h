#pragma once

#include "engine/scene/Vector2.h"

#include <memory>
#include <map>
#include <utility>

namespace engine {
class RectTransform;
} // namespace engine

namespace PVA::GUI {

class ITweenRemoteControl;

// The 0.2 s moves and resizes of a menu's rows and panel: a new move of a rectangle stops the
// one running on it. Main thread only; the rectangles outlive the menu's tweens.
class RectTweens {
public:
    static constexpr float Seconds = 0.2F;

    // The anchored position (or, with `size`, the size) becomes `to`, at once when not animated
    // or without a tween manager.
    void MoveTo(engine::RectTransform& rect, engine::Vector2 to, bool size, bool animated);

private:
    // A rectangle's move and its resize run side by side.
    std::map<std::pair<const engine::RectTransform*, bool>, std::shared_ptr<ITweenRemoteControl>> tweens_;
};

} // namespace PVA::GUI
