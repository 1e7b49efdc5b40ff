#pragma once

#include "editor/states/GridStateType.h"
#include "engine/container/Inject.h"
#include "engine/reactive/ReactiveCommand.h"
#include "foundation/states/StateController.h"

#include <any>
#include <memory>

namespace engine {
class Container;
} // namespace engine

namespace PVA::Core::States {
class GridState;
struct GridDraggingStateArgs;
} // namespace PVA::Core::States

namespace PVA::Core::Controllers {

// The grid machine: Default, Dragging or Resize. Every switch builds a fresh state through the
// container and is announced on OnStateChanged afterwards. Main thread only.
class GridStateController : public StateController {
public:
    using Inject = engine::Inject<engine::Container&>;
    using StateController::SetState;

    // Without a container every type gives the default state.
    GridStateController() : GridStateController(nullptr) {}
    explicit GridStateController(engine::Container& container) : GridStateController(&container) {}

    // The announcer of the newest machine; a new machine replaces it.
    static engine::ReactiveCommand<States::GridStateType>& OnStateChanged();

    void SetState(States::GridStateType stateType, const std::any& args = {});
    // Only while dragging: restarts the drag with the control after a parent change.
    void ReloadDraggingState(const States::GridDraggingStateArgs& args);
    States::GridState* CurrentGridState() const;

private:
    explicit GridStateController(engine::Container* container);
    std::unique_ptr<States::GridState> BuildState(States::GridStateType stateType) const;

    engine::Container* container_;
};

} // namespace PVA::Core::Controllers
