#pragma once

#include "presentation/grid/GridTransitionService.h"

#include <functional>
#include <memory>

namespace engine {
class RectTransform;
class Scheduler;
} // namespace engine

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::GUI {

// Moves a control's view to its cell: animated while the editor drags or resizes on the grid,
// at once otherwise. A container singleton; main thread only.
class GridPositionTransitionService final : public GridTransitionService {
public:
    // `dragging`: whether the grid is being dragged or resized now.
    GridPositionTransitionService(engine::Scheduler& scheduler, std::function<bool()> dragging)
        : GridTransitionService(scheduler, std::move(dragging))
    {
    }

    // Moves `gridRect` to the control's position in its parent; `parentRect` is not needed.
    void StartTransition(const std::shared_ptr<Core::Models::ControlModel>& grid, engine::RectTransform* gridRect,
                         engine::RectTransform* parentRect = nullptr);
};

} // namespace PVA::GUI
