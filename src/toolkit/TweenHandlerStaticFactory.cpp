#include "toolkit/TweenHandlerStaticFactory.h"

#include "engine/scene/tween/ValueTween.h"

#include <stdexcept>

namespace PVA::GUI {
namespace {

class TweenRemoteControl final : public ITweenRemoteControl {
public:
    TweenRemoteControl(std::shared_ptr<engine::ValueTween<float>> tween, std::function<void(const float&)> setter)
        : tween_(std::move(tween)), setter_(std::move(setter))
    {
    }

    void Kill(bool reset) override
    {
        const bool playing = tween_->IsPlaying();
        tween_->Kill();
        if (reset && playing) {
            setter_(tween_->StartValue());
        }
    }

private:
    std::shared_ptr<engine::ValueTween<float>> tween_;
    std::function<void(const float&)> setter_;
};

} // namespace

std::shared_ptr<ITweenRemoteControl> TweenHandlerStaticFactory::TweenScroll(engine::ScrollRect& scrollView,
                                                                            ScrollOrientation orientation,
                                                                            float target, float duration, int playStyle)
{
    if (!manager_) {
        throw std::logic_error("TweenHandlerStaticFactory: no tween manager is registered");
    }
    if (playStyle != 0) {
        throw std::invalid_argument("TweenHandlerStaticFactory: only play style 0 (once) is supported");
    }
    const bool horizontal = orientation == ScrollOrientation::Horizontal;
    engine::Handle<engine::ScrollRect> view(&scrollView);
    std::function<void(const float&)> setter = [view, horizontal](const float& value) {
        if (engine::ScrollRect* scroll = view.Get()) {
            horizontal ? scroll->SetHorizontalNormalizedPosition(value) : scroll->SetVerticalNormalizedPosition(value);
        }
    };
    const float start = horizontal ? scrollView.HorizontalNormalizedPosition() : scrollView.VerticalNormalizedPosition();
    auto tween = manager_->To<float>(start, target, setter, duration);
    tween->SetTarget(scrollView);
    return std::make_shared<TweenRemoteControl>(std::move(tween), std::move(setter));
}

} // namespace PVA::GUI
