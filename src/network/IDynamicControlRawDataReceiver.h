#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network {

class LegacyNetworkControlPropertyModel;

// Takes the list data the desktop pushes for dynamic (cloneable) controls. The control runtime
// publishes its receiver as the instance; without one, list pushes are dropped.
class IDynamicControlRawDataReceiver : public Core::Controllers::Singleton<IDynamicControlRawDataReceiver> {
public:
    virtual ~IDynamicControlRawDataReceiver() = default;

    // Ignores a value that is missing, empty or "[]"; otherwise queues the list data for the
    // control, which may be null when the push names no control of the layout.
    virtual void AddToRawDataQueue(const std::shared_ptr<Core::Models::ControlModel>& control,
                                   const std::shared_ptr<LegacyNetworkControlPropertyModel>& data) = 0;
};

} // namespace PVA::Network
