#pragma once

namespace engine {

class RectTransform;

// What the layout elements on one object ask for, per axis (0 horizontal, 1 vertical): among
// the enabled ILayoutElements the highest priority wins, ties take the largest value, values
// below 0 are ignored. Preferred is never below min.
class LayoutUtility {
public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

} // namespace engine
