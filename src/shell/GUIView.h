#pragma once

#include "presentation/AppLayerBaseView.h"

#include <memory>

namespace PVA::GUI {

// The GUI shell's layer: the root of the bars, menus and dialogs. Power saving switches its object
// off and on, and the dimming overlay lives under its transform.
class GUIView final : public AppLayerBaseView {
public:
    // The name the controllers' settings record gives the layer's template.
    static constexpr const char* TemplateName = "GUIView";
    static engine::ViewTemplate Template() { return LayerTemplate<GUIView>(TemplateName); }
    // A copy looks its components up again on its own object.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GUIView>(); }
};

} // namespace PVA::GUI
