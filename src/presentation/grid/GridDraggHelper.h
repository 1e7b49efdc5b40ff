#pragma once

#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"
#include "presentation/grid/IGridDraggHelper.h"

namespace engine {
class Scene;
class Scheduler;
} // namespace engine

namespace PVA::GUI {

class ScreenHelper;

// Compares the finger with the dragged control's grabbed point (or the grabbed resize handle)
// once per frame and reports at most one cell per axis per frame. Main thread only.
class GridDraggHelper final : public IGridDraggHelper {
public:
    using Inject = engine::Inject<GridHelper&, engine::Scheduler&, ScreenHelper&, engine::Scene&>;

    GridDraggHelper(GridHelper& grid, engine::Scheduler& scheduler, ScreenHelper& screen, engine::Scene& scene);
    ~GridDraggHelper() override { Dispose(); }
    GridDraggHelper(const GridDraggHelper&) = delete;
    GridDraggHelper& operator=(const GridDraggHelper&) = delete;

    void StartMonitoringMovement(const GridHelper::ControlPtr& grid, StepCallback callback) override;
    void StartMonitoringResizing(const GridHelper::ControlPtr& grid, GridHelper::GridPositionAnchor direction,
                                 StepCallback callback) override;
    void Dispose() override;

private:
    enum class Mode { Dragging, Resize };

    // The first finger in GUI units, without the editor view's pan.
    engine::Vector2 GetInputGuiPos() const;
    engine::Vector2 GetGridDraggingPoint() const;
    float EditorScale() const;
    float StepOf(const GridHelper::ControlPtr& grid) const;
    void Start(const GridHelper::ControlPtr& grid, Mode mode, GridHelper::GridPositionAnchor direction, StepCallback callback);
    void OnUpdate();

    GridHelper& grid_;
    engine::Scheduler& scheduler_;
    ScreenHelper& screen_;
    engine::Scene& scene_;
    GridHelper::ControlPtr control_;
    Mode mode_ = Mode::Dragging;
    GridHelper::GridPositionAnchor resizeDirection_ = GridHelper::GridPositionAnchor::LowerRight;
    float scale_ = 1;
    float step_ = 0;
    engine::Vector2 offsetFromGridToPointer_{};
    StepCallback onInputMove_;
    engine::Subscription task_;
};

} // namespace PVA::GUI
