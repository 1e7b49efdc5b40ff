#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Vector2.h"

#include <memory>

namespace engine {
class PointerEventData;
} // namespace engine

namespace PVA::GUI {

// Lets the finger move its own rectangle freely, kept between the action bar and the tool bar.
class PanelUiDragHandler : public engine::Component,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PanelUiDragHandler>(*this); }

    void OnBeginDrag(engine::PointerEventData& data) override { OnBeginDragAction.Invoke(data); }
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override { OnEndDragAction.Invoke(data); }

    engine::Signal<engine::PointerEventData&> OnBeginDragAction;
    // The move in GUI units.
    engine::Signal<engine::Vector2> OnDragAction;
    engine::Signal<engine::PointerEventData&> OnEndDragAction;
};

} // namespace PVA::GUI
