#pragma once

#include "editor/services/ControlDropInterruption.h"
#include "engine/container/Inject.h"
#include "engine/scene/Vector2.h"

#include <memory>
#include <optional>

namespace PVA::GUI {
class GridHelper;
} // namespace PVA::GUI

namespace PVA::Core::Controllers {
class GridController;
class GridStateController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Commands {
class ChangeControlParentCommand;
} // namespace PVA::Core::Commands

namespace PVA::Core::Services {

class ControlInputManager;

// The drop step of a drag: finds the control under the finger that may become the dragged
// control's new parent, re-parents through an undoable command and marks the drop target.
// A container singleton; main thread only.
class GridFacadeHelper {
public:
    using ControlPtr = std::shared_ptr<Models::ControlModel>;
    using Inject = engine::Inject<GUI::GridHelper&, Controllers::GridController&, Controllers::GridStateController&, ControlInputManager&>;

    GridFacadeHelper(GUI::GridHelper& geometry, Controllers::GridController& grid, Controllers::GridStateController& gridStates,
                     ControlInputManager& input);
    virtual ~GridFacadeHelper() = default;

    using ParentChange = std::shared_ptr<Commands::ChangeControlParentCommand>;

    // The re-parent it published, or none; `takenFrom` is where the drag took the control from
    // in its present parent, for the undo.
    ParentChange TrySetGridDropOptions(const ControlPtr& control, std::optional<engine::Vector2> takenFrom = std::nullopt);
    ParentChange ChangeControlParent(const ControlPtr& control, const ControlPtr& newParent,
                                     std::optional<engine::Vector2> takenFrom = std::nullopt);

protected:
    // The deepest visible control of the widget that can hold children, is not the dragged control
    // or inside it, and contains the finger; none when there is none.
    virtual ControlPtr GetGridUnderFinger(const ControlPtr& control) const;

private:
    bool ContainsFinger(const ControlPtr& candidate) const;

    GUI::GridHelper& geometry_;
    Controllers::GridController& grid_;
    Controllers::GridStateController& gridStates_;
    ControlInputManager& input_;
    ControlDropInterruption interruption_;
};

} // namespace PVA::Core::Services
