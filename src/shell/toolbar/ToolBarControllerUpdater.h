#pragma once

#include "engine/loop/CancellationSource.h"
#include "engine/loop/Task.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "foundation/widgets/SpriteData.h"
#include "toolkit/theme/ShellThemeEnums.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace PVA::GUI {

class BarIconLoader;
class ToolBarScroller;
class ToolBarTabView;
class ToolBarTabView_ViewModel;
class ToolBarUiSettings;
class ToolBarView;

// Lays out, fills and colours the bar's tabs: widths, sizes, icons and fonts, texts, states.
class ToolBarControllerUpdater {
public:
    struct Sources {
        // The recorded tool bar state.
        std::function<ToolBarStateType()> CurrentState;
        // Loads the theme's icons; without it editor tabs named by key show no icon.
        BarIconLoader* Icons = nullptr;
        // The active layout's passport hash, for the app icon of unpinned widget tabs.
        std::function<std::string()> ActiveLayoutPassportHash;
        // The widget's own icon by uid, with no default (an Image without sprite when it has
        // none); without it widget tabs show the settings' default icon.
        std::function<engine::Task<Core::SpriteData>(const std::string& widgetUid, engine::CancellationToken)> WidgetIcon;
        // The colour of the widget's own icon, when it has one.
        std::function<std::optional<engine::Color>(const std::string& widgetUid)> WidgetIconColor;
    };

    ToolBarControllerUpdater(ToolBarView& bar, const ToolBarUiSettings& settings, ToolBarScroller& scroller, Sources sources);

    void MassiveUpdateToolBar(const std::vector<ToolBarTabView*>& tabs);
    void UpdateToolBarTab(ToolBarTabView& tab);
    void UpdateBarHeightAndBackground();
    void UpdateGridSettings(const std::vector<ToolBarTabView*>& tabs);
    float ValidateTabsVisibilityConstraints(float barWidth, std::size_t count, float width, float minWidth, float maxWidth) const;
    void UpdateContentSize(const std::vector<ToolBarTabView*>& tabs);
    // Abandons the icon loads of the refresh before, unless `keepEarlierLoads`.
    void UpdateContentIconsAndFonts(const std::vector<ToolBarTabView*>& tabs, bool keepEarlierLoads = false);
    void UpdateText(const std::vector<ToolBarTabView*>& tabs);
    void UpdateTabStates(const std::vector<ToolBarTabView*>& tabs);
    void UpdateTabState(ToolBarTabView& tab);
    ToolBarStateType CurrentState() const { return _sources.CurrentState ? _sources.CurrentState() : ToolBarStateType::View; }

private:
    void LoadIcon(ToolBarTabView& tab, const std::string& key, const std::unique_ptr<engine::CancellationSource>& source);
    // The widget's own icon, else the settings' default icon of its kind of tab.
    void LoadWidgetIcon(ToolBarTabView& tab, const ToolBarTabView_ViewModel& widget);

    ToolBarView& _bar;
    const ToolBarUiSettings& _settings;
    ToolBarScroller& _scroller;
    Sources _sources;
    std::unique_ptr<engine::CancellationSource> _iconTaskToken = std::make_unique<engine::CancellationSource>();
    std::unique_ptr<engine::CancellationSource> _widgetIconTaskToken = std::make_unique<engine::CancellationSource>();
    // The next-frame jobs of the last refresh: wrap masks and the presets bar's command.
    engine::CompositeDisposable _frameJobs;
    // The presets bar's selected tab whose command went out: a refresh of the same bar does not
    // send it again, a rebuilt bar (new models) does.
    std::weak_ptr<const void> _publishedSelectedTab;
};

} // namespace PVA::GUI
