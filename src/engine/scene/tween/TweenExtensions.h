#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

#include <memory>

namespace engine {

class CanvasGroup;
class Graphic;
class RectTransform;
class Tween;
class TweenManager;

// How a rotation tween reaches its end angle.
enum class RotateMode {
    Fast,          // the shortest way round, at most half a turn
    FastBeyond360, // the literal angle: -360 turns once clockwise
};

// Tweens of scene values from their current value to `end`. Transform tweens target the
// transform's object and graphic tweens the graphic (for TweenManager::Kill and to stop when the
// target is destroyed).
class TweenExtensions {
public:
    static std::shared_ptr<Tween> AnchoredPosition(TweenManager& tweens, RectTransform& rt, Vector2 end, double seconds);
    static std::shared_ptr<Tween> AnchoredPositionX(TweenManager& tweens, RectTransform& rt, float end, double seconds);
    static std::shared_ptr<Tween> AnchoredPositionY(TweenManager& tweens, RectTransform& rt, float end, double seconds);
    static std::shared_ptr<Tween> SizeDelta(TweenManager& tweens, RectTransform& rt, Vector2 end, double seconds);
    static std::shared_ptr<Tween> LocalPosition(TweenManager& tweens, RectTransform& rt, Vector3 end, double seconds);
    static std::shared_ptr<Tween> LocalScale(TweenManager& tweens, RectTransform& rt, Vector3 end, double seconds);
    // z rotation in degrees.
    static std::shared_ptr<Tween> LocalRotation(TweenManager& tweens, RectTransform& rt, float end, double seconds,
                                                RotateMode mode = RotateMode::Fast);
    static std::shared_ptr<Tween> Color(TweenManager& tweens, Graphic& graphic, engine::Color end, double seconds);
    static std::shared_ptr<Tween> Alpha(TweenManager& tweens, Graphic& graphic, float end, double seconds);
    static std::shared_ptr<Tween> Alpha(TweenManager& tweens, CanvasGroup& group, float end, double seconds);
};

} // namespace engine
