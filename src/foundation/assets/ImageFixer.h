#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"

#include <memory>

namespace MerrowinLab::Utils {

// Set `apply` in a view template to resample the sprite of the object's Image to the object's
// rectangle size once, at the end of the first frame it is set in.
class ImageFixer : public engine::Component {
public:
    bool apply = false;

    ImageFixer() = default;
    ImageFixer(const ImageFixer& other) : engine::Component(other), apply(other.apply) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ImageFixer>(*this); }

    void Start() override;
    void OnDestroy() override { endOfFrame_.Dispose(); }

private:
    void Fix();

    engine::Subscription endOfFrame_;
};

} // namespace MerrowinLab::Utils
