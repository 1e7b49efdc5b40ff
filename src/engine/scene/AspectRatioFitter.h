#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ILayoutController.h"

namespace engine {

// Keeps its rect at width / height = aspectRatio: one side follows the other, or the rect fits
// inside (FitInParent) or covers (EnvelopeParent) its parent, centred.
class AspectRatioFitter : public Component, public ILayoutSelfController {
public:
    enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

    std::unique_ptr<Component> Clone() const override { return std::make_unique<AspectRatioFitter>(*this); }

    AspectMode Mode() const { return mode_; }
    void SetMode(AspectMode mode);
    float AspectRatio() const { return aspectRatio_; }
    void SetAspectRatio(float ratio);
    // FitInParent only: the fitted rect is no higher than this (0: no cap), still centred.
    float MaxHeight() const { return maxHeight_; }
    void SetMaxHeight(float height);

    void SetLayoutHorizontal() override { UpdateRect(); }
    void SetLayoutVertical() override { UpdateRect(); }

private:
    void UpdateRect();

    AspectMode mode_ = AspectMode::None;
    float aspectRatio_ = 1;
    float maxHeight_ = 0;
};

} // namespace engine
