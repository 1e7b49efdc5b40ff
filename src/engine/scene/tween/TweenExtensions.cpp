/*
 * Builds tweens that start from a scene value's current state and write back through its setter.
 * Each method reads the start value when called, not when the tween first advances, and hands it
 * with a small lambda to Make, which registers the tween with the manager and ties it to a target.
 * The caller gets the shared pointer and can still change the settings on it.
 */
#include "engine/scene/tween/TweenExtensions.h"

#include "engine/scene/CanvasGroup.h"
#include "engine/scene/Graphic.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"

#include <cmath>

namespace engine {

namespace {

// T is deduced from both start and end, so the two must have exactly the same type. The lambda is
// wrapped in std::function explicitly because To takes that type.
template <class T, class Setter>
std::shared_ptr<Tween> Make(TweenManager& tweens, const LifeTracked& target, T start, T end, double seconds, Setter set)
{
    auto tween = tweens.To<T>(start, end, std::function<void(const T&)>(set), seconds);
    tween->SetTarget(target);
    return tween;
}

} // namespace

std::shared_ptr<Tween> TweenExtensions::AnchoredPosition(TweenManager& tweens, RectTransform& rt, Vector2 end, double seconds)
{
    // The lambda holds the transform by reference and relies on the tween checking its target, the
    // owning object, before each write. The transform must therefore live as long as its owner.
    return Make(tweens, rt.Owner(), rt.AnchoredPosition(), end, seconds,
                [&rt](const Vector2& v) { rt.SetAnchoredPosition(v); });
}

std::shared_ptr<Tween> TweenExtensions::AnchoredPositionX(TweenManager& tweens, RectTransform& rt, float end, double seconds)
{
    return Make(tweens, rt.Owner(), rt.AnchoredPosition().x, end, seconds,
                [&rt](const float& x) { rt.SetAnchoredPosition({x, rt.AnchoredPosition().y}); });
}

std::shared_ptr<Tween> TweenExtensions::AnchoredPositionY(TweenManager& tweens, RectTransform& rt, float end, double seconds)
{
    return Make(tweens, rt.Owner(), rt.AnchoredPosition().y, end, seconds,
                [&rt](const float& y) { rt.SetAnchoredPosition({rt.AnchoredPosition().x, y}); });
}

std::shared_ptr<Tween> TweenExtensions::SizeDelta(TweenManager& tweens, RectTransform& rt, Vector2 end, double seconds)
{
    return Make(tweens, rt.Owner(), rt.SizeDelta(), end, seconds, [&rt](const Vector2& v) { rt.SetSizeDelta(v); });
}

std::shared_ptr<Tween> TweenExtensions::LocalPosition(TweenManager& tweens, RectTransform& rt, Vector3 end, double seconds)
{
    return Make(tweens, rt.Owner(), rt.LocalPosition(), end, seconds, [&rt](const Vector3& v) { rt.SetLocalPosition(v); });
}

std::shared_ptr<Tween> TweenExtensions::LocalScale(TweenManager& tweens, RectTransform& rt, Vector3 end, double seconds)
{
    return Make(tweens, rt.Owner(), rt.LocalScale(), end, seconds, [&rt](const Vector3& v) { rt.SetLocalScale(v); });
}

std::shared_ptr<Tween> TweenExtensions::LocalRotation(TweenManager& tweens, RectTransform& rt, float end, double seconds,
                                                      RotateMode mode)
{
    const float start = rt.LocalRotation();
    float target = end;
    if (mode == RotateMode::Fast) {
        // The difference folded into (-180, 180].
        float delta = std::remainder(end - start, 360.0f);
        // An exact half turn can come out with either sign: 180 stays 180 but 540 gives -180. Both
        // are made to turn the positive way.
        if (delta == -180.0f) {
            delta = 180.0f;
        }
        target = start + delta;
    }
    return Make(tweens, rt.Owner(), start, target, seconds, [&rt](const float& z) { rt.SetLocalRotation(z); });
}

// The type is written engine::Color because inside this class the plain name means this method.
std::shared_ptr<Tween> TweenExtensions::Color(TweenManager& tweens, Graphic& graphic, engine::Color end, double seconds)
{
    return Make(tweens, graphic, graphic.GetColor(), end, seconds,
                [&graphic](const engine::Color& c) { graphic.SetColor(c); });
}

std::shared_ptr<Tween> TweenExtensions::Alpha(TweenManager& tweens, Graphic& graphic, float end, double seconds)
{
    return Make(tweens, graphic, graphic.Alpha(), end, seconds, [&graphic](const float& a) { graphic.SetAlpha(a); });
}

std::shared_ptr<Tween> TweenExtensions::Alpha(TweenManager& tweens, CanvasGroup& group, float end, double seconds)
{
    // The target is the group itself, and targets are matched by address, so killing the tweens of
    // its scene object does not reach this one.
    return Make(tweens, group, group.Alpha(), end, seconds, [&group](const float& a) { group.SetAlpha(a); });
}

} // namespace engine
