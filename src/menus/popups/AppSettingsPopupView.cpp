/*
 * Repoints a cloned settings window's handles at the clone's own controls, once the base view has
 * remapped its part.
 */
#include "menus/popups/AppSettingsPopupView.h"

#include "engine/scene/CloneMap.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/input/UiInputField.h"
#include "toolkit/gui/selection/UiSwitch.h"

namespace PVA::GUI {

void AppSettingsPopupView::RemapReferences(const engine::CloneMap& map)
{
    PopupView::RemapReferences(map);
    ShowLogs = map.MapComponent(ShowLogs.Get());
    DependOnInput = map.MapComponent(DependOnInput.Get());
    DependOnNetwork = map.MapComponent(DependOnNetwork.Get());
    // The list holds pointers to the members, so the assignment changes the view itself and not a
    // copy.
    for (auto* field : {&ScreenSleepTimeout, &PVWIpAddressValue, &AutoRepeatDelayInput, &AutoRepeatRateInput}) {
        *field = map.MapComponent(field->Get());
    }
}

} // namespace PVA::GUI
