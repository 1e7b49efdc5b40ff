#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/RectOffset.h"
#include "foundation/events/catalogue/ToastContextType.h"
#include "toolkit/Toast.h"
#include "toolkit/ToastType.h"
#include "toolkit/InteractableComponentColorSettings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace PVA::Installers {

// The toasts' authored look, timings and the configured toast of each context
// (ToastrSettingsInstaller::Settings). Times in seconds, sizes in dp, fonts by file name.
struct ToastrSettingsInstallerSettings {
    struct ToastTypeSettings {
        GUI::ToastType ToastType = GUI::ToastType::None;
        engine::Color BackgroundColor;
        std::string Icon;
        engine::Color IconColor;
    };
    struct ToastImportanceSetting {
        GUI::ToastType ToastType = GUI::ToastType::None;
        float Coefficient = 1;
    };

    std::string _hintTemplate;
    float TimeOut = 0;
    float MinTimeOut = 0;
    float MaxTimeOut = 0;
    float FadeInOutDuration = 0;
    float ToastMinHeightPx = 0;
    float ToastAdditionalHeightPerTextRow = 0;
    float ToastAdditionalHeightForAction = 0;
    float AverageSignsUserReadPerSecond = 0;
    engine::RectOffset ToastTextMargin;
    std::int32_t ToastTextFontSize = 0;
    float ToastTextLetterSpacing = 0;
    std::string ToastTextFont;
    std::vector<GUI::InteractableComponentColorSettings> ToastTextColorSettings;
    engine::RectOffset ToastActionTextMargin;
    std::int32_t ToastActionTextFontSize = 0;
    float ToastActionTextLetterSpacing = 0;
    std::string ToastActionTextFont;
    std::vector<GUI::InteractableComponentColorSettings> ToastActionTextColorSettings;
    std::string ToastTemplate;
    std::vector<ToastTypeSettings> Types;
    std::vector<GUI::Toast> Toasts;
    std::vector<ToastImportanceSetting> ToastImportance;

    // A new copy of the first toast configured for the context, for the caller to change.
    std::optional<GUI::Toast> GetToast(ToastContextType contextType) const;
    const ToastTypeSettings* GetToastSetting(GUI::ToastType type) const;
    // 1 when the type has no entry.
    float GetToastImportanceCoefficient(GUI::ToastType type) const;
};

} // namespace PVA::Installers
