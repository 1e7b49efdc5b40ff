#pragma once

#include <memory>
#include <string>

namespace PVA::Core::Models {
class DynamicControlData;
} // namespace PVA::Core::Models

namespace PVA::Control::Dynamic {

// One item aimed at one target control of a cluster update.
struct ProcessedDynamicControlData {
    std::string TargetMasterControlUid;
    std::shared_ptr<PVA::Core::Models::DynamicControlData> DynamicControlData;
};

} // namespace PVA::Control::Dynamic
