/*
 * Describes how the layer's root is built: stretched to fill, with a canvas, a raycaster for
 * touches and the view component on the same object.
 */
#include "shell/GUIView.h"

#include "engine/scene/Canvas.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace PVA::GUI {

engine::ViewTemplate GUIView::Template()
{
    return engine::ViewTemplate{TemplateName, [](engine::SceneObject& root) {
        root.Transform().StretchToFill();
        root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::GraphicRaycaster>();
        root.AddComponent<GUIView>();
    }};
}

} // namespace PVA::GUI
