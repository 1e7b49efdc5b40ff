/*
 * Refreshes the view-mode bar: height and background are set even when the merge gives no tabs;
 * otherwise the models are enabled before the updater reads their states for colours.
 */
#include "shell/toolbar/ToolBarControllerViewUpdater.h"

#include "shell/toolbar/ToolBarControllerUpdater.h"
#include "shell/toolbar/ToolBarTabMerger.h"

namespace PVA::GUI {

void ToolBarControllerViewUpdater::UpdateViewToolBar()
{
    _updater.UpdateBarHeightAndBackground();
    const auto tabs = _merger.MergeViews(GetWidgetToolBarsWithCreateWidgetTool());
    if (tabs.empty()) {
        return;
    }
    for (auto* tab : tabs) {
        if (tab->Model()) {
            tab->Model()->SetState(InteractableComponentStateType::Enabled);
        }
    }
    _updater.MassiveUpdateToolBar(tabs);
}

} // namespace PVA::GUI
