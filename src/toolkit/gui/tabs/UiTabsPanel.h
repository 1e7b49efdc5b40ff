#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"
#include "foundation/pool/ViewObjectPool.h"
#include "toolkit/ITweenRemoteControl.h"
#include "toolkit/gui/tabs/TabData.h"

#include <functional>
#include <memory>
#include <vector>

namespace PVA::GUI {

class UiTab;

// A strip of tabs built from pooled copies of a tab template: the chosen tab is coloured, an
// indicator bar (the plank) slides under it, and the owner hears which tab was chosen. The
// tabs' toggles share one group, so choosing one switches the others off. Main thread only.
class UiTabsPanel : public engine::Component {
public:
    UiTabsPanel() = default;
    UiTabsPanel(const UiTabsPanel& other);
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<UiTabsPanel>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override { EnsureInitialized(); }
    void Update() override;

    // Replaces every tab by one per element, in order; none chosen. Throws std::invalid_argument
    // "No args supplied!" for no list.
    void Initialize(const std::vector<TabData>* args);
    engine::Subscription SubscribeToSelected(std::function<void(UiTab&)> action);
    void UnsubscribeFromSelected() { _onTabSelected.Clear(); }
    // Chooses the tab two frames later, if it is still on show. Throws std::out_of_range for an
    // index not below the tab count.
    void Select(int index);
    // Chooses the first matching tab two frames later; no match does nothing.
    void Select(const std::function<bool(const TabData&)>& predicate);
    // The first matching tab's index; 0 when none matches.
    int GetIndex(const std::function<bool(const TabData&)>& predicate) const;
    void SetEnable(bool enable);
    void Hide();
    // Gives every tab back to the pool.
    void Dispose();

    const std::vector<engine::Handle<UiTab>>& Tabs() const { return _tabs; }

    engine::Handle<UiTab> _tabTemplate;
    engine::ObjectHandle _panel;
    engine::ObjectHandle _selectedPlank;
    engine::Color _defaultColor = engine::Color::White();
    engine::Color _selectedColor = engine::Color::White();
    bool _allowSwitchOff = false;

private:
    void EnsureInitialized();
    void OnValueChanged(UiTab& tab, bool isOn);
    void Colour(UiTab& tab, bool selected) const;
    void SelectLater(UiTab& tab);

    std::vector<engine::Handle<UiTab>> _tabs;
    engine::Signal<UiTab&> _onTabSelected;
    std::vector<engine::Subscription> _disposables;
    std::unique_ptr<Merrowin::Utils::ViewObjectPool<UiTab>> _tabPool;
    std::vector<TabData> _args;
    bool _isAwaked = false;
    std::shared_ptr<ITweenRemoteControl> _posTweener;
    int _counter = 0;
    std::vector<engine::Subscription> _tabListeners;
    engine::Subscription _relayout;
    std::vector<engine::Subscription> _pendingSelects;
};

} // namespace PVA::GUI
