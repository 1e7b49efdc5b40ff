/*
 * Connects app-wide events to the dynamic clusters kept in the shared store. A disconnect ends the
 * clusters unless the app is in the editor, a newly active layout moves clusters to their new
 * master models, and a master that becomes visible has its last push sent again. Replays don't
 * build copies here: they put data back into the raw data storage, either directly or through the
 * receiver. Cluster keys double as master uids, which is how a cluster is matched with a control
 * in the layout.
 */
#include "runtime/dynamic/DynamicControlManager.h"
#include "foundation/app/AppModeStateController.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/view/IPVAController.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/controls/ControlVisibilityChangedEvent.h"
#include "model/controls/DynamicControlData.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/services/LegacyNetworkHelper.h"
#include "network/events/NetworkEvents.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "network/models/NetworkEntityModelAttribute.h"
#include "presentation/events/LayoutFacadeEvents.h"
#include "runtime/dynamic/DynamicClusterDataRemoveSystem.h"
#include "runtime/dynamic/DynamicClusterLifeCycleHandler.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlClusterExtensions.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"
#include "runtime/dynamic/DynamicControlNetworkData.h"
#include "runtime/dynamic/DynamicControlRawDataReceiver.h"
#include "runtime/dynamic/DynamicControlRawDataStorage.h"

#include <exception>

