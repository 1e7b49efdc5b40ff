#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class SelectedControlBorderView;

// The object the editor's selection frames are drawn in: the last child of the view layer that
// holds the controls, so a frame draws above every control (the next one included) and is not
// cut by the panel that clips its control. Each frame sits in a holder that covers its control's
// rectangle; the layer keeps the holders on their controls every frame and hides a holder while
// its control is not shown. After placing a holder it has its frame keep the circles in sight.
// Main thread only.
class SelectionLayer final : public engine::Component {
public:
    static constexpr const char* Name = "SelectionLayer";

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SelectionLayer>(*this); }

    // The layer of the view layer above `control` (made on first use, moved to the end of its
    // children); null when no view layer holds it.
    static SelectionLayer* Above(engine::SceneObject& control);
    // A new holder over `target` for `frame`, placed at once.
    engine::SceneObject& Hold(engine::SceneObject& target, SelectedControlBorderView& frame);
    // Destroys the holder (its frame already taken out).
    void Release(engine::SceneObject& holder);

    void Update() override;

private:
    struct Held {
        engine::ObjectHandle holder;
        engine::ObjectHandle target;
        engine::Handle<SelectedControlBorderView> frame;
    };
    void Place(const Held& held) const;

    std::vector<Held> held_;
};

} // namespace PVA::GUI
