#pragma once

#include "engine/reactive/Disposable.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {

class DynamicClusterDataRemoveSystem;
class DynamicClusterLifeCycleHandler;

// Ends a master's cluster (its dynamic gateways, its copies, the cluster) when the user switches
// its cloneable flag off.
class CloneableControlAttributeChangeHandler {
public:
    CloneableControlAttributeChangeHandler(DynamicClusterLifeCycleHandler& lifeCycleHandler, DynamicClusterDataRemoveSystem& removeSystem);

    void OnCloneableAttributeChangedEvent(const std::shared_ptr<PVA::Core::Models::ControlModel>& control, bool isCloneable, bool previousValue);

private:
    DynamicClusterLifeCycleHandler& dynamicClusterLifeCycleHandler_;
    DynamicClusterDataRemoveSystem& dynamicClusterDataRemoveSystem_;
    engine::Subscription onChanged_;
};

} // namespace PVA::Control::Dynamic
