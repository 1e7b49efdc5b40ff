#pragma once

#include "engine/scene/Handle.h"

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::GUI {
class UIBorder;
} // namespace PVA::GUI

namespace PVA::GUI::Views {

// Lays its one border over a given element, filling it, and takes it away again. The border is
// held by handle: once destroyed, both operations do nothing. Main thread only.
class BorderProvider {
public:
    static constexpr float BorderSize = 10;

    explicit BorderProvider(UIBorder* uiBorder);

    // Shows the border as a child of `target` over its whole frame; a second target takes it over.
    void Embed(engine::SceneObject& target);
    void Disable();

private:
    engine::Handle<UIBorder> _uiBorder;
};

} // namespace PVA::GUI::Views
