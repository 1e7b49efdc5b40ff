#pragma once

#include "foundation/controllers/Singleton.h"

namespace PVA::Installers {
struct ToastrSettingsInstallerSettings;
} // namespace PVA::Installers

namespace PVA::GUI {

// The toasts' theme accessor over the toast settings record; Instance() is the last one built.
class ToastrUiSettings : public Core::Controllers::Singleton<ToastrUiSettings> {
public:
    // The record must outlive this object.
    explicit ToastrUiSettings(const Installers::ToastrSettingsInstallerSettings& settings) : settings_(settings) {}

    const Installers::ToastrSettingsInstallerSettings& Settings() const { return settings_; }

private:
    const Installers::ToastrSettingsInstallerSettings& settings_;
};

} // namespace PVA::GUI
