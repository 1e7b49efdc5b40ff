#pragma once

#include "engine/reactive/Disposable.h"

#include <functional>
#include <vector>

namespace PVA::GUI {

class ToolBarTabView;
class ToolBarView;

// Brings the selected tab into view, or the start of the bar in editor mode.
class ToolBarScroller {
public:
    static constexpr float Duration = 0.2F;

    // `editorMode` tells whether the app is in Editor mode at the time of a scroll.
    ToolBarScroller(ToolBarView& bar, std::function<bool()> editorMode) : _bar(bar), _editorMode(std::move(editorMode)) {}

    void AutoScroll(const std::vector<ToolBarTabView*>& tabs);
    // Centres the chosen (Active) tab, if any; false without one.
    bool KeepChosenInView(const std::vector<ToolBarTabView*>& tabs);
    // Centres the tab over the scroll duration.
    void ScrollTo(ToolBarTabView& tab);
    // From the middle back to the start over the scroll duration, one step a frame.
    void ScrollToStart();

private:
    ToolBarView& _bar;
    std::function<bool()> _editorMode;
    engine::Subscription _routine;
    float _elapsed = 0;
};

} // namespace PVA::GUI
