/*
 * Fixes the orientation to P; all behaviour comes from the base state.
 */
#pragma once

#include "foundation/app/AppOrientationState.h"

namespace PVA::Core::States {

class AppPortraitOrientationState : public AppOrientationState {
public:
    AppPortraitOrientationState() : AppOrientationState(ApplicationOrientation::P) {}
};

} // namespace PVA::Core::States
