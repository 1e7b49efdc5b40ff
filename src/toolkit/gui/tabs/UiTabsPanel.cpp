/*
 * Rents one tab per data record and turns toggle changes into colours, an indicator move and a
 * notice to the owner. Initialize copies the records, gives the old tabs back, fills new ones and
 * then subscribes to their toggles. From then on a toggle change, including one caused by Select,
 * arrives at OnValueChanged. The list _tabs decides which tabs count as on show; Dispose empties
 * it, and a delayed selection checks it again before acting.
 */
#include "toolkit/gui/tabs/UiTabsPanel.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/HorizontalLayoutGroup.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "toolkit/TweenHandlerStaticFactory.h"
#include "toolkit/gui/Toggle.h"
#include "toolkit/gui/ToggleGroup.h"
#include "toolkit/gui/UiLabel.h"
#include "toolkit/gui/tabs/UiTab.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace PVA::GUI {

// Copies the references and settings but none of the running state: the copy starts with no tabs,
// pool, listeners or tween and builds its own on first use.
UiTabsPanel::UiTabsPanel(const UiTabsPanel& other)
    : engine::Component(other), _tabTemplate(other._tabTemplate), _panel(other._panel),
      _selectedPlank(other._selectedPlank), _defaultColor(other._defaultColor), _selectedColor(other._selectedColor),
      _allowSwitchOff(other._allowSwitchOff)
{
}

// A fresh copy still refers to the original's template, panel and plank; the map swaps them for
// the copy's counterparts.
void UiTabsPanel::RemapReferences(const engine::CloneMap& map)
{
    _tabTemplate = map.MapComponent(_tabTemplate.Get());
    _panel = map.Map(_panel.Get());
    _selectedPlank = map.Map(_selectedPlank.Get());
}

// Called from Awake and from Initialize, whichever comes first. The template has to be set by
// then: the flag is raised even without one, so no later call builds the pool.
void UiTabsPanel::EnsureInitialized()
{
    if (_isAwaked) {
        return;
    }
    _isAwaked = true;
    _disposables.reserve(5);
    if (UiTab* tabTemplate = _tabTemplate.Get()) {
        _tabPool = std::make_unique<Merrowin::Utils::ViewObjectPool<UiTab>>(_panel.Get(), *tabTemplate, 2);
    }
}

void UiTabsPanel::Initialize(const std::vector<TabData>* args)
{
    EnsureInitialized();
    if (!args) {
        throw std::invalid_argument("No args supplied!");
    }
    if (!_tabPool) {
        throw std::logic_error("UiTabsPanel: no tab template");
    }
    // Each tab keeps a pointer to its record, so the records are copied into a member and the tabs
    // point there, not into the caller's list. Changing the size of _args while tabs are on show
    // would leave those pointers dangling.
    _args = *args;
    Owner().SetActive(true);
    // Runs after both checks, so a call that throws leaves the earlier tabs in place, and before
    // the renting, so the old tabs are back in the pool by then.
    Dispose();
    _counter = 0;
    for (const TabData& data : _args) {
        UiTab& tab = _tabPool->Rent();
        // Active before it is filled: the tab finds its icon and labels among active children.
        tab.Owner().SetActive(true);
        tab.Initialize(data);
        // The counter restarts at 0 for each list, so sibling order follows the list: three
        // records get the indices 0, 1 and 2.
        tab.Owner().SetSiblingIndex(_counter++);
        Colour(tab, false);
        _tabs.emplace_back(tab);
    }
    if (engine::SceneObject* plank = _selectedPlank.Get()) {
        plank->SetActive(false);
    }
    _tabListeners.clear();
    for (const auto& handle : _tabs) {
        UiTab* tab = handle.Get();
        if (Toggle* toggle = tab ? tab->GetToggle() : nullptr) {
            toggle->OnValueChanged.Clear();
            // The listener holds a handle, not a pointer, so a tab destroyed in the meantime is
            // skipped.
            _tabListeners.push_back(toggle->OnValueChanged.Subscribe([this, handle](bool isOn) {
                if (UiTab* alive = handle.Get()) {
                    OnValueChanged(*alive, isOn);
                }
            }));
        }
    }
    engine::SceneObject* parent = Owner().Parent();
    if (auto* layout = parent ? parent->GetComponent<engine::HorizontalLayoutGroup>() : nullptr) {
        // The parent's layout group is off until the next frame, when the callback turns it on
        // again and puts the plank back at x 0, keeping its y.
        layout->SetEnabled(false);
        _relayout = GetScene().GetScheduler().NextFrame(
            [this, life = Token(), group = engine::Handle<engine::HorizontalLayoutGroup>(layout)] {
                // The token is tested before any member is touched, as the panel may be gone when
                // the callback runs.
                if (!life.Alive()) {
                    return;
                }
                if (auto* alive = group.Get()) {
                    alive->SetEnabled(true);
                }
                if (engine::SceneObject* plank = _selectedPlank.Get()) {
                    const engine::Vector3 p = plank->Transform().LocalPosition();
                    plank->Transform().SetLocalPosition({0, p.y, 0});
                }
            });
    }
}

