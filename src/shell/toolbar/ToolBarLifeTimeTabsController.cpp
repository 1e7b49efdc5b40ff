/*
 * Gives the bar's tabs back to their pools and leaves the bar empty at full width. ReturnTab reads
 * the tab's model to choose the pool, so the model must still be set when a tab comes back.
 */
#include "shell/toolbar/ToolBarLifeTimeTabsController.h"

#include "engine/scene/SceneObject.h"
#include "shell/toolbar/ToolBarTabEditor_ViewModel.h"
#include "shell/toolbar/ToolBarTabView_ViewModel.h"
#include "shell/toolbar/ToolBarView.h"

namespace PVA::GUI {

void ToolBarLifeTimeTabsController::ClearTabs()
{
    // Tabs go back first, since the loop takes them from the bar.
    for (auto* tab : _bar.Tabs()) {
        ReturnTab(*tab);
    }
    _bar.ClearTabs();
    if (_restoreWidth) {
        _restoreWidth();
    }
}

void ToolBarLifeTimeTabsController::ReturnTab(ToolBarTabView& tab)
{
    const auto& model = tab.Model();
    if (const auto* widget = dynamic_cast<const ToolBarTabView_ViewModel*>(model.get())) {
        (widget->IsPinned ? _pools.Pinned : _pools.Normal).Return(tab);
    } else if (dynamic_cast<const ToolBarTabEditor_ViewModel*>(model.get())) {
        _pools.Pinned.Return(tab);
        if (engine::SceneObject* content = _bar.ScrollContent.Get(); content && tab.Owner().Parent() != content) {
            tab.Owner().SetParent(content, false);
        }
    }
}

} // namespace PVA::GUI
