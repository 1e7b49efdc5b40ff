/*
 * Looks at the direct parent's type alone, so a null control, one without a parent, or one with a
 * Panel only further up gives false.
 */
#include "presentation/ControlHelper.h"

#include "model/controls/ControlModel.h"

namespace PVA::GUI {

bool ControlHelper::CanBeCloneable(const std::shared_ptr<PVA::Core::Models::ControlModel>& control)
{
    using PVA::Core::Models::ControlType;
    if (!control) {
        return false;
    }
    const auto parent = control->ParentControl();
    return parent && (parent->GetControlType() == ControlType::Panel ||
                      parent->GetControlType() == ControlType::RadioButtonGroup);
}

} // namespace PVA::GUI
