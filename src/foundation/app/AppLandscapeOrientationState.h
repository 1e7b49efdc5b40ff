#pragma once

#include "foundation/app/AppOrientationState.h"

namespace PVA::Core::States {

class AppLandscapeOrientationState : public AppOrientationState {
public:
    AppLandscapeOrientationState() : AppOrientationState(ApplicationOrientation::L) {}
};

} // namespace PVA::Core::States
