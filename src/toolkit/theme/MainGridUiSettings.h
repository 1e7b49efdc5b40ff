#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/MainGridSettingsInstaller.h"

namespace PVA::GUI {

// The layout grid's theme accessor.
class MainGridUiSettings : public Core::Controllers::Singleton<MainGridUiSettings> {
public:
    // The record must outlive this object.
    explicit MainGridUiSettings(const MainGridSettingsInstaller::GridSettings& grid) : _grid(grid) {}

    const MainGridSettingsInstaller::GridSettings& MainGridSettings() const { return _grid; }

private:
    const MainGridSettingsInstaller::GridSettings& _grid;
};

} // namespace PVA::GUI
