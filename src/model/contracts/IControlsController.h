#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {

class ControlModel;
class IWidget;

// What the model asks of the editor's controls controller. The live controller publishes itself as
// the instance: attributes are made before it exists (by the decoder and the catalogue) and ask it then.
class IControlsController : public Controllers::Singleton<IControlsController> {
public:
    virtual ~IControlsController() = default;

    // Puts a hidden control back into its parent's grid when there is room and rebuilds its
    // view facades; nothing when the widget has no facade or there is no room.
    virtual void RestoreHiddenControl(const std::shared_ptr<IWidget>& widget, const std::shared_ptr<ControlModel>& control) = 0;
};

} // namespace PVA::Core::Models
