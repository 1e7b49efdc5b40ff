#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// Sends an edited preset to the desktop with its plugin links and images (the network client).
class IPresetUpdateSender : public Singleton<IPresetUpdateSender> {
public:
    virtual ~IPresetUpdateSender() = default;

    virtual void UpdatePreset(const std::shared_ptr<Models::ControlModel>& control) = 0;
};

} // namespace PVA::Core::Controllers
