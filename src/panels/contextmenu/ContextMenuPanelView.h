#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Handle.h"
#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/ICheckForVirtualKeyboard.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
class ScrollRect;
} // namespace engine

namespace PVA::GUI {

class Button;
class ITweenRemoteControl;
class ContextMenuPanelItemView;
class PanelDraggableListItemGroup;
class PluginSelectorPanelView;
class UiLabel;

// The context-menu editor's panel: a scrolling list of entry rows reordered by their grips, an
// add button, and the editor's one plugin selector, shown inside the open row. It grows with its
// rows between its default height and the smaller of its maximum and the overlay's height; while
// a caption is typed it rises above the soft keyboard. Main thread only.
class ContextMenuPanelView : public DynamicUiPanel, public ICheckForVirtualKeyboard {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.ContextMenu";
    static constexpr float HeightTweenSeconds = 0.2f;
    using RowPair = std::function<void(ContextMenuPanelItemView&, ContextMenuPanelItemView&)>;
    using Row = std::function<void(ContextMenuPanelItemView&)>;

    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override { Wake(); }

    void EnablePanel();
    void DisablePanel() override;
    // Every row back to the spares and the list emptied.
    void Clear();
    void RedrawOnOrientationChanged() override { RecalculateContentHeight(), RecalculateMenuItemsPosition(); }

    // A row for the end of the list: a spare one, else a new one.
    ContextMenuPanelItemView& RentRow();
    void AddMenuItem(ContextMenuPanelItemView& row);
    // Takes the row out of the list and keeps it, hidden, for the next rent.
    void RemoveItem(ContextMenuPanelItemView& row);
    // The panel's height follows its rows over HeightTweenSeconds.
    void RecalculateContentHeight();
    void RecalculateMenuItemsPosition();
    void SubscribeToAddNewItem(std::function<void()> callback);
    void UpdateNewItemButtonState(bool interactable);
    void ScrollToBottom();
    void ScrollToToItem(const ContextMenuPanelItemView& row);
    // A drag step swapped the two rows in the item group; the list follows.
    void SubscribeToSwapMenuItems(RowPair callback) { onSwapMenuItems_ = std::move(callback); }
    void SubscribeToMenuItemBeginDrag(Row callback);
    // The selector inside the row's area and shown, or back under the panel and hidden.
    void AttachPluginSelector(ContextMenuPanelItemView* row);

    const std::vector<ContextMenuPanelItemView*>& MenuItems() const { return menuItems_; }
    PluginSelectorPanelView& PluginSelector() const { return *pluginSelectorPanel_; }
    PanelDraggableListItemGroup& ItemGroup() const { return *itemGroup_; }
    Button& AddButton() const { return *addNewItem_; }
    // The height the panel is on its way to (or at).
    float PanelHeight() const;

private:
    void Wake();
    float ContentHeight() const;
    float ViewportHeight() const;
    // Centres the row waiting for it once the panel's height tween has ended.
    void CentreOnceSized();
    void CentreRow(const ContextMenuPanelItemView& row);
    float Width() const;

    engine::SceneObject* scroll_ = nullptr;
    engine::SceneObject* content_ = nullptr;
    Button* addNewItem_ = nullptr;
    UiLabel* addNewItemLabel_ = nullptr;
    PluginSelectorPanelView* pluginSelectorPanel_ = nullptr;
    PanelDraggableListItemGroup* itemGroup_ = nullptr;
    bool isAwaked_ = false;
    engine::ScrollRect* scrollRect_ = nullptr;
    std::shared_ptr<ITweenRemoteControl> heightTweener_;
    engine::Handle<ContextMenuPanelItemView> scrollTarget_;
    std::vector<ContextMenuPanelItemView*> menuItems_;
    std::vector<ContextMenuPanelItemView*> spare_;
    RowPair onSwapMenuItems_;
    engine::Subscription addClick_;
    engine::Subscription swaps_;
    engine::Subscription beginDrag_;
};

} // namespace PVA::GUI
