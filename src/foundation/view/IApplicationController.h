#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// Deleting a control wherever the app is: the editor in editor mode, the view layer otherwise.
// The app layer publishes the implementation; Instance() is absent until then.
class IApplicationController : public Singleton<IApplicationController> {
public:
    virtual ~IApplicationController() = default;

    virtual void DeleteControl(const std::shared_ptr<Models::ControlModel>& control) = 0;
};

} // namespace PVA::Core::Controllers
