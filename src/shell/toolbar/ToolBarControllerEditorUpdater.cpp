/*
 * Rebuilds the bar for the current editor state: clears it, updates height and background, then
 * gathers the tabs and shows them if there are any.
 */
#include "shell/toolbar/ToolBarControllerEditorUpdater.h"

#include "shell/toolbar/ToolBarControllerUpdater.h"
#include "shell/toolbar/ToolBarLifeTimeTabsController.h"
#include "shell/toolbar/ToolBarTabFactory.h"

namespace PVA::GUI {

void ToolBarControllerEditorUpdater::UpdateEditorToolBar()
{
    _lifeTime.ClearTabs();
    _updater.UpdateBarHeightAndBackground();
    const auto tabs = _factory.GatherViews_Editor(_factory.GatherViewModels_Editor(_updater.CurrentState()));
    if (!tabs.empty()) {
        _updater.MassiveUpdateToolBar(tabs);
    }
}

} // namespace PVA::GUI
