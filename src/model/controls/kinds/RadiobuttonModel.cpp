#include "model/controls/kinds/RadiobuttonModel.h"

#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "runtime/dynamic/ControlRoleExtensions.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"
#include "runtime/dynamic/DynamicControlManager.h"

namespace PVA::Core::Models {

std::shared_ptr<IAttribute> RadiobuttonModel::SelectedAttribute() const
{
    const auto toggle = GetSwitch();
    const auto state = toggle ? toggle->GetProperty(PropertyType::State) : nullptr;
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
    if (IsDisposed()) {
        return;
    }
    RemoveDynamicRadioButtonData();
    ToggleModel::Dispose();
}

void RadiobuttonModel::RemoveDynamicRadioButtonData()
{
    using namespace PVA::Control::Dynamic;
    if (!ControlRoleExtensions::IsMaster(ControlRole()) || !Facade()) {
        return;
    }
    auto& store = DynamicControlDataProvider::Store();
    const auto cluster = store.TryGetCluster(Uid());
    if (!cluster) {
        return;
    }
    if (auto* manager = DynamicControlManager::Instance()) {
        manager->RemoveDynamicControlData(cluster);
    }
    store.RemoveCluster(Uid());
}

} // namespace PVA::Core::Models
