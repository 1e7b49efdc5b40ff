#pragma once

#include "engine/loop/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Vector2.h"

#include <functional>

namespace engine {
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

// The touch of one presets-list item: a hold of 0.3 s within 10 pixels is a long press, a move of
// more than 150 pixels out of the list (up in portrait, sideways otherwise) is a drag-out;
// anything else stays the list's scroll, to which the item hands its drags, and the item's tap.
class ControlPresetView final : public engine::Component,
                                public engine::IPointerDownHandler,
                                public engine::IPointerUpHandler,
                                public engine::IBeginDragHandler,
                                public engine::IDragHandler,
                                public engine::IEndDragHandler {
public:
    static constexpr float PressSeconds = 0.3f;
    static constexpr float PressSlop = 10.0f;
    static constexpr float DragOutDistance = 150.0f;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ControlPresetView>(); }
    void OnPointerDown(engine::PointerEventData& data) override;
    void OnPointerUp(engine::PointerEventData& data) override;
    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;
    void Update() override;
    // True once after a long press or a drag-out: the tap that ends it creates nothing.
    bool TakeSwallowedTap();

    std::function<void()> OnDraged;
    std::function<void()> OnPress;

private:
    engine::ScrollRect* List() const;

    bool _down = false;
    bool swallowTap_ = false;
    // When the finger came down: a press is timed from it, not by frames, so a long frame that
    // ended with the fall does not make a quick tap a long press.
    engine::Duration _downAt{};
    engine::Vector2 _initialInputPos{};
};

} // namespace PVA::GUI
