#pragma once

#include "model/contracts/ICommand.h"
#include "model/values/GSize.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Commands {

// One step of the inner-size buttons. Undo sets back the inner size seen before the step; stepping
// back by the opposite modifier could pick the other axis when the cells are not square.
class SetControlInnerSizeIncrementallyCommand final : public Models::ICommand {
public:
    SetControlInnerSizeIncrementallyCommand(std::shared_ptr<Models::ControlModel> control, int modifier);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return false; }
    void Do() override;
    void Undo() override;

private:
    std::shared_ptr<Models::ControlModel> control_;
    int modifier_;
    Models::GSize previous_;
};

} // namespace PVA::Core::Commands
