/*
 * Hands the size to the grid controller for both axes, along with the scale flag fixed at
 * construction.
 */
#include "editor/commands/SetControlInnerSizeCommand.h"

#include "editor/commands/EditorCollaborators.h"

namespace PVA::Core::Commands {

void SetControlInnerSizeCommand::Apply(const Models::GSize& size)
{
    EditorGrid().TryChangeGridInnerSize(TargetPtr(), size, Models::GSizeProp::Both, scale_);
}

} // namespace PVA::Core::Commands
