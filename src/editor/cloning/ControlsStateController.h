#pragma once

#include "editor/cloning/ControlState.h"
#include "foundation/states/StateController.h"

#include <any>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Core::Controllers {
class GridController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {
class ControlsCloneController;
} // namespace PVA::Core::Services

namespace PVA::Control::Dynamic {
class IClipboardControlsSorter;
} // namespace PVA::Control::Dynamic

namespace PVA::Core::Controllers {

// The control-level machine of the editor: Default, or the dynamic highlight. Starts in Default.
class ControlsStateController : public StateController {
public:
    // The sorter lays a highlighted master's parent out again; it may be missing.
    ControlsStateController(Services::ControlsCloneController& cloner, GridController& grid, engine::Scheduler& scheduler,
                            Control::Dynamic::IClipboardControlsSorter* sorter);

    void SetStateType(States::ControlStateType type, const std::any& args = {});
    States::ControlState* CurrentState() const;

private:
    Services::ControlsCloneController& cloner_;
    GridController& grid_;
    engine::Scheduler& scheduler_;
    Control::Dynamic::IClipboardControlsSorter* sorter_;
};

} // namespace PVA::Core::Controllers
