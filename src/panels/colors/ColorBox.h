#pragma once

#include "engine/reactive/Disposable.h"
#include "panels/colors/ColorTouchArea.h"
#include "engine/scene/Vector2.h"

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ColorPickerView;

// The colour picker's square of saturation (across) and value (up) at the current hue; a touch or
// a drag in it writes both.
class ColorBox final : public ColorTouchArea {
public:
    static ColorBox& Build(engine::Scene& scene, engine::SceneObject& parent, ColorPickerView& picker);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }


    void SetFromScreen(engine::Vector2 screen) override;
    void Redraw();
    engine::SceneObject& Handle() const { return *handle_; }

private:
    engine::Image* image_ = nullptr;
    engine::SceneObject* handle_ = nullptr;
    // The hue the square was last drawn for; a change of saturation or value only moves the handle.
    float drawnHue_ = -1;
    engine::Subscription changed_;
};

} // namespace PVA::GUI
