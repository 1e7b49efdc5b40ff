#pragma once

#include "engine/scene/Rect.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Vector2.h"

#include <string>
#include <vector>

namespace PVA::Core::Models {

// Layout helpers on UI rectangles. The world space of the runtime is the screen in pixels, so
// world corners are screen positions as they are. Main thread only.
class RectTransformExtensions {
public:
    static void SetWidth(engine::RectTransform& rect, float width);
    static void SetHeight(engine::RectTransform& rect, float height);
    static void SetAnchor(engine::RectTransform& rect, float minX, float minY, float maxX, float maxY);
    static void SetAnchor(engine::RectTransform& rect, float minX, float minY, float maxX, float maxY, float pivotX, float pivotY);
    static void ChangeLocalX(engine::RectTransform& rect, float value);
    static void ChangeLocalY(engine::RectTransform& rect, float value);
    // The moves take the magnitude: the direction is the name's.
    static void MoveLeft(engine::RectTransform& rect, float value);
    static void MoveRight(engine::RectTransform& rect, float value);
    static void MoveDown(engine::RectTransform& rect, float value);

    // The rectangle's centre in its parent's space.
    static engine::Vector2 GetAbsoluteLocalPosition(const engine::RectTransform& rect);
    static engine::Vector2 GetTopLeftCorner(const engine::RectTransform& rect);
    // Strictly inside the rectangle centred on its local position.
    static bool Contains(const engine::RectTransform& rect, engine::Vector2 pointer);
    // The world box of every rectangle below (inactive ones included); its own without any.
    static engine::Rect CalculateRectOfAllChildren(const engine::RectTransform& rect);
    // Ties go to the earlier candidate: corners bottom-left, top-left, top-right, bottom-right,
    // then the midpoints of the left, top, right and bottom edges.
    static engine::Vector2 GetClosestCornerToCenter(const engine::RectTransform& rect);
    static engine::Vector2 GetClosestPointToCenter(const engine::RectTransform& rect);
    // The bottom-left corner: this runtime's world is already screen pixels from the bottom left.
    static engine::Vector2 GetScreenPosition(const engine::RectTransform& rect);
    static engine::Vector2 GetTopCenterScreenPosition(const engine::RectTransform& rect);

    // Moves the rectangle by the smallest shift that brings it inside the screen.
    static void EnsureRectInsideScreen(engine::RectTransform& rect);

    template <class T>
    static T* GetComponentInChildren_Extend(const engine::RectTransform& rect, bool includeInactive, bool includeParent)
    {
        const auto found = GetComponentsInChildren<T>(rect, includeInactive, includeParent);
        return found.empty() ? nullptr : found.front();
    }
    template <class T>
    static std::vector<T*> GetComponentsInChildren(const engine::RectTransform& rect, bool includeInactive, bool includeParent)
    {
        auto all = rect.Owner().GetComponentsInChildren<T>(includeInactive);
        if (!includeParent) {
            std::erase_if(all, [&](T* c) { return &c->Owner() == &rect.Owner(); });
        }
        return all;
    }
    template <class T>
    static std::vector<T*> GetComponentsInChildrenWithName(const engine::RectTransform& rect, const std::string& name,
                                                           bool includeInactive, bool includeParent)
    {
        auto all = GetComponentsInChildren<T>(rect, includeInactive, includeParent);
        std::erase_if(all, [&](T* c) { return c->Owner().Name() != name; });
        return all;
    }

private:
    static engine::Vector2 Nearest(const engine::RectTransform& rect, const engine::Vector2* candidates, int count);
};

} // namespace PVA::Core::Models
