#include "runtime/clipboard/AppFilterDataManager.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/view/IApplicationController.h"
#include "model/contracts/IControlFacade.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlFilter.h"
#include "model/controls/ControlModel.h"
#include "model/controls/DynamicControlData.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "runtime/dynamic/ControlRoleExtensions.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"
#include "runtime/dynamic/DynamicControlNetworkData.h"
#include "runtime/dynamic/DynamicControlRawDataStorage.h"
#include "runtime/dynamic/UpdateDynamicControlEvent.h"

#include <algorithm>
#include <exception>

namespace PVA::Clipboard {

using Control::Dynamic::ControlRoleExtensions;
using Control::Dynamic::DynamicControlCluster;
using Control::Dynamic::UpdateDynamicControlEvent;
using Core::Models::ControlModelExtensions;
using MerrowinLab::Utils::AppLogger;

namespace {

bool IsFilterButton(const Core::Models::ControlModel& control)
{
    const auto& filter = control.Filter();
    return filter && filter->Mode == Network::ControlFilterMode::FilterControl && !ControlRoleExtensions::IsSlave(control.ControlRole());
}

} // namespace

AppFilterDataManager::AppFilterDataManager(Control::Dynamic::DynamicControlRawDataStorage& storage, RemoveClusterData removeClusterData)
    : storage_(storage), removeClusterData_(std::move(removeClusterData)),
      updates_(UpdateDynamicControlEvent::SubscribeToken(
          [this](const UpdateDynamicControlEvent::SignalData& data) { CreateClipboardAppFilterCluster(data.Cluster); }))
{
}

AppFilterDataManager::ControlPtr AppFilterDataManager::FindFilterButton(const ControlPtr& master)
{
    const auto widget = master->GetParentWidget();
    ControlPtr button;
    const auto consider = [&](const ControlPtr& control) {
        const auto target = control && IsFilterButton(*control) ? control->Filter()->TargetControl() : nullptr;
        if (target && (target->Uid() == master->Uid() || ControlModelExtensions::ContainsControlWithUid(master, target->Uid()))) {
            button = control;
        }
    };
    for (const auto& top : widget ? widget->Children() : std::vector<ControlPtr>{}) {
        consider(top);
        for (const auto& control : ControlModelExtensions::GetAllAllControlsRecursive(top)) {
            consider(control);
        }
    }
    return button;
}

void AppFilterDataManager::CreateClipboardAppFilterCluster(const ClusterPtr& cluster)
{
    const auto master = cluster ? cluster->MasterControlModel() : nullptr;
    if (!master) {
        AppLogger::PrintError(TargetNotFound);
        return;
    }
    if (master->IsPreset()) {
        return;
    }
    const auto button = FindFilterButton(master);
    if (!button) {
        return;
    }
    auto& store = Control::Dynamic::DynamicControlDataProvider::Store();
    if (const auto own = store.GetDynamicClusterData(button); own && own->IsDisposed()) {
        return;
    }
    const auto target = button->Filter()->TargetControl();
    const auto items = GenerateDynamicFilterData(*cluster, target ? target->Uid() : std::string());

    const auto key = ControlModelExtensions::GetDynamicClusterKey(button).value_or("");
    if (store.HasCluster(key)) {
        DisposeOldFilterCluster(store.GetCluster(key));
    } else if (const auto parent = button->ParentControl(); parent && parent->Children().size() > 1) {
        CleanUpFilterControls(parent);
    }
    if (items.empty()) {
        return;
    }
    auto push = std::make_shared<Network::LegacyNetworkControlPropertyModel>();
    push->ControlUID = button->Uid();
    push->PropertyType = Core::Models::PropertyType::Background;
    push->AttributeType = Core::Models::AttributeType::ImageSource;
    storage_.AddDynamicDataToQue(std::make_shared<Control::Dynamic::DynamicControlNetworkData>(button, push, items));
}

std::vector<AppFilterDataManager::ItemPtr> AppFilterDataManager::GenerateDynamicFilterData(const DynamicControlCluster& cluster,
                                                                                           const std::string& targetControlUid)
{
    try {
        std::vector<std::string> hashes;
        for (const auto& entry : cluster.Controls()) {
            const auto control = ControlModelExtensions::SearchInSelfOrChildrenByMasterUid(entry, targetControlUid);
            if (!control || !control->DynamicData()) {
                continue;
            }
            const std::string hash = control->DynamicData()->Value();
            if (const auto ancestor = control->GetParentCloneable(); ancestor && ancestor->Filter()) {
                ancestor->Filter()->SetApplicationHash(hash);
                if (ancestor->DynamicData()) {
                    ancestor->DynamicData()->SetHash(hash);
                }
            }
            if (control->Filter()) {
                control->Filter()->SetApplicationHash(hash);
            }
            control->DynamicData()->SetHash(hash);
            if (std::find(hashes.begin(), hashes.end(), hash) == hashes.end()) {
                hashes.push_back(hash);
            }
        }
        std::vector<ItemPtr> items;
        for (std::size_t i = 0; i < hashes.size(); ++i) {
            items.push_back(std::make_shared<Core::Models::DynamicControlData>(std::to_string(i + 1), hashes[i], hashes[i], false));
        }
        return items;
    } catch (const std::exception& error) {
        AppLogger::PrintError(std::string("[GenerateDynamicFilterData] ") + error.what());
        return {};
    }
}

void AppFilterDataManager::DisposeOldFilterCluster(const ClusterPtr& cluster) const
{
    if (const auto& master = cluster->MasterControlModel(); master && master->Facade()) {
        master->Facade()->EnableBorder(false);
    }
    if (removeClusterData_) {
        removeClusterData_(cluster);
    }
}

void AppFilterDataManager::CleanUpFilterControls(const ControlPtr& filterPanel)
{
    auto* application = Core::Controllers::IApplicationController::Instance();
    const auto children = filterPanel->Children();
    for (const auto& child : children) {
        // Only copies go: a static control of the panel, or the button itself before its first
        // cluster, is not the filter's to delete.
        if (ControlRoleExtensions::IsSlave(child->ControlRole())) {
            if (application) {
                application->DeleteControl(child);
            }
        } else if (ControlRoleExtensions::IsMaster(child->ControlRole()) && child->Facade() && !child->Facade()->IsDisposed()) {
            child->Facade()->SetViewActive(false);
        }
    }
}

} // namespace PVA::Clipboard
