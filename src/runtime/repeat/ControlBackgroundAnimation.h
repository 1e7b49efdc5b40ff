#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Image;
} // namespace engine

namespace PVA::Network::Services {

// The repeat overlay: a translucent dark radial sweep over a control's background that empties
// counter-clockwise from the top during one repeat interval.
class ControlBackgroundAnimation final : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ControlBackgroundAnimation>(*this); }
    void Awake() override;
    void Update() override;
    void OnDisable() override;

    void StartAnimation(float durationSeconds);
    bool IsAnimating() const { return animating_; }
    float FillAmount() const;

private:
    engine::Image* image_ = nullptr;
    float time_ = 0;
    float duration_ = 0;
    bool animating_ = false;
};

} // namespace PVA::Network::Services
