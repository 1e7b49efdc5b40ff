#pragma once

#include "editor/commands/SetValueCommand.h"
#include "model/controls/ControlModel.h"
#include "model/values/GSize.h"

namespace PVA::Core::Commands {

// Sets the inner grid of a control through the grid controller (clamped to the widget limits).
class SetControlInnerSizeCommand final : public SetValueCommand<Models::ControlModel, Models::GSize> {
public:
    SetControlInnerSizeCommand(std::shared_ptr<Models::ControlModel> control, Models::GSize current, Models::GSize previous,
                               bool scale)
        : SetValueCommand(std::move(control), current, previous), scale_(scale)
    {
    }

private:
    void Apply(const Models::GSize& size) override;

    bool scale_;
};

} // namespace PVA::Core::Commands
