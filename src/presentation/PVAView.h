#pragma once

#include "engine/scene/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/GraphicRaycaster.h"
#include "engine/scene/Handle.h"
#include "engine/scene/ViewTemplate.h"

#include <memory>
#include <string>

namespace PVA::GUI {

// The view-mode layer the active layout is rendered into. Its raycaster finds the controls under
// a screen point.
class PVAView final : public engine::Component {
public:
    // The name the controllers' settings record gives the layer's template.
    static constexpr const char* TemplateName = "PVAView";

    // A layer covering its parent with a canvas and a raycaster of its own.
    static engine::ViewTemplate Template();

    // A copy looks its components up again on its own object.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PVAView>(); }

    // Looked up on the layer's object on first use; null when it has none.
    engine::GraphicRaycaster* GuiReycaster();
    void SetGuiReycaster(engine::GraphicRaycaster* raycaster) { raycaster_ = raycaster; }
    engine::Canvas* GetCanvas();
    // Tells the layers apart.
    const std::string& GetTag() const;

private:
    engine::Handle<engine::GraphicRaycaster> raycaster_;
    engine::Handle<engine::Canvas> canvas_;
};

} // namespace PVA::GUI
