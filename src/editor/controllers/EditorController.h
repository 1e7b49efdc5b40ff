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
    // Builds the facades of the control and its descendants under its parent's facade, begins
    // the control's edit and marks it dirty.
    virtual void CreateControlFacade(const std::shared_ptr<Models::ControlModel>& control) = 0;
};

} // namespace PVA::Core::Controllers
