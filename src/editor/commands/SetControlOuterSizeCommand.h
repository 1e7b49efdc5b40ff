#pragma once

#include "editor/commands/SetValueCommand.h"
#include "engine/scene/Vector2.h"
#include "model/controls/ControlModel.h"
#include "model/values/GSize.h"

#include <optional>

namespace PVA::Core::Commands {

// The outer size of a finished resize and, when a top or left handle moved the control's origin
// too, its position: undo has to put both back, or the old size does not fit where it stands.
struct ControlPlace {
    Models::GSize size;
    std::optional<engine::Vector2> position;
};

// A finished resize: the grid controller validates and applies the outer size (and position).
class SetControlOuterSizeCommand final : public SetValueCommand<Models::ControlModel, ControlPlace> {
public:
    SetControlOuterSizeCommand(std::shared_ptr<Models::ControlModel> control, Models::GSize current, Models::GSize previous)
        : SetValueCommand(std::move(control), ControlPlace{current, std::nullopt}, ControlPlace{previous, std::nullopt})
    {
    }
    SetControlOuterSizeCommand(std::shared_ptr<Models::ControlModel> control, ControlPlace current, ControlPlace previous)
        : SetValueCommand(std::move(control), current, previous)
    {
    }

private:
    void Apply(const ControlPlace& place) override;
};

} // namespace PVA::Core::Commands
