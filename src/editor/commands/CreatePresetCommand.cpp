/*
 * Sends the control to the desktop as a new preset. No result is kept, so a redo sends the request
 * again and Undo has nothing to take back.
 */
#include "editor/commands/CreatePresetCommand.h"

#include "editor/commands/PresetRequests.h"
#include "foundation/logging/AppLogger.h"
#include "model/controls/ControlModel.h"

#include <stdexcept>

namespace PVA::Core::Commands {

CreatePresetCommand::CreatePresetCommand(std::shared_ptr<Models::ControlModel> control) : control_(std::move(control))
{
    if (!control_) {
        throw std::invalid_argument("CreatePresetCommand needs a control");
    }
}

std::shared_ptr<Models::ICustomEditableObject> CreatePresetCommand::Context() const
{
    return control_;
}

void CreatePresetCommand::Do()
{
    auto* desktop = PresetRequests::Instance();
    // Throwing here tells the caller that nothing was sent; a silent return would look like a
    // saved preset.
    if (!desktop) {
        throw std::logic_error("no link to the desktop: the preset was not created");
    }
    desktop->SendCreatePreset(control_);
}

void CreatePresetCommand::Undo()
{
    MerrowinLab::Utils::AppLogger::PrintWarning(UndoWarning);
}

} // namespace PVA::Core::Commands
