/*
 * Keeps one static table of presets, which Initialize fills and GetPreset reads by copy. Before
 * Initialize has run, every type gets the defaults.
 */
#include "shell/FontSizeConstants.h"

namespace PVA::GUI {

void FontSizeConstants::Initialize(const Installers::GuiInstallerSettings& guiSettings)
{
    presets_.clear();
    for (const auto& preset : guiSettings.FontPresets) {
        presets_.emplace(preset.Preset, preset);
    }
}

Installers::GuiInstallerSettings::FontSizePresets FontSizeConstants::GetPreset(FontPresetType type)
{
    if (const auto found = presets_.find(type); found != presets_.end()) {
        return found->second;
    }
    Installers::GuiInstallerSettings::FontSizePresets defaults;
    // The defaults carry the type asked for and are not stored in the table.
    defaults.Preset = type;
    defaults.FontSize = DefaultFontSizeInPt;
    defaults.LetterSpacing = DefaultFontSpacingInPt;
    return defaults;
}

} // namespace PVA::GUI
