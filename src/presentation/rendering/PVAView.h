#pragma once

#include "presentation/rendering/AppLayerBaseView.h"

#include <memory>

namespace PVA::GUI {

// The view-mode layer the active layout is rendered into. Its raycaster finds the controls under
// a screen point.
class PVAView final : public AppLayerBaseView {
public:
    // The name the controllers' settings record gives the layer's template.
    static constexpr const char* TemplateName = "PVAView";
    static engine::ViewTemplate Template() { return LayerTemplate<PVAView>(TemplateName); }
    // A copy looks its components up again on its own object.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PVAView>(); }
};

} // namespace PVA::GUI
