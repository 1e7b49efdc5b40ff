#pragma once

#include "foundation/controllers/Singleton.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {

// Routes a control deletion to the editor in editor mode and to the view layer otherwise.
class ApplicationController : public Singleton<ApplicationController> {
public:
    ApplicationController() = default;

    void DeleteControl(const std::shared_ptr<Models::ControlModel>& control);
};

} // namespace PVA::Core::Controllers
