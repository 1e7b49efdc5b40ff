#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ICanvasRaycastFilter.h"
#include "engine/scene/IClipper.h"

namespace engine {

// Clips the subtree to the rectangle of the graphic on the same object (no graphic: no clip).
// With showMaskGraphic off that graphic is not drawn but still takes hits. Hits outside the mask
// are refused for the whole subtree.
class Mask : public Component, public IClipper, public ICanvasRaycastFilter {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Mask>(*this); }

    bool ShowMaskGraphic() const { return showMaskGraphic_; }
    void SetShowMaskGraphic(bool value);

    std::optional<ClipQuad> ClipArea() const override;
    bool IsRaycastLocationValid(Vector2 screen) const override;

private:
    bool showMaskGraphic_ = true;
};

} // namespace engine
