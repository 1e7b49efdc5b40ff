#pragma once

#include "editor/commands/SetValueCommand.h"
#include "engine/scene/Vector2.h"
#include "model/controls/ControlModel.h"
#include "model/values/GSize.h"

#include <optional>

namespace PVA::Core::Commands {

// An outer size and, for a resize that also moved the control, the place it had with that size.
struct OuterSizeAt {
    Models::GSize size;
    std::optional<engine::Vector2> position;
};

// A finished resize: the grid controller validates and applies the outer size. A resize by a left
// or upper handle moves the control too; undone as a size alone, the old size did not fit at the
// new place and the control stayed as it was, so both travel together then.
class SetControlOuterSizeCommand final : public SetValueCommand<Models::ControlModel, OuterSizeAt> {
public:
    SetControlOuterSizeCommand(std::shared_ptr<Models::ControlModel> control, Models::GSize current, Models::GSize previous)
        : SetValueCommand(std::move(control), {current, std::nullopt}, {previous, std::nullopt})
    {
    }
    SetControlOuterSizeCommand(std::shared_ptr<Models::ControlModel> control, OuterSizeAt current, OuterSizeAt previous)
        : SetValueCommand(std::move(control), current, previous)
    {
    }

private:
    void Apply(const OuterSizeAt& value) override;
};

} // namespace PVA::Core::Commands
