#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/RaycastResult.h"
#include "engine/scene/Vector2.h"

#include <vector>

namespace engine {

// Event data that a handler can mark as used.
class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    void Use() { used_ = true; }
    bool Used() const { return used_; }
    void Reset() { used_ = false; }

private:
    bool used_ = false;
};

// One pointer (finger or mouse) as the event system tracks it. Handlers may change the targets
// (clear pointerPress / pointerDrag, set eligibleForClick false) to cancel what would follow.
class PointerEventData : public BaseEventData {
public:
    enum class InputButton { Left, Right, Middle };

    int pointerId = 0;
    InputButton button = InputButton::Left;
    Vector2 position;          // screen pixels, origin bottom-left
    Vector2 delta;             // since the previous event of this pointer
    Vector2 pressPosition;
    Vector2 scrollDelta;
    ObjectHandle pointerEnter;     // the object the pointer is over (topmost hit)
    ObjectHandle pointerPress;     // the object that took the press (down handler, else click handler)
    ObjectHandle rawPointerPress;  // the object hit at the press, handler or not
    ObjectHandle pointerClick;     // the click handler found at the press
    ObjectHandle pointerDrag;      // the drag handler found at the press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<ObjectHandle> hovered;
    // At an up: false when the release is no tap of the press target (a drag began, or a click
    // handler inside it takes the tap).
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;
    int clickCount = 0;
    double clickTime = 0;      // unscaled seconds of the last press

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
};

} // namespace engine
