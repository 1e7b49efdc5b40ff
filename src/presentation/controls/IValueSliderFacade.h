#pragma once

#include "model/enums/Orientation.h"
#include "model/values/Range.h"

#include <optional>

namespace PVA::GUI {

// The layout calls of the slider and progress-bar facades; a missing argument is read from the model.
class IValueSliderFacade {
public:
    virtual ~IValueSliderFacade() = default;
    virtual void InitializeLayout() = 0;
    virtual void AlignLayoutWithValue(std::optional<int> value = std::nullopt, std::optional<Core::Models::Orientation> orientation = std::nullopt,
                                      std::optional<Core::Models::Range> range = std::nullopt) = 0;
};

} // namespace PVA::GUI
