#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class IControlModelPreset;
} // namespace PVA::Core::Models

namespace PVA::Core::Commands {

// What the preset commands ask of the desktop, reached through Instance(). The network client
// implements it.
class PresetRequests : public Controllers::Singleton<PresetRequests> {
public:
    virtual ~PresetRequests() = default;
    // Makes a preset from the control and sends it.
    virtual void SendCreatePreset(const std::shared_ptr<Models::ControlModel>& control) = 0;
    virtual void SendDeletePreset(const std::shared_ptr<Models::IControlModelPreset>& preset) = 0;
    // Sends a deleted preset again, with its uid, so the desktop holds it as before.
    virtual void SendRestorePreset(const std::shared_ptr<Models::IControlModelPreset>& preset) = 0;
};

} // namespace PVA::Core::Commands
