#pragma once

#include "model/contracts/ICommand.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
class IControlModelPreset;
} // namespace PVA::Core::Models

namespace PVA::Core::Commands {

// Deletes a preset on the desktop: the given one, or the control's preset. Undo sends the
// deleted preset back, so an undone deletion is not stacked as a change that did nothing.
class DeletePresetCommand final : public Models::ICommand {
public:
    explicit DeletePresetCommand(std::shared_ptr<Models::ControlModel> control);
    explicit DeletePresetCommand(std::shared_ptr<Models::IControlModelPreset> preset);

    std::shared_ptr<Models::ICustomEditableObject> Context() const override;
    bool AffectedByGlobalUndo() const override { return true; }
    void Do() override;
    void Undo() override;

private:
    std::shared_ptr<Models::ControlModel> control_;
    std::shared_ptr<Models::IControlModelPreset> preset_;
    // The preset the last Do deleted; none when there was none to delete.
    std::shared_ptr<Models::IControlModelPreset> deleted_;
};

} // namespace PVA::Core::Commands
