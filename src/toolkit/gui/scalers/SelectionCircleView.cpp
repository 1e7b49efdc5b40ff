/*
 * Applies the theme's sizes and colours to the parts of a selection handle and lets a caller
 * supply the resize circle. The theme is read only in Awake, so a circle adopted later keeps its
 * own size and colour. Each part is held by handle and skipped when absent.
 */
#include "toolkit/gui/scalers/SelectionCircleView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/SvgImage.h"
#include "toolkit/theme/ControlSelectionUiSettings.h"

namespace PVA::GUI {

void SelectionCircleView::RemapReferences(const engine::CloneMap& map)
{
    _interactableArea = map.Map(_interactableArea.Get());
    _circle = map.MapComponent(_circle.Get());
    _resizeCircle = map.MapComponent(_resizeCircle.Get());
}

void SelectionCircleView::Awake()
{
    const auto* theme = ControlSelectionUiSettings::Instance();
    if (!theme) {
        return;
    }
    if (engine::SceneObject* area = _interactableArea.Get()) {
        area->Transform().SetSizeDelta(theme->GetSelectionInteractableAreaSize());
    }
    if (engine::Image* circle = _circle.Get()) {
        circle->Transform().SetSizeDelta(theme->GetSelectionCircleSize());
        circle->SetColor(theme->GetSelectionCircleColor());
    }
    if (engine::SvgImage* resize = _resizeCircle.Get()) {
        resize->SetColor(theme->GetSelectionCircleColor());
        resize->Transform().SetSizeDelta(theme->GetSelectionResizeCircleSize());
    }
}

void SelectionCircleView::SetResizeCircle(engine::SceneObject* circle)
{
    // An object already marked for destruction is refused too, as the handle would soon lose it.
    if (!circle || circle->IsDestroyPending()) {
        return;
    }
    auto* graphic = circle->GetComponent<engine::SvgImage>();
    if (!graphic) {
        return;
    }
    _resizeCircle = graphic;
    // Reparented first, because the local position set next is measured from the new parent.
    circle->SetParent(&Owner(), false);
    circle->Transform().SetLocalPosition({0, 0, 0});
}

} // namespace PVA::GUI
