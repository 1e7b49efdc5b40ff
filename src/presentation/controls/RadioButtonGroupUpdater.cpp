/*
 * Replaces the clones of a group's master button with a fresh set made from the stored items, then
 * restores the stored selection. A group that is disposed or has no master is left alone.
 */
#include "presentation/controls/RadioButtonGroupUpdater.h"

#include "model/contracts/IDynamicControlManager.h"
#include "model/controls/kinds/RadioButtonGroupModel.h"
#include "model/controls/kinds/RadiobuttonJsonDecoder.h"
#include "model/controls/kinds/RadiobuttonModel.h"

namespace PVA::GUI {

void RadioButtonGroupUpdater::DisposeClonedControls(Core::Models::RadioButtonGroupModel& radioGroup)
{
    if (const auto master = radioGroup.MasterRadiobutton()) {
        master->RemoveDynamicRadioButtonData();
    }
}

void RadioButtonGroupUpdater::UpdateInternalRadioButtonGroup(Core::Models::RadioButtonGroupModel& radioGroup)
{
    if (radioGroup.IsDisposed() || !radioGroup.MasterRadiobutton()) {
        return;
    }
    // The old clones go before the new captions are handed over, so the two sets do not mix.
    DisposeClonedControls(radioGroup);
    const auto items = Services::RadiobuttonJsonDecoder::GetRadioButtonDataParsedFromJsonValues(radioGroup);
    if (auto* manager = Core::Models::IDynamicControlManager::Instance()) {
        manager->ReceiveStaticRadioButtonGroupData(radioGroup.MasterRadiobutton(),
                                                   Services::RadiobuttonJsonDecoder::GetJsonForDynamicData(items.Captions));
    }
    // Tested again because the calls above may have led to the group being disposed or losing its
    // master.
    if (radioGroup.IsDisposed() || !radioGroup.MasterRadiobutton()) {
        return;
    }
    // Clearing comes first, so without a stored selection no button stays marked.
    radioGroup.DeselectAllRadioButtonCheckBox();
    if (const auto selected = radioGroup.GetCloneableSelectedId()) {
        radioGroup.SelectFromID(*selected);
    }
}

} // namespace PVA::GUI
