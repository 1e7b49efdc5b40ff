#include "shell/toolbar/ToolBarScroller.h"

#include "engine/scene/SceneObject.h"
#include "shell/toolbar/ToolBarScrollSnap.h"
#include "shell/toolbar/ToolBarTabSelector.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarView.h"

#include <algorithm>

namespace PVA::GUI {

void ToolBarScroller::AutoScroll(const std::vector<ToolBarTabView*>& tabs)
{
    if (ToolBarTabView* selected = ToolBarTabSelector::TryGetSelected(tabs)) {
        ScrollTo(*selected);
        return;
    }
    if (KeepChosenInView(tabs)) {
        return;
    }
    if (_editorMode && _editorMode()) {
        ScrollToStart();
    } else if (ToolBarScrollSnap* snap = _bar.ScrollSnap.Get()) {
        // The rebuilt bar may have handed the kept tab's object to another tab.
        snap->Release();
    }
}

bool ToolBarScroller::KeepChosenInView(const std::vector<ToolBarTabView*>& tabs)
{
    // A rebuilt bar marks the option picked before as Active: scrolling to the start would leave
    // it cut at the screen's edge or out of sight.
    const auto chosen = std::find_if(tabs.begin(), tabs.end(), [](const ToolBarTabView* tab) { return tab->Model() && tab->Model()->IsActive(); });
    if (chosen == tabs.end()) {
        return false;
    }
    ScrollTo(**chosen);
    return true;
}

void ToolBarScroller::ScrollTo(ToolBarTabView& tab)
{
    if (ToolBarScrollSnap* snap = _bar.ScrollSnap.Get(); snap && _bar.ScrollView.Get()) {
        snap->KeepInSight(tab.Owner());
    }
}

void ToolBarScroller::ScrollToStart()
{
    if (ToolBarScrollSnap* snap = _bar.ScrollSnap.Get(); snap && _bar.ScrollView.Get()) {
        snap->GlideToStart();
    }
}

} // namespace PVA::GUI
