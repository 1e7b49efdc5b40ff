/*
 * Links a switch to the first non-null checkbox facade it is given; later calls change nothing.
 */
#include "presentation/SwitchFacade.h"

#include "presentation/CheckboxFacade.h"

namespace PVA::GUI {

void SwitchFacade::SetToggleParent(const std::shared_ptr<CheckboxFacade>& parent)
{
    if (linked_ || !parent) {
        return;
    }
    toggleParent_ = parent;
    linked_ = true;
}

} // namespace PVA::GUI
