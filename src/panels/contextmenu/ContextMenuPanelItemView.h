#pragma once

#include "engine/reactive/Disposable.h"
#include "panels/framework/PanelItemViewBase.h"
#include "plugins/ContextMenuItemModel.h"

#include <functional>
#include <memory>

namespace engine {
class Image;
class Scene;
class SceneObject;
class SvgIcon;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class ITransitionAnimation;
class MenuItemViewExpandAnimation;

class Button;
class ContextMenuItemDragHandle;
class PluginSelectorPanelView;
class UiInputField;
class UiLabel;

// One entry of the context-menu editor: its icon (tapped to choose another), its caption (tapped
// to type a new one), the expand arrow that opens the plugin selector below the row, the delete
// icon and the grip a drag reorders the list by. Main thread only.
class ContextMenuPanelItemView final : public PanelItemViewBase {
public:
    using RowCallback = std::function<void(ContextMenuPanelItemView&)>;
    // The caption typed into the row.
    using CaptionCallback = std::function<void(ContextMenuPanelItemView&, const std::string&)>;

    static ContextMenuPanelItemView& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // Shows the entry; the row keeps a copy, refreshed by each Initialize.
    void Initialize(const Network::ContextMenuItemModel& model, CaptionCallback onCaptionEdited);
    void UpdateContent();
    void UpdateIcon();
    void UpdateState(InteractableComponentStateType state) override;
    void SetHeight();
    void SetWidth(float width);
    // A row being dragged stays under the finger: only its home changes.
    void TweenPosition(float y);

    void SubscribeToExpand(RowCallback callback);
    void SubscribeToIconSelect(RowCallback callback);
    void SubscribeToDelete(RowCallback callback);
    void SubscribeToClearInput(RowCallback callback);
    void Unsubscribe();
    // Folds as a tap on the expand arrow would.
    void ManualFold();
    // The selector's reset button runs the row's reset action with this row.
    void OnPluginSelectorPanelAttach(PluginSelectorPanelView& selector);
    void SetResetAction(RowCallback callback) { onMenuItemResetClick_ = std::move(callback); }

    const Network::ContextMenuItemModel& Model() const { return model_; }
    bool IsExpanded() const { return isExpanded_; }
    float Height() const;
    engine::SceneObject& PluginSelectorArea() const { return *pluginSelectorPanel_; }
    ContextMenuItemDragHandle& DragHandle() const { return *dragHandle_; }
    Button& IconButton() const { return *menuIconButton_; }
    Button& LabelButton() const { return *labelButton_; }
    Button& ExpandButton() const { return *expandButton_; }
    Button& DeleteButton() const { return *deleteButton_; }
    Button& ClearButton() const { return *clearInput_; }
    UiInputField& CaptionField() const { return *inputField_; }
    UiLabel& Label() const { return *label_; }
    engine::SvgImage& Icon() const { return *menuIcon_; }

private:
    void OnInputEndEdit(const std::string& text);
    void OnBackgroundClick();
    void ShowInput(bool show);
    static Button& Bind(engine::Subscription& slot, Button& button, ContextMenuPanelItemView& row, const RowCallback& callback);

    engine::Image* delimiterTop_ = nullptr;
    engine::Image* backgroundImage_ = nullptr;
    engine::SvgImage* menuIcon_ = nullptr;
    Button* menuIconButton_ = nullptr;
    engine::SceneObject* labelRect_ = nullptr;
    Button* labelButton_ = nullptr;
    engine::SceneObject* inputRect_ = nullptr;
    engine::Image* inputBackground_ = nullptr;
    UiInputField* inputField_ = nullptr;
    engine::SvgImage* expandIcon_ = nullptr;
    Button* expandButton_ = nullptr;
    MenuItemViewExpandAnimation* expandIconAnimation_ = nullptr;
    ITransitionAnimation* startAnimation_ = nullptr; // made on the first Initialize
    engine::SvgImage* deleteIcon_ = nullptr;
    Button* deleteButton_ = nullptr;
    engine::SceneObject* pullerIcon_ = nullptr;
    engine::SceneObject* pluginSelectorPanel_ = nullptr;
    engine::Image* delimiterBottom_ = nullptr;
    ContextMenuItemDragHandle* dragHandle_ = nullptr;
    Button* clearInput_ = nullptr;
    engine::SvgImage* clearIcon_ = nullptr;
    UiLabel* label_ = nullptr;
    bool isExpanded_ = false;
    std::shared_ptr<const engine::SvgIcon> defaultIconSprite_;
    Network::ContextMenuItemModel model_{"", 0, nullptr, nullptr};
    CaptionCallback onCaptionEdited_;
    RowCallback onMenuItemResetClick_;
    engine::Subscription expandClick_;
    engine::Subscription iconClick_;
    engine::Subscription deleteClick_;
    engine::Subscription clearClick_;
    engine::Subscription labelClick_;
    engine::Subscription inputEndEdit_;
    engine::Subscription inputDeselected_;
};

} // namespace PVA::GUI
