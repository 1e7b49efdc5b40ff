#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/ViewTemplate.h"

#include <memory>

namespace PVA::GUI {

// The GUI shell's layer: the root of the bars, menus and dialogs. Power saving switches its object
// off and on, and the dimming overlay lives under its transform.
class GUIView final : public engine::Component {
public:
    // The name the controllers' settings record gives the layer's template.
    static constexpr const char* TemplateName = "GUIView";

    // A layer covering its parent with a canvas of its own, so it draws whether or not the group
    // it is placed in has one.
    static engine::ViewTemplate Template();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<GUIView>(*this); }
};

} // namespace PVA::GUI
