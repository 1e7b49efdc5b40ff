#pragma once

#include "foundation/app/ApplicationOrientation.h"

namespace PVA::GUI {

// The app's current orientation as the attribute panels see it.
class OrientationTools {
public:
    // L while the app is not composed or its orientation machine has no state yet.
    static Core::States::ApplicationOrientation Current();
};

} // namespace PVA::GUI
