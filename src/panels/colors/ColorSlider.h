#pragma once

#include "engine/reactive/Disposable.h"
#include "panels/colors/ColorTouchArea.h"
#include "engine/scene/Vector2.h"
#include "panels/colors/ColorChannel.h"

namespace engine {
class Image;
class Scene;
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ColorPickerView;

// One channel of the colour picker on a track that shows the colours it runs through; a touch or
// a drag along it writes the channel.
class ColorSlider final : public ColorTouchArea {
public:
    static ColorSlider& Build(engine::Scene& scene, engine::SceneObject& parent, ColorPickerView& picker, ColorChannel channel, const char* caption);
    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }


    // The channel's share of the track at that screen point, 0..1.
    void SetFromScreen(engine::Vector2 screen) override;
    void Redraw();
    ColorChannel Channel() const { return channel_; }
    engine::Image& Track() const { return *track_; }
    engine::SceneObject& Handle() const { return *handle_; }

private:
    ColorChannel channel_ = ColorChannel::R;
    engine::Image* track_ = nullptr;
    engine::SceneObject* handle_ = nullptr;
    engine::Subscription changed_;
};

} // namespace PVA::GUI
