/*
 * Puts a confirmation dialog between the ExitApp command and the actual quit. Commands are heard
 * from Initialize until Dispose, and the accept callback is what leads from the dialog to
 * Application::Quit.
 */
#include "app/commands/ExitAppListener.h"

#include "engine/loop/Application.h"
#include "foundation/commands/BinaryDialogData.h"
#include "network/events/NetworkEvents.h"
#include "foundation/logging/AppLogger.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/INavigationDrawer.h"

namespace PVA::Core::Controllers {

using CommandType = Network::ActionCommandParser::CommandType;

ExitAppListener::ExitAppListener(engine::Application& application) : application_(application) {}

// A second Initialize replaces the subscription: the command is answered once.
void ExitAppListener::Initialize()
{
    commands_ = Signals::ActionCommandEvent::SubscribeToken([this](const auto& data) { OnActionCommandSignal(data); });
}

void ExitAppListener::Dispose() { commands_.Dispose(); }

void ExitAppListener::OnAppExitClick() { application_.Quit(); }

void ExitAppListener::OnActionCommandSignal(const Signals::ActionCommandEventSignalData& data)
{
    // The event carries the other app commands too, so everything but ExitApp is left to its own
    // listener.
    if (data.CommandObject.CommandType != CommandType::ExitApp) {
        return;
    }
    // The drawer is optional and is closed before the dialog controller is looked up, so it closes
    // even when the question cannot be asked.
    if (auto* drawer = GUI::INavigationDrawer::Instance()) {
        drawer->CloseDrawer();
    }
    auto* dialogs = GUI::IDialogMenuStateController::Instance();
    if (!dialogs) {
        // Without a dialog to ask in, quitting unasked would lose the user's choice.
        MerrowinLab::Utils::AppLogger::PrintError("No dialog controller to confirm leaving the app.");
        return;
    }
    States::BinaryDialogData dialog;
    dialog.Type = States::SimpleDialogType::ExitApplication;
    // The callback captures this, so the listener has to stay alive for as long as the dialog can
    // be accepted.
    dialog.OnAcceptClick = [this] { OnAppExitClick(); };
    dialogs->SetState(GUI::DialogMenuStateType::Simple, dialog);
}

} // namespace PVA::Core::Controllers
