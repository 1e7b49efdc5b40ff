#pragma once

#include "engine/scene/Handle.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/RaycastResult.h"
#include "engine/scene/Vector2.h"

#include <map>
#include <vector>

namespace engine {

class Scene;
class SceneObject;

// Turns pointers into events, like a touch input module:
//   press    enter (if the pointer was not over it), down (bubbling), then the drag handler up
//            the tree gets initialize-potential-drag;
//   move     enter/exit as the topmost hit changes; while pressed, once the pointer is
//            `PixelDragThreshold()` pixels from the press the drag handler gets begin-drag, the
//            press target (if another object) gets up, and from then on drag on every move;
//   release  up on the press target; click when the release is over the click handler found at
//            the press, that handler is the press target or lies inside it, and no drag began;
//            drop, then end-drag if dragging; exit. When a click handler inside the press target
//            takes the click, the press target hears its up with eligibleForClick false.
// A click never follows a drag. Scene dispatches queued input through here at the start of a frame.
class EventSystem {
public:
    explicit EventSystem(Scene& scene) : scene_(scene) {}

    int PixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    // Every graphic under the point from every enabled raycaster, front to back.
    std::vector<RaycastResult> RaycastAll(Vector2 screen) const;

    SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
    // Tells the old selection it is deselected and the new one it is selected.
    void SetSelectedGameObject(SceneObject* object);

    // The state of a pointer that is down (or hovering), nullptr otherwise.
    const PointerEventData* GetPointerData(int pointerId) const;
    bool IsPointerOverGameObject(int pointerId) const;

    void ProcessPress(int pointerId, Vector2 position);
    void ProcessMove(int pointerId, Vector2 position);
    void ProcessRelease(int pointerId, Vector2 position);
    void ProcessCancel(int pointerId);
    void ProcessScroll(Vector2 position, Vector2 delta);

private:
    struct Pointer {
        PointerEventData data;
        bool pressed = false;
    };

    SceneObject* RaycastTop(PointerEventData& data) const;
    void HandlePointerExitAndEnter(PointerEventData& data, SceneObject* newEnter);
    void ProcessDrag(PointerEventData& data);
    void EndPress(Pointer& pointer, SceneObject* current, bool allowClick);

    Scene& scene_;
    int pixelDragThreshold_ = 10;
    ObjectHandle selected_;
    ObjectHandle lastPress_;
    double lastPressTime_ = 0;
    int lastClickCount_ = 0;
    std::map<int, Pointer> pointers_;
};

} // namespace engine
