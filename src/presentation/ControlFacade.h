#pragma once

namespace PVA::GUI {

// The view facade of one control: what the model asks of it. The presentation layer derives the
// real facade from this.
class ControlFacade {
public:
    virtual ~ControlFacade() = default;
    virtual bool IsDisposed() const = 0;
    // Whether the facade's view exists yet.
    virtual bool HasView() const = 0;
    // True when the view exists and is active in the scene.
    virtual bool IsViewVisible() const = 0;
};

} // namespace PVA::GUI
