#include "menus/popups/ControlPresetsPopupView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "menus/popups/ControlPresetFacade.h"

namespace PVA::GUI {

void ControlPresetsPopupView::RemapReferences(const engine::CloneMap& map)
{
    PopupView::RemapReferences(map);
    PresetsPanelContainer = map.Map(PresetsPanelContainer.Get());
    LeftPanel = map.Map(LeftPanel.Get());
    PresetFacadeTemplate = map.MapComponent(PresetFacadeTemplate.Get());
}

} // namespace PVA::GUI
