#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {

class ControlModel;

// What the model asks of the editor singleton. The live editor publishes itself as the instance.
class IEditorController : public Controllers::Singleton<IEditorController> {
public:
    virtual ~IEditorController() = default;

    // The editor's deletion: tells the desktop (unless the control is a dynamic slave), drops
    // the facade, removes the control from its parent and deletes the model.
    virtual void DeleteControl(const std::shared_ptr<ControlModel>& control) = 0;
};

} // namespace PVA::Core::Models
