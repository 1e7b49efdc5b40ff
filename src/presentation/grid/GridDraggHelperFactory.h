#pragma once

#include "engine/container/Container.h"
#include "presentation/grid/GridDraggHelper.h"
#include "presentation/grid/ScreenHelper.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"

namespace PVA::GUI {

// A fresh tracker for every editor grid state that asks for one.
class GridDraggHelperFactory final : public engine::IFactory<IGridDraggHelper> {
public:
    using Inject = engine::Inject<engine::Container&>;
    explicit GridDraggHelperFactory(engine::Container& container) : container_(container) {}
    std::unique_ptr<IGridDraggHelper> Create() override { return container_.Instantiate<GridDraggHelper>(); }

private:
    engine::Container& container_;
};

} // namespace PVA::GUI
