#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"

namespace PVA::GUI {

// A horizontal slider from 0 to its maximum: a press or a drag on it puts the value under the
// finger, from its rectangle's left edge to its right. The fill (stretched from the left) and the
// handle (placed by its anchors) show the value. Main thread.
class Slider : public engine::Component,
               public engine::IPointerDownHandler,
               public engine::IInitializePotentialDragHandler,
               public engine::IDragHandler {
public:
    Slider() = default;
    Slider(const Slider& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Slider>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override { Show(); }

    void OnPointerDown(engine::PointerEventData& data) override;
    // A drag starts at once, so the value follows the finger from its first move.
    void OnInitializePotentialDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    float MaxValue() const { return maxValue_; }
    // The value is kept inside the new range.
    void SetMaxValue(float maxValue);
    float Value() const { return value_; }
    // Kept inside 0..MaxValue; a change is announced.
    void SetValue(float value);

    engine::Signal<float> OnValueChanged;
    engine::ObjectHandle FillRect;
    engine::ObjectHandle HandleRect;

private:
    void SetFromScreen(engine::PointerEventData& data);
    void Show();

    float maxValue_ = 1;
    float value_ = 0;
};

} // namespace PVA::GUI
