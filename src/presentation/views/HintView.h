#pragma once

#include "engine/loop/CancellationSource.h"
#include "engine/loop/Task.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/tween/Ease.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Text;
class TweenManager;
class VerticalLayoutGroup;
} // namespace engine

namespace PVA::GUI {

// The hint bubble shown near the finger: it grows from the touch toward the screen's centre and
// shrinks back into it when hidden. Main thread only.
class HintView final : public engine::Component, public engine::IPointerDownHandler {
public:
    HintView() = default;
    HintView(const HintView& other)
        : engine::Component(other), TextLabel(other.TextLabel), Layout(other.Layout), Tweens(other.Tweens),
          animationDuration(other.animationDuration), animationEase(other.animationEase)
    {
    }
    ~HintView() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<HintView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

    engine::Handle<engine::Text> TextLabel;
    engine::Handle<engine::VerticalLayoutGroup> Layout;
    engine::TweenManager* Tweens = nullptr;
    double animationDuration = 0.5;
    engine::Ease animationEase = engine::Ease::InOutQuad;

    // Placed by the first touch (at the screen's origin without one); `explained`, the element the
    // hint is about (world space; empty for none), stays in sight beside the bubble.
    void ShowHint(const std::string& text, engine::Rect explained = {});
    void SubscribeToCloseClick(std::function<void()> callback) { closeCallback_ = std::move(callback); }
    void OnPointerDown(engine::PointerEventData& data) override;
    void Hide();

private:
    engine::Task<> RefreshLayout(engine::CancellationToken token);
    // Moves the bubble back inside the screen when it sticks out.
    void KeepInsideScreen();
    // Moves the bubble up or down, toward the screen's middle, off the explained element.
    void KeepOffExplained();

    std::function<void()> closeCallback_;
    engine::Vector2 fromPosition_;
    engine::Rect explained_;
    std::unique_ptr<engine::CancellationSource> refresh_;
};

} // namespace PVA::GUI
