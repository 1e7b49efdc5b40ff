#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"

#include <functional>

namespace PVA::GUI {

// Hold to repeat: while pressed, after DelayBeforeAction seconds, OnPressUpdated runs once every
// FireEventIntervalInSec seconds of scheduler frame time.
class ButtonPressComponent : public engine::Component,
                             public engine::IPointerDownHandler,
                             public engine::IPointerUpHandler {
public:
    std::unique_ptr<engine::Component> Clone() const override
    {
        return std::make_unique<ButtonPressComponent>(*this);
    }

    void Update() override;
    void OnPointerDown(engine::PointerEventData&) override { _pressed = true; }
    void OnPointerUp(engine::PointerEventData&) override { _pressed = false; }

    float FireEventIntervalInSec = 0.1f;
    float DelayBeforeAction = 0.5f;
    std::function<void()> OnPressUpdated;

private:
    float _timer = 0;
    float _delayTimer = 0;
    bool _pressed = false;
};

} // namespace PVA::GUI
