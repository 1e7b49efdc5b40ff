#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Image;
}

namespace PVA::Core::Services {

// The busy indicator on screen: an optional background, an optional spinner turned while it
// runs, and an optional slider (a filled image) the editor preloader moves.
class PreloaderView final : public engine::Component {
public:
    // Degrees per second the spinner turns.
    static constexpr float SpinnerSpeed = 360.0f;

    engine::Image* Background = nullptr;
    engine::RectTransform* Spinner = nullptr;
    engine::Image* Slider = nullptr;

    bool IsLoading() const { return running_; }
    // Starts the animation when the view's object is active.
    void StartAnimation();
    void EndAnimation();

    float SliderValue() const { return sliderValue_; }
    void SetSliderValue(float value);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PreloaderView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Update() override;

private:
    bool running_ = false;
    float sliderValue_ = 0;
};

} // namespace PVA::Core::Services
