#pragma once

#include "shell/dropdowns/DropdownMenuSheetState.h"
#include "shell/dropdowns/DropdownSheetBars.h"

#include <memory>

namespace PVA::Core::Models {
class IEntityModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

class IDropdownMenuUi;

// The information sheet of the app, a layout, a widget or a control. It closes the drawer and
// titles the action bar "About" for the app (the bar's own title otherwise). Anything but an
// entity shows nothing.
class DropdownMenuLayoutEntityInfoState final : public DropdownMenuSheetState {
public:
    DropdownMenuLayoutEntityInfoState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, IDropdownMenuUi& sheet,
                                      DropdownSheetBars bars)
        : DropdownMenuSheetState(DropdownMenuStateType::LayoutEntityInfo, view, dropdowns, true), sheet_(sheet), bars_(bars)
    {
    }

    // The entity an argument carries, whichever model pointer it comes as; none for anything else.
    static std::shared_ptr<Core::Models::IEntityModel> Entity(const std::any& args);

private:
    bool Fill(const std::any& args) override;
    void BeforeExit() override;

    IDropdownMenuUi& sheet_;
    DropdownSheetBars bars_;
};

} // namespace PVA::GUI
