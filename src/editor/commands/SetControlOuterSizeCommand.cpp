#include "editor/commands/SetControlOuterSizeCommand.h"

#include "editor/commands/EditorCollaborators.h"

namespace PVA::Core::Commands {

void SetControlOuterSizeCommand::Apply(const Models::GSize& size)
{
    EditorGrid().TryChangeGridOuterSize(TargetPtr(), size, nullptr, false);
}

} // namespace PVA::Core::Commands
