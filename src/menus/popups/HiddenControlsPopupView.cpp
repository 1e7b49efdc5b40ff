/*
 * Points the view's grid and cell template handles at the clone's own objects, after the base
 * class has remapped the handles it holds.
 */
#include "menus/popups/HiddenControlsPopupView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "menus/popups/HiddenControlView.h"

namespace PVA::GUI {

void HiddenControlsPopupView::RemapReferences(const engine::CloneMap& map)
{
    PopupView::RemapReferences(map);
    ControlsBase = map.Map(ControlsBase.Get());
    HiddenControlTemplate = map.MapComponent(HiddenControlTemplate.Get());
}

} // namespace PVA::GUI
