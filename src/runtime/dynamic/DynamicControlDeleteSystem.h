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
    PVA::Core::Services::ILogger& logger_;
    DisposeAndRemoveClusterCallback disposeAndRemoveCluster_;
    IClipboardControlsSorter& clipboardSorter_;
};

} // namespace PVA::Control::Dynamic
