#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace engine {
class Image;
}

namespace PVA::Core::Services {

// The dimming overlay: a screen-wide image whose opacity is one minus the brightness.
class DimmerScreen final : public engine::Component {
public:
    explicit DimmerScreen(engine::Image* fadeImage = nullptr) : fadeImage_(fadeImage) {}

    // 1 shows nothing, 0 is black (in the image's own colour).
    void SetBrightness(float brightnessNormalized);
    float GetBrightness() const;

    // Covers its whole parent and moves above its siblings.
    void OnEnable() override;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DimmerScreen>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;

private:
    engine::Image* fadeImage_;
    // As set, so reading it back gives the same float the caller compares against.
    float brightness_ = 1.0f;
};

} // namespace PVA::Core::Services
