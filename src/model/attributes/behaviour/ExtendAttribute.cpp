/*
 * Asks the grid to extend the control when its parent's inner size changes. Clones, disposed
 * attributes and the None option are passed over.
 */
#include "model/attributes/behaviour/ExtendAttribute.h"

#include "model/contracts/IGridController.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

ExtendAttribute::ExtendAttribute() : AttributeOf(AttributeType::Extend) {}

void ExtendAttribute::OnParentInnerSizeChanged(const std::shared_ptr<ControlModel>& parent)
{
    const auto option = GetEnumValue(ControlExtendOption::None);
    if (!listens_ || IsDisposed() || option == ControlExtendOption::None) {
        return;
    }
    const auto control = std::dynamic_pointer_cast<ControlModel>(GrandParent());
    // A size change of some other control is ignored; only the current parent's free space counts.
    if (!control || !parent || control->ParentControl() != parent) {
        return;
    }
    // Growing downwards is left to the grid's own vertical layout.
    if (option != ControlExtendOption::Horizontally && option != ControlExtendOption::BothDirections) {
        return;
    }
    // Without a grid instance the change is dropped, not queued.
    if (auto* grid = IGridController::Instance()) {
        grid->ExtendControlToParentFreeSpace(control, option);
    }
}

} // namespace PVA::Core::Models
