/*
 * Answers the tool bar's questions about tab icons, colours and editor tabs from the loaded theme
 * records. Colours go through a chain: an override for the state, then the global theme, with the
 * hidden colour taking over for invisible widgets. App icons come from a cache shared with a
 * coroutine that fills it after loading from local storage. Editor tabs are turned from records
 * into models, with the tool bar state choosing the list.
 */
#include "toolkit/theme/ToolBarUiSettings.h"

#include "engine/loop/Task.h"
#include "model/enums/ControlGroup.h"
#include "toolkit/theme/PanelsUiSettings.h"

#include <charconv>

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;

// Tests all four channels, so opaque black (sum 1) and transparent white (sum 3) both count as
// real colours. The small limit absorbs float noise: four channels of 1e-6 sum to 4e-12 and still
// count as empty.
bool IsTransparentBlack(const engine::Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }

// Cache, hash, token and callback are taken by value because the coroutine can outlive the
// caller's references. The shared pointer keeps the cache alive even if the settings object is
// gone when the load ends.
template <class Cache>
engine::Task<> LoadAppIcon(std::shared_ptr<Cache> cache, std::string hash, engine::CancellationToken token, ToolBarUiSettings::AppIconDone done)
{
    auto* storage = Network::LocalStorageService::Instance();
    if (!storage) {
        co_return;
    }
    // Called outside the co_await: this compiler destroys an awaited call's temporaries twice.
    auto fetch = storage->GetStorageItemAsSprite(hash);
    auto result = co_await fetch;
    // Checked after the wait, since cancellation may come while loading. A cancelled load neither
    // fills the cache nor calls back.
    if (token.IsCancellationRequested()) {
        co_return;
    }
    // Two requests for one hash may both be loading, as the cache is filled only at the end. The
    // first to finish is kept, and the later one reports that same entry, so both callers get the
    // same sprite.
    const auto [entry, added] = cache->try_emplace(hash, std::move(result));
    if (done) {
        done(entry->second ? entry->second->Sprite : nullptr);
    }
}

} // namespace

// A cached icon is reported before this returns; otherwise the callback comes from the load, so
// callers must cope with either order. An empty hash ends here without a callback. The token
// matters only for a load, not for a cache hit.
void ToolBarUiSettings::GetToolBarViewTabAppIconSprite(const std::string& passportHash, engine::CancellationToken token, AppIconDone done) const
{
    if (passportHash.empty()) {
        return;
    }
    if (const auto found = _appIconCache->find(passportHash); found != _appIconCache->end()) {
        if (done) {
            done(found->second ? found->second->Sprite : nullptr);
        }
        return;
    }
    LoadAppIcon(_appIconCache, passportHash, std::move(token), std::move(done));
}

// An empty result means the list has no say and the caller must choose. Only the first entry for
// the state is used, and pinned and normal tabs each read their own flag and colour.
std::optional<engine::Color> ToolBarUiSettings::TabOverride(const ColorStateList& list, bool visible, bool pinned,
                                                            State state, engine::Color hidden)
{
    const auto* entry = R::First(list, [state](const auto& item) { return item.State == state; });
    if (!entry) {
        return std::nullopt;
    }
    if (pinned && entry->Pinned_ColorGlobalStateOverride) {
        return visible ? entry->Pinned_Color : hidden;
    }
    // An invisible normal tab falls through to an empty result, and the callers then return the
    // hidden colour.
    if (!pinned && entry->Normal_ColorGlobalStateOverride && visible) {
        return entry->Normal_Color;
    }
    return std::nullopt;
}

engine::Color ToolBarUiSettings::TabColor(const ColorStateList& list, UiComponentType kind, engine::Color hidden,
                                          bool visible, bool pinned, State state) const
{
    if (const auto color = TabOverride(list, visible, pinned, state, hidden)) {
        return *color;
    }
    return visible ? R::GlobalColor(kind, state) : hidden;
}

engine::Color ToolBarUiSettings::GetToolBarViewTabAppIconColor(bool visible, bool pinned, State state) const
{
    return TabColor(_view.Tab.AppIconSettings, UiComponentType::Icon, _view.HiddenWidgetAppIconColor, visible, pinned,
                    state);
}

engine::Color ToolBarUiSettings::GetToolBarViewTabLabelColor(bool visible, bool pinned, State state) const
{
    return TabColor(_view.Tab.LabelSettings, UiComponentType::Label, _view.HiddenWidgetLabelColor, visible, pinned,
                    state);
}

