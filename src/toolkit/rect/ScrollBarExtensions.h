#pragma once

namespace engine {
class Component;
class ScrollRect;
} // namespace engine

namespace PVA::Core::Models {

// Scroll views that scroll only when their content overflows. Main thread only.
class ScrollBarExtensions {
public:
    // Measures now whether the content is taller than the viewport, enables the view at once
    // and, two frames later, leaves it enabled only when the content was taller.
    static void SetScrollEnableStatus(engine::ScrollRect& scrollRect);
    // The same for the first scroll view on or below the component's object, inactive included.
    static void SetScrollEnableStatus(engine::Component& component);
};

} // namespace PVA::Core::Models
