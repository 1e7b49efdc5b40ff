#pragma once

#include "model/contracts/ICommand.h"

#include <memory>
#include <stdexcept>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Services {
class IControlTransferService;
} // namespace PVA::Core::Services

namespace PVA::Core::Commands {

// Pastes the clipboard into a control. A paste that fails part-way is rolled back whole, shown
// as a GeneralError toast and raised as PasteFailed, so it is never stacked. Redo puts back the
// trees that undo took out, not what the clipboard holds by then.
class CloneControlByPasteCommand final : public Models::ICommand {
public:
    class PasteFailed : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    CloneControlByPasteCommand(std::shared_ptr<Models::ControlModel> pasteTarget, Services::IControlTransferService& transfer);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return true; }
    void Do() override;
    void Undo() override;

private:
    std::shared_ptr<Models::ControlModel> target_;
    Services::IControlTransferService& transfer_;
    std::vector<std::shared_ptr<Models::ControlModel>> pasted_;
    bool pastedOnce_ = false;
};

} // namespace PVA::Core::Commands
