/*
 * Loads the popup hints' record from its JSON file on construction, later binds it in the
 * container and gives a new accessor a reference to it, and finds single hints by a linear search.
 */
#include "toolkit/theme/PopupHintSettingsInstaller.h"

#include "engine/container/Container.h"
#include "toolkit/theme/PopupHintUiSettings.h"
#include "toolkit/theme/ThemeRecordReader.h"
#include "toolkit/theme/ThemeRules.h"

namespace PVA::GUI {

const PopupHintSettingsInstaller::HintSetting* PopupHintSettingsInstaller::Settings::GetHint(
    PopupHintType type, Core::Models::PropertyType pType, Core::Models::AttributeType aType) const
{
    return ThemeRules::First(Hints, [&](const HintSetting& hint) {
        // None is compared like any other value, not as a wildcard: a hint authored for Attribute
        // None is not found for a concrete attribute.
        return hint.Type == type && hint.Property == pType && hint.Attribute == aType;
    });
}

PopupHintSettingsInstaller::PopupHintSettingsInstaller(const std::filesystem::path& settingsFolder)
{
    ThemeRecordReader::Load(settingsFolder / FileName, *this);
}

PopupHintSettingsInstaller::~PopupHintSettingsInstaller() = default;

void PopupHintSettingsInstaller::InstallBindings(engine::Container& container)
{
    container.Bind<Settings>().FromInstance(PopupHintSettings);
    uiSettings_ = std::make_unique<PopupHintUiSettings>(PopupHintSettings);
}

} // namespace PVA::GUI
