#pragma once

#include "engine/loop/CancellationSource.h"
#include "engine/reactive/Disposable.h"
#include "toolkit/theme/ShellThemeEnums.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace PVA::GUI {

class BarIconLoader;
class ToolBarScroller;
class ToolBarTabView;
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
