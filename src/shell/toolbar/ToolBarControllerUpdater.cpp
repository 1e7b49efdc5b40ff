#include "shell/toolbar/ToolBarControllerUpdater.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/GridLayoutGroup.h"
#include "engine/scene/LayoutRebuilder.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "foundation/logging/AppLogger.h"
#include "network/events/NetworkEvents.h"
#include "shell/BarIconLoader.h"
#include "shell/toolbar/ToolBarScroller.h"
#include "shell/toolbar/ToolBarTabEditor_ViewModel.h"
#include "shell/toolbar/ToolBarTabView.h"
#include "shell/toolbar/ToolBarTabView_ViewModel.h"
#include "shell/toolbar/ToolBarView.h"
#include "toolkit/theme/ToolBarUiSettings.h"

#include <algorithm>
#include <cmath>

namespace PVA::GUI {
namespace {

using State = InteractableComponentStateType;

const ToolBarTabView_ViewModel* WidgetModel(const ToolBarTabView& tab) { return dynamic_cast<const ToolBarTabView_ViewModel*>(tab.Model().get()); }
const ToolBarTabEditor_ViewModel* EditorModel(const ToolBarTabView& tab)
{
    return dynamic_cast<const ToolBarTabEditor_ViewModel*>(tab.Model().get());
}

bool IsEditorState(ToolBarStateType state)
{
    const auto value = static_cast<int>(state);
    return value == 1 || value == 3 || (value >= 5 && value <= 10);
}

// The theme's icon of the key on the tab, once the loader has it.
void LoadThemeIcon(BarIconLoader* icons, ToolBarTabView& tab, const std::string& key, engine::CancellationToken token)
{
    if (!icons || key.empty()) {
        return;
    }
    icons->Load(key, std::move(token), [view = engine::Handle<ToolBarTabView>(&tab)](const BarIconLoader::Icon& icon) {
        if (ToolBarTabView* alive = view.Get(); alive && icon) {
            alive->SetWidgetSvgIconSprite(icon);
        }
    });
}

// Shows the widget's icon once its lookup ends, unless the bar was refreshed meanwhile or the tab
// is gone; a failed lookup leaves the icon as it was. Without an icon of its own, `fallback`.
engine::Task<> ShowWidgetIcon(engine::Handle<ToolBarTabView> view, engine::Task<Core::SpriteData> lookup, engine::CancellationToken token,
                              std::function<void(ToolBarTabView&)> fallback)
{
    Core::SpriteData icon;
    try {
        icon = co_await lookup;
    } catch (const std::exception& error) {
        MerrowinLab::Utils::AppLogger::PrintException(error);
        co_return;
    }
    ToolBarTabView* alive = view.Get();
    if (!alive || token.IsCancellationRequested()) {
        co_return;
    }
    if (icon.Type == Core::SpriteDataType::Svg && icon.Icon) {
        alive->SetWidgetSvgIconSprite(icon.Icon);
    } else if (icon.Sprite) {
        alive->SetWidgetIconSprite(icon.Sprite);
    } else {
        fallback(*alive);
    }
}

} // namespace

ToolBarControllerUpdater::ToolBarControllerUpdater(ToolBarView& bar, const ToolBarUiSettings& settings, ToolBarScroller& scroller, Sources sources)
    : _bar(bar), _settings(settings), _scroller(scroller), _sources(std::move(sources))
{
}

void ToolBarControllerUpdater::MassiveUpdateToolBar(const std::vector<ToolBarTabView*>& tabs)
{
    // Sizes and fonts first: the width takes the widest label of the app's own words.
    UpdateContentSize(tabs);
    UpdateContentIconsAndFonts(tabs);
    UpdateGridSettings(tabs);
    UpdateText(tabs);
    UpdateTabStates(tabs);
    _scroller.AutoScroll(tabs);
}

void ToolBarControllerUpdater::UpdateToolBarTab(ToolBarTabView& tab)
{
    UpdateTabState(tab);
    const std::vector<ToolBarTabView*> one{&tab};
    UpdateContentSize(one);
    // The rest of the bar keeps its loads: cancelling them left its pooled tabs with the icons
    // of the bar they showed before.
    UpdateContentIconsAndFonts(one, true);
    UpdateText(one);
}

void ToolBarControllerUpdater::UpdateBarHeightAndBackground()
{
    _bar.SetHeight(_settings.GetToolBarViewHeight());
    _bar.SetBackgroundColor(_settings.GetToolBarViewColor());
}

void ToolBarControllerUpdater::UpdateGridSettings(const std::vector<ToolBarTabView*>& tabs)
{
    if (tabs.empty()) {
        return;
    }
    const auto bar = _bar.Size();
    // An editor tab is never narrower than its label: five tabs shared the bar at a width that cut
    // "Background", where six scrolled at a wider one that held it. Widget names may still be cut.
    float captions = 0;
    for (auto* tab : tabs) {
        if (EditorModel(*tab)) {
            captions = std::max(captions, tab->LabelWidthFor(tab->Model()->TabText) + 2 * _settings.GetToolBarTabHorizontalLabelMargin());
        }
    }
    // The captions widen the authored minimum up to the maximum; they never narrow it.
    const float minWidth = std::max(_settings.GetToolBarTabMinWidth(), std::min(captions, _settings.GetToolBarTabMaxWidth()));
    float width = std::min(bar.width / static_cast<float>(tabs.size()), _settings.GetToolBarTabMaxWidth());
    if (width < minWidth) {
        if (engine::ScrollRect* scroll = _bar.ScrollView.Get()) {
            scroll->SetEnabled(true);
        }
        width = ValidateTabsVisibilityConstraints(bar.width, tabs.size(), minWidth, minWidth, _settings.GetToolBarTabMaxWidth());
    }
    if (engine::GridLayoutGroup* grid = _bar.GridLayout.Get()) {
        grid->SetCellSize({width, _settings.GetToolBarTabHeight()});
    }
}

float ToolBarControllerUpdater::ValidateTabsVisibilityConstraints(float barWidth, std::size_t count, float width, float minWidth, float) const
{
    if (width > minWidth || static_cast<float>(count) * width < barWidth || width <= 0) {
        return width;
    }
    const float ratio = barWidth / width;
    const float whole = std::floor(ratio);
    const float fraction = ratio - whole;
    if (fraction > _settings.GetToolBarTabMaxVisibleWidthInPercents()) {
        return barWidth / (whole + 0.5F);
    }
    // Below one whole tab the half-tab rule would give a negative or infinite width: the minimum stays.
    if (fraction < _settings.GetToolBarTabMinVisibleWidthInPercents() && whole >= 1) {
        return barWidth / (whole - 0.5F);
    }
    return width;
}

void ToolBarControllerUpdater::UpdateContentSize(const std::vector<ToolBarTabView*>& tabs)
{
    for (auto* tab : tabs) {
        if (!tab->Model()) {
            continue;
        }
        tab->SetHorizontalLabelMargin(_settings.GetToolBarTabHorizontalLabelMargin());
        if (const auto* widget = WidgetModel(*tab)) {
            tab->SetIconPanelSize(_settings.GetToolBarViewTabIconPanelSize(widget->IsPinned));
            tab->SetWidgetIconSize(_settings.GetToolBarViewTabWidgetIconSize(widget->IsPinned));
            tab->SetAppIconSize(_settings.GetToolBarViewTabAppIconSize(widget->IsPinned));
        } else {
            tab->SetIconPanelSize(_settings.GetToolBarTabIconSize());
            tab->SetWidgetIconSize(_settings.GetToolBarTabIconSize());
        }
        tab->SetLabelFontSize(_settings.GetToolBarTabLabelFontSize());
        tab->SetLabelFontLetterSpacing(_settings.GetToolBarTabLabelFontLetterSpacing());
        tab->SetOutlineHeight(_settings.GetToolBarTabOutlineHeight());
    }
}

void ToolBarControllerUpdater::LoadIcon(ToolBarTabView& tab, const std::string& key, const std::unique_ptr<engine::CancellationSource>& source)
{
    LoadThemeIcon(_sources.Icons, tab, key, source->Token());
}

void ToolBarControllerUpdater::LoadWidgetIcon(ToolBarTabView& tab, const ToolBarTabView_ViewModel& widget)
{
    const std::string fallback = _settings.GetToolBarViewTabDefaultWidgetIcon(widget.IsPinned).Key;
    if (!_sources.WidgetIcon) {
        LoadIcon(tab, fallback, _widgetIconTaskToken);
        return;
    }
    auto token = _widgetIconTaskToken->Token();
    ShowWidgetIcon(engine::Handle<ToolBarTabView>(&tab), _sources.WidgetIcon(widget.WidgetUid, token), token,
                   [icons = _sources.Icons, fallback, token](ToolBarTabView& shown) { LoadThemeIcon(icons, shown, fallback, token); });
}

void ToolBarControllerUpdater::UpdateContentIconsAndFonts(const std::vector<ToolBarTabView*>& tabs, bool keepEarlierLoads)
{
    // A new refresh abandons the loads of the one before.
    if (!keepEarlierLoads) {
        _iconTaskToken->Cancel();
        _widgetIconTaskToken->Cancel();
        _iconTaskToken = std::make_unique<engine::CancellationSource>();
        _widgetIconTaskToken = std::make_unique<engine::CancellationSource>();
    }
    const std::string hash = _sources.ActiveLayoutPassportHash ? _sources.ActiveLayoutPassportHash() : std::string();
    for (auto* tab : tabs) {
        if (const auto* editor = EditorModel(*tab)) {
            // The catalogue's icons are drawn black; the loader's copy of the same file is white,
            // so the state colour shows.
            const std::string key = !editor->TabIconKey.empty() ? editor->TabIconKey : editor->TabIcon ? editor->TabIcon->name : std::string();
            if (_sources.Icons && !key.empty()) {
                LoadIcon(*tab, key, _widgetIconTaskToken);
            } else if (editor->TabIcon) {
                tab->SetWidgetSvgIconSprite(editor->TabIcon);
            }
            continue;
        }
        const auto* widget = WidgetModel(*tab);
        if (!widget) {
            continue;
        }
        if (widget->IsCreateWidgetTab()) {
            LoadIcon(*tab, _settings.GetToolBarViewCreateWidgetIcon().Key, _widgetIconTaskToken);
        } else {
            LoadWidgetIcon(*tab, *widget);
        }
        tab->SetAppIconSprite(nullptr);
        if (!widget->IsPinned) {
            _settings.GetToolBarViewTabAppIconSprite(hash, _iconTaskToken->Token(), [view = engine::Handle<ToolBarTabView>(tab)](auto sprite) {
                if (ToolBarTabView* alive = view.Get()) {
                    alive->SetAppIconSprite(std::move(sprite));
                }
            });
        }
        tab->SetLabelFont(_settings.GetToolBarTabLabelFont().Key);
    }
}

void ToolBarControllerUpdater::UpdateText(const std::vector<ToolBarTabView*>& tabs)
{
    std::vector<engine::Handle<ToolBarTabView>> texts;
    for (auto* tab : tabs) {
        if (!tab->Model()) {
            continue;
        }
        tab->SetLabelText(tab->Model()->TabText);
        texts.emplace_back(tab);
    }
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    if (!scheduler || texts.empty()) {
        return;
    }
    // The masks cut at the labels' widths: the tabs are laid out at their new width first, and the
    // whole text is set again, since the cut made when it was first set (at the pooled tab's old
    // width) keeps only what fitted then.
    _frameJobs.Add(scheduler->NextFrame([this, texts = std::move(texts)] {
        if (engine::SceneObject* content = _bar.ScrollContent.Get()) {
            engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
        }
        for (const auto& view : texts) {
            if (ToolBarTabView* alive = view.Get(); alive && alive->Model()) {
                alive->SetLabelText(alive->Model()->TabText);
                alive->UpdateLabelWrapping();
            }
        }
    }));
}

void ToolBarControllerUpdater::UpdateTabStates(const std::vector<ToolBarTabView*>& tabs)
{
    engine::Scheduler* scheduler = engine::Scheduler::Current();
    for (auto* tab : tabs) {
        const auto& model = tab->Model();
        if (model && CurrentState() == ToolBarStateType::EditorPresetsMenu && model->IsSelected() && _publishedSelectedTab.lock() != model &&
            scheduler) {
            _publishedSelectedTab = model;
            _frameJobs.Add(scheduler->NextFrame([command = model->ActionCommand()] {
                Core::Signals::ActionCommandEvent::Invoke(Core::Signals::ActionCommandEventSignalData(command, nullptr, ""));
            }));
        }
        UpdateTabState(*tab);
    }
}

void ToolBarControllerUpdater::UpdateTabState(ToolBarTabView& tab)
{
    const auto& model = tab.Model();
    if (!model) {
        return;
    }
    const auto state = CurrentState();
    const State tabState = model->State();
    if (IsEditorState(state)) {
        if (!EditorModel(tab)) {
            return;
        }
        tab.SetWidgetIconColor(_settings.GetToolBarEditorTabIconColor(tabState));
        tab.SetLabelColor(_settings.GetToolBarEditorTabLabelColor(tabState));
    } else if (state == ToolBarStateType::View) {
        const auto* widget = WidgetModel(tab);
        if (!widget) {
            return;
        }
        const bool visible = widget->IsWidgetVisible();
        tab.SetAppIconColor(_settings.GetToolBarViewTabAppIconColor(visible, widget->IsPinned, State::Enabled));
        tab.SetLabelColor(_settings.GetToolBarViewTabLabelColor(visible, widget->IsPinned, tabState));
        const auto own = _sources.WidgetIconColor ? _sources.WidgetIconColor(widget->WidgetUid) : std::nullopt;
        tab.SetWidgetIconColor(_settings.GetToolBarViewTabWidgetIconColor(visible, widget->IsPinned, State::Enabled, own));
    } else {
        return;
    }
    tab.SetOverlayColor(_settings.GetToolBarTabOverlayColor(tabState));
    tab.SetOutlineColor(_settings.GetToolBarTabOutlineColor(tabState));
    tab.UpdateInteractableState();
}

} // namespace PVA::GUI
