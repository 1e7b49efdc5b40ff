/*
 * Lays the About sheet out when filled, and reports success even without a sheet.
 */
#include "shell/dropdowns/DropdownMenuAboutApplicationState.h"

#include "shell/dropdowns/IAboutSheetView.h"

namespace PVA::GUI {

bool DropdownMenuAboutApplicationState::Fill(const std::any& /*args*/)
{
    if (sheet_) {
        sheet_->UpdateLayout();
    }
    return true;
}

} // namespace PVA::GUI
