#pragma once

#include "editor/clipboard/ControlEditContextMode.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {

// One copied control: the control it was copied from and its copy.
struct ControlClipboardData {
    std::shared_ptr<Models::ControlModel> Target;
    std::shared_ptr<Models::ControlModel> Result;
    ControlEditContextMode Mode = ControlEditContextMode::Copy;
};

} // namespace PVA::Core::Services
