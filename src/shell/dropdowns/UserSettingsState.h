#pragma once

#include "shell/dropdowns/DropdownMenuSheetState.h"
#include "shell/dropdowns/DropdownSheetBars.h"

#include <functional>

namespace PVA::GUI {

class IUserSettingsMenu;

// The user settings sheet: it closes the drawer, titles the action bar "Settings", slides in and
// then loads its values; on exit it stops listening before it slides out.
class UserSettingsState final : public DropdownMenuSheetState {
public:
    struct Layout {
        // The screen's virtual height plus the tool bar's, plus 500 units.
        std::function<float()> Height;
        // The top of the info sheet's panel margin.
        std::function<float()> TopMargin;
    };

    UserSettingsState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, IUserSettingsMenu& menu, DropdownSheetBars bars,
                      Layout layout)
        : DropdownMenuSheetState(DropdownMenuStateType::UserSettings, view, dropdowns, false), menu_(menu), bars_(bars), layout_(std::move(layout))
    {
    }

private:
    bool Fill(const std::any& args) override;
    void AfterTransitions() override;
    void BeforeExit() override;

    IUserSettingsMenu& menu_;
    DropdownSheetBars bars_;
    Layout layout_;
};

} // namespace PVA::GUI
