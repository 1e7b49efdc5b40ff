#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Handle.h"
#include "panels/framework/PanelItemViewBase.h"
#include "panels/images/ControlPicture.h"

namespace engine {
class Image;
class Scene;
class SceneObject;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

// One tint of the image tint panel: the control's picture in that colour, ringed when chosen.
class ImageColorPaletteItemView final : public PanelItemViewBase {
public:
    static ImageColorPaletteItemView& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void UpdateLayout();
    void SetColor(engine::Color color);
    engine::Color GetColor() const { return color_; }
    void SetImage(const ControlPicture& picture);
    void UpdateState(InteractableComponentStateType state) override;

    engine::Handle<engine::Image> _selectedBackground;
    engine::Handle<engine::Image> _selectedForeground;
    // The picture as shown while not chosen, and inside the ring while chosen.
    engine::SceneObject* _selectedBackgroundImage = nullptr;
    engine::SceneObject* _selectionImage = nullptr;

private:
    void Paint(engine::SceneObject& picture) const;

    engine::Color color_ = engine::Color::White();
    ControlPicture picture_;
};

} // namespace PVA::GUI
