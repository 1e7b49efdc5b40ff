#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>
#include <string>

namespace PVA::Control::Dynamic {
class DynamicControlCluster;
} // namespace PVA::Control::Dynamic

namespace PVA::Core::Models {

class ControlModel;

// The entry of the dynamic controls, as the model reaches it. The runtime's manager publishes
// itself as the instance.
class IDynamicControlManager : public Controllers::Singleton<IDynamicControlManager> {
public:
    virtual ~IDynamicControlManager() = default;

    // Deletes the cluster's item controls and takes the cluster out of the store.
    virtual void RemoveDynamicControlData(const std::shared_ptr<Control::Dynamic::DynamicControlCluster>& cluster) = 0;
    // Queues a radio-button group's own items (a JSON list) as the dynamic data of its master.
    virtual void ReceiveStaticRadioButtonGroupData(const std::shared_ptr<ControlModel>& radioButton, const std::string& jsonArray) = 0;
};

} // namespace PVA::Core::Models
