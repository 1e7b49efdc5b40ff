#pragma once

#include "model/enums/GridPropType.h"

namespace PVA::Core::Models {

// Draws a control's grid (the grid view facade).
class IGridDrawer {
public:
    virtual ~IGridDrawer() = default;
    virtual void Draw(GridPropType prop) = 0;
};

} // namespace PVA::Core::Models
