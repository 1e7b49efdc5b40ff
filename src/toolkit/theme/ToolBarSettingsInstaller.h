/*
 * Describes the tool bar's theme record as nested structs, one level per part of the JSON, and the
 * installer that owns the loaded values. The root object splits into the view mode look, the
 * editor mode tabs and a common tab geometry. The constructor fills these members and
 * InstallBindings hands them on, so they should hold their final values by then.
 */
#pragma once

#include "engine/container/IInstaller.h"
#include "model/values/GSize.h"
#include "network/ActionCommandParser.h"
#include "toolkit/theme/ThemeAssets.h"
#include "toolkit/theme/ThemeSharedRecords.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

// A forward declaration is enough for the unique_ptr member, as the constructor and destructor are
// defined in the .cpp.
class ToolBarUiSettings;

// The tool bar's look and editor tabs; binds its records for the GUI shell's accessor.
class ToolBarSettingsInstaller : public engine::IInstaller {
public:
    static constexpr const char* FileName = "ToolBarSettingsInstaller.json";

    struct BarSettings {
        float HeightPx = 0;
        engine::Color Color;
        PVA_THEME_FIELDS(HeightPx, Color)
    };
    // Used in two places: as the base of the view tab record and as the separate TabSettings
    // member. These are distinct objects with their own values, so changing one does not affect
    // the other.
    struct TabSettingsBase {
        float HeightPx = 0;
        float TabMinWidth = 0;
        float TabMaxWidth = 0;
        float HorizontalLabelMargin = 0;
        float TabMinVisibleWidthInPercents = 0;
        float TabMaxVisibleWidthInPercents = 0;
        float TopPanelHeight = 0;
        float BotPanelHeight = 0;
        float OutlineHeight = 0;
        std::int32_t FontSize = 0;
        float FontLetterSpacing = 0;
        ThemeFont LabelFont;
        Core::Models::GSize DefaultIconPanelSize;
        PVA_THEME_FIELDS(HeightPx, TabMinWidth, TabMaxWidth, HorizontalLabelMargin, TabMinVisibleWidthInPercents,
                         TabMaxVisibleWidthInPercents, TopPanelHeight, BotPanelHeight, OutlineHeight, FontSize,
                         FontLetterSpacing, LabelFont, DefaultIconPanelSize)
    };
    // The fields of the common tab geometry.
#define PVA_TAB_SETTINGS_BASE_FIELDS                                                                                 \
    HeightPx, TabMinWidth, TabMaxWidth, HorizontalLabelMargin, TabMinVisibleWidthInPercents,                          \
        TabMaxVisibleWidthInPercents, TopPanelHeight, BotPanelHeight, OutlineHeight, FontSize, FontLetterSpacing,     \
        LabelFont, DefaultIconPanelSize
    // The field list names the inherited fields again next to its own. A field added to
    // TabSettingsBase must therefore also be added to the macro above, or it will be left out of
    // this record's list.
    struct TabSettingView : TabSettingsBase {
        Core::Models::GSize NormalIconPanelSize;
        Core::Models::GSize PinnedIconPanelSize;
        Core::Models::GSize WidgetIconSize;
        Core::Models::GSize AppIconSize;
        ThemeSprite NormalWidgetIconSprite;
        ThemeSprite PinnedWidgetIconSprite;
        ThemeSprite AppIconSprite;
        ColorStateList WidgetIconSettings;
        ColorStateList AppIconSettings;
        ColorStateList LabelSettings;
        PVA_THEME_FIELDS(PVA_TAB_SETTINGS_BASE_FIELDS, NormalIconPanelSize, PinnedIconPanelSize, WidgetIconSize,
                         AppIconSize, NormalWidgetIconSprite, PinnedWidgetIconSprite, AppIconSprite, WidgetIconSettings,
                         AppIconSettings, LabelSettings)
    };
    // Has no InitialState, which ToolBarUiSettings::Tabs detects at compile time; tabs of this
    // type start as Enabled.
    struct TabSettingEditor {
        ThemeSprite TabIcon;
        std::string TabText;
        Network::ActionCommandParser::ActionCommand Action;
        PVA_THEME_FIELDS(TabIcon, TabText, Action)
    };
    // Adding InitialState is what makes ToolBarUiSettings::Tabs use an authored starting state
    // instead of Enabled.
    struct AppIconPickerTabSettingEditor : TabSettingEditor {
        InteractableComponentStateType InitialState = InteractableComponentStateType::Enabled;
        PVA_THEME_FIELDS(TabIcon, TabText, Action, InitialState)
    };
    struct NavigationBackTab : TabSettingEditor {
        InteractableComponentStateType InitialState = InteractableComponentStateType::Enabled;
        PVA_THEME_FIELDS(TabIcon, TabText, Action, InitialState)
    };
    struct CreateWidgetTabSetting {
        std::string Caption;
        ThemeSprite Icon;
        PVA_THEME_FIELDS(Caption, Icon)
    };
    struct ViewSettings {
        BarSettings Bar;
        TabSettingView Tab;
        CreateWidgetTabSetting CreateWidgetTab;
        ThemeTemplate NormalTabPrefab;
        ThemeTemplate PinnedTabPrefab;
        // The three hidden colours apply whenever a widget is not visible, and then win over both
        // the state lists and the global theme.
        engine::Color HiddenWidgetAppIconColor;
        engine::Color HiddenWidgetIconColor;
        engine::Color HiddenWidgetLabelColor;
        PVA_THEME_FIELDS(Bar, Tab, CreateWidgetTab, NormalTabPrefab, PinnedTabPrefab, HiddenWidgetAppIconColor,
                         HiddenWidgetIconColor, HiddenWidgetLabelColor)
    };
    // For these tabs GetEditorTabViewModels does not use InitialState. It derives the state from
    // the action's value, which is read as a control group number.
    struct PresetsSettings {
        std::vector<NavigationBackTab> Tabs;
        PVA_THEME_FIELDS(Tabs)
    };
    // The qualified type names below are needed because several members share their type's name.
    // Once the member NavigationBackTab is declared, the plain name would mean the member inside
    // this struct.
    struct EditorSettings {
        BarSettings Bar;
        // Used for tool bar states that have no tab list of their own, unless the preset editor is
        // enabled, in which case no tabs are shown.
        std::vector<TabSettingEditor> DefaultStateTabs;
        std::vector<AppIconPickerTabSettingEditor> AppIconPickerStateTabs;
        // Serves two states, the context menu icon picker and the attribute panel icon picker, so
        // an edit to this list shows in both.
        std::vector<AppIconPickerTabSettingEditor> ContextMenuIconPickerStateTabs;
        ToolBarSettingsInstaller::NavigationBackTab NavigationBackTab;
        ToolBarSettingsInstaller::NavigationBackTab NavigationBackToParentTab;
        ToolBarSettingsInstaller::NavigationBackTab ResetValueTab;
        ToolBarSettingsInstaller::NavigationBackTab PresetsTab;
        ToolBarSettingsInstaller::PresetsSettings PresetsSettings;
        ThemeTemplate DefaultStateTabPrefab;
        PVA_THEME_FIELDS(Bar, DefaultStateTabs, AppIconPickerStateTabs, ContextMenuIconPickerStateTabs,
                         NavigationBackTab, NavigationBackToParentTab, ResetValueTab, PresetsTab, PresetsSettings,
                         DefaultStateTabPrefab)
    };

    explicit ToolBarSettingsInstaller(const std::filesystem::path& settingsFolder);
    ~ToolBarSettingsInstaller() override;
    void InstallBindings(engine::Container& container) override;

    // Public so that the record reader can fill them through the field list. The accessor is built
    // from these same three members.
    ViewSettings View;
    EditorSettings Editor;
    TabSettingsBase TabSettings;
    PVA_THEME_FIELDS(View, Editor, TabSettings)

private:
    // Empty until InstallBindings runs. Running it again replaces the accessor, which invalidates
    // pointers to the earlier one.
    std::unique_ptr<ToolBarUiSettings> uiSettings_;
};

} // namespace PVA::GUI
