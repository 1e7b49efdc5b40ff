#include "toolkit/ToastrSettingsInstallerSettings.h"

namespace PVA::Installers {

std::optional<GUI::Toast> ToastrSettingsInstallerSettings::GetToast(ToastContextType contextType) const
{
    for (const GUI::Toast& toast : Toasts) {
        if (toast.ContextType == contextType) {
            GUI::Toast copy = toast;
            copy.Id = 0;
            return copy;
        }
    }
    return std::nullopt;
}

const ToastrSettingsInstallerSettings::ToastTypeSettings*
ToastrSettingsInstallerSettings::GetToastSetting(GUI::ToastType type) const
{
    for (const ToastTypeSettings& settings : Types) {
        if (settings.ToastType == type) {
            return &settings;
        }
    }
    return nullptr;
}

float ToastrSettingsInstallerSettings::GetToastImportanceCoefficient(GUI::ToastType type) const
{
    for (const ToastImportanceSetting& setting : ToastImportance) {
        if (setting.ToastType == type) {
            return setting.Coefficient;
        }
    }
    return 1.0f;
}

} // namespace PVA::Installers
