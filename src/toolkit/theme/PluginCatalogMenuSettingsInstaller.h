#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/RectOffset.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>

namespace PVA::GUI {

class PluginCatalogMenuUiSettings;

// The kinds of plugin catalog entity, as the catalog menu's rows tell them apart.
enum class NetworkPluginEntityType : std::int32_t {
    None, Plugin, PluginCategory, PluginSubCategory, PluginEvent, PluginParams, Service, OsParam
};

// The plugin catalog menu's look; binds its records and builds PluginCatalogMenuUiSettings.
class PluginCatalogMenuSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "PluginCatalogMenuSettingsInstaller.json";

    struct MenuPanelSettings {
        engine::Color Color;
        engine::RectOffset MenuMargin;
        engine::RectOffset ScrollMargin;
        engine::RectOffset ContentMargin;
        PVA_THEME_FIELDS(Color, MenuMargin, ScrollMargin, ContentMargin)
    };
    // The fields every kind of row has.
    struct MenuItemRowSettings {
        engine::Color Color;
        float HeightPx = 0;
        float DelimiterHeightPx = 0;
        float ComponentSpacing = 0;
        float IconWidthPx = 0;
        float ForwardIconMarginRight = 0;
        float LabelHeightPx = 0;
        std::int32_t LabelFontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        float LabelMarginLeft = 0;
        float LabelMarginRight = 0;
        ColorStateList LabelSettings;
    };
#define PVA_CATALOG_ROW_FIELDS                                                                                         \
    Color, HeightPx, DelimiterHeightPx, ComponentSpacing, IconWidthPx, ForwardIconMarginRight, LabelHeightPx,          \
        LabelFontSize, LabelLetterSpacing, LabelFont, LabelMarginLeft, LabelMarginRight, LabelSettings
    struct CategoryMenuItemSettings : MenuItemRowSettings {
        ThemeSprite CategoryIcon;
        PVA_THEME_FIELDS(PVA_CATALOG_ROW_FIELDS, CategoryIcon)
    };
    // Plugin rows; parameter rows add their direction icons.
    struct PluginMenuItemSettings : MenuItemRowSettings {
        float InfoIconMarginRight = 0;
        ThemeSprite DefaultInfoIcon;
        ThemeSprite ActiveInfoIcon;
        PVA_THEME_FIELDS(PVA_CATALOG_ROW_FIELDS, InfoIconMarginRight, DefaultInfoIcon, ActiveInfoIcon)
    };
    struct ParameterMenuItemSettings : PluginMenuItemSettings {
        ThemeSprite DirectionInputIcon;
        ThemeSprite DirectionOutputIcon;
        PVA_THEME_FIELDS(PVA_CATALOG_ROW_FIELDS, InfoIconMarginRight, DefaultInfoIcon, ActiveInfoIcon,
                         DirectionInputIcon, DirectionOutputIcon)
    };
    struct DescriptionLabelSettings {
        float LineHeight = 0;
        std::int32_t LabelFontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        float LabelMarginTop = 0;
        float LabelPaddingBottom = 0;
        ColorStateList LabelSettings;
        PVA_THEME_FIELDS(LineHeight, LabelFontSize, LabelLetterSpacing, LabelFont, LabelMarginTop, LabelPaddingBottom,
                         LabelSettings)
    };
    struct MenuItemsSettings {
        CategoryMenuItemSettings CategorySetting;
        PluginMenuItemSettings PluginSetting;
        ParameterMenuItemSettings ParameterSetting;
        DescriptionLabelSettings DescriptionSettings;
        ThemeTemplate Prefab;
        PVA_THEME_FIELDS(CategorySetting, PluginSetting, ParameterSetting, DescriptionSettings, Prefab)
    };

    explicit PluginCatalogMenuSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~PluginCatalogMenuSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    MenuPanelSettings PanelSettings;
    MenuItemsSettings ItemSettings;
    PVA_THEME_FIELDS(PanelSettings, ItemSettings)

private:
    std::unique_ptr<PluginCatalogMenuUiSettings> uiSettings_;
};

} // namespace PVA::GUI

PVA_THEME_ENUM_NAMES(PVA::GUI::NetworkPluginEntityType, None, Plugin, PluginCategory, PluginSubCategory, PluginEvent,
                     PluginParams, Service, OsParam)
