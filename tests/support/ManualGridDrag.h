#pragma once

// A grid drag without a finger: the newest tracker's steps are fed by hand, and the controls'
// facades count as drawn.
#include "engine/container/Factory.h"
#include "model/contracts/IControlFacade.h"
#include "presentation/grid/IGridDraggHelper.h"

#include <memory>

namespace GridDragTest {

class DrawnFacade final : public PVA::Core::Models::IControlFacade {
public:
    bool IsDisposed() const override { return false; }
    bool HasView() const override { return true; }
    bool IsViewVisible() const override { return true; }
};

class ManualTracker final : public PVA::GUI::IGridDraggHelper {
public:
    void StartMonitoringMovement(const PVA::GUI::GridHelper::ControlPtr&, StepCallback callback) override { step = std::move(callback); }
    void StartMonitoringResizing(const PVA::GUI::GridHelper::ControlPtr&, PVA::GUI::GridHelper::GridPositionAnchor,
                                 StepCallback callback) override
    {
        step = std::move(callback);
    }
    void Dispose() override { step = nullptr; }
    StepCallback step;
};

// The container builds the factory: the newest tracker is reached through `last`.
class ManualTrackerFactory final : public engine::IFactory<PVA::GUI::IGridDraggHelper> {
public:
    std::unique_ptr<PVA::GUI::IGridDraggHelper> Create() override
    {
        auto tracker = std::make_unique<ManualTracker>();
        last = tracker.get();
        return tracker;
    }
    static inline ManualTracker* last = nullptr;
};

} // namespace GridDragTest
