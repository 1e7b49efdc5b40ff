/*
 * Adds an update of the internal buttons to the base drawing for radio groups with at most one
 * child.
 */
#include "presentation/RadioButtonGroupFacade.h"

#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "presentation/RadioButtonGroupUpdater.h"

namespace PVA::GUI {

void RadioButtonGroupFacade::Draw(Core::Models::GridPropType prop)
{
    ControlFacade::Draw(prop);
    const auto group = std::dynamic_pointer_cast<Core::Models::RadioButtonGroupModel>(Control());
    // A failed cast skips the update, as does a count of 2 or more.
    if (group && group->GetChildrenCount() <= 1) {
        RadioButtonGroupUpdater::UpdateInternalRadioButtonGroup(*group);
    }
}

} // namespace PVA::GUI
