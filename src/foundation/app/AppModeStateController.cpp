#include "foundation/app/AppModeStateController.h"


#include <utility>

namespace PVA::Core::Controllers {

using States::AppModeType;

AppModeStateController::AppModeStateController(States::AppModeState::Factory& stateFactory)
    : stateFactory_(stateFactory)
{
    SetAppModeState(AppModeType::View);
}

void AppModeStateController::SetAppModeState(AppModeType stateType, const std::any& args)
{
    SetState(stateFactory_.Create(stateType), args);
    onStateChanged_.Execute(stateType);
}

void AppModeStateController::ToggleAppMode()
{
    const States::AppModeState* current = CurrentState();
    const bool inView = current != nullptr && current->GetAppModeType() == AppModeType::View;
    SetAppModeState(inView ? AppModeType::Editor : AppModeType::View);
}

States::AppModeState* AppModeStateController::CurrentState() const
{
    return dynamic_cast<States::AppModeState*>(StateController::CurrentState());
}

void AppModeStateController::SetCurrentEditingWidgetUiVersion(std::shared_ptr<Models::IWidget> widget)
{
    currentEditingWidget_ = std::move(widget);
}

} // namespace PVA::Core::Controllers
