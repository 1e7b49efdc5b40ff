/*
 * Tears down a dynamic cluster when its master control stops being cloneable. The change event
 * leads to a store lookup by the control's uid; if the control is that cluster's master, its
 * dynamic gateways, its dynamic data and the cluster itself are removed in that order. A switch to
 * cloneable changes nothing and is only logged.
 */
#include "runtime/dynamic/CloneableControlAttributeChangeHandler.h"

#include "foundation/logging/AppLogger.h"
#include "model/controls/ControlModel.h"
#include "model/events/ControlEvents.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "runtime/dynamic/DynamicClusterDataRemoveSystem.h"
#include "runtime/dynamic/DynamicClusterLifeCycleHandler.h"
#include "runtime/dynamic/DynamicControlCluster.h"
#include "runtime/dynamic/DynamicControlDataProvider.h"
#include "runtime/dynamic/DynamicControlDataStore.h"

namespace PVA::Control::Dynamic {

CloneableControlAttributeChangeHandler::CloneableControlAttributeChangeHandler(DynamicClusterLifeCycleHandler& lifeCycleHandler,
                                                                               DynamicClusterDataRemoveSystem& removeSystem)
    : dynamicClusterLifeCycleHandler_(lifeCycleHandler), dynamicClusterDataRemoveSystem_(removeSystem),
      onChanged_(Core::Signals::CloneableAttributeChangedEvent::SubscribeToken([this](const Core::Signals::CloneableAttributeChangedEvent::Data& data) {
          OnCloneableAttributeChangedEvent(data.Control, data.IsCloneable, data.PreviousValue);
      }))
{
}

void CloneableControlAttributeChangeHandler::OnCloneableAttributeChangedEvent(const std::shared_ptr<Core::Models::ControlModel>& control,
                                                                              bool isCloneable, bool previousValue)
{
    if (!control) {
        return;
    }
    const auto cluster = DynamicControlDataProvider::Store().TryGetCluster(control->Uid());
    // Only the master's own change may end the cluster. A control that resolves to a cluster under
    // another master's uid is left alone.
    if (!cluster || !cluster->MasterControlModel() || cluster->MasterControlModel()->Uid() != control->Uid()) {
        return;
    }
    // A control turning cloneable is not expected to have a cluster yet, so finding one is worth a
    // warning. The previous value serves that message alone.
    if (isCloneable) {
        MerrowinLab::Utils::AppLogger::PrintWarning(
            "This message should never show up! Otherwise, check that IsCloneable hook is disposed! cluster " + cluster->ClusterKey() +
            " controlUID " + control->Uid() + "prev is clonable  " + (previousValue ? "True" : "False"));
        return;
    }
    // The gateways are found through the control, and there may be none, in which case the
    // teardown simply goes on.
    if (const auto gateways = PVA::Network::GatewayParamItemWrapperDistributor::GetAllDynamicGatewaysFor(control.get())) {
        for (const auto& gateway : *gateways) {
            PVA::Network::GatewayParamItemWrapperCollection::RemoveGatewayParam(gateway);
        }
    }
    // The local shared pointer keeps the cluster alive through both calls, so it can still be
    // dereferenced for the disposal after its data has been removed.
    dynamicClusterDataRemoveSystem_.RemoveDynamicControlData(cluster);
    dynamicClusterLifeCycleHandler_.DisposeAndRemoveCluster(*cluster);
}

} // namespace PVA::Control::Dynamic
