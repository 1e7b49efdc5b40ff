#pragma once

#include "foundation/controllers/Singleton.h"

namespace PVA::GUI {

// The shell's navigation as the back key reaches it, through its static instance.
class IUiStateManager : public Core::Controllers::Singleton<IUiStateManager> {
public:
    virtual ~IUiStateManager() = default;

    // Runs the back-navigation chain.
    virtual void OnActionBarBackButtonClick() = 0;
};

} // namespace PVA::GUI
