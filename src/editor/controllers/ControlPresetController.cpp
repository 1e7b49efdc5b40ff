/*
 * Collects the store's presets into a vector and ties a store callback to a subscription token.
 */
#include "editor/controllers/ControlPresetController.h"

namespace PVA::Core::Controllers {

std::vector<ControlPresetController::PresetPtr> ControlPresetController::InstantiateAllPresets() const
{
    std::vector<PresetPtr> presets;
    for (const auto& preset : presets_.GetAll()) {
        presets.push_back(preset);
    }
    return presets;
}

engine::Subscription ControlPresetController::SubscribeTo_NetworkPresetsReceived(const Callback& callback)
{
    presets_.Subscribe(callback);
    // The token captures the store pointer and the callback, not this, so ending it does not touch
    // the controller.
    auto* store = &presets_;
    return engine::Subscription([store, callback] {
        // A store already torn down has no subscribers left to remove.
        if (Services::ControlPresetsProvider::Instance() == store) {
            store->Unsubscribe(callback);
        }
    });
}

} // namespace PVA::Core::Controllers
