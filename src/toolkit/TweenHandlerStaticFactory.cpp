#include "toolkit/TweenHandlerStaticFactory.h"

#include "engine/scene/Graphic.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/tween/TweenManager.h"
#include "toolkit/TweenRemoteControl.h"

#include <stdexcept>
#include <string>

namespace PVA::GUI {
namespace {

struct PlayStyle {
    double seconds;
    int loops;
};

PlayStyle CreatePlayStyle(float duration, TweenerPlayStyle style)
{
    switch (style) {
    case TweenerPlayStyle::Once:
        return {duration, 1};
    case TweenerPlayStyle::Loop:
        return {duration * 0.5, 1};
    case TweenerPlayStyle::PingPong:
        return {duration * 0.5, 2};
    }
    throw std::logic_error("Tween play-style \"" + std::to_string(static_cast<int>(style)) + "\" is not implemented!");
}

// One tween from the current value to `to`; `write` is called only while `target` lives.
template <class T, class Target, class Write>
std::shared_ptr<ITweenRemoteControl> Start(engine::TweenManager& manager, Target* target, T from, T to, float duration,
                                           TweenerPlayStyle style, Write write)
{
    const PlayStyle play = CreatePlayStyle(duration, style);
    engine::Handle<Target> handle(target);
    std::function<void(const T&)> setter = [handle, write](const T& value) {
        if (Target* alive = handle.Get()) {
            write(*alive, value);
        }
    };
    auto remote = std::make_shared<TweenRemoteControl>([setter, from] { setter(from); });
    auto tween = manager.To<T>(from, to, setter, play.seconds);
    tween->SetEase(engine::Ease::Linear);
    tween->SetLoops(play.loops, engine::LoopType::Yoyo);
    remote->Attach(tween);
    if (play.seconds <= 0) {
        tween->Kill(true);
    }
    return remote;
}

} // namespace

engine::TweenManager& TweenHandlerStaticFactory::Manager()
{
    if (!manager_) {
        throw std::logic_error("TweenHandlerStaticFactory: no tween manager is registered");
    }
    return *manager_;
}

std::shared_ptr<ITweenRemoteControl> TweenHandlerStaticFactory::TweenMove2D(engine::RectTransform& target,
                                                                            engine::Vector2 to, float duration,
                                                                            TweenerPlayStyle style)
{
    const engine::Vector3 p = target.LocalPosition();
    return Start<engine::Vector2>(Manager(), &target.Owner(), {p.x, p.y}, to, duration, style,
                                  [](engine::SceneObject& o, const engine::Vector2& v) {
                                      o.Transform().SetLocalPosition({v.x, v.y, 0});
                                  });
}

std::shared_ptr<ITweenRemoteControl> TweenHandlerStaticFactory::TweenMoveAnchored2D(engine::RectTransform& target,
                                                                                    engine::Vector2 to, float duration,
                                                                                    TweenerPlayStyle style)
{
    return Start<engine::Vector2>(Manager(), &target.Owner(), target.AnchoredPosition(), to, duration, style,
                                  [](engine::SceneObject& o, const engine::Vector2& v) {
                                      o.Transform().SetAnchoredPosition(v);
                                  });
}

std::shared_ptr<ITweenRemoteControl> TweenHandlerStaticFactory::TweenSizeDelta2D(engine::RectTransform& target,
                                                                                 engine::Vector2 to, float duration,
                                                                                 TweenerPlayStyle style)
{
    return Start<engine::Vector2>(Manager(), &target.Owner(), target.SizeDelta(), to, duration, style,
                                  [](engine::SceneObject& o, const engine::Vector2& v) { o.Transform().SetSizeDelta(v); });
}

std::shared_ptr<ITweenRemoteControl> TweenHandlerStaticFactory::TweenScale2D(engine::RectTransform& target,
                                                                             engine::Vector2 to, float duration,
                                                                             TweenerPlayStyle style)
{
    const engine::Vector3 s = target.LocalScale();
    return Start<engine::Vector2>(Manager(), &target.Owner(), {s.x, s.y}, to, duration, style,
                                  [](engine::SceneObject& o, const engine::Vector2& v) {
                                      o.Transform().SetLocalScale({v.x, v.y, o.Transform().LocalScale().z});
                                  });
}

std::shared_ptr<ITweenRemoteControl> TweenHandlerStaticFactory::TweenAlpha(engine::Graphic& target, float to,
                                                                           float duration, TweenerPlayStyle style)
{
    return Start<float>(Manager(), &target, target.Alpha(), to, duration, style,
                        [](engine::Graphic& g, const float& a) { g.SetAlpha(a); });
}

std::shared_ptr<ITweenRemoteControl> TweenHandlerStaticFactory::TweenScroll(engine::ScrollRect& target,
                                                                            ScrollOrientation orientation, float to,
                                                                            float duration, TweenerPlayStyle style)
{
    const bool horizontal = orientation == ScrollOrientation::Horizontal;
    const float from = horizontal ? target.HorizontalNormalizedPosition() : target.VerticalNormalizedPosition();
    return Start<float>(Manager(), &target, from, to, duration, style,
                        [orientation](engine::ScrollRect& scroll, const float& value) {
                            if (orientation == ScrollOrientation::Horizontal) {
                                scroll.SetHorizontalNormalizedPosition(value);
                            } else if (orientation == ScrollOrientation::Vertical) {
                                scroll.SetVerticalNormalizedPosition(value);
                            }
                        });
}

} // namespace PVA::GUI