namespace PVA::Control::Dynamic {

using PVA::Core::Models::ControlModel;
using MerrowinLab::Utils::AppLogger;

namespace {

// Looked up on each call, so the manager keeps no cluster list of its own.
DynamicControlDataStore& Store() { return DynamicControlDataProvider::Store(); }

// The control of that uid in the active layout's widget of that uid; any widget when the old
// master's widget is no longer known (a disposed model forgets it).
std::shared_ptr<ControlModel> FindInActiveLayout(const std::string& widgetUid, const std::string& uid)
{
    const auto* pva = Core::Controllers::IPVAController::Instance();
    const auto layout = pva ? pva->GetActiveLayoutModel() : nullptr;
    if (!layout) {
        return nullptr;
    }
    for (const auto& widget : layout->Children()) {
        if (widget && (widgetUid.empty() || widget->Uid() == widgetUid)) {
            // A match that is not a ControlModel does not end the search; the next widget is
            // tried.
            if (auto found = std::dynamic_pointer_cast<ControlModel>(widget->FindChildByUID(uid))) {
                return found;
            }
        }
    }
    return nullptr;
}

// The live parent widget is preferred, then the widget uid recorded in the push. An empty result
// makes FindInActiveLayout search every widget of the layout.
std::string WidgetUidOf(const ControlModel& master, const DynamicControlNetworkData& raw)
{
    if (const auto widget = master.GetParentWidget()) {
        return widget->Uid();
    }
    const auto& push = raw.NetworkData;
    return push && push->LegacyParamItem ? push->LegacyParamItem->WidgetUId().value_or("") : std::string();
}

void MoveForced(const std::shared_ptr<ControlModel>& control, engine::Vector2 position)
{
    control->Move(position);
    control->MoveForce(position);
}

} // namespace

DynamicControlManager::DynamicControlManager(DynamicControlRawDataStorage& storage, DynamicControlRawDataReceiver& receiver,
                                             DynamicClusterDataRemoveSystem& removeSystem, DynamicClusterLifeCycleHandler& lifeCycleHandler)
    : dynamicControlRawDataStorage_(storage), dynamicControlRawDataReceiver_(receiver), dynamicClusterDataRemoveSystem_(removeSystem),
      dynamicClusterLifeCycleHandler_(lifeCycleHandler)
{
    subscriptions_.Add(Core::Signals::NetworkDisconnectedEvent::SubscribeToken([this](const auto&) {
        // The widget in the editor is the app's own copy, and the layout of a return is not drawn
        // over it: ending its clusters would leave its radio groups and lists empty until it ends.
        const auto* modes = Core::Controllers::AppModeStateController::Instance();
        const auto* mode = modes ? modes->CurrentState() : nullptr;
        // Without a mode controller or a current state the app counts as outside the editor, and
        // the clusters are ended.
        if (!mode || mode->GetAppModeType() != Core::States::AppModeType::Editor) {
            Dispose();
        }
    }));
    subscriptions_.Add(PVA::Control::ControlVisibilityChangedEvent::SubscribeToken(
        [this](const PVA::Control::ControlVisibilityChangedEvent::Data& data) { OnControlVisibilityChanged(data.Control, data.Visible); }));
    // A layout drawn anew brings new master models: their clusters are replayed.
    subscriptions_.Add(Core::Signals::LayoutActiveEvent::SubscribeToken([this](const auto&) { RedrawAllDynamicClusters(); }));
}

DynamicControlManager::~DynamicControlManager()
{
    // The handlers capture this object, so they must be gone before its members are. Clusters are
    // not ended here; that is the work of Dispose.
    subscriptions_.Dispose();
}

// The subscriptions are left in place, so the manager goes on reacting to layouts and visibility
// after a disconnect has emptied the store.
void DynamicControlManager::Dispose()
{
    try {
        for (const auto& cluster : Store().GetAllClusters()) {
            // The data removal comes before the life cycle handler disposes the cluster and takes
            // it out of the store.
            RemoveDynamicControlData(cluster);
            dynamicClusterLifeCycleHandler_.DisposeAndRemoveCluster(*cluster);
        }
    } catch (const std::exception& error) {
        AppLogger::PrintError(std::string("Ending the dynamic clusters stopped: ") + error.what());
    }
    // Runs after a caught error too, so clusters the walk did not reach still leave the store.
    Store().RemoveAll();
}

void DynamicControlManager::RedrawAllDynamicClusters()
{
    for (const auto& key : Store().GetAllClusterKeys()) {
        // Each key is looked up afresh, and one whose cluster has gone, has no master or holds no
        // raw data is skipped, as there would be nothing to replay.
        const auto cluster = Store().TryGetCluster(key);
        const auto& master = cluster ? cluster->MasterControlModel() : nullptr;
        if (!master || !cluster->RawData) {
            continue;
        }
        // A layout drawn anew does not always dispose the models it replaced: a master counts as
        // replaced when the active layout holds another model under its uid.
        const auto renewed = FindInActiveLayout(WidgetUidOf(*master, *cluster->RawData), key);
        if (!renewed || renewed == master) {
            continue;
        }
        // A pointer of its own keeps the record alive while the cluster is disposed, so the same
        // record can be queued again.
        const auto raw = cluster->RawData;
        // The record still names the replaced model as its master and must point to the new one
        // before it is queued.
        raw->ClusterMasterModel = renewed;
        // The old cluster has to end before its data is queued, so that the replay does not meet
        // it under the same key.
        dynamicClusterLifeCycleHandler_.DisposeAndRemoveCluster(*cluster);
        dynamicControlRawDataStorage_.AddDynamicDataToQue(raw);
    }
}

// Cells and items are both swapped, so each cell goes on showing the same item. With the master at
// (3,1) holding item A and a copy at (1,1) holding item B, the master ends at (1,1) with B and the
// copy at (3,1) with A.
void DynamicControlManager::SortClusterControlsByCloneableRules()
{
    const engine::Vector2 first{1, 1};
    for (const auto& key : Store().GetAllClusterKeys()) {
        const auto cluster = Store().TryGetCluster(key);
        const auto& master = cluster ? cluster->MasterControlModel() : nullptr;
        if (!master || master->IsDisposed() || master->Position().Value() == first) {
            continue;
        }
        std::shared_ptr<ControlModel> atFirst;
        for (const auto& control : cluster->Controls()) {
            if (control->Position().Value() == first) {
                atFirst = control;
                break;
            }
        }
        // With no copy in the first cell there is no partner to swap with, and the cluster stays
        // as it is.
        if (!atFirst) {
            continue;
        }
        // The copy moves first because it takes the master's cell, which the next call changes.
        MoveForced(atFirst, master->Position().Value());
        MoveForced(master, first);
        // Kept aside because the next line overwrites the master's item.
        const auto item = master->DynamicData();
        master->SetDynamicData(atFirst->DynamicData());
        atFirst->SetDynamicData(item);
        // The swap changes only which data each control holds; the attributes have to be filled
        // from it again.
        DynamicControlClusterExtensions::ApplyDynamicDataToAttributes(*cluster);
    }
}

// True only for a control that its cluster lists and whose cluster is ready; a control without a
// cluster gives false.
bool DynamicControlManager::IsDynamicControlInitialized(const ControlPtr& control) const
{
    const auto cluster = Store().GetDynamicClusterData(control);
    return cluster && cluster->HasControl(control) && cluster->IsReady();
}

// Cluster keys are master uids, so the uid of a copy is not found by this test.
bool DynamicControlManager::IsExistedDynamicControl(const std::string& controlUid) const { return Store().HasCluster(controlUid); }

std::string DynamicControlManager::GetDynamicControlNetworkId(const ControlPtr& control)
{
    return Core::Models::ControlModelExtensions::GetDynamicControlNetworkId(control);
}

void DynamicControlManager::RemoveDynamicControlData(const std::shared_ptr<DynamicControlCluster>& cluster)
{
    dynamicClusterDataRemoveSystem_.RemoveDynamicControlData(cluster);
}

void DynamicControlManager::ReceiveStaticRadioButtonGroupData(const ControlPtr& radioButton, const std::string& jsonArray)
{
    // A null button, a missing Text property and a missing Text attribute all end in the same
    // silent return.
    const auto property = radioButton ? radioButton->GetPropertyEditable(Core::Models::PropertyType::Text) : nullptr;
    const auto attribute = property ? property->GetAttribute(Core::Models::AttributeType::Text) : nullptr;
    if (!attribute) {
        return;
    }
    // The local list is dressed as a network push, so it can take the same path through the queue
    // as data from the desktop. The array type marks the value as a list, and the JSON text is
    // stored both in the legacy parameter and in the attribute value.
    auto push = std::make_shared<PVA::Network::LegacyNetworkControlPropertyModel>();
    push->ControlUID = radioButton->Uid();
    push->PropertyType = Core::Models::PropertyType::Text;
    push->AttributeType = Core::Models::AttributeType::Text;
    push->ControlAttributeType = PVA::Network::ControlAttributeType::Array;
    push->LegacyParamItem = Core::Services::LegacyNetworkHelper::CreateControlParam(*radioButton, *attribute, jsonArray);
    auto network = std::make_shared<PVA::Network::NetworkEntityModelAttribute>();
    network->AttributeType = push->AttributeType;
    network->AttributeValue = std::make_shared<Core::Models::AttributeValue>(Core::Models::DynamicValue(jsonArray));
    push->NetworkEntityModelAttribute = std::move(network);
    // Goes straight to the storage, so the receiver's test for an empty list does not apply. The
    // last argument turns ascending id order on.
    dynamicControlRawDataStorage_.AddDynamicDataToQue(std::make_shared<DynamicControlNetworkData>(radioButton, push, true));
}

void DynamicControlManager::OnControlVisibilityChanged(const ControlPtr& control, bool visible)
{
    if (!control || !visible) {
        return;
    }
    // Masters are gathered before anything is queued, which keeps the walk over the children apart
    // from the replay.
    std::vector<ControlPtr> masters;
    const auto consider = [&](const ControlPtr& each) {
        if (each && each->IsCloneable() && each->IsVisible().Value() && each->ControlRole() == ControlRole::Master) {
            masters.push_back(each);
        }
    };
    // The control is considered by itself first; the check in the walk below keeps it from being
    // added twice.
    consider(control);
    control->IterateCloneableSelfOrChildren([&](const ControlPtr& each) {
        if (each != control) {
            consider(each);
        }
    });
    for (const auto& master : masters) {
        const auto cluster = Store().TryGetCluster(master->Uid());
        // The cluster's master is compared by uid, not by pointer, so a rebuilt model with the
        // same uid is accepted too. The stored push is then parsed anew for the control now shown.
        if (cluster && cluster->MasterControlModel() && cluster->MasterControlModel()->Uid() == master->Uid() && cluster->RawData &&
            cluster->RawData->NetworkData) {
            dynamicControlRawDataReceiver_.AddToRawDataQueue(master, cluster->RawData->NetworkData);
        }
    }
}

} // namespace PVA::Control::Dynamic
