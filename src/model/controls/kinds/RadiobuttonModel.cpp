/*
 * Reads and writes a radio button's selection through its inner switch, and clears up a master's
 * generated data on disposal. The selection is looked up afresh each time and not cached here.
 */
#include "model/controls/kinds/RadiobuttonModel.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IDynamicControlClusterStore.h"
#include "model/contracts/IDynamicControlManager.h"
#include "model/contracts/IProperty.h"

namespace PVA::Core::Models {

std::shared_ptr<IAttribute> RadiobuttonModel::SelectedAttribute() const
{
    const auto toggle = GetSwitch();
    const auto state = toggle ? toggle->GetProperty(PropertyType::State) : nullptr;
    // A missing switch, State property or Selected attribute all end in null, which callers treat
    // as not selected or nothing to set.
    return state ? state->GetAttribute(AttributeType::Selected) : nullptr;
}

bool RadiobuttonModel::IsSelected() const
{
    const auto attribute = SelectedAttribute();
    return attribute && attribute->GetValue<bool>();
}

void RadiobuttonModel::SetSelected(bool selected)
{
    if (const auto attribute = SelectedAttribute()) {
        attribute->SetValue(std::make_shared<AttributeValue>(selected), true);
    }
}

void RadiobuttonModel::Dispose()
{
    // A second call ends here, so the cleanup does not run twice.
    if (IsDisposed()) {
        return;
    }
    // The cleanup comes before the base disposal because it still needs the role, facade and uid.
    RemoveDynamicRadioButtonData();
    ToggleModel::Dispose();
}

void RadiobuttonModel::RemoveDynamicRadioButtonData()
{
    if (ControlRole() != PVA::Control::Dynamic::ControlRole::Master || !Facade()) {
        return;
    }
    auto* store = IDynamicControlClusterStore::Instance();
    const auto cluster = store ? store->TryGetCluster(Uid()) : nullptr;
    if (!cluster) {
        return;
    }
    if (auto* manager = IDynamicControlManager::Instance()) {
        manager->RemoveDynamicControlData(cluster);
    }
    // The cluster leaves the store even when there is no manager to remove its data.
    store->RemoveCluster(Uid());
}

} // namespace PVA::Core::Models
