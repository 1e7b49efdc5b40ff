#pragma once

#include "panels/framework/DynamicUiPanel.h"
#include "panels/framework/ICheckForVirtualKeyboard.h"
#include "panels/groups/GroupItemsEditor.h"

#include <memory>
#include <vector>

namespace engine {
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class Button;
class GroupPanelItemView;
class PanelDraggableListItemGroup;

// The item editor's panel of a radio-button group or a toggle bar: one row per item and, for a
// group's captions, an add button. Each edit goes through the list editor, then the rows redraw.
class RadioButtonGroupPanelView : public DynamicUiPanel, public ICheckForVirtualKeyboard {
public:
    static constexpr const char* TemplateKey = "DynamicUiPanel.RadioButtonGroup";

    static DynamicUiPanel& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Awake() override { WakeBase(); }

    void EnablePanel(std::shared_ptr<GroupItemsEditor> editor);
    void DisablePanel() override;
    void RedrawOnOrientationChanged() override { Redraw(); }
    void Redraw();

    GroupItemsEditor* Editor() const { return editor_.get(); }
    const std::vector<GroupPanelItemView*>& Rows() const { return rows_; }
    Button& AddButton() const { return *add_; }

private:
    // The rows a drag on their grips reorders.
    void RebuildDragList();
    // The row's caption or value emptied, stored as any edit is.
    void OnClearCaption(const GroupPanelItemView& row);
    void OnClearItemValue(const GroupPanelItemView& row);

    engine::SceneObject* content_ = nullptr;
    PanelDraggableListItemGroup* dragList_ = nullptr;
    Button* add_ = nullptr;
    std::shared_ptr<GroupItemsEditor> editor_;
    std::vector<GroupPanelItemView*> rows_;
    engine::Subscription addClick_;
    engine::Subscription swaps_;
};

} // namespace PVA::GUI
