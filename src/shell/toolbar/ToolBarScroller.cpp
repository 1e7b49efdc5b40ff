#include "shell/toolbar/ToolBarScroller.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollRect.h"
#include "shell/toolbar/ToolBarTabSelector.h"
#include "shell/toolbar/ToolBarView.h"
#include "toolkit/ScrollRectExtend.h"

#include <algorithm>
#include <chrono>

namespace PVA::GUI {

void ToolBarScroller::AutoScroll(const std::vector<ToolBarTabView*>& tabs)
{
    if (ToolBarTabView* selected = ToolBarTabSelector::TryGetSelected(tabs)) {
        ScrollTo(*selected);
    } else if (!KeepChosenInView(tabs) && _editorMode && _editorMode()) {
        ScrollToStart();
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
    engine::ScrollRect* scroll = _bar.ScrollView.Get();
    if (!scroll) {
        return;
    }
    _routine = {};
    _bar.GetScene().ForceUpdateCanvases();
    Core::Utils::ScrollRectExtend::ScrollToCenterHorizontal(*scroll, tab.Owner().Transform(), Duration);
}

void ToolBarScroller::ScrollToStart()
{
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    if (!_bar.ScrollView.Get() || !scheduler) {
        return;
    }
    _elapsed = 0;
    _routine = scheduler->OnUpdate([this, scheduler] {
        engine::ScrollRect* scroll = _bar.ScrollView.Get();
        if (!scroll) {
            _routine = {};
            return;
        }
        _elapsed += std::chrono::duration<float>(scheduler->UnscaledDeltaTime()).count();
        if (_elapsed < Duration) {
            scroll->SetHorizontalNormalizedPosition(0.5F - 0.5F * std::clamp(_elapsed / Duration, 0.0F, 1.0F));
            return;
        }
        scroll->SetHorizontalNormalizedPosition(0);
        _bar.GetScene().ForceUpdateCanvases();
        _routine = {};
    });
    _bar.ScrollView.Get()->SetHorizontalNormalizedPosition(0.5F);
}

} // namespace PVA::GUI
