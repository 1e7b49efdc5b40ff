/*
 * Answers what size an object asks for by settling the differing values of its layout elements.
 * Each query passes a getter for one property to a shared search, which runs afresh over the
 * components and caches nothing. The group totals it reads are therefore only as current as the
 * last input calculation.
 */
#include "engine/scene/LayoutUtility.h"

#include "engine/scene/ILayoutElement.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

// Returns defaultValue only if no enabled element gives a value of 0 or more.
template <class Get>
float LayoutProperty(const RectTransform& rect, Get get, float defaultValue)
{
    const SceneObject& o = rect.Owner();
    float value = defaultValue;
    int maxPriority = INT_MIN;
    for (int i = 0; i < o.ComponentCount(); ++i) {
        Component& c = o.GetComponentAt(i);
        if (!(c.Roles() & RoleLayoutElement) || !c.IsActiveAndEnabled()) {
            continue;
        }
        const ILayoutElement& element = *c.AsLayoutElement();
        const int priority = element.LayoutPriority();
        if (priority < maxPriority) {
            continue;
        }
        const float prop = get(element);
        // Skipped before maxPriority is raised, so an element without an opinion does not hide
        // lower ones: -1 at priority 1 and 80 at priority 0 give 80, in either order.
        if (prop < 0) {
            continue;
        }
        if (priority > maxPriority) {
            value = prop;
            maxPriority = priority;
        } else if (prop > value) {
            value = prop;
        }
    }
    return value;
}

} // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis)
{
    // Minimum and preferred are searched separately and may come from different elements: a
    // minimum of 50 with a preferred size of 30 gives 50.
    if (axis == 0) {
        return std::max(LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinWidth(); }, 0),
                        LayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); }, 0));
    }
    return std::max(LayoutProperty(rect, [](const ILayoutElement& e) { return e.MinHeight(); }, 0),
                    LayoutProperty(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); }, 0));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis)
{
    return axis == 0 ? LayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); }, 0)
                     : LayoutProperty(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); }, 0);
}

} // namespace engine
