/*
 * Builds the overlay's template, whose callback fills the root object it is given.
 */
#include "app/views/DimmerScreenTemplate.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "app/power/DimmerScreen.h"

namespace PVA::GUI::Views {

engine::ViewTemplate DimmerScreenTemplate::Build()
{
    return engine::ViewTemplate{Name, [](engine::SceneObject& root) {
        root.Transform().StretchToFill();
        auto& image = root.AddComponent<engine::Image>();
        // Zero alpha keeps the overlay invisible until its colour is changed.
        image.SetColor(engine::Color{0, 0, 0, 0});
        image.SetRaycastTarget(false);
        // DimmerScreen takes the image's address, so the image has to be added first.
        root.AddComponent<Core::Services::DimmerScreen>(&image);
    }};
}

} // namespace PVA::GUI::Views
