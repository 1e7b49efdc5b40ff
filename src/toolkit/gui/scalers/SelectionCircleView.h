#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Image;
class SvgImage;
} // namespace engine

namespace PVA::GUI {

// The handle drawn on a selected control in the editor, sized and coloured by the theme.
class SelectionCircleView : public engine::Component {
public:
    SelectionCircleView() = default;
    SelectionCircleView(const SelectionCircleView&) = default;
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SelectionCircleView>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
    void Awake() override;

    // Adopts the circle (moved under this view, at its centre) as the resize circle; a missing
    // circle or one without a vector image is ignored.
    void SetResizeCircle(engine::SceneObject* circle);
    engine::SvgImage* ResizeCircle() const { return _resizeCircle.Get(); }

    engine::ObjectHandle _interactableArea;
    engine::Handle<engine::Image> _circle;        // optional
    engine::Handle<engine::SvgImage> _resizeCircle; // optional
};

} // namespace PVA::GUI
