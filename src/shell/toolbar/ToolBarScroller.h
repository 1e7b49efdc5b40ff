#pragma once

#include <functional>
#include <vector>

namespace PVA::GUI {

class ToolBarTabView;
class ToolBarView;

// Brings the selected tab into view, or the start of the bar in editor mode; the strip's snap
// does the moving.
class ToolBarScroller {
public:
    // `editorMode` tells whether the app is in Editor mode at the time of a scroll.
    ToolBarScroller(ToolBarView& bar, std::function<bool()> editorMode) : _bar(bar), _editorMode(std::move(editorMode)) {}

    void AutoScroll(const std::vector<ToolBarTabView*>& tabs);
    // Centres the chosen (Active) tab, if any; false without one.
    bool KeepChosenInView(const std::vector<ToolBarTabView*>& tabs);
    // Brings the tab whole into sight, as near the middle as whole tabs allow.
    void ScrollTo(ToolBarTabView& tab);
    // From the middle back to the start over the scroll duration.
    void ScrollToStart();

private:
    ToolBarView& _bar;
    std::function<bool()> _editorMode;
};

} // namespace PVA::GUI
