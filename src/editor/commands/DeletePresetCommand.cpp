/*
 * Asks the desktop to delete a preset or to restore it. The command is built from either a control
 * or a preset; Do settles which preset is meant and keeps it in deleted_, the one field Undo looks
 * at.
 */
#include "editor/commands/DeletePresetCommand.h"

#include "editor/commands/PresetRequests.h"
#include "model/controls/ControlModel.h"
#include "model/presets/ControlPresetsProvider.h"
#include "model/presets/IControlModelPreset.h"

#include <stdexcept>

namespace PVA::Core::Commands {

namespace {

PresetRequests& Desktop()
{
    auto* desktop = PresetRequests::Instance();
    if (!desktop) {
        throw std::logic_error("no link to the desktop: the preset was not changed");
    }
    return *desktop;
}

} // namespace

DeletePresetCommand::DeletePresetCommand(std::shared_ptr<Models::ControlModel> control) : control_(std::move(control))
{
    if (!control_) {
        throw std::invalid_argument("DeletePresetCommand needs a control or a preset");
    }
}

DeletePresetCommand::DeletePresetCommand(std::shared_ptr<Models::IControlModelPreset> preset) : preset_(std::move(preset))
{
    if (!preset_) {
        throw std::invalid_argument("DeletePresetCommand needs a control or a preset");
    }
}

std::shared_ptr<Models::ICustomEditableObject> DeletePresetCommand::Context() const
{
    // Null for a command built from a preset, so a caller has to allow for a missing context.
    return control_;
}

void DeletePresetCommand::Do()
{
    auto preset = preset_;
    if (!preset) {
        auto* presets = Services::ControlPresetsProvider::Instance();
        // Looked up at each Do, so the control's present PresetUid decides. Without a provider the
        // result is null and nothing is sent.
        preset = presets ? presets->GetPresetById(control_->PresetUid) : nullptr;
    }
    // Stored even when null, so Undo does not send back a preset from an earlier run.
    deleted_ = preset;
    if (preset) {
        Desktop().SendDeletePreset(preset);
    }
}

void DeletePresetCommand::Undo()
{
    if (deleted_) {
        Desktop().SendRestorePreset(deleted_);
    }
}

} // namespace PVA::Core::Commands
