#pragma once

#include "editor/commands/SetValueCommand.h"
#include "engine/scene/Vector2.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Commands {

// A finished drag: moves the control between two grid positions without validation, so undo puts
// it back exactly where it was.
class SetControlPositionCommand final : public SetValueCommand<Models::ControlModel, engine::Vector2> {
public:
    SetControlPositionCommand(std::shared_ptr<Models::ControlModel> control, engine::Vector2 current, engine::Vector2 previous)
        : SetValueCommand(std::move(control), current, previous)
    {
    }

private:
    void Apply(const engine::Vector2& position) override { Target().Move(position); }
};

} // namespace PVA::Core::Commands
