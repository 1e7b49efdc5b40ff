/*
 * Binds the abstract tween to a concrete value type: each advance ends in Apply, which blends the
 * two stored ends and passes the result to the setter. The blend is chosen by overload, so a new
 * value type needs its own TweenLerp.
 */
#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"
#include "engine/scene/tween/Tween.h"

#include <functional>
#include <utility>

namespace engine {

// From 10 to 30 at 0.25 this gives 15. Progress is not clamped here.
inline float TweenLerp(float a, float b, float t) { return a + (b - a) * t; }
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) { return Vector2::Lerp(a, b, t); }
inline Vector3 TweenLerp(Vector3 a, Vector3 b, float t)
{
    return {TweenLerp(a.x, b.x, t), TweenLerp(a.y, b.y, t), TweenLerp(a.z, b.z, t)};
}
inline Color TweenLerp(Color a, Color b, float t)
{
    return {TweenLerp(a.r, b.r, t), TweenLerp(a.g, b.g, t), TweenLerp(a.b, b.b, t), TweenLerp(a.a, b.a, t)};
}

// A tween from a start value to an end value, written through a setter.
template <class T>
class ValueTween final : public Tween {
public:
    // The ends are fixed at construction; later outside changes to the animated value do not shift
    // the path.
    ValueTween(T start, T end, std::function<void(const T&)> setter, double durationSeconds)
        : Tween(durationSeconds), start_(std::move(start)), end_(std::move(end)), setter_(std::move(setter))
    {
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

protected:
    void Apply(float eased) override { setter_(TweenLerp(start_, end_, eased)); }

private:
    T start_;
    T end_;
    std::function<void(const T&)> setter_;
};

} // namespace engine
