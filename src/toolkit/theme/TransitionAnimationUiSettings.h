#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/TransitionAnimationSettingsInstaller.h"

namespace PVA::GUI {

// The transition animations' theme accessor.
class TransitionAnimationUiSettings : public Core::Controllers::Singleton<TransitionAnimationUiSettings> {
public:
    using Installer = TransitionAnimationSettingsInstaller;

    // The record must outlive this object.
    explicit TransitionAnimationUiSettings(const Installer::TransitionSettings& settings) : _settings(settings) {}

    // The first entry of that type, or null.
    const Installer::TransitionAnimationSetting* GetTransitionAnimationSettings(TransitionAnimationType type) const
    {
        return ThemeRules::First(_settings.Transitions, [type](const auto& item) { return item.Type == type; });
    }

private:
    const Installer::TransitionSettings& _settings;
};

} // namespace PVA::GUI
