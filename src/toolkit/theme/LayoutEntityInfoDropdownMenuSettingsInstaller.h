/*
 * Describes the dropdown as plain records read from a theme file: the panel, the style shared by
 * the rows, and lists of rows for widgets, controls and the app. The installer owns these records
 * as public members, loads them in its constructor and, in InstallBindings, binds them and builds
 * the accessor, which works on references to them. One row type serves both authored rows and rows
 * built at run time; the latter can carry links to model objects that the theme file doesn't hold.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/RectOffset.h"
#include "toolkit/theme/MenuThemeEnums.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeEnums.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
class IProperty;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Declared and not included, because the accessor's header includes this one for the record types.
class LayoutEntityInfoDropdownMenuUiSettings;

// The layout-entity information dropdown's look and rows; binds its records for the menus' accessor.
class LayoutEntityInfoDropdownMenuSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "LayoutEntityInfoDropdownMenuSettingsInstaller.json";

    // A record repeats its authored members in PVA_THEME_FIELDS, so a new authored member has to
    // be added in both places.
    struct DropdownPanelSetting {
        // The member takes the name of its type, so a later member has to write engine::Color in
        // full.
        engine::Color Color;
        engine::RectOffset Margin;
        engine::RectOffset Padding;
        PVA_THEME_FIELDS(Color, Margin, Padding)
    };
    struct DropdownMenuItemSettings {
        engine::Color Color;
        float ItemHeightPx = 0;
        float IconWidth = 0;
        float ExpandIconWidth = 0;
        std::int32_t LabelFontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        float LabelMarginLeft = 0;
        float LabelMarginRight = 0;
        ColorStateList LabelSettings;
        std::int32_t SecondaryLabelFontSize = 0;
        float SecondaryLabelLetterSpacing = 0;
        ThemeFont SecondaryLabelFont;
        float SecondaryLabelMarginLeft = 0;
        float SecondaryLabelMarginRight = 0;
        ColorStateList SecondaryLabelSettings;
        float DescriptionLabelHeightPerLine = 0;
        engine::RectOffset DescriptionMargin;
        std::int32_t DescriptionFontSize = 0;
        // The DescriptionControl fields style rows whose role is ControlProperty; the plain
        // Description fields serve the other roles.
        std::int32_t DescriptionControlFontSize = 0;
        float DescriptionLineHeight = 0;
        float DescriptionControlLineHeight = 0;
        float DescriptionLetterSpacing = 0;
        float DescriptionControlLetterSpacing = 0;
        ThemeFont DescriptionFont;
        ThemeFont DescriptionControlFont;
        ColorStateList DescriptionSettings;
        ColorStateList DescriptionControlSettings;
        float DelimiterHeightPx = 0;
        engine::Color DelimiterColor;
        // May be left unset; the accessor then returns an empty optional instead of a template.
        ThemeTemplate MenuItemPrefab;
        PVA_THEME_FIELDS(Color, ItemHeightPx, IconWidth, ExpandIconWidth, LabelFontSize, LabelLetterSpacing, LabelFont,
                         LabelMarginLeft, LabelMarginRight, LabelSettings, SecondaryLabelFontSize,
                         SecondaryLabelLetterSpacing, SecondaryLabelFont, SecondaryLabelMarginLeft,
                         SecondaryLabelMarginRight, SecondaryLabelSettings, DescriptionLabelHeightPerLine,
                         DescriptionMargin, DescriptionFontSize, DescriptionControlFontSize, DescriptionLineHeight,
                         DescriptionControlLineHeight, DescriptionLetterSpacing, DescriptionControlLetterSpacing,
                         DescriptionFont, DescriptionControlFont, DescriptionSettings, DescriptionControlSettings,
                         DelimiterHeightPx, DelimiterColor, MenuItemPrefab)
    };
    // Rows are copied by value into the list handed to the menu. The copies have their own texts
    // but share the linked model objects through shared_ptr.
    struct DropdownMenuItem {
        UiMenuItemType Type = UiMenuItemType::ItemDefault;
        LayoutEntityInfoDropdownContextType ContextType = LayoutEntityInfoDropdownContextType::None;
        InteractableComponentStateType DefaultState = InteractableComponentStateType::Enabled;
        std::string Text;
        std::string SecondaryText;
        // Filled by the menu when it builds rows at run time; not authored.
        std::shared_ptr<Core::Models::ControlModel> ChildControl;
        std::shared_ptr<Core::Models::IProperty> ControlProperty;
        // Null on an expandable row, whose property has several editable attributes, so that no
        // single one can stand for it.
        std::shared_ptr<Core::Models::IAttribute> ControlAttrbiute;
        PVA_THEME_FIELDS(Type, ContextType, DefaultState, Text, SecondaryText)
    };
    // The row lists have the same content type but separate wrapper types, so the container can
    // bind them apart and a swapped constructor argument fails to compile.
    struct DropdownMenuWidgetInfoItems {
        std::vector<DropdownMenuItem> Items;
        PVA_THEME_FIELDS(Items)
    };
    struct DropdownMenuControlInfoItems {
        std::vector<DropdownMenuItem> Items;
        PVA_THEME_FIELDS(Items)
    };
    struct DropdownMenuAppInfoItems {
        std::vector<DropdownMenuItem> Items;
        PVA_THEME_FIELDS(Items)
    };

    explicit LayoutEntityInfoDropdownMenuSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~LayoutEntityInfoDropdownMenuSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    // The accessor refers to these members directly, so they must keep their place in memory. The
    // unique_ptr below rules out copying the installer, and the declared destructor means no
    // implicit move exists.
    DropdownPanelSetting DropdownPanelSettings;
    DropdownMenuItemSettings DropdownMenuItemsSettings;
    DropdownMenuWidgetInfoItems DropdownWidgetViewItemsSettings;
    DropdownMenuControlInfoItems DropdownControlItemsSettings;
    DropdownMenuAppInfoItems DropdownAppInfoItemsSettings;
    PVA_THEME_FIELDS(DropdownPanelSettings, DropdownMenuItemsSettings, DropdownWidgetViewItemsSettings,
                     DropdownControlItemsSettings, DropdownAppInfoItemsSettings)

private:
    // Declared after the records so that it is destroyed before them: members go in reverse order
    // of declaration, and the accessor must not outlive what it refers to. Null until
    // InstallBindings runs.
    std::unique_ptr<LayoutEntityInfoDropdownMenuUiSettings> uiSettings_;
};

} // namespace PVA::GUI
