#pragma once

#include "foundation/app/ApplicationOrientation.h"

namespace PVA::Core::Models {

class ApplicationOrientationExtensions {
public:
    // Portrait for landscape and for the query values None and Any; landscape for portrait.
    static constexpr PVA::Core::States::ApplicationOrientation Opposite(PVA::Core::States::ApplicationOrientation orientation)
    {
        using PVA::Core::States::ApplicationOrientation;
        return orientation == ApplicationOrientation::P ? ApplicationOrientation::L : ApplicationOrientation::P;
    }
};

} // namespace PVA::Core::Models
