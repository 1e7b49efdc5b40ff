/*
 * Keeps the panel's references pointing at the right objects in two cases: after the view is
 * cloned, and when another orientation's variant becomes the relevant one. A new reference field
 * has to be added to both methods.
 */
#include "menus/popups/ControlPresetsPopupView.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "menus/popups/ControlPresetFacade.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/tabs/UiTab.h"
#include "toolkit/gui/tabs/UiTabsPanel.h"

namespace PVA::GUI {

void ControlPresetsPopupView::RemapReferences(const engine::CloneMap& map)
{
    PopupView::RemapReferences(map);
    // Cloning copies the handles as they are, so without this step the clone would still refer to
    // the original's panel and list.
    PresetsPanelContainer = map.Map(PresetsPanelContainer.Get());
    LeftPanel = map.Map(LeftPanel.Get());
    ContentScroll = map.MapComponent(ContentScroll.Get());
    PresetFacadeTemplate = map.MapComponent(PresetFacadeTemplate.Get());
    FilterTabs = map.MapComponent(FilterTabs.Get());
    RefreshBtn = map.Map(RefreshBtn.Get());
}

void ControlPresetsPopupView::RefreshRelevantView()
{
    const auto* relevant = dynamic_cast<const ControlPresetsPopupView*>(GetRelevantView());
    if (!relevant || relevant == this) {
        return;
    }
    // The base window and close button change along with the panel's own parts.
    Window = relevant->Window;
    CloseButton = relevant->CloseButton;
    PresetsPanelContainer = relevant->PresetsPanelContainer;
    LeftPanel = relevant->LeftPanel;
    ContentScroll = relevant->ContentScroll;
    PresetFacadeTemplate = relevant->PresetFacadeTemplate;
    FilterTabs = relevant->FilterTabs;
    RefreshBtn = relevant->RefreshBtn;
}

} // namespace PVA::GUI
