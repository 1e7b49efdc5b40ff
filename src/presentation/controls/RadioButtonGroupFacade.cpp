#include "presentation/controls/RadioButtonGroupFacade.h"

#include "model/contracts/IDynamicControlClusterStore.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/controls/kinds/RadiobuttonModel.h"
#include "presentation/controls/RadioButtonGroupUpdater.h"

namespace PVA::GUI {

namespace {

// Making the copies redraws the group before the first copy is added: a rebuild then would drop
// the cluster being filled and queue the same items again, over and over.
bool CopiesUnderWay(Core::Models::RadioButtonGroupModel& group)
{
    const auto master = group.MasterRadiobutton();
    const auto* store = Core::Models::IDynamicControlClusterStore::Instance();
    return master && store && store->IsInitializing(master->Uid());
}

} // namespace

void RadioButtonGroupFacade::Draw(Core::Models::GridPropType prop)
{
    ControlFacade::Draw(prop);
    const auto group = std::dynamic_pointer_cast<Core::Models::RadioButtonGroupModel>(Control());
    if (group && group->GetChildrenCount() <= 1 && !CopiesUnderWay(*group)) {
        RadioButtonGroupUpdater::UpdateInternalRadioButtonGroup(*group);
    }
}

} // namespace PVA::GUI
