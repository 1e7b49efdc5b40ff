#pragma once

#include "engine/reactive/ReactiveProperty.h"

namespace PVA::Core::Models {

// A panel whose grid can be switched on and off.
class IGridPanel {
public:
    virtual ~IGridPanel() = default;
    virtual engine::ReactiveProperty<bool>& GridEnabled() const = 0;
};

} // namespace PVA::Core::Models
