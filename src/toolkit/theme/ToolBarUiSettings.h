#pragma once

#include "foundation/controllers/Singleton.h"
#include "toolkit/theme/ThemeRules.h"
#include "toolkit/theme/ToolBarSettingsInstaller.h"
#include "toolkit/theme/ShellThemeEnums.h"
#include "toolkit/theme/ToolBarTabModels.h"

#include "engine/loop/CancellationToken.h"
#include "network/LocalStorageService.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::GUI {

#define PVA_TOOL_BAR_UI_SETTINGS_GETTERS(GET, STATE)                                                                   \
    GET(float, GetToolBarViewHeight, R::Px(_view.Bar.HeightPx))                                                        \
    GET(engine::Color, GetToolBarViewColor, _view.Bar.Color)                                                           \
    GET(float, GetToolBarTabHeight, R::Px(_tab.HeightPx))                                                              \
    GET(float, GetToolBarTabMinWidth, R::Px(_tab.TabMinWidth))                                                         \
    GET(float, GetToolBarTabMaxWidth, R::Px(_tab.TabMaxWidth))                                                         \
    GET(float, GetToolBarTabHorizontalLabelMargin, R::Px(_tab.HorizontalLabelMargin))                                  \
    GET(float, GetToolBarTabMinVisibleWidthInPercents, _tab.TabMinVisibleWidthInPercents)                              \
    GET(float, GetToolBarTabMaxVisibleWidthInPercents, _tab.TabMaxVisibleWidthInPercents)                              \
    GET(float, GetToolBarTabOutlineHeight, R::Px(_tab.OutlineHeight))                                                  \
    GET(std::int32_t, GetToolBarTabLabelFontSize, R::Font(_tab.FontSize))                                              \
    GET(float, GetToolBarTabLabelFontLetterSpacing, _tab.FontLetterSpacing)                                            \
    GET(ThemeFont, GetToolBarTabLabelFont, _tab.LabelFont)                                                             \
    GET(Core::Models::GSize, GetToolBarTabIconSize, R::Size(_tab.DefaultIconPanelSize))                                \
    GET(ThemeSprite, GetToolBarEditorNavigationBackToParentIcon, _editor.NavigationBackToParentTab.TabIcon)            \
    STATE(engine::Color, GetToolBarEditorTabIconColor, R::GlobalColor(UiComponentType::Icon, state))                   \
    STATE(engine::Color, GetToolBarEditorTabLabelColor, R::GlobalColor(UiComponentType::Label, state))                 \
    STATE(engine::Color, GetToolBarTabOverlayColor, R::GlobalColor(UiComponentType::Overlay, state))                   \
    STATE(engine::Color, GetToolBarTabOutlineColor, R::GlobalColor(UiComponentType::Outline, state))

// The tool bar's theme accessor: sizes, fonts and the colours of its tabs by state. Which tabs the
// bar shows, and their icons, are the tool bar's own.
class ToolBarUiSettings : public Core::Controllers::Singleton<ToolBarUiSettings> {
public:
    using Installer = ToolBarSettingsInstaller;
    using R = ThemeRules;
    static constexpr const char* CREATE_WIDGET_UID = "CREATE_WIDGET_UID";

    // The records must outlive this object.
    ToolBarUiSettings(const Installer::ViewSettings& toolBarViewSettings,
                      const Installer::EditorSettings& toolBarEditorSettings,
                      const Installer::TabSettingsBase& defaultTabSettings)
        : _view(toolBarViewSettings), _editor(toolBarEditorSettings), _tab(defaultTabSettings)
    {
    }

    PVA_TOOL_BAR_UI_SETTINGS_GETTERS(PVA_THEME_GETTER, PVA_THEME_STATE_GETTER)

    Core::Models::GSize GetToolBarViewTabIconPanelSize(bool pinned) const
    {
        return R::Size(pinned ? _view.Tab.PinnedIconPanelSize : _view.Tab.NormalIconPanelSize);
    }
    Core::Models::GSize GetToolBarViewTabWidgetIconSize(bool) const { return R::Size(_view.Tab.WidgetIconSize); }
    Core::Models::GSize GetToolBarViewTabAppIconSize(bool) const { return R::Size(_view.Tab.AppIconSize); }

