/*
 * Holds the dialog's authored sizes, colours and texts as plain records, along with the installer
 * that fills and publishes them. The constructor loads the records, and InstallBindings later
 * creates the accessor that reads them by reference. The installer therefore has to live as long
 * as anything that uses the accessor.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/RectOffset.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

// A forward declaration is enough for the unique_ptr below and avoids an include cycle, since the
// accessor's header includes this one.
class AddToFavouriteDialogMenuUiSettings;

// The add-to-favourite dialog's look and texts; binds its records for the menus' accessor.
class AddToFavouriteDialogMenuSettingsInstaller : public engine::IInstaller {
public:
    // Joined to the settings folder that the constructor receives.
    static constexpr const char* FileName = "AddToFavouriteDialogMenuSettingsInstaller.json";

    // Values are kept as authored; scaling happens in the accessor's getters, so code reading a
    // record directly gets unscaled numbers. The zero defaults stand until loading sets a field.
    struct PanelSettings {
        float WidthPx = 0;
        float HeightPx = 0;
        float MarginTopPx = 0;
        engine::Color Color;
        engine::RectOffset Padding;
        float RoundedCornerRadiusMultiplierInBaseFour = 0;
        PVA_THEME_FIELDS(WidthPx, HeightPx, MarginTopPx, Color, Padding, RoundedCornerRadiusMultiplierInBaseFour)
    };
    struct LabelSettings {
        float TitleHeightPx = 0;
        float TitleMarginTop = 0;
        std::int32_t TitleFontSize = 0;
        float TitleLetterSpacing = 0;
        ThemeFont TitleFont;
        // Holds a colour per state, which is why the title colour getter needs a state argument
        // while the other getters do not.
        ColorStateList TitleColorSettings;
        PVA_THEME_FIELDS(TitleHeightPx, TitleMarginTop, TitleFontSize, TitleLetterSpacing, TitleFont, TitleColorSettings)
    };
    // Height is declared before width here, but the accessor's size getter passes width first.
    struct ButtonSettings {
        float HeightPx = 0;
        float WidthPx = 0;
        float HorizontalSpacing = 0;
        float MarginTopPx = 0;
        PVA_THEME_FIELDS(HeightPx, WidthPx, HorizontalSpacing, MarginTopPx)
    };
    struct InputDropdownSettings {
        float NameDropdownMarginTop = 0;
        float DescriptionDropdownMarginTop = 0;
        float NameDropdownBottomExpandSpace = 0;
        float DescriptionDropdownBottomExpandSpace = 0;
        PVA_THEME_FIELDS(NameDropdownMarginTop, DescriptionDropdownMarginTop, NameDropdownBottomExpandSpace,
                         DescriptionDropdownBottomExpandSpace)
    };
    struct DialogTitle {
        std::string TitleText;
        std::string AcceptText;
        std::string CancelText;
        std::string EnableNameInputPlaceholder;
        std::string EnableDescriptionInputPlaceholder;
        std::string ActiveInputPlaceholder;
        PVA_THEME_FIELDS(TitleText, AcceptText, CancelText, EnableNameInputPlaceholder,
                         EnableDescriptionInputPlaceholder, ActiveInputPlaceholder)
    };

    explicit AddToFavouriteDialogMenuSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~AddToFavouriteDialogMenuSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    PanelSettings Panel;
    LabelSettings Labels;
    ButtonSettings Buttons;
    InputDropdownSettings Inputs;
    DialogTitle TitleSettings;
    // Lists the records only; uiSettings_ is built at run time and stays out of it.
    PVA_THEME_FIELDS(Panel, Labels, Buttons, Inputs, TitleSettings)

private:
    // Declared after the records so that it is destroyed before them, as it refers to them. It
    // also makes the installer non-copyable, so those references cannot end up serving a copy.
    std::unique_ptr<AddToFavouriteDialogMenuUiSettings> uiSettings_;
};

} // namespace PVA::GUI
