#include "shell/GuiController.h"

#include "editor/events/EditorEvents.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "network/events/NetworkEvents.h"
#include "shell/popups/PopupController.h"

namespace PVA::GUI {

using Core::Signals::ShowPopupEvent;

GuiController::GuiController(PopupController& popups, Core::Controllers::AppModeStateController& appMode)
    : popups_(popups), appMode_(appMode)
{
}

void GuiController::Initialize()
{
    subscriptions_.Add(appMode_.OnStateChanged().Subscribe([this](Core::States::AppModeType) { ApplyModeRule(); }));
    subscriptions_.Add(ShowPopupEvent::SubscribeToken([this](const ShowPopupEvent::SignalData& data) {
        if (!data.Show && popups_.IsAllPopupsInactive()) {
            ApplyModeRule();
        } else {
            OnPopupState();
        }
    }));
    subscriptions_.Add(Core::Signals::GUIControllerEvent::SubscribeToken([this](const Core::Signals::GUIControllerEventSignalData& data) {
        if (data.Type == Core::Signals::GUIControllerEventSignalType::LoadLayout) {
            ApplyModeRule();
        }
    }));
    subscriptions_.Add(Core::Signals::NetworkEvent::SubscribeToken([this](const Core::Signals::NetworkEventSignalData& data) {
        if (data.Type == Core::Signals::NetworkEventSignalType::ReceiveDefaultLayout) {
            ApplyModeRule();
        }
    }));
    ApplyModeRule();
}

void GuiController::ApplyModeRule()
{
    const auto* state = appMode_.CurrentState();
    if (!state) {
        return;
    }
    if (state->GetAppModeType() == Core::States::AppModeType::Editor) {
        OnEditorState();
    } else if (state->GetAppModeType() == Core::States::AppModeType::View) {
        OnViewState();
    }
}

void GuiController::OpenAppSettings()
{
    ShowPopupEvent::SignalData request;
    request.Type = Core::Signals::PopupType::AppSettings;
    request.Show = true;
    ShowPopupEvent::Invoke(request);
}

} // namespace PVA::GUI
