#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"

#include <memory>
#include <string>

namespace PVA::GUI {

// On a screen element: a finger held on it for `holdTime` seconds raises the element's hint (the
// hint file's text for `HitKey`, pointing at this element), and that release is then neither a
// click nor the end of a drag. A release before the hold shows nothing. Needs a current Scheduler.
class HintTrigger final : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
public:
    HintTrigger() = default;
    // A copy holds nothing yet.
    HintTrigger(const HintTrigger& other) : engine::Component(other), HitKey(other.HitKey), holdTime(other.holdTime) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<HintTrigger>(*this); }

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void ShowHint();

    std::string HitKey;
    float holdTime = 1;

private:
    engine::Subscription hold_;
};

} // namespace PVA::GUI
