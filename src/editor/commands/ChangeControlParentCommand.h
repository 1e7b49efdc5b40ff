#pragma once

#include "editor/commands/IInjectedCommand.h"
#include "engine/scene/Vector2.h"
#include "model/contracts/ICommand.h"

#include <memory>
#include <optional>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {
class ControlsController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Commands {

// A drop into another parent. The first run places the control under the finger; it then records
// where it landed, so a redo repeats that exact placement and an undo returns it to its old cell:
// the cell a drag took it from when one is given, else the cell it left.
class ChangeControlParentCommand final : public Models::ICommand, public IInjectedCommand {
public:
    ChangeControlParentCommand(std::shared_ptr<Models::ControlModel> control, std::shared_ptr<Models::ControlModel> newParent,
                               std::optional<engine::Vector2> takenFrom = std::nullopt);

    void Inject(engine::Container& container) override;
    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return false; }
    void Do() override;
    void Undo() override;
    // Where the drag that dropped the control ended in its new parent: a redo puts it there.
    void SetFinalPosition(engine::Vector2 position) { newPosition_ = position; }

private:
    Controllers::ControlsController& Controls() const;

    std::shared_ptr<Models::ControlModel> control_;
    std::shared_ptr<Models::ControlModel> oldParent_;
    std::shared_ptr<Models::ControlModel> newParent_;
    std::optional<engine::Vector2> oldPosition_;
    std::optional<engine::Vector2> newPosition_;
    Controllers::ControlsController* controls_ = nullptr;
};

} // namespace PVA::Core::Commands
