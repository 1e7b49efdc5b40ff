#pragma once

#include "presentation/rendering/AppLayerBaseView.h"

#include <memory>

namespace PVA::GUI {

// The editor's layer: the edited widget is drawn into it, and it is shown while the editor is.
// Its object is the one the editor zooms and pans.
class EditorView final : public AppLayerBaseView {
public:
    // The name the controllers' settings record gives the layer's template.
    static constexpr const char* TemplateName = "EditorView";
    static engine::ViewTemplate Template() { return LayerTemplate<EditorView>(TemplateName); }
    // A copy looks its components up again on its own object.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<EditorView>(); }
};

} // namespace PVA::GUI
