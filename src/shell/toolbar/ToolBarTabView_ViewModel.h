#pragma once

#include "shell/toolbar/ToolBarViewModelBase.h"

#include <string>
#include <utility>

namespace PVA::GUI {

// A widget tab of view mode, or the create-widget tab.
class ToolBarTabView_ViewModel final : public ToolBarViewModelBase {
public:
    ToolBarTabView_ViewModel(std::string widgetUid, std::string text, bool pinned, ActionCommandType command)
        : ToolBarViewModelBase(std::move(text), std::move(command), InteractableComponentStateType::Enabled),
          WidgetUid(std::move(widgetUid)), IsPinned(pinned)
    {
    }

    std::string WidgetUid;
    bool IsPinned = false;

    bool IsCreateWidgetTab() const;
    // False only when the active layout holds the widget and its Hidden switch is on.
    bool IsWidgetVisible() const;
};

} // namespace PVA::GUI