    // A widget tab's colours; `visible` tells whether its widget shows in the active layout.
    engine::Color GetToolBarViewTabAppIconColor(bool visible, bool pinned, InteractableComponentStateType state) const;
    engine::Color GetToolBarViewTabLabelColor(bool visible, bool pinned, InteractableComponentStateType state) const;
    // `widgetIconColor` is the colour of the widget's own icon, when it has one.
    engine::Color GetToolBarViewTabWidgetIconColor(bool visible, bool pinned, InteractableComponentStateType state,
                                                   std::optional<engine::Color> widgetIconColor) const;

    // Tab models, built anew on every call.
    ToolBarTabEditorModel GetToolBarEditorNavigationBackTab() const { return Tab(_editor.NavigationBackTab, _editor.NavigationBackTab.InitialState); }
    // The back tab's look with the command of that type and no value.
    ToolBarTabEditorModel GetToolBarEditorNavigationBackTabOverride(Network::ActionCommandParser::CommandType action) const;
    ToolBarTabEditorModel GetToolBarEditorResetTab() const { return Tab(_editor.ResetValueTab, _editor.ResetValueTab.InitialState); }
    ToolBarTabEditorModel GetToolBarEditorPresetsTab() const { return Tab(_editor.PresetsTab, _editor.PresetsTab.InitialState); }
    std::vector<ToolBarTabEditorModel> GetDefault() const;
    // The editor tabs of the tool bar's state; none in the default states while the preset editor
    // is on.
    std::vector<ToolBarTabEditorModel> GetEditorTabViewModels(ToolBarStateType state, bool presetEditorEnabled) const;
    ToolBarWidgetTabModel GetToolBarViewCreateWidgetViewModel() const;

    // A widget tab's icon when its widget has none of its own.
    const ThemeSprite& GetToolBarViewTabDefaultWidgetIcon(bool pinned) const
    {
        return pinned ? _view.Tab.PinnedWidgetIconSprite : _view.Tab.NormalWidgetIconSprite;
    }
    const ThemeSprite& GetToolBarViewCreateWidgetIcon() const { return _view.CreateWidgetTab.Icon; }

    // The layout's app icon, loaded once per passport hash and then answered from the cache at
    // once. No hash: no answer. A load whose token was cancelled meanwhile answers nothing and
    // caches nothing; of two loads of one hash the first stored result stays.
    using AppIconDone = std::function<void(std::shared_ptr<engine::Sprite>)>;
    void GetToolBarViewTabAppIconSprite(const std::string& passportHash, engine::CancellationToken token, AppIconDone done) const;

private:
    static ToolBarTabEditorModel Tab(const Installer::TabSettingEditor& tab, InteractableComponentStateType state)
    {
        return {tab.TabIcon, tab.TabText, tab.Action, state};
    }
    template <class TTab>
    static std::vector<ToolBarTabEditorModel> Tabs(const std::vector<TTab>& tabs);
    // The presets menu's tab of a control group starts selected when it is the authored default.
    static InteractableComponentStateType PresetsTabState(const Installer::NavigationBackTab& tab);

    // The override of the state from the list when its flag for the tab kind is set.
    static std::optional<engine::Color> TabOverride(const ColorStateList& list, bool visible, bool pinned,
                                                    InteractableComponentStateType state, engine::Color hidden);
    engine::Color TabColor(const ColorStateList& list, UiComponentType kind, engine::Color hidden, bool visible,
                           bool pinned, InteractableComponentStateType state) const;

    const Installer::ViewSettings& _view;
    const Installer::EditorSettings& _editor;
    const Installer::TabSettingsBase& _tab;
    // Shared with the loads in flight, which may end after this object.
    using AppIconCache = std::map<std::string, std::optional<Network::LocalStorageService::CachedSpriteResult>, std::less<>>;
    std::shared_ptr<AppIconCache> _appIconCache = std::make_shared<AppIconCache>();
};

} // namespace PVA::GUI
