/*
 * Compares content and viewport heights at the time of the call and applies the verdict to the
 * scroll view two frames later. The component overload only finds the view and passes it on.
 */
#include "toolkit/rect/ScrollBarExtensions.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Handle.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollRect.h"
#include "engine/scene/SceneObject.h"

namespace PVA::Core::Models {

void ScrollBarExtensions::SetScrollEnableStatus(engine::ScrollRect& scrollRect)
{
    const engine::SceneObject* content = scrollRect.Content();
    const engine::SceneObject* viewport = scrollRect.Viewport();
    // Without a viewport the scroll view's own rectangle is the measure.
    const float viewHeight = (viewport ? viewport->Transform() : scrollRect.Transform()).GetRect().height;
    // Content of 800 in a view of 600 keeps scrolling on; equal heights or no content turn it off.
    const bool overflows = content && content->Transform().GetRect().height > viewHeight;
    scrollRect.SetEnabled(true);
    engine::Handle<engine::ScrollRect> handle(&scrollRect);
    // Held by the view's object, so a view destroyed meanwhile cancels it.
    scrollRect.Owner().BindLifetime(scrollRect.GetScene().GetScheduler().AfterFrames(2, [handle, overflows] {
        if (auto* view = handle.Get()) {
            view->SetEnabled(overflows);
        }
    }));
}

// Does nothing when no scroll view is found.
void ScrollBarExtensions::SetScrollEnableStatus(engine::Component& component)
{
    if (auto* view = component.Owner().GetComponentInChildren<engine::ScrollRect>(true)) {
        SetScrollEnableStatus(*view);
    }
}

} // namespace PVA::Core::Models
