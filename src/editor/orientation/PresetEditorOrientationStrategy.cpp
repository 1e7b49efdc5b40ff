/*
 * Turns the preset widget with the shared static steps of EditorOrientationStrategy, adding one of
 * its own between the defaults and the apply step: missing placements are filled from the other
 * orientation.
 */
#include "editor/orientation/PresetEditorOrientationStrategy.h"

#include "editor/orientation/EditorOrientationStrategy.h"
#include "model/controls/ControlModel.h"
#include "model/controls/ControlModelOrientationProperties.h"

namespace PVA::Core::Services {

using States::ApplicationOrientation;

PresetEditorOrientationStrategy::PresetEditorOrientationStrategy(std::shared_ptr<Models::ControlModel> mainPanel,
                                                                 Controllers::EditorController* editor, Controllers::GridController& grid)
    : mainPanel_(std::move(mainPanel)), editor_(editor), grid_(grid)
{
}

void PresetEditorOrientationStrategy::MoveToOrientation(ApplicationOrientation newOrientation, ApplicationOrientation current)
{
    if (!mainPanel_) {
        return;
    }
    EditorOrientationStrategy::SaveOrientation(mainPanel_, current);
    EditorOrientationStrategy::SetMainPanelDefaults(mainPanel_);
    const auto other = newOrientation == ApplicationOrientation::P ? ApplicationOrientation::L : ApplicationOrientation::P;
    // Has to run before ApplyOrientation, which hides a control whose entry is default. On a turn
    // to P, a control without a size for P takes its L entry, which SaveOrientation has just
    // refreshed if the control was visible; one that has a size for P keeps it.
    for (const auto& control : mainPanel_->GetChildrenRecursive()) {
        auto& placement = *control->OrientationProperties();
        if (placement.IsSizeDataDefault(newOrientation)) {
            placement.CopyFrom(other);
        }
    }
    EditorOrientationStrategy::ApplyOrientation(mainPanel_, newOrientation, editor_);
    EditorOrientationStrategy::Refit(mainPanel_, grid_);
}

} // namespace PVA::Core::Services
