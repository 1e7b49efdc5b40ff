#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// What the model asks of the editor singleton.
class EditorController : public Singleton<EditorController> {
public:
    virtual ~EditorController() = default;

    // The editor's deletion: tells the desktop (unless the control is a dynamic slave), drops
    // the facade, removes the control from its parent and deletes the model.
    virtual void DeleteControl(const std::shared_ptr<Models::ControlModel>& control) = 0;
};

} // namespace PVA::Core::Controllers
