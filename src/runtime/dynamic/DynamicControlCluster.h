#pragma once

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {

class DynamicControlNetworkData;

// One cloneable master control and the slave copies made of it. The cluster does not own its
// controls; it only remembers them, in the order they joined (the master first).
class DynamicControlCluster {
public:
    explicit DynamicControlCluster(std::shared_ptr<PVA::Core::Models::ControlModel> master);

    const std::string& ClusterKey() const { return clusterKey_; }
    const std::string& ControlUid() const { return controlUid_; }
    bool IsReady() const { return isReady_; }
    bool IsDisposed() const { return isDisposed_; }
    const std::shared_ptr<PVA::Core::Models::ControlModel>& MasterControlModel() const { return master_; }

    // Joins once; a control already in the cluster is not added again.
    void AddControl(const std::shared_ptr<PVA::Core::Models::ControlModel>& control);
    // A live master never leaves; once its model is disposed it leaves like any other control.
    void RemoveControl(const std::shared_ptr<PVA::Core::Models::ControlModel>& control);
    // The controls in joining order, as a copy that callers may walk while the cluster changes.
    std::vector<std::shared_ptr<PVA::Core::Models::ControlModel>> Controls() const { return controls_; }
    bool IsEmpty() const { return controls_.empty(); }
    // The first control whose dynamic data carries this id; null when none does.
    std::shared_ptr<PVA::Core::Models::ControlModel> GetControlByDataId(const std::string& id) const;

    // True when a control of the cluster is the control or holds it in its subtree (by object or uid).
    bool HasControl(const std::shared_ptr<PVA::Core::Models::ControlModel>& control) const;
    // The raw data forgets the item with the id; nothing for an empty id or without raw data.
    void RemoveRawDataFor(const std::string& id);
    // Ready, and the master's view shown.
    void DoneInitializing();

    std::shared_ptr<DynamicControlNetworkData> RawData;

    // Only the first call has an effect: the cluster becomes disposed, not ready, and empty.
    void Dispose();

private:
    std::string clusterKey_;
    std::string controlUid_;
    bool isReady_ = false;
    bool isDisposed_ = false;
    std::shared_ptr<PVA::Core::Models::ControlModel> master_;
    std::vector<std::shared_ptr<PVA::Core::Models::ControlModel>> controls_;
};

} // namespace PVA::Control::Dynamic
