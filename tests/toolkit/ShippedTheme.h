#pragma once

#include "ThemeFixture.h"
#include "engine/container/Container.h"
#include "app/settings/ToastrSettingsInstaller.h"
#include "toolkit/theme/ThemeSettingsInstallers.h"

#include <stdexcept>

namespace ThemeTests {

// The shipped theme, loaded and bound as the app does.
class ShippedTheme : public ThemeFixture {
protected:
    ShippedTheme() : theme_(ShippedSettings), toastr_(ShippedSettings)
    {
        container_.Install(theme_);
        container_.Install(toastr_);
    }

    PVA::GUI::ThemeSettingsInstallers theme_;
    PVA::Installers::ToastrSettingsInstaller toastr_;
    engine::Container container_;
};

template <class Accessor>
const Accessor& Built()
{
    const Accessor* accessor = Accessor::Instance();
    if (!accessor) {
        throw std::runtime_error("an accessor was not built");
    }
    return *accessor;
}

// The installer of that type among the theme's, as the composition ran it.
template <class Installer>
Installer& InstallerOf(const PVA::GUI::ThemeSettingsInstallers& theme)
{
    for (const auto& installer : theme.Installers()) {
        if (auto* found = dynamic_cast<Installer*>(installer.get())) {
            return *found;
        }
    }
    throw std::runtime_error("the theme has no such installer");
}

} // namespace ThemeTests