void UiTabsPanel::Colour(UiTab& tab, bool selected) const
{
    const engine::Color color = selected ? _selectedColor : _defaultColor;
    if (engine::Image* icon = tab.Icon()) {
        icon->SetColor(color);
    }
    if (UiLabel* label = tab.Label()) {
        label->SetColor(color);
    }
    if (engine::Text* legacy = tab.LabelLegacy()) {
        legacy->SetColor(color);
    }
}

// A tab switched off is only recoloured. A tab switched on also moves the plank and is announced,
// last of all, so listeners find the colours set and the move already started.
void UiTabsPanel::OnValueChanged(UiTab& tab, bool isOn)
{
    Colour(tab, isOn);
    if (!isOn) {
        return;
    }
    Toggle* toggle = tab.GetToggle();
    if (ToggleGroup* group = toggle ? toggle->Group() : nullptr; group && group->AllowSwitchOff) {
        group->AllowSwitchOff = false; // once a tab is chosen, one always stays chosen
    }
    if (engine::SceneObject* plank = _selectedPlank.Get()) {
        // The earlier slide is stopped first; otherwise two tweens could write the plank's
        // position at once.
        if (_posTweener) {
            _posTweener->Kill(false);
        }
        plank->SetActive(true);
        // Takes x from the tab and y from the plank itself, so the plank slides sideways only.
        const engine::Vector2 to{tab.Transform().LocalPosition().x, plank->Transform().LocalPosition().y};
        _posTweener = TweenHandlerStaticFactory::TweenMove2D(plank->Transform(), to, 0.2f, TweenerPlayStyle::Once);
    }
    _onTabSelected.Invoke(tab);
}

// Matches the plank's width to the first tab every frame, so it follows layout changes; the same
// width serves whichever tab is chosen.
void UiTabsPanel::Update()
{
    UiTab* first = _tabs.empty() ? nullptr : _tabs.front().Get();
    engine::SceneObject* plank = _selectedPlank.Get();
    if (first && plank) {
        plank->Transform().SetSizeDelta({first->Transform().GetRect().width, plank->Transform().SizeDelta().y});
    }
}

engine::Subscription UiTabsPanel::SubscribeToSelected(std::function<void(UiTab&)> action)
{
    return _onTabSelected.Subscribe(std::move(action));
}

void UiTabsPanel::SelectLater(UiTab& tab)
{
    // Drops the finished subscriptions so that the list does not grow with each call.
    std::erase_if(_pendingSelects, [](const engine::Subscription& s) { return s.IsDisposed(); });
    // Initialize restores the layout and resets the plank one frame later. Waiting two frames lets
    // a choice made right after Initialize come after that, when the reset can no longer undo the
    // plank's move.
    _pendingSelects.push_back(GetScene().GetScheduler().AfterFrames(
        2, [this, life = Token(), handle = engine::Handle<UiTab>(tab)] {
            if (!life.Alive()) {
                return;
            }
            UiTab* alive = handle.Get();
            // A living handle is not enough: a tab given back to the pool may still exist, so it
            // must also be in _tabs.
            const bool onShow = alive && std::any_of(_tabs.begin(), _tabs.end(), [&](const auto& h) { return h.Is(alive); });
            if (Toggle* toggle = onShow ? alive->GetToggle() : nullptr) {
                toggle->SetIsOn(true);
            }
        }));
}

void UiTabsPanel::Select(int index)
{
    // With three tabs the indices 0 to 2 pass; with none, every index throws.
    if (index < 0 || index >= static_cast<int>(_tabs.size())) {
        throw std::out_of_range("UiTabsPanel.Select: index " + std::to_string(index) + " is not below the " +
                                std::to_string(_tabs.size()) + " tabs");
    }
    if (UiTab* tab = _tabs[static_cast<std::size_t>(index)].Get()) {
        SelectLater(*tab);
    }
}

void UiTabsPanel::Select(const std::function<bool(const TabData&)>& predicate)
{
    for (const auto& handle : _tabs) {
        UiTab* tab = handle.Get();
        if (tab && tab->Data() && predicate(*tab->Data())) {
            SelectLater(*tab);
            return;
        }
    }
}

// A result of 0 can mean a match at the first tab or no match at all, even on an empty strip.
int UiTabsPanel::GetIndex(const std::function<bool(const TabData&)>& predicate) const
{
    for (std::size_t i = 0; i < _tabs.size(); ++i) {
        const UiTab* tab = _tabs[i].Get();
        if (tab && tab->Data() && predicate(*tab->Data())) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

void UiTabsPanel::SetEnable(bool enable)
{
    for (const auto& handle : _tabs) {
        if (Toggle* toggle = handle ? handle->GetToggle() : nullptr) {
            toggle->Interactable = enable;
        }
    }
}

// The tabs are given up, not just hidden, so showing the strip again takes a new Initialize.
void UiTabsPanel::Hide()
{
    Dispose();
    Owner().SetActive(false);
}

// Each tab is quieted before it goes back to the pool. The owner's listeners in _onTabSelected
// stay, so they also hear the tabs of the next Initialize. A second call finds an empty list and
// returns no tab twice.
void UiTabsPanel::Dispose()
{
    for (const auto& handle : _tabs) {
        if (UiTab* tab = handle.Get()) {
            tab->Dispose();
            if (_tabPool) {
                _tabPool->Return(*tab);
            }
        }
    }
    _tabs.clear();
    _tabListeners.clear();
    _disposables.clear();
}

} // namespace PVA::GUI
