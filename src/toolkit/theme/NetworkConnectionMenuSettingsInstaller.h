/*
 * Holds the connection menu's authored look and texts as plain records and hands them to the
 * container. Construction reads the records from the JSON file in the given folder, and
 * InstallBindings later binds them and creates the accessor, so the object must stay alive as long
 * as anything reads through that accessor.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

// A forward declaration suffices here and avoids a cycle: the accessor's header includes this one
// for the record types.
class NetworkConnectionMenuUiSettings;

// The connection menu's look and texts; binds its records for the connection menu's accessor.
class NetworkConnectionMenuSettingsInstaller : public engine::IInstaller {
public:
    // Joined to the settings folder, so it is a bare file name rather than a path.
    static constexpr const char* FileName = "NetworkConnectionMenuSettingsInstaller.json";

    struct OnboardingViewSettings {
        engine::Color BackgroundColor;
        std::string TitleText;
        std::int32_t TitleLabelFontSize = 0;
        ThemeFont TitleLabelFont;
        float TitleLabelLetterSpacing = 0;
        ColorStateList TitleLabelColorSettings;
        std::string MessageText;
        std::int32_t MessageLabelFontSize = 0;
        ThemeFont MessageLabelFont;
        float MessageLabelLetterSpacing = 0;
        ColorStateList MessageLabelColorSettings;
        PVA_THEME_FIELDS(BackgroundColor, TitleText, TitleLabelFontSize, TitleLabelFont, TitleLabelLetterSpacing,
                         TitleLabelColorSettings, MessageText, MessageLabelFontSize, MessageLabelFont,
                         MessageLabelLetterSpacing, MessageLabelColorSettings)
    };
    struct ConnectionsViewSettings {
        float ConnectionMenuItemHeight = 0;
        float WifiConnectPanelMinYPos = 0;
        float WifiConnectPanelMaxYPos = 0;
        float WifiMenuItemHeight = 0;
        PVA_THEME_FIELDS(ConnectionMenuItemHeight, WifiConnectPanelMinYPos, WifiConnectPanelMaxYPos, WifiMenuItemHeight)
    };
    struct WifiConnectionTitleSettings {
        std::string WifiStatusSearching;
        std::string WifiStatusReady;
        PVA_THEME_FIELDS(WifiStatusSearching, WifiStatusReady)
    };

    explicit NetworkConnectionMenuSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~NetworkConnectionMenuSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    OnboardingViewSettings Onboarding;
    ConnectionsViewSettings Connection;
    WifiConnectionTitleSettings WifiTitleSetting;
    PVA_THEME_FIELDS(Onboarding, Connection, WifiTitleSetting)

private:
    // Declared after the records so that it is destroyed before them; the accessor holds
    // references into Onboarding, Connection and WifiTitleSetting. Null until InstallBindings
    // runs.
    std::unique_ptr<NetworkConnectionMenuUiSettings> uiSettings_;
};

} // namespace PVA::GUI
