#pragma once

#include <memory>

namespace PVA::Core::Models {

class ControlModel;
class IWidget;

// What the model asks of the editor's controls controller.
class IControlsController {
public:
    virtual ~IControlsController() = default;

    // Puts a hidden control back into its parent's grid when there is room and rebuilds its
    // view facades; nothing when the widget has no facade or there is no room.
    virtual void RestoreHiddenControl(const std::shared_ptr<IWidget>& widget, const std::shared_ptr<ControlModel>& control) = 0;
};

} // namespace PVA::Core::Models
