#pragma once

#include "editor/states/GridState.h"
#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Vector2.h"
#include "model/values/GSize.h"
#include "presentation/grid/IGridDraggHelper.h"

#include <functional>
#include <memory>

namespace engine {
class Scene;
} // namespace engine

namespace PVA::Core::Controllers {
class GridController;
class GridStateController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::States {

// Grows or shrinks the control from the grabbed handle, one cell per reported step; on exit one
// outer-size command records the resize (with the origin, when a top or left handle moved it),
// also when nothing changed.
class GridResizeState final : public GridState {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;
    using Handler = std::function<void(const ControlPtr&)>;
    using Inject = engine::Inject<Controllers::GridController&, GUI::IGridDraggHelper::Factory&, Controllers::GridStateController&,
                                  engine::Scene&>;

    GridResizeState(Controllers::GridController& grid, GUI::IGridDraggHelper::Factory& trackers, Controllers::GridStateController& machine,
                    engine::Scene& scene);
    ~GridResizeState() override;

    static engine::Subscription SubscribeToStartResize(Handler handler);
    static engine::Subscription SubscribeToEndResize(Handler handler);

    // A GridResizeStateArgs.
    void OnStateEnter(const std::any& args) override;
    void OnUpdate() override;
    void OnStateExit() override;

private:
    void TryResizeGrid(engine::Vector2 delta);

    Controllers::GridController& grid_;
    std::unique_ptr<GUI::IGridDraggHelper> tracker_;
    Controllers::GridStateController& machine_;
    engine::Scene& scene_;
    ControlPtr control_;
    Models::GSize initialSize_{};
    engine::Vector2 initialPosition_{};
    GUI::GridHelper::GridPositionAnchor resizeDirection_ = GUI::GridHelper::GridPositionAnchor::None;
};

} // namespace PVA::Core::States
