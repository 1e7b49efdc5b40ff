#pragma once

#include "shell/toolbar/ToolBarTabEditor_ViewModel.h"

#include <functional>
#include <memory>

namespace PVA::GUI {

class ToolBarTabView;
class ToolBarUiSettings;
class ToolBarView;

// The back tab pinned to the bar's left edge, outside the scrolling tabs, with a shadow line on
// its right; the bar narrows to leave it room. It reaches the bar through the tool bar
// controller's instance.
class AnchoredToolBarBackButton {
public:
    // Shadow line: 3 px, RGB 89 at alpha 123.
    static constexpr float DelimiterWidth = 3;

    void EnableBackButton(const ToolBarUiSettings& settings);
    // The back tab's look with "edit_control_property" and no value.
    void EnableBackButtonActionButton(const ToolBarUiSettings& settings);
    ToolBarTabView* CreateButton(std::shared_ptr<ToolBarTabEditor_ViewModel> model, const ToolBarUiSettings& settings);
    // Full width again; logs "No tool bar panel to restore" without a bar.
    void RestorePanelWidth();

    void RepositionTab(ToolBarTabView& tab, const ToolBarUiSettings& settings);
    void SetToolBarWidth(ToolBarView& bar, float width);
    void AddDelimiter(ToolBarTabView& tab);
    static void RemoveDelimiterOnDisabled(ToolBarTabView& tab);
};

} // namespace PVA::GUI
