#pragma once

#include "engine/container/Factory.h"
#include "engine/scene/Vector2.h"
#include "presentation/grid/GridHelper.h"

#include <functional>
#include <memory>

namespace PVA::GUI {

// Follows the finger while a control is dragged or resized and reports whole-cell steps: x +1 to
// the right, y +1 towards higher rows. One tracker per editor grid state.
class IGridDraggHelper {
public:
    using Factory = engine::Factory<IGridDraggHelper>;
    using StepCallback = std::function<void(engine::Vector2)>;

    virtual ~IGridDraggHelper() = default;
    virtual void StartMonitoringMovement(const GridHelper::ControlPtr& grid, StepCallback callback) = 0;
    virtual void StartMonitoringResizing(const GridHelper::ControlPtr& grid, GridHelper::GridPositionAnchor direction,
                                         StepCallback callback) = 0;
    // Stops tracking; the callback is never called afterwards. Harmless twice.
    virtual void Dispose() = 0;
};

} // namespace PVA::GUI
