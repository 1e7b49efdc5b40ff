#pragma once

namespace PVA::GUI {

// A widget menu opened from the action bar: its rows rebuilt on every opening.
class IWidgetDropdownMenuController {
public:
    virtual ~IWidgetDropdownMenuController() = default;
    virtual void UpdateDropdownUi() = 0;
};

} // namespace PVA::GUI
