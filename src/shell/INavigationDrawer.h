#pragma once

#include "foundation/controllers/Singleton.h"

namespace PVA::GUI {

// The navigation drawer as commands close it, reached through its static instance.
class INavigationDrawer : public Core::Controllers::Singleton<INavigationDrawer> {
public:
    virtual ~INavigationDrawer() = default;

    // Sets the drawer to its Default (closed) state.
    virtual void CloseDrawer() = 0;
};

} // namespace PVA::GUI
