#pragma once

#include "model/contracts/ICommand.h"
#include "model/values/GSize.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Commands {

// Fits a control's inner grid to its shape: the inner width stays and the rows follow the aspect
// of the control (of the screen for a main panel). Undo restores exactly the cells seen before.
class AutoFitControlInnerSizeCommand final : public Models::ICommand {
public:
    explicit AutoFitControlInnerSizeCommand(std::shared_ptr<Models::ControlModel> control);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return false; }
    void Do() override;
    void Undo() override;

    // The inner size that fits the control's present shape.
    static Models::GSize FittedInnerSize(const Models::ControlModel& control);

private:
    std::shared_ptr<Models::ControlModel> control_;
    Models::GSize current_;
    Models::GSize previous_;
};

} // namespace PVA::Core::Commands
