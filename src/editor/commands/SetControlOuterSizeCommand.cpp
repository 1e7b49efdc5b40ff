/*
 * Applies a resize through the grid controller: size and position in one call when a position is
 * given and differs from the control's present one, otherwise the size alone.
 */
#include "editor/commands/SetControlOuterSizeCommand.h"

#include "editor/commands/EditorCollaborators.h"

namespace PVA::Core::Commands {

void SetControlOuterSizeCommand::Apply(const ControlPlace& place)
{
    if (place.position && *place.position != Target().Position().Value()) {
        EditorGrid().TryChangeGridPositionAndOuterSize(TargetPtr(), place.size, *place.position);
        return;
    }
    EditorGrid().TryChangeGridOuterSize(TargetPtr(), place.size, nullptr, false);
}

} // namespace PVA::Core::Commands
