#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Signal.h"

#include <memory>
#include <vector>

namespace PVA::GUI {

class ToolBarTabView;

// The ordered tabs of the bar and the selection reports of their clicks.
class ToolBarTabGroup final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToolBarTabGroup>(); }

    // Reports (tab, selected) for a click.
    engine::Signal<ToolBarTabView&, bool> OnTabSelected;
    bool AllowMultiSelection = false;

    void AddTab(ToolBarTabView& tab);
    void InsertTab(ToolBarTabView& tab, std::size_t index);
    void RemoveTab(ToolBarTabView& tab);
    void ClearTabs();
    // The live tabs in order.
    std::vector<ToolBarTabView*> Tabs() const;

    void OnTabClicked(ToolBarTabView& tab);

private:
    struct Entry {
        engine::Handle<ToolBarTabView> tab;
        engine::Subscription click;
    };
    Entry Hook(ToolBarTabView& tab);

    std::vector<Entry> _tabs;
};

} // namespace PVA::GUI
