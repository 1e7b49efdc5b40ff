#pragma once

#include "engine/scene/Vector2.h"
#include "model/enums/Orientation.h"

#include <optional>

namespace PVA::Core::Models {

// The view facade of one control: what the model asks of it. The presentation's ControlFacade
// implements it.
class IControlFacade {
public:
    virtual ~IControlFacade() = default;
    virtual bool IsDisposed() const = 0;
    // Whether the facade's view exists yet.
    virtual bool HasView() const = 0;
    // True when the view exists and is active in the scene.
    virtual bool IsViewVisible() const = 0;
    // Switches the facade's resize handling on or off. The presentation's facade overrides these
    // two; a facade without resize handling ignores them.
    virtual void EnableResize(bool /*facadeIsSelected*/) {}
    // Hides the resize circle of the view's selection border.
    virtual void DisableBorderResizeCircle() {}
    // Shows or hides the control's border.
    virtual void EnableBorder(bool /*enable*/) {}
    // Switches the view's scrolling on or off.
    virtual void EnableScroll(bool /*enable*/, bool /*animated*/) {}
    // The view's scroll area, for scrollable controls; a facade without one answers false.
    virtual bool HasScrollArea() const { return false; }
    virtual void SetScrollDirection(Orientation /*direction*/) {}
    // Puts the scroll position back to the start for the given direction.
    virtual void NormalizeScrollPosition(Orientation /*direction*/) {}
    // Scrolls the view so that the child's view comes into sight along the direction.
    virtual void ScrollToChild(const IControlFacade& /*child*/, Orientation /*direction*/) {}
    // Shows or hides the view's object.
    virtual void SetViewActive(bool /*active*/) {}
    // For a panel view: the size of its content area, in the same units as the control's cell size.
    virtual std::optional<engine::Vector2> PanelContentSize() const { return std::nullopt; }
};

} // namespace PVA::Core::Models
