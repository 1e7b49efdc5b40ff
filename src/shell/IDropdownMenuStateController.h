#pragma once

#include "foundation/controllers/Singleton.h"
#include "shell/DropdownMenuStateType.h"

#include <any>

namespace PVA::GUI {

// The dropdown menu machine as the rest of the app drives it, reached through its static instance.
class IDropdownMenuStateController : public Core::Controllers::Singleton<IDropdownMenuStateController> {
public:
    virtual ~IDropdownMenuStateController() = default;

    // Opens the menu of that kind for the data; Default closes the open menu.
    virtual void SetState(DropdownMenuStateType type, const std::any& data = {}) = 0;
};

} // namespace PVA::GUI
