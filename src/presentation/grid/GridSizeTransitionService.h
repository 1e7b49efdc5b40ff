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

// Resizes a control's view: animated while the editor resizes on the grid, at once otherwise;
// the caller's callback follows the new size either way. A container singleton; main thread only.
class GridSizeTransitionService final : public GridTransitionService {
public:
    // `resizing`: whether the grid is being resized now.
    GridSizeTransitionService(engine::Scheduler& scheduler, std::function<bool()> resizing)
        : GridTransitionService(scheduler, std::move(resizing))
    {
    }

    void StartTransition(const std::shared_ptr<Core::Models::ControlModel>& grid, engine::RectTransform* gridRect,
                         engine::Vector2 newSize, std::function<void()> onSizeChanged);
};

} // namespace PVA::GUI
