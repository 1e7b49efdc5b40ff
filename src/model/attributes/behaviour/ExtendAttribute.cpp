#include "model/attributes/behaviour/ExtendAttribute.h"

#include "model/contracts/IGridController.h"
#include "model/events/ControlEvents.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

ExtendAttribute::ExtendAttribute() : AttributeOf(AttributeType::Extend)
{
    gridSubscription_ = Signals::ControlGridPropertyChangedEvent::SubscribeToken(
        [this](const Signals::ControlGridPropertyChangedEventSignalData& data) { OnGridPropertyChanged(data); });
}

void ExtendAttribute::Dispose()
{
    Attribute::Dispose();
    gridSubscription_.Dispose();
}

void ExtendAttribute::OnGridPropertyChanged(const Signals::ControlGridPropertyChangedEventSignalData& data)
{
    const auto option = GetEnumValue(ControlExtendOption::None);
    if (data.PropType != GridPropType::InnerSize || option == ControlExtendOption::None) {
        return;
    }
    const auto control = std::dynamic_pointer_cast<ControlModel>(GrandParent());
    if (!control || !data.Control || control->ParentControl() != data.Control) {
        return;
    }
    // Growing downwards is left to the grid's own vertical layout.
    if (option != ControlExtendOption::Horizontally && option != ControlExtendOption::BothDirections) {
        return;
    }
    if (auto* grid = IGridController::Instance()) {
        grid->ExtendControlToParentFreeSpace(control, option);
    }
}

} // namespace PVA::Core::Models
