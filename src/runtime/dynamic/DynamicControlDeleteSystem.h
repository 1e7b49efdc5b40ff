#pragma once

#include <functional>
#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::Control::Dynamic {

class DynamicControlCluster;
class IClipboardControlsSorter;

// Deletes the control that shows one item of a cluster. Slave copies are deleted through the
// application controller; a master is only hidden and keeps its place in the model.
class DynamicControlDeleteSystem {
public:
    using DisposeAndRemoveClusterCallback = std::function<void(DynamicControlCluster&)>;

    DynamicControlDeleteSystem(PVA::Core::Services::ILogger& logger, DisposeAndRemoveClusterCallback disposeAndRemoveCluster,
                               IClipboardControlsSorter& clipboardSorter);

    void DeleteDynamicControl(const std::string& clusterKey, const std::shared_ptr<PVA::Core::Models::ControlModel>& control);

private:
    // The cluster under the key and the control that shows the item (the control, or its nearest
    // cloneable ancestor); false, with nothing changed, when either is missing.
    bool TryGetValidValue(const std::string& clusterKey, const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                          std::shared_ptr<DynamicControlCluster>& cluster, std::shared_ptr<PVA::Core::Models::ControlModel>& target) const;
    static void RemoveCorrespondControlData(DynamicControlCluster& cluster, const std::shared_ptr<PVA::Core::Models::ControlModel>& target);
    static void HideMasterControl(const PVA::Core::Models::ControlModel& target);
    void DeleteSlaveControls(const std::shared_ptr<PVA::Core::Models::ControlModel>& target) const;
    void TryDisposeCluster(const std::shared_ptr<DynamicControlCluster>& cluster, const std::shared_ptr<PVA::Core::Models::ControlModel>& masterParent,
                           const std::shared_ptr<PVA::Core::Models::ControlModel>& target);

    PVA::Core::Services::ILogger& logger_;
    DisposeAndRemoveClusterCallback disposeAndRemoveCluster_;
    IClipboardControlsSorter& clipboardSorter_;
};

} // namespace PVA::Control::Dynamic
