#pragma once

#include "presentation/grid/GridHelper.h"

#include <memory>

namespace PVA::Core::States {

// The resized control and the handle that was grabbed.
struct GridResizeStateArgs {
    std::shared_ptr<Models::ControlModel> grid;
    GUI::GridHelper::GridPositionAnchor direction = GUI::GridHelper::GridPositionAnchor::None;
};

} // namespace PVA::Core::States
