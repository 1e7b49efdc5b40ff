#pragma once

#include "foundation/app/ApplicationOrientation.h"

namespace PVA::Core::Services {

// Moves the current widget from one screen orientation to another.
class IOrientationChangeStrategy {
public:
    using ApplicationOrientation = States::ApplicationOrientation;

    virtual ~IOrientationChangeStrategy() = default;
    // `current` is the orientation being left.
    virtual void MoveToOrientation(ApplicationOrientation newOrientation, ApplicationOrientation current) = 0;
};

} // namespace PVA::Core::Services
