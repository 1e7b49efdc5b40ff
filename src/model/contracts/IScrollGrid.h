#pragma once

#include "engine/reactive/ReactiveProperty.h"
#include "model/enums/Orientation.h"

namespace PVA::Core::Models {

// A control whose grid may scroll.
class IScrollGrid {
public:
    virtual ~IScrollGrid() = default;
    virtual engine::ReactiveProperty<bool>& IsScrollable() const = 0;
    virtual PVA::Core::Models::Orientation ScrollOrientation() const = 0;
};

} // namespace PVA::Core::Models
