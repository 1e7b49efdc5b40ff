/*
 * Empties the bar through the return callback, then fills it from the factory, so the list handed
 * back is the bar's own order after the merge.
 */
#include "shell/toolbar/ToolBarTabMerger.h"

#include "engine/scene/SceneObject.h"
#include "shell/toolbar/ToolBarView.h"

#include <string>

namespace PVA::GUI {

std::vector<ToolBarTabView*> ToolBarTabMerger::MergeViews(const ToolBarTabFactory::WidgetModels& models)
{
    // Tabs() returns a copy, so RemoveTab may change the group's list while this loop runs.
    for (auto* tab : _bar.Tabs()) {
        _bar.RemoveTab(*tab);
        _returnTab(*tab);
    }
    for (std::size_t i = 0; i < models.size(); ++i) {
        auto& tab = _factory.RentTabView(models[i]);
        tab.Owner().SetName("Tab " + std::to_string(i));
        _bar.InsertTab(tab, i);
        tab.Owner().SetSiblingIndex(static_cast<int>(i));
    }
    auto tabs = _bar.Tabs();
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        tabs[i]->Owner().SetSiblingIndex(static_cast<int>(i));
    }
    return tabs;
}

} // namespace PVA::GUI
