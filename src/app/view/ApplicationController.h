#pragma once

#include "foundation/controllers/Singleton.h"
#include "foundation/view/IApplicationController.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// Routes a control deletion to the editor in editor mode and to the view layer otherwise.
class ApplicationController : public Singleton<ApplicationController>, public IApplicationController {
public:
    using Singleton<ApplicationController>::Instance;
    using Singleton<ApplicationController>::ResetInstance;

    ApplicationController() = default;

    void DeleteControl(const std::shared_ptr<Models::ControlModel>& control) override;
};

} // namespace PVA::Core::Controllers
