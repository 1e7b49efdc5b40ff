#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "engine/scene/Vector2.h"

#include <memory>

namespace engine {
class Canvas;
class GraphicRaycaster;
class PointerEventData;
} // namespace engine

namespace PVA::GUI {

class ITweenRemoteControl;

// The grip of one row of a reorderable list: reports the drags on it, draws its row above the
// others while dragged, and slides the row back to its slot when let go. Main thread only.
class ContextMenuItemDragHandle : public engine::Component,
                                  public engine::IBeginDragHandler,
                                  public engine::IDragHandler,
                                  public engine::IEndDragHandler {
public:
    static constexpr double ReturnSeconds = 0.1;
    static constexpr const char* DraggedSortingLayer = "GUI";
    static constexpr int DraggedSortingOrder = 10;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ContextMenuItemDragHandle>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void OnDestroy() override;

    void OnBeginDrag(engine::PointerEventData& data) override;
    // Reports the pointer's move in GUI units; the list moves the row.
    void OnDrag(engine::PointerEventData& data) override;
    void OnEndDrag(engine::PointerEventData& data) override;

    // The rectangle that moves: the authored target, else the handle's own.
    engine::RectTransform* TransformTarget() const;
    bool IsDragging() const { return isDragging_; }
    engine::Vector2 DefaultPosition() const { return defaultPosition_; }
    void SetDefaultPosition(engine::Vector2 position) { defaultPosition_ = position; }
    void SwapDefaultPositions(ContextMenuItemDragHandle& other) { std::swap(defaultPosition_, other.defaultPosition_); }
    // Slides the target to its slot, replacing a slide under way.
    void ResetToDefaultPosition();
    void ClearSubscriptions();

    engine::Signal<engine::PointerEventData&> OnBeginDragAction;
    engine::Signal<engine::PointerEventData&, engine::Vector2> OnDragAction;
    engine::Signal<engine::PointerEventData&> OnEndDragAction;
    engine::ObjectHandle _target;

private:
    void DropOverlay();

    bool isDragging_ = false;
    engine::Vector2 defaultPosition_;
    // Made for the drag only, so the row draws and is hit above its neighbours.
    engine::Handle<engine::Canvas> canvas_;
    engine::Handle<engine::GraphicRaycaster> graphicRaycaster_;
    std::shared_ptr<ITweenRemoteControl> positionTweener_;
};

} // namespace PVA::GUI
