#include "editor/states/AppModeEditorState.h"

#include "foundation/app/AppModeStateController.h"

namespace PVA::Core::States {

void AppModeEditorState::OnStateEnter(const std::any& args)
{
    if (const auto* uid = std::any_cast<std::string>(&args)) {
        editedWidgetUid_ = *uid;
    }
}

void AppModeEditorState::OnStateExit()
{
    if (Controllers::AppModeStateController* controller = Controllers::AppModeStateController::Instance()) {
        controller->SetCurrentEditingWidgetUiVersion(nullptr);
    }
}

} // namespace PVA::Core::States
