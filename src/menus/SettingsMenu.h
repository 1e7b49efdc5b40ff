#pragma once

#include "engine/reactive/IReadOnlyReactiveProperty.h"
#include "engine/reactive/ReactiveProperty.h"
#include "foundation/settings/IFadeTimeSetting.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class SaveFileStore;
}

namespace PVA::GUI {

// The settings menu's screen-dimming delay: kept in the save-file store as "FadeTime" under the
// root "data", in seconds.
class SettingsMenu : public Core::IFadeTimeSetting {
public:
    static constexpr const char* FadeTimeRoot = "data";
    static constexpr const char* FadeTimeKey = "FadeTime";
    static constexpr float DefaultFadeTimeDelay = 30.0f;

    explicit SettingsMenu(engine::SaveFileStore& store);

    // Notifies every time a delay is set, also an unchanged one; nothing before the first set.
    const engine::IReadOnlyReactiveProperty<float>& FadeTimeDelay() const { return fadeTimeDelay_; }

    // The stored delay clamped, or 30 seconds when none is stored or it is negative or not finite.
    float GetSavedFadeTimeDelay() const;

    void OnFadeTimeSet(std::string_view text) override;

private:
    engine::SaveFileStore& store_;
    engine::ReactiveProperty<float> fadeTimeDelay_{engine::NoInitialValue};
};

} // namespace PVA::GUI
