#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"

#include <functional>
#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Sits on the editor overlay's content, the parent of the rented panels. In landscape the attribute panels stand in a column at the screen's
// right edge over the editor's grid; while one is open, the unzoomed editor view is moved left
// (or, past a panel as wide as the screen, down) just enough that the control being edited is not
// under it, and put back when the panel goes.
// A zoomed view is the user's to move and is left alone. Main thread only.
class EditedControlInSight final : public engine::Component {
public:
    using ControlSource = std::function<std::shared_ptr<Core::Models::ControlModel>()>;

    explicit EditedControlInSight(ControlSource control) : control_(std::move(control)) {}

    std::unique_ptr<engine::Component> Clone() const override { return nullptr; }
    void Update() override;
    void OnDisable() override;

    // The shift toward lower values, at most to `roomLow` less `margin`, that brings a control
    // spanning [low, high] out from under panels starting at `panelLow` (GUI units, 0 when clear).
    static float ShiftClear(float low, float high, float panelLow, float roomLow, float margin);

private:
    void MoveTo(engine::Vector2 shift);

    ControlSource control_;
    // How far this component has moved the editor view; the view's own place is this much right.
    engine::Vector2 applied_;
};

} // namespace PVA::GUI
