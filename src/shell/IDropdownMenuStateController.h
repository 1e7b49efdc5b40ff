#pragma once

#include "editor/systems/IDropdownMenuCloser.h"
#include "foundation/controllers/Singleton.h"
#include "shell/DropdownMenuStateType.h"

#include <any>

namespace PVA::GUI {

// The dropdown menu machine as the rest of the app drives it, reached through its static instance.
class IDropdownMenuStateController : public Core::Controllers::Singleton<IDropdownMenuStateController>,
                                     public Core::Controllers::IDropdownMenuCloser {
public:
    using Core::Controllers::Singleton<IDropdownMenuStateController>::Instance;
    // Clears both published slots, so the editor sees no dropdowns either.
    static void ResetInstance()
    {
        Core::Controllers::Singleton<IDropdownMenuStateController>::ResetInstance();
        Core::Controllers::Singleton<Core::Controllers::IDropdownMenuCloser>::ResetInstance();
    }

    virtual ~IDropdownMenuStateController() = default;

    // Opens the menu of that kind for the data; Default closes the open menu.
    virtual void SetState(DropdownMenuStateType type, const std::any& data = {}) = 0;

    void CloseDropdownMenu() final { SetState(DropdownMenuStateType::Default); }
};

} // namespace PVA::GUI
