#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "model/contracts/IDynamicControlManager.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {

class DynamicClusterDataRemoveSystem;
class DynamicClusterLifeCycleHandler;
class DynamicControlCluster;
class DynamicControlRawDataReceiver;
class DynamicControlRawDataStorage;

// The entry of the dynamic controls for the rest of the app, reached through Instance(): replays
// clusters whose master was built anew or shown again, answers questions about clusters and
// item ids, and ends every cluster when the desktop link drops or the app shuts down.
class DynamicControlManager : public Core::Controllers::Singleton<DynamicControlManager>,
                              public PVA::Core::Models::IDynamicControlManager,
                              public engine::IDisposable {
public:
    using Singleton<DynamicControlManager>::Instance;
    using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;

    DynamicControlManager(DynamicControlRawDataStorage& storage, DynamicControlRawDataReceiver& receiver,
                          DynamicClusterDataRemoveSystem& removeSystem, DynamicClusterLifeCycleHandler& lifeCycleHandler);
    ~DynamicControlManager() override;

    // Deletes every cluster's copies, hides the masters and empties the store; errors stop the
    // walk with a log line.
    void Dispose() override;
    // Clusters whose master model was replaced by a new one of the same uid in the active layout
    // (disposed or not) are ended and their data queued again for the new master.
    void RedrawAllDynamicClusters();
    // In the editor each master sits in the first cell of its parent: swaps cells and items with
    // the copy there.
    void SortClusterControlsByCloneableRules();
    bool IsDynamicControlInitialized(const ControlPtr& control) const;
    bool IsExistedDynamicControl(const std::string& controlUid) const;
    // The control's item id, or the empty text.
    static std::string GetDynamicControlNetworkId(const ControlPtr& control);
    void RemoveDynamicControlData(const std::shared_ptr<DynamicControlCluster>& cluster) override;
    // A radio-button group's own items, a JSON list, as copies of its master button.
    void ReceiveStaticRadioButtonGroupData(const ControlPtr& radioButton, const std::string& jsonArray) override;
    void OnControlVisibilityChanged(const ControlPtr& control, bool visible);

private:
    DynamicControlRawDataStorage& dynamicControlRawDataStorage_;
    DynamicControlRawDataReceiver& dynamicControlRawDataReceiver_;
    DynamicClusterDataRemoveSystem& dynamicClusterDataRemoveSystem_;
    DynamicClusterLifeCycleHandler& dynamicClusterLifeCycleHandler_;
    engine::CompositeDisposable subscriptions_;
};

} // namespace PVA::Control::Dynamic
