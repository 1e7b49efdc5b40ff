#pragma once

#include "engine/scene/Color.h"
#include "engine/scene/Handle.h"
#include "panels/framework/PanelItemViewBase.h"

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

// One swatch of a colour palette: flat while not chosen, ringed when chosen.
class ColorPaletteItemView final : public PanelItemViewBase {
public:
    static ColorPaletteItemView& Build(engine::Scene& scene, engine::SceneObject& parent);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }

    void UpdateLayout();
    void SetColor(engine::Color color);
    engine::Color GetColor() const;
    void UpdateState(InteractableComponentStateType state) override;
    void Destroy();

    engine::Handle<engine::Image> _selectedBackground;
    engine::Handle<engine::Image> _selectedForeground;
    engine::Handle<engine::Image> _color;
};

} // namespace PVA::GUI
