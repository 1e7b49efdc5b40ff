#pragma once

#include "editor/commands/SetValueCommand.h"
#include "model/controls/ControlModel.h"
#include "model/values/GSize.h"

namespace PVA::Core::Commands {

// A finished resize: the grid controller validates and applies the outer size.
class SetControlOuterSizeCommand final : public SetValueCommand<Models::ControlModel, Models::GSize> {
public:
    SetControlOuterSizeCommand(std::shared_ptr<Models::ControlModel> control, Models::GSize current, Models::GSize previous)
        : SetValueCommand(std::move(control), current, previous)
    {
    }

private:
    void Apply(const Models::GSize& size) override;
};

} // namespace PVA::Core::Commands
