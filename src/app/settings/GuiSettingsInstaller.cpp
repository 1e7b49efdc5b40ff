/*
 * Builds the GUI settings record from one JSON file and publishes it in two ways. Construction
 * runs ReadGui over the GuiSettings section, with small helpers for the nested records.
 * InstallBindings later binds the finished record in the container and also passes it directly to
 * FontSizeConstants. In several places null has a meaning of its own: it marks a value as absent
 * instead of failing.
 */
#include "app/settings/GuiSettingsInstaller.h"

#include "engine/container/Container.h"
#include "foundation/settings/SettingsReader.h"
#include "model/values/ValueSettings.h"
#include "shell/FontSizeConstants.h"

#include <set>

// Expects locals called in and out, which is why the loop in ReadFontPresets uses these names too;
// the field name doubles as the JSON key.
#define PVA_READ(field, kind) out.field = in.Field(#field).kind()

namespace PVA::Installers {
namespace {

using Settings = GuiInstallerSettings;

Settings::PopupTemplate ReadPopup(const SettingsReader& in)
{
    Settings::PopupTemplate out;
    PVA_READ(Template, Text);
    const SettingsReader popup = in.Field("Popup");
    // A null Popup leaves the field at its default; anything else is read as a PopupType.
    if (!popup.IsNull()) {
        out.Popup = popup.Enum<Core::Signals::PopupType>();
    }
    return out;
}

Settings::PluginManager ReadPluginManager(const SettingsReader& in)
{
    Settings::PluginManager out;
    out.PluginManagerPreferredLandscapeSize = Core::Models::ReadGSize(in.Field("PluginManagerPreferredLandscapeSize"));
    out.PluginManagerPreferredPortraitSize = Core::Models::ReadGSize(in.Field("PluginManagerPreferredPortraitSize"));
    PVA_READ(ScrollItemHeightPercent, Float);
    PVA_READ(ScrollItemHeightMaxSize, Float);
    PVA_READ(ScrollItemFontSizePercent, Float);
    PVA_READ(PluginParamFontSizePercent, Float);
    PVA_READ(HeaderHeightPercent, Float);
    PVA_READ(DescriptionHeightPercent, Float);
    return out;
}

std::vector<Settings::FontSizePresets> ReadFontPresets(const SettingsReader& list)
{
    std::vector<Settings::FontSizePresets> presets;
    std::set<GUI::FontPresetType> seen;
    for (const SettingsReader& in : list.Items()) {
        Settings::FontSizePresets out;
        out.Preset = in.Field("Preset").Enum<GUI::FontPresetType>();
        // insert returns false in second when the preset is already in the set, so a preset has at
        // most one entry. Failing on this item's Preset field makes the error point at the repeat,
        // not at the first entry.
        if (!seen.insert(out.Preset).second) {
            in.Field("Preset").Fail("repeats a preset listed before");
        }
        PVA_READ(FontSize, Int);
        PVA_READ(LetterSpacing, Float);
        PVA_READ(FontStyle, Int);
        out.Modifier = in.Field("Modifier").Enum<GUI::FontPresetModifier>();
        presets.push_back(out);
    }
    return presets;
}

Settings::ActionAttributeEditorOption ReadEditorOption(const SettingsReader& in)
{
    Settings::ActionAttributeEditorOption out;
    out.Action = in.Field("Action").Enum<Core::Models::ActionType>();
    for (const SettingsReader& option : in.Field("EditOptions").Items()) {
        out.EditOptions.push_back(option.Enum<Core::Models::AttributeEditTypeLegacy>());
    }
    return out;
}

Settings ReadGui(const SettingsReader& in)
{
    Settings out;
    PVA_READ(DimmerScreen, Text);
    // null and [] differ: null leaves the optional empty, while [] gives a list with no entries.
    if (const SettingsReader popups = in.Field("Popups"); !popups.IsNull()) {
        out.Popups.emplace();
        for (const SettingsReader& popup : popups.Items()) {
            out.Popups->push_back(ReadPopup(popup));
        }
    }
    if (const SettingsReader windows = in.Field("AttributeWindows"); !windows.IsNull()) {
        out.AttributeWindows.emplace();
        for (const SettingsReader& window : windows.Items()) {
            // A null entry is kept as nullopt so that positions hold: ["A", null, "B"] gives three
            // entries, with "B" still at index 2.
            out.AttributeWindows->push_back(window.IsNull() ? std::nullopt : std::optional<std::string>(window.Text()));
        }
    }
    PVA_READ(LayoutPresetTemplate, Text);
    PVA_READ(LayoutPaginatorTemplate, Text);
    PVA_READ(DynamicPositionButtonTemplate, Text);
    out.ControlSizeForEditorZoom = Core::Models::ReadGSize(in.Field("ControlSizeForEditorZoom"));
    out.PluginManagerSettings = ReadPluginManager(in.Field("PluginManagerSettings"));
    PVA_READ(MaxScaleForEditor, Vector2);
    PVA_READ(MinScaleForEditor, Vector2);
    for (const SettingsReader& image : in.Field("Images").Items()) {
        out.Images.push_back(image.Text());
    }
    out.FontSizeConstraints = Core::Models::ReadRange(in.Field("FontSizeConstraints"));
    PVA_READ(UiButtonColor, Color);
    out.FontPresets = ReadFontPresets(in.Field("FontPresets"));
    for (const SettingsReader& option : in.Field("ActionAttributeEditorOptions").Items()) {
        out.ActionAttributeEditorOptions.push_back(ReadEditorOption(option));
    }
    return out;
}

} // namespace

// The reader made by Open is a temporary that lives until the initializer ends, so it is still
// there while ReadGui runs.
GuiSettingsInstaller::GuiSettingsInstaller(const std::filesystem::path& settingsFolder)
    : GuiSettings(ReadGui(SettingsReader::Open(settingsFolder / FileName).Field("GuiSettings")))
{
}

void GuiSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<GuiInstallerSettings>().FromInstance(GuiSettings);
    // Hands over the same record that was bound, so both routes start from the same values.
    GUI::FontSizeConstants::Initialize(GuiSettings);
}

} // namespace PVA::Installers

#undef PVA_READ
