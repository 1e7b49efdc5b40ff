/*
 * Declares a component driven by the scene's drag and pointer-up events, which needs Constructor()
 * to supply a screen helper before drags have an effect.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"

#include <memory>

namespace engine {
class Tween;
} // namespace engine

namespace PVA::GUI {

class IGuiScreenHelper;

// A button that follows the finger while dragged and pulses when let go.
class DraggableButton : public engine::Component, public engine::IDragHandler, public engine::IPointerUpHandler {
public:
    DraggableButton() = default;
    // The pulse is left out, so a clone does not share a tween that drives the original's
    // transform.
    DraggableButton(const DraggableButton& other) : engine::Component(other), _screenHelper(other._screenHelper) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DraggableButton>(*this); }
    void Constructor(const IGuiScreenHelper& screenHelper) { _screenHelper = &screenHelper; }

    void OnDrag(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;

    static constexpr float kPulseScale = 0.8f;
    static constexpr double kPulseSeconds = 0.1;

private:
    // Not owned: the helper has to outlive the button. While it is null, drags are ignored.
    const IGuiScreenHelper* _screenHelper = nullptr;
    std::shared_ptr<engine::Tween> _pulse;
};

} // namespace PVA::GUI
