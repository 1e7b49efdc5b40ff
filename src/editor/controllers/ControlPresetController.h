#pragma once

#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"
#include "foundation/controllers/Singleton.h"
#include "model/enums/ControlType.h"
#include "model/presets/ControlPresetsProvider.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Controllers {

// The editor's access to the control presets received from the desktop; every call passes to
// the preset store, and every preset handed out is a copy. A container singleton that publishes
// itself. Main thread only.
class ControlPresetController final : public Singleton<ControlPresetController> {
public:
    using Callback = Services::ControlPresetsProvider::Callback;
    using PresetPtr = std::shared_ptr<Models::IControlModelPreset>;
    using Inject = engine::Inject<Services::ControlPresetsProvider&>;

    explicit ControlPresetController(Services::ControlPresetsProvider& presets) : presets_(presets) {}

    // None when no stored preset has that uid.
    PresetPtr GetPresetById(const std::string& uid) const { return presets_.GetPresetById(uid); }
    // Throws InvalidEnumArgumentException when no stored preset has that type.
    PresetPtr GetPreset(Models::ControlType type) { return presets_.GetEntity(type); }
    // The copies are made as the sequence is walked.
    Services::PresetSequence GetAllPresets() const { return presets_.GetAll(); }
    // Those of the group (all for None), in the store's order; the copies are made as it is walked.
    Services::PresetSequence GetAllOfType(Models::ControlGroup group) const { return presets_.GetAllOfType(group); }
    // The copies are made now.
    std::vector<PresetPtr> InstantiateAllPresets() const;
    bool HasPresets() const { return presets_.Count() > 0; }

    // The callback runs each time presets arrive from the desktop, until the subscription ends
    // or the callback is unsubscribed.
    engine::Subscription SubscribeTo_NetworkPresetsReceived(const Callback& callback);
    void UnsubscribeFrom_NetworkPresetsReceived(const Callback& callback) { presets_.Unsubscribe(callback); }
    bool GetPresetsRecievedFlagState() const { return presets_.IsPresetsRecieved(); }
    void ResetPresetsRecievedFlag() { presets_.ResetPresetsRecievedFlag(); }

private:
    Services::ControlPresetsProvider& presets_;
};

} // namespace PVA::Core::Controllers
