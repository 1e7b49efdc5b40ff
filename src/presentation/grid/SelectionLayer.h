#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <optional>
#include <vector>

namespace engine {
class SceneObject;
} // namespace engine

namespace PVA::GUI {

class ScreenHelper;

// The object the editor's selection frames are drawn in: the last child of the view layer that
// holds the controls, so a frame draws above every control (the next one included) and is not
// cut by the panel that clips its control. Each frame sits in a holder that covers its control's
// rectangle; the layer keeps the holders on their controls every frame and hides a holder while
// its control is not shown. The action bar lies over the layer's top: the top of a holder whose
// control reaches closer to the bar's foot than its frame's circles stand out is kept that far
// below the foot, so the upper circles and the handle show whole and take a finger. Main thread only.
class SelectionLayer final : public engine::Component {
public:
    static constexpr const char* Name = "SelectionLayer";

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<SelectionLayer>(*this); }

    // The layer of the view layer above `control` (made on first use, moved to the end of its
    // children); null when no view layer holds it.
    static SelectionLayer* Above(engine::SceneObject& control);
    // How far a frame's circles stand out above its edge, and where the bar is measured.
    struct Clearance {
        const ScreenHelper* screen = nullptr;
        float reach = 0;
    };
    // A new holder over `target`, placed at once.
    engine::SceneObject& Hold(engine::SceneObject& target, Clearance clearance);
    // Destroys the holder (its frame already taken out).
    void Release(engine::SceneObject& holder);

    void Update() override;

private:
    struct Held {
        engine::ObjectHandle holder;
        engine::ObjectHandle target;
        Clearance clearance;
    };
    void Place(const Held& held) const;
    // The bar's foot less the reach, in the holders' offsets; none without a screen.
    std::optional<float> ClearTop(const Clearance& clearance) const;

    std::vector<Held> held_;
};

} // namespace PVA::GUI
