/*
 * Builds the layer's object from a template and finds its canvas and raycaster lazily, keeping
 * each in a handle that later calls reuse.
 */
#include "presentation/PVAView.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace PVA::GUI {

engine::ViewTemplate PVAView::Template()
{
    return engine::ViewTemplate{TemplateName, [](engine::SceneObject& root) {
        root.Transform().StretchToFill();
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::GraphicRaycaster>();
        root.AddComponent<PVAView>();
    }};
}

engine::GraphicRaycaster* PVAView::GuiReycaster()
{
    // A failed lookup leaves the handle empty, so the search runs again on the next call.
    if (!raycaster_) {
        raycaster_ = Owner().GetComponent<engine::GraphicRaycaster>();
    }
    return raycaster_.Get();
}

engine::Canvas* PVAView::GetCanvas()
{
    if (!canvas_) {
        canvas_ = Owner().GetComponent<engine::Canvas>();
    }
    return canvas_.Get();
}

const std::string& PVAView::GetTag() const { return Owner().Tag(); }

} // namespace PVA::GUI
