#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Vector2.h"

namespace PVA::GUI {

class IGuiScreenHelper;

// Drags its view under the finger, kept on screen. Held at a snap point, the view stays there
// while the drag distance accumulates; released, it lands where the drag would have taken it.
class UIDragHandler : public engine::Component,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    UIDragHandler() = default;
    UIDragHandler(const UIDragHandler& other) : engine::Component(other), _screenHelper(other._screenHelper) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UIDragHandler>(*this); }
    void Constructor(const IGuiScreenHelper& screenHelper) { _screenHelper = &screenHelper; }

    bool IsOnHold() const { return _hold; }
    engine::Vector2 Accumulator() const { return _accumulator; }
    void Hold(engine::Vector2 snapTo);
    void Release();

    void OnBeginDrag(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    engine::Signal<engine::PointerEventData&> OnBeginDragAction;
    engine::Signal<engine::Vector2> OnDragAction;
    engine::Signal<engine::PointerEventData&> OnEndDragAction;

private:
    const IGuiScreenHelper* _screenHelper = nullptr;
    bool _hold = false;
    engine::Vector2 _accumulator;
};

} // namespace PVA::GUI
