/*
 * Forwards each pointer event it receives to a list of callbacks chosen by event type. Views
 * subscribe through Entry; the event system calls the On... overrides, and these pass their type
 * and the event data to Fire, which invokes the matching signal.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/EventHandlers.h"
#include "engine/scene/Signal.h"

#include <array>

namespace engine {

// Lists of callbacks per pointer event, for views that wire events without a component of
// their own. It handles every kind, so events stop bubbling at its object.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler,
                     public IScrollHandler {
public:
    // The values are indexes into entries_, and Scroll must stay last because kTypeCount is
    // derived from it. Select and deselect have no entry, so the search for a select handler goes
    // on past this object.
    enum class Type {
        PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, InitializePotentialDrag,
        BeginDrag, Drag, EndDrag, Drop, Scroll,
    };
    static constexpr std::size_t kTypeCount = static_cast<std::size_t>(Type::Scroll) + 1;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<EventTrigger>(*this); }

    // Returned by reference so that callers add callbacks to the stored signal itself.
    Signal<PointerEventData&>& Entry(Type type) { return entries_[static_cast<std::size_t>(type)]; }

    void OnPointerEnter(PointerEventData& d) override { Fire(Type::PointerEnter, d); }
    void OnPointerExit(PointerEventData& d) override { Fire(Type::PointerExit, d); }
    void OnPointerDown(PointerEventData& d) override { Fire(Type::PointerDown, d); }
    void OnPointerUp(PointerEventData& d) override { Fire(Type::PointerUp, d); }
    void OnPointerClick(PointerEventData& d) override { Fire(Type::PointerClick, d); }
    void OnInitializePotentialDrag(PointerEventData& d) override { Fire(Type::InitializePotentialDrag, d); }
    void OnBeginDrag(PointerEventData& d) override { Fire(Type::BeginDrag, d); }
    // Handler lookup goes by interface, not by subscribers: even with an empty Drag list this
    // object becomes the drag target, and a drag handler further up the tree gets nothing.
    void OnDrag(PointerEventData& d) override { Fire(Type::Drag, d); }
    void OnEndDrag(PointerEventData& d) override { Fire(Type::EndDrag, d); }
    void OnDrop(PointerEventData& d) override { Fire(Type::Drop, d); }
    void OnScroll(PointerEventData& d) override { Fire(Type::Scroll, d); }

private:
    // An event nobody subscribed to still counts as handled, because ExecuteEvents looks only at
    // whether an enabled handler exists.
    void Fire(Type type, PointerEventData& data) { entries_[static_cast<std::size_t>(type)].Invoke(data); }

    std::array<Signal<PointerEventData&>, kTypeCount> entries_;
};

} // namespace engine
