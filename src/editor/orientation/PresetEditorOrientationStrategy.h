#pragma once

#include "editor/orientation/IOrientationChangeStrategy.h"

#include <memory>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Core::Controllers {
class EditorController;
class GridController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Services {

// The preset editor's widget: as in Editor mode, but a control without a placement for the new
// orientation takes the one of the other orientation instead of being hidden; no toast, no deselection.
class PresetEditorOrientationStrategy final : public IOrientationChangeStrategy {
public:
    PresetEditorOrientationStrategy(std::shared_ptr<Models::ControlModel> mainPanel, Controllers::EditorController* editor,
                                    Controllers::GridController& grid);

    void MoveToOrientation(ApplicationOrientation newOrientation, ApplicationOrientation current) override;

private:
    std::shared_ptr<Models::ControlModel> mainPanel_;
    Controllers::EditorController* editor_;
    Controllers::GridController& grid_;
};

} // namespace PVA::Core::Services
