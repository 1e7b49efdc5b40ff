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

class WidgetViewDropdownMenuUiSettings;

// The view mode's widget menu's look and rows; binds its records for the menus' accessor.
class WidgetViewDropdownMenuSettingInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "WidgetViewDropdownMenuSettingInstaller.json";

    // None is 5 here, not 0.
    enum class DropdownMenuItemContextType : std::int32_t {
        Edit, Info, Share, New, HiddenWidgets, None, Delete, Unsubscribe, Refresh, TakeScreenshot, DuplicateWidget
    };
    struct DropdownPanelSetting {
        float WidthPx = 0;
        float PaddingTop = 0;
        float PaddingBottom = 0;
        engine::RectOffset AbsolutePosition;
        float RoundedCornerRadiusMultiplierInBaseFour = 0;
        engine::Color Color;
        GUI::TransitionAnimationType TransitionAnimationType = GUI::TransitionAnimationType::Fade;
        PVA_THEME_FIELDS(WidthPx, PaddingTop, PaddingBottom, AbsolutePosition, RoundedCornerRadiusMultiplierInBaseFour,
                         Color, TransitionAnimationType)
    };
    struct DropdownMenuItemSettings {
        float HeightPx = 0;
        float DelimiterHeightPx = 0;
        float ContentSpacing = 0;
        float IconWidthPx = 0;
        std::int32_t FontSize = 0;
        float LabelLetterSpacing = 0;
        ThemeFont LabelFont;
        ColorStateList LabelSettings;
        ThemeTemplate MenuItemPrefab;
        PVA_THEME_FIELDS(HeightPx, DelimiterHeightPx, ContentSpacing, IconWidthPx, FontSize, LabelLetterSpacing,
                         LabelFont, LabelSettings, MenuItemPrefab)
    };
    struct DropdownMenuItem {
        UiMenuItemType Type = UiMenuItemType::ItemDefault;
        DropdownMenuItemContextType ContextType = DropdownMenuItemContextType::None;
        InteractableComponentStateType DefaultState = InteractableComponentStateType::Enabled;
        std::string Text;
        ThemeSprite Icon;
        Network::ActionCommandParser::ActionCommand Action;
        PVA_THEME_FIELDS(Type, ContextType, DefaultState, Text, Icon, Action)
    };
    struct DropdownMenuItems {
        DropdownMenuItemSettings OverallSettings;
        std::vector<DropdownMenuItem> Items;
        PVA_THEME_FIELDS(OverallSettings, Items)
    };

    explicit WidgetViewDropdownMenuSettingInstaller(const std::filesystem::path& settingsFolder);
    ~WidgetViewDropdownMenuSettingInstaller() override;
    void InstallBindings(engine::Container& container) override;

    DropdownPanelSetting DropdownPanelSettings;
    DropdownMenuItems DropdownItemsSettings;
    PVA_THEME_FIELDS(DropdownPanelSettings, DropdownItemsSettings)

private:
    std::unique_ptr<WidgetViewDropdownMenuUiSettings> uiSettings_;
};

} // namespace PVA::GUI
PVA_THEME_ENUM_NAMES(PVA::GUI::WidgetViewDropdownMenuSettingInstaller::DropdownMenuItemContextType, Edit, Info, Share,
                     New, HiddenWidgets, None, Delete, Unsubscribe, Refresh, TakeScreenshot, DuplicateWidget)
