#pragma once

#include "editor/states/GridDraggingStateArgs.h"
#include "editor/states/GridState.h"
#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"
#include "engine/scene/Vector2.h"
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

namespace PVA::Core::Commands {
class ChangeControlParentCommand;
class CreateControlCommand;
} // namespace PVA::Core::Commands

namespace PVA::Core::Services {
class ControlInputManager;
class GridFacadeHelper;
} // namespace PVA::Core::Services

namespace PVA::Core::States {

// Moves the dragged control one cell per reported step, overlaps allowed; on exit one position
// command records the move from where the drag began to the last collision-free cell.
class GridDraggingState final : public GridState {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;
    using Handler = std::function<void(const ControlPtr&)>;
    using Inject = engine::Inject<Controllers::GridController&, GUI::IGridDraggHelper::Factory&, Services::GridFacadeHelper&,
                                  Controllers::GridStateController&, Services::ControlInputManager&, engine::Scene&>;

    GridDraggingState(Controllers::GridController& grid, GUI::IGridDraggHelper::Factory& trackers, Services::GridFacadeHelper& drop,
                      Controllers::GridStateController& machine, Services::ControlInputManager& input, engine::Scene& scene);
    ~GridDraggingState() override;

    static engine::Subscription SubscribeToStartMoving(Handler handler);
    static engine::Subscription SubscribeToEndMoving(Handler handler);

    // A GridDraggingStateArgs, or a plain control for a drag that starts on the control itself.
    void OnStateEnter(const std::any& args) override;
    void OnUpdate() override;
    void OnStateExit() override;
    void ReloadState(const GridDraggingStateArgs& args);

private:
    void Begin(bool placeUnderFinger);
    void TryMoveControl(engine::Vector2 delta);

    Controllers::GridController& grid_;
    std::unique_ptr<GUI::IGridDraggHelper> tracker_;
    Services::GridFacadeHelper& drop_;
    Controllers::GridStateController& machine_;
    Services::ControlInputManager& input_;
    engine::Scene& scene_;
    ControlPtr control_;
    engine::Vector2 lastValidGridPos_{};
    engine::Vector2 initialGridPos_{};
    bool gridMoved_ = false;
    bool pickedUp_ = false;
    // Whether the control held unsaved changes before the drag took it.
    bool wasDirty_ = false;
    // The gesture's last re-parent: it then stands for the whole drag in the undo stack.
    std::shared_ptr<Commands::ChangeControlParentCommand> parentChange_;
    std::shared_ptr<Commands::CreateControlCommand> madeBy_;
};

} // namespace PVA::Core::States
