#pragma once

#include "panels/framework/PanelItemViewBase.h"
#include "panels/widgets/SelectWidgetPanelItemModel.h"

#include <string>

namespace engine {
class Image;
class Scene;
class SceneObject;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

class UiLabel;

// One widget of the layout in the widget list: its icon and name, framed while it is the one
// chosen.
class SelectWidgetPanelItemView final : public PanelItemViewBase {
public:
    static SelectWidgetPanelItemView& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    // std::out_of_range for an icon that is neither a picture nor a vector icon.
    void SetModel(SelectWidgetPanelItemModel model);
    const SelectWidgetPanelItemModel& Model() const { return model_; }
    void UpdateState(InteractableComponentStateType state) override;
    bool Framed() const;
    const engine::SvgImage& VectorIcon() const { return *icon_; }
    const engine::Image& ImageIcon() const { return *imageIcon_; }

private:
    void UpdateLayout();

    SelectWidgetPanelItemModel model_;
    engine::SvgImage* icon_ = nullptr;
    engine::Image* imageIcon_ = nullptr;
    UiLabel* text_ = nullptr;
    engine::Image* selectedBorder_ = nullptr;
};

} // namespace PVA::GUI
