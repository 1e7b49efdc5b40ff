#pragma once

#include "engine/container/IInstaller.h"
#include "engine/scene/RectOffset.h"
#include "network/ActionCommandParser.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeEnums.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

class WidgetEditorDropdownMenuUiSettings;

// The editor's widget menu's look and rows; binds its records for the menus' accessor.
class WidgetEditorDropdownMenuSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "WidgetEditorDropdownMenuSettingsInstaller.json";

    enum class DropdownMenuItemContextType : std::int32_t {
        None, EditWidgetName, EditWidgetIcon, SetWidgetPinned, EditWidgetProperties, DeleteWidget, ExitEditor, EditWidgetInfo
    };
    struct DropdownPanelSetting {
        engine::Color Color;
        float WidthPx = 0;
        engine::RectOffset Padding;
        engine::RectOffset AbsolutePosition;
        float RoundedCornerRadiusMultiplierInBaseFour = 0;
        GUI::TransitionAnimationType TransitionAnimationType = GUI::TransitionAnimationType::Fade;
        PVA_THEME_FIELDS(Color, WidthPx, Padding, AbsolutePosition, RoundedCornerRadiusMultiplierInBaseFour,
                         TransitionAnimationType)
    };
    struct DropdownMenuItemSettings {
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
        PVA_THEME_FIELDS(ItemHeightPx, IconWidth, LabelFontSize, LabelLetterSpacing, LabelFont, LabelMarginLeft,
                         LabelMarginRight, LabelSettings, DelimiterHeightPx, DelimiterColor, MenuItemPrefab)
    };
    struct DropdownMenuItem {
        UiMenuItemType Type = UiMenuItemType::ItemDefault;
        DropdownMenuItemContextType ContextType = DropdownMenuItemContextType::None;
        InteractableComponentStateType DefaultState = InteractableComponentStateType::Enabled;
        std::string Text;
        Network::ActionCommandParser::ActionCommand Action;
        PVA_THEME_FIELDS(Type, ContextType, DefaultState, Text, Action)
    };
    struct DropdownMenuItems {
        DropdownMenuItemSettings OverallSettings;
        std::vector<DropdownMenuItem> EditorItems;
        std::vector<DropdownMenuItem> PresetItems;
        PVA_THEME_FIELDS(OverallSettings, EditorItems, PresetItems)
    };

    explicit WidgetEditorDropdownMenuSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~WidgetEditorDropdownMenuSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    DropdownPanelSetting DropdownPanelSettings;
    DropdownMenuItems DropdownItemsSettings;
    PVA_THEME_FIELDS(DropdownPanelSettings, DropdownItemsSettings)

private:
    std::unique_ptr<WidgetEditorDropdownMenuUiSettings> uiSettings_;
};

} // namespace PVA::GUI
PVA_THEME_ENUM_NAMES(PVA::GUI::WidgetEditorDropdownMenuSettingsInstaller::DropdownMenuItemContextType, None, EditWidgetName,
                     EditWidgetIcon, SetWidgetPinned, EditWidgetProperties, DeleteWidget, ExitEditor, EditWidgetInfo)
