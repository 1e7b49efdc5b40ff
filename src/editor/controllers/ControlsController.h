#pragma once

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// What the model asks of the editor's controls controller.
class ControlsController {
public:
    virtual ~ControlsController() = default;

    // Puts a hidden control back into its parent's grid when there is room and rebuilds its
    // view facades; nothing when the widget has no facade or there is no room.
    virtual void RestoreHiddenControl(const std::shared_ptr<Models::IWidget>& widget,
                                      const std::shared_ptr<Models::ControlModel>& control) = 0;
};

} // namespace PVA::Core::Controllers
