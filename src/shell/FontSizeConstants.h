#pragma once

#include "shell/GuiInstallerSettings.h"
#include "shell/FontPresetType.h"

#include <map>

namespace PVA::GUI {

// The font presets by type, filled from the GUI settings at start. Main thread only.
class FontSizeConstants {
public:
    static constexpr int DefaultFontSizeInPt = 14;
    static constexpr float DefaultFontSpacingInPt = 0.25f;

    // Replaces the table with the settings' presets; a type listed twice keeps its first entry.
    static void Initialize(const Installers::GuiInstallerSettings& guiSettings);
    // The preset of the type, or the defaults (14 pt, spacing 0.25, normal style, no modifier).
    static Installers::GuiInstallerSettings::FontSizePresets GetPreset(FontPresetType type);

private:
    static inline std::map<FontPresetType, Installers::GuiInstallerSettings::FontSizePresets> presets_;
};

} // namespace PVA::GUI
