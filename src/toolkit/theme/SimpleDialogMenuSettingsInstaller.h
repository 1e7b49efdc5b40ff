/*
 * Holds the authored look and texts of the simple confirmation dialogs and owns the accessor that
 * reads them. The constructor fills the four public records from the settings file, and
 * InstallBindings binds them and builds the accessor on references to them. Those references hold
 * because the installer cannot be copied or moved.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "foundation/commands/SimpleDialogType.h"
#include "toolkit/theme/InfoDialogMenuSettingsInstaller.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

// The accessor's header includes this one, so the type can only be declared here.
class SimpleDialogMenuUiSettings;

// The simple confirmation dialogs' look and texts; binds its records for the menus' accessor.
class SimpleDialogMenuSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "SimpleDialogMenuSettingsInstaller.json";

    struct PanelSettings {
        float WidthPx = 0;
        float MinHeightPx = 0;
        engine::Color Color;
        float RoundedCornerRadiusMultiplierInBaseFour = 0;
        PVA_THEME_FIELDS(WidthPx, MinHeightPx, Color, RoundedCornerRadiusMultiplierInBaseFour)
    };
    // The information dialog's eighteen label fields, as a record of this installer's own.
    struct LabelSettings : InfoDialogMenuSettingsInstaller::LabelSettings {};
    // Height is declared before width, while GetDialogButtonSize passes width first; name the
    // fields rather than rely on their order.
    struct ButtonSettings {
        float HeightPx = 0;
        float WidthPx = 0;
        float HorizontalSpacing = 0;
        float MarginBot = 0;
        PVA_THEME_FIELDS(HeightPx, WidthPx, HorizontalSpacing, MarginBot)
    };
    // The texts of one dialog kind, found by Type. If two entries share a Type, the earlier one
    // supplies the texts and the later one is never reached.
    struct SimpleDialogTitle {
        Core::States::SimpleDialogType Type = Core::States::SimpleDialogType::ExitApplication;
        std::string TitleText;
        std::string MessageText;
        std::string AcceptText;
        std::string CancelText;
        PVA_THEME_FIELDS(Type, TitleText, MessageText, AcceptText, CancelText)
    };

    explicit SimpleDialogMenuSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~SimpleDialogMenuSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    PanelSettings Panel;
    LabelSettings Labels;
    ButtonSettings Buttons;
    std::vector<SimpleDialogTitle> SimpleTitleSettings;
    PVA_THEME_FIELDS(Panel, Labels, Buttons, SimpleTitleSettings)

private:
    // Null until InstallBindings runs; as the last member it is destroyed before the records it
    // refers to.
    std::unique_ptr<SimpleDialogMenuUiSettings> uiSettings_;
};

} // namespace PVA::GUI
