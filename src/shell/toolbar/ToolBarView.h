#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "model/values/GSize.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class GridLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

class ToolBarScrollSnap;
class ToolBarTabGroup;
class ToolBarTabView;

// The tool bar strip: its background, its horizontal scroll view with the tabs' grid, and the
// tab group whose selection reports it passes on.
class ToolBarView final : public engine::Component {
public:
    using TabSelected = std::function<void(ToolBarTabView&, bool)>;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ToolBarView>(); }
    // Listens to the tab group; call once the parts are set.
    void Bind();

    engine::Handle<engine::Image> Background;
    engine::Handle<engine::ScrollRect> ScrollView;
    // Beside the scroll view: the strip rests on whole tabs.
    engine::Handle<ToolBarScrollSnap> ScrollSnap;
    engine::ObjectHandle ScrollContent;
    engine::Handle<engine::GridLayoutGroup> GridLayout;
    engine::Handle<ToolBarTabGroup> TabGroup;
    // Where the two tab templates wait, inactive.
    engine::ObjectHandle Templates;

    void AddTab(ToolBarTabView& tab);
    void InsertTab(ToolBarTabView& tab, std::size_t index);
    void RemoveTab(ToolBarTabView& tab);
    void ClearTabs();
    void SetHeight(float height);
    void SetBackgroundColor(engine::Color colour);
    void SubscribeToTabSelection(TabSelected callback) { _tabSelected.push_back(std::move(callback)); }

    engine::RectTransform& BackgroundRect() const;
    std::vector<ToolBarTabView*> Tabs() const;
    Core::Models::GSize Size() const;

private:
    std::vector<TabSelected> _tabSelected;
    engine::Subscription _reports;
};

} // namespace PVA::GUI
