#pragma once

#include "panels/framework/PanelItemViewBase.h"

#include <string>

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class UiLabel;

// What one row of the widget list shows.
struct SelectWidgetPanelItemModel {
    std::string Uid;
    std::string Name;
};

// One widget of the layout in the widget list: its icon and name, framed while it is the one
// chosen.
class SelectWidgetPanelItemView final : public PanelItemViewBase {
public:
    static SelectWidgetPanelItemView& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void SetModel(SelectWidgetPanelItemModel model);
    const SelectWidgetPanelItemModel& Model() const { return model_; }
    void UpdateState(InteractableComponentStateType state) override;
    bool Framed() const;

private:
    SelectWidgetPanelItemModel model_;
    UiLabel* text_ = nullptr;
    engine::Image* selectedBorder_ = nullptr;
};

} // namespace PVA::GUI
