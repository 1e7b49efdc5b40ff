#pragma once

#include <string>

namespace PVA::Core::States {

// The argument of the Info dialog.
struct InfoDialogData {
    std::string Title;
    std::string Message;
    bool DefaultClose = true;
};

} // namespace PVA::Core::States
