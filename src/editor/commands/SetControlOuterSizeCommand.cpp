#include "editor/commands/SetControlOuterSizeCommand.h"

#include "editor/commands/EditorCollaborators.h"

namespace PVA::Core::Commands {

void SetControlOuterSizeCommand::Apply(const OuterSizeAt& value)
{
    if (value.position) {
        EditorGrid().TryChangeGridPositionAndOuterSize(TargetPtr(), value.size, *value.position);
        return;
    }
    EditorGrid().TryChangeGridOuterSize(TargetPtr(), value.size, nullptr, false);
}

} // namespace PVA::Core::Commands
