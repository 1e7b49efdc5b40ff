#pragma once

#include "engine/container/IInstaller.h"
#include "network/ActionCommandParser.h"
#include "toolkit/theme/MenuThemeEnums.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeEnums.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

class WidgetContextDropdownMenuUiSettings;

// A control's context menu's look and rows; binds its records for the menus' accessor.
class WidgetContextDropdownMenuSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "WidgetContextDropdownMenuSettingsInstaller.json";

    struct DropdownMenuSetting {
        float WidthPx = 0;
        float PaddingTop = 0;
        float PaddingBottom = 0;
        float MarginTopAbsolute = 0;
        float MarginBottomAbsolute = 0;
        float MarginLeftAbsolute = 0;
        float MarginRightAbsolute = 0;
        float MaxControlOverlapping = 0;
        float RoundedCornerRadiusMultiplierInBaseFour = 0;
        engine::Color Color;
        GUI::TransitionAnimationType TransitionAnimationType = GUI::TransitionAnimationType::Fade;
        PVA_THEME_FIELDS(WidthPx, PaddingTop, PaddingBottom, MarginTopAbsolute, MarginBottomAbsolute,
                         MarginLeftAbsolute, MarginRightAbsolute, MaxControlOverlapping,
                         RoundedCornerRadiusMultiplierInBaseFour, Color, TransitionAnimationType)
    };
    struct DropdownMenuItemSettings {
        float ItemHeightPx = 0;
        float ComponentSpacing = 0;
        float IconWidth = 0;
        std::int32_t LabelFontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        ColorStateList LabelSettings;
        float DelimiterHeightPx = 0;
        engine::Color DelimiterColor;
        ThemeTemplate MenuItemPrefab;
        PVA_THEME_FIELDS(ItemHeightPx, ComponentSpacing, IconWidth, LabelFontSize, LabelLetterSpacing, LabelFont,
                         LabelSettings, DelimiterHeightPx, DelimiterColor, MenuItemPrefab)
    };
    struct DropdownMenuItem {
        DropdownMenuItemType Type = DropdownMenuItemType::Item;
        EditorControlContextOptionType ContextType = EditorControlContextOptionType::None;
        ThemeSprite Icon;
        std::string Text;
        Network::ActionCommandParser::ActionCommand Action;
        PVA_THEME_FIELDS(Type, ContextType, Icon, Text, Action)
    };
    struct DropdownMenuItems {
        DropdownMenuItemSettings OverallSettings;
        std::vector<DropdownMenuItem> Items;
        std::vector<DropdownMenuItem> PresetItems;
        std::vector<DropdownMenuItem> HiddenControlItems;
        PVA_THEME_FIELDS(OverallSettings, Items, PresetItems, HiddenControlItems)
    };

    explicit WidgetContextDropdownMenuSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~WidgetContextDropdownMenuSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    DropdownMenuSetting DropdownSettings;
    DropdownMenuItems DropdownItemsSettings;
    PVA_THEME_FIELDS(DropdownSettings, DropdownItemsSettings)

private:
    std::unique_ptr<WidgetContextDropdownMenuUiSettings> uiSettings_;
};

} // namespace PVA::GUI
