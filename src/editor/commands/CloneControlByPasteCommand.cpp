/*
 * Pastes through the transfer service on the first Do and keeps the resulting trees; Undo takes
 * them out and a later Do puts the same ones back. The service is held by reference, so it must
 * outlive the command.
 */
#include "editor/commands/CloneControlByPasteCommand.h"

#include "editor/commands/IControlTransferService.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Commands {

CloneControlByPasteCommand::CloneControlByPasteCommand(std::shared_ptr<Models::ControlModel> pasteTarget,
                                                       Services::IControlTransferService& transfer)
    : target_(std::move(pasteTarget)), transfer_(transfer)
{
    if (!target_) {
        throw std::invalid_argument("CloneControlByPasteCommand needs a paste target");
    }
}

std::shared_ptr<Models::ICustomEditableObject> CloneControlByPasteCommand::Context() const
{
    return target_;
}

void CloneControlByPasteCommand::Do()
{
    // A flag is used and not a test for an empty list, so a first paste that yielded no trees is
    // not repeated from the clipboard on redo.
    if (pastedOnce_) {
        for (const auto& tree : pasted_) {
            transfer_.RestorePastedControl(target_, tree);
        }
        return;
    }
    auto result = transfer_.PasteControl(target_);
    if (!result.Error.empty()) {
        // Last pasted goes first, the same order as in Undo.
        for (auto it = result.Pasted.rbegin(); it != result.Pasted.rend(); ++it) {
            transfer_.UnPasteControl(*it);
        }
        Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralError, result.Error));
        throw PasteFailed(result.Error);
    }
    pasted_ = std::move(result.Pasted);
    pastedOnce_ = true;
}

void CloneControlByPasteCommand::Undo()
{
    for (auto it = pasted_.rbegin(); it != pasted_.rend(); ++it) {
        transfer_.UnPasteControl(*it);
    }
}

} // namespace PVA::Core::Commands