engine::Color ToolBarUiSettings::GetToolBarViewTabWidgetIconColor(bool visible, bool pinned, State state,
                                                                  std::optional<engine::Color> widgetIconColor) const
{
    const engine::Color hidden = _view.HiddenWidgetIconColor;
    // A pinned tab that is active or selected skips both the widget's own colour and the theme
    // list, so its highlight is the global icon colour.
    const bool pinnedHighlight = pinned && (state == State::Active || state == State::Selected);
    if (!pinnedHighlight) {
        // A widget colour wins over the theme list, but transparent black is treated as no colour
        // set and moves on to the list.
        if (widgetIconColor && !IsTransparentBlack(*widgetIconColor)) {
            return visible ? *widgetIconColor : hidden;
        }
        if (const auto color = TabOverride(_view.Tab.WidgetIconSettings, visible, pinned, state, hidden)) {
            return *color;
        }
    }
    return visible ? R::GlobalColor(UiComponentType::Icon, state) : hidden;
}

template <class TTab>
std::vector<ToolBarTabEditorModel> ToolBarUiSettings::Tabs(const std::vector<TTab>& tabs)
{
    std::vector<ToolBarTabEditorModel> models;
    models.reserve(tabs.size());
    for (const auto& tab : tabs) {
        // Decided at compile time for each tab type, so one template serves records with and
        // without an authored starting state.
        if constexpr (requires { tab.InitialState; }) {
            models.push_back(Tab(tab, tab.InitialState));
        } else {
            models.push_back(Tab(tab, State::Enabled));
        }
    }
    return models;
}

ToolBarTabEditorModel ToolBarUiSettings::GetToolBarEditorNavigationBackTabOverride(Network::ActionCommandParser::CommandType action) const
{
    // Works on a copy: only the command is replaced, and the icon, text and state of the authored
    // back tab are kept.
    auto model = GetToolBarEditorNavigationBackTab();
    model.Action = Network::ActionCommandParser::CreateLocalCommandFromType(action, "");
    return model;
}

std::vector<ToolBarTabEditorModel> ToolBarUiSettings::GetDefault() const { return Tabs(_editor.DefaultStateTabs); }

State ToolBarUiSettings::PresetsTabState(const Installer::NavigationBackTab& tab)
{
    const auto& value = tab.Action.Value;
    int group = 0;
    const auto* panels = PanelsUiSettings::Instance();
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), group);
    // The whole value must be a number: "3" gives group 3, while "3x", " 3" and an empty value
    // give Enabled, as does a panels accessor that does not exist yet.
    if (!panels || error != std::errc() || end != value.data() + value.size()) {
        return State::Enabled;
    }
    return panels->GetPresetsPanelState(static_cast<Core::Models::ControlGroup>(group));
}

std::vector<ToolBarTabEditorModel> ToolBarUiSettings::GetEditorTabViewModels(ToolBarStateType state, bool presetEditorEnabled) const
{
    switch (state) {
    case ToolBarStateType::EditorAppIconPicker: return Tabs(_editor.AppIconPickerStateTabs);
    case ToolBarStateType::EditorContextMenuIconPicker:
    case ToolBarStateType::EditorAttributePanelIconPicker: return Tabs(_editor.ContextMenuIconPickerStateTabs);
    case ToolBarStateType::EditorPresetsMenu: {
        std::vector<ToolBarTabEditorModel> models;
        // Built by hand instead of through Tabs, because each state comes from the panels settings
        // at the time of the call.
        for (const auto& tab : _editor.PresetsSettings.Tabs) {
            models.push_back(Tab(tab, PresetsTabState(tab)));
        }
        return models;
    }
    // The preset editor flag matters only here; the states handled above return their tabs
    // whatever its value.
    default: return presetEditorEnabled ? std::vector<ToolBarTabEditorModel>{} : GetDefault();
    }
}

ToolBarWidgetTabModel ToolBarUiSettings::GetToolBarViewCreateWidgetViewModel() const
{
    // The create tab is made to look like a pinned widget tab, with a fixed identifier in place of
    // a real widget's.
    return {CREATE_WIDGET_UID, _view.CreateWidgetTab.Caption, true,
            Network::ActionCommandParser::CreateLocalCommandFromType(Network::ActionCommandParser::CommandType::CreateEmptyWidget, "")};
}

} // namespace PVA::GUI
