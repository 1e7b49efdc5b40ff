/*
 * Hands a control deletion to one of two controllers according to the current app mode and deletes
 * nothing itself.
 */
#include "app/view/ApplicationController.h"

#include "editor/controllers/EditorController.h"
#include "foundation/app/AppModeType.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/states/StateManager.h"
#include "app/view/PVAController.h"
#include "app/widgets/WidgetUtils.h"

namespace PVA::Core::Controllers {

void ApplicationController::DeleteControl(const std::shared_ptr<Models::ControlModel>& control)
{
    if (WidgetUtils::CurrentAppMode() == States::AppModeType::Editor) {
        // The else below belongs to the mode test, so in editor mode a missing EditorController
        // does not fall back to PVAController; only the error is logged.
        if (auto* editor = EditorController::Instance()) {
            editor->DeleteControl(control);
            return;
        }
    } else if (auto* pva = PVAController::Instance()) {
        pva->DeleteControl(control);
        return;
    }
    MerrowinLab::Utils::AppLogger::PrintError("No controller to delete the control with.");
}

} // namespace PVA::Core::Controllers
