#pragma once

#include "shell/dropdowns/DropdownMenuSheetState.h"

namespace PVA::GUI {

class IAboutSheetView;

// The About sheet: laid out for the screen, then slid in.
class DropdownMenuAboutApplicationState final : public DropdownMenuSheetState {
public:
    DropdownMenuAboutApplicationState(const MenuLayerViewParts& view, IDropdownMenuStateController& dropdowns, IAboutSheetView* sheet)
        : DropdownMenuSheetState(DropdownMenuStateType::AboutApplication, view, dropdowns, false), sheet_(sheet)
    {
    }

private:
    bool Fill(const std::any& args) override;

    IAboutSheetView* sheet_;
};

} // namespace PVA::GUI
