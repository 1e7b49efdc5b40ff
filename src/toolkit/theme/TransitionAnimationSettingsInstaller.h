#pragma once

#include "engine/container/IInstaller.h"
#include "toolkit/theme/ThemeEnums.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace PVA::GUI {

class TransitionAnimationUiSettings;

// The parameters of each transition animation type; binds them and builds TransitionAnimationUiSettings.
class TransitionAnimationSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "TransitionAnimationSettingsInstaller.json";

    struct TransitionAnimationSetting {
        TransitionAnimationType Type = TransitionAnimationType::Fade;
        float Duration = 0; // seconds
        float ScaleFactor = 0;
        float TransitionEnterValue = 0;
        float TransitionExitValue = 0;
        PVA_THEME_FIELDS(Type, Duration, ScaleFactor, TransitionEnterValue, TransitionExitValue)
    };
    struct TransitionSettings {
        std::vector<TransitionAnimationSetting> Transitions;
        PVA_THEME_FIELDS(Transitions)
    };

    explicit TransitionAnimationSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~TransitionAnimationSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    TransitionSettings Settings;
    PVA_THEME_FIELDS(Settings)

private:
    std::unique_ptr<TransitionAnimationUiSettings> uiSettings_;
};

} // namespace PVA::GUI
