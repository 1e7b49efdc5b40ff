#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/RectOffset.h"
#include "model/enums/AttributeType.h"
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

class WidgetPropertiesDropdownMenuUiSettings;

// The widget properties menu's look, rows and options; binds its records for the menus' accessor.
class WidgetPropertiesDropdownMenuSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "WidgetPropertiesDropdownMenuSettingsInstaller.json";

    struct DropdownPanelSetting {
        engine::Color Color;
        float HeightPx = 0;
        engine::RectOffset Margin;
        engine::RectOffset Padding;
        PVA_THEME_FIELDS(Color, HeightPx, Margin, Padding)
    };
    struct DropdownMenuItemSettings {
        engine::Color Color;
        float ItemHeightPx = 0;
        float IconWidth = 0;
        std::int32_t LabelFontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        float LabelMarginLeft = 0;
        float LabelMarginRight = 0;
        ColorStateList LabelSettings;
        float DelimiterHeightPx = 0;
        engine::Color DelimiterColor;
        ThemeTemplate MenuItemPrefab;
        PVA_THEME_FIELDS(Color, ItemHeightPx, IconWidth, LabelFontSize, LabelLetterSpacing, LabelFont, LabelMarginLeft,
                         LabelMarginRight, LabelSettings, DelimiterHeightPx, DelimiterColor, MenuItemPrefab)
    };
    struct DropdownMenuItem {
        UiMenuItemType Type = UiMenuItemType::ItemDefault;
        Core::Models::AttributeType ContextType = Core::Models::AttributeType::None;
        PropertyAttributeOptionType OptionType = PropertyAttributeOptionType::Boolean;
        InteractableComponentStateType DefaultState = InteractableComponentStateType::Enabled;
        std::string Text;
        PVA_THEME_FIELDS(Type, ContextType, OptionType, DefaultState, Text)
    };
    struct DropdownMenuItems {
        DropdownMenuItemSettings OverallSettings;
        std::vector<DropdownMenuItem> Items;
        PVA_THEME_FIELDS(OverallSettings, Items)
    };
    struct PropertyAttributeOptionPanelSettings {
        engine::Color Color;
        engine::RectOffset Margin;
        engine::RectOffset Padding;
        PVA_THEME_FIELDS(Color, Margin, Padding)
    };
    struct PropertyAttributeOptionBooleanItemSettings {
        engine::Color Color;
        float ItemHeightPx = 0;
        float RadioWidth = 0;
        float RadioMarginLeft = 0;
        std::int32_t LabelFontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        float LabelMarginLeft = 0;
        float LabelMarginRight = 0;
        ColorStateList LabelSettings;
        ThemeTemplate MenuItemPrefab;
        PVA_THEME_FIELDS(Color, ItemHeightPx, RadioWidth, RadioMarginLeft, LabelFontSize, LabelLetterSpacing, LabelFont,
                         LabelMarginLeft, LabelMarginRight, LabelSettings, MenuItemPrefab)
    };
    struct PropertyAttributeOptionNumericItemSettings {
        engine::Color Color;
        float ItemHeightPx = 0;
        float OrderButtonsPanelWidthPx = 0;
        float OrderButtonsPanelMarginRightPx = 0;
        float ButtonsIconWidth = 0;
        float ButtonsPanelWidth = 0;
        float ButtonsIconHeight = 0;
        float ButtonsPanelHeight = 0;
        float LeftButtonIconMarginRight = 0;
        float LeftButtonMarginRight = 0;
        float RightButtonIconMarginRight = 0;
        float RightButtonMarginRight = 0;
        ThemeSprite LeftButtonIcon;
        ThemeSprite RightButtonIcon;
        float NumericLabelWidth = 0;
        float NumericLabelHeight = 0;
        std::int32_t NumericLabelFontSize = 0;
        float NumericLabelLetterSpacing = 0;
        ThemeFont NumericLabelFont;
        float NumericLabelMarginRight = 0;
        ColorStateList NumericLabelSettings;
        std::int32_t LabelFontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        float LabelMarginLeft = 0;
        float LabelMarginRight = 0;
        ColorStateList LabelSettings;
        ThemeTemplate MenuItemPrefab;
        PVA_THEME_FIELDS(Color, ItemHeightPx, OrderButtonsPanelWidthPx, OrderButtonsPanelMarginRightPx,
                         ButtonsIconWidth, ButtonsPanelWidth, ButtonsIconHeight, ButtonsPanelHeight,
                         LeftButtonIconMarginRight, LeftButtonMarginRight, RightButtonIconMarginRight,
                         RightButtonMarginRight, LeftButtonIcon, RightButtonIcon, NumericLabelWidth, NumericLabelHeight,
                         NumericLabelFontSize, NumericLabelLetterSpacing, NumericLabelFont, NumericLabelMarginRight,
                         NumericLabelSettings, LabelFontSize, LabelLetterSpacing, LabelFont, LabelMarginLeft,
                         LabelMarginRight, LabelSettings, MenuItemPrefab)
    };
    struct PropertyAttributeOption {
        PropertyAttributeOptionType Type = PropertyAttributeOptionType::Boolean;
        WidgetPropertyAttributeSetOption SetMode = WidgetPropertyAttributeSetOption::None;
        std::string Text;
        PVA_THEME_FIELDS(Type, SetMode, Text)
    };
    struct PropertyAttributeOptionSettings {
        PropertyAttributeOptionPanelSettings OptionPanelSettings;
        PropertyAttributeOptionBooleanItemSettings OptionBooleanItemSettings;
        PropertyAttributeOptionNumericItemSettings OptionNumericItemSettings;
        std::vector<PropertyAttributeOption> Options;
        PVA_THEME_FIELDS(OptionPanelSettings, OptionBooleanItemSettings, OptionNumericItemSettings, Options)
    };

    explicit WidgetPropertiesDropdownMenuSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~WidgetPropertiesDropdownMenuSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    DropdownPanelSetting DropdownPanelSettings;
    DropdownMenuItems DropdownItemsSettings;
    PropertyAttributeOptionSettings OptionSettings;
    PVA_THEME_FIELDS(DropdownPanelSettings, DropdownItemsSettings, OptionSettings)

private:
    std::unique_ptr<WidgetPropertiesDropdownMenuUiSettings> uiSettings_;
};

} // namespace PVA::GUI
