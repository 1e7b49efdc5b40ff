#pragma once

#include "engine/scene/Component.h"

#include <memory>

namespace PVA::GUI {

class ControlFacade;

// Marks the root object of a control's view and points back at the control's facade, so a hit on
// one of its graphics can be traced to the control. The facade owns the view, so the link is weak.
class ControlView : public engine::Component {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ControlView>(*this); }

    // Null once the facade is gone.
    std::shared_ptr<ControlFacade> FacadeReference() const { return facade_.lock(); }
    void SetFacadeReference(const std::shared_ptr<ControlFacade>& facade) { facade_ = facade; }

private:
    std::weak_ptr<ControlFacade> facade_;
};

} // namespace PVA::GUI
