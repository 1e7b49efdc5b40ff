/*
 * Turns app-level events and the platform's quit notification into dialogs, dropdown menus and app
 * state changes. The constructor subscribes first, then loads the notification switch, starts
 * following the keyboard and creates the app entity. Named commands all arrive in one handler,
 * which picks the action by command type. Sign-in runs in steps: a question, a network event on
 * accept, then an info dialog one frame later. The subscribed handlers capture this, so Dispose
 * must end them before the object goes, and the destructor calls it for that reason.
 */
#include "app/AppManager.h"

#include "engine/loop/Application.h"
#include "engine/loop/Scheduler.h"
#include "foundation/android/AndroidKeyboardUtils.h"
#include "foundation/app/AppStateController.h"
#include "foundation/commands/BinaryDialogData.h"
#include "foundation/commands/InfoDialogData.h"
#include "app/commands/NotificationManager.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "network/events/NetworkEvents.h"
#include "foundation/logging/AppLogger.h"
#include "model/version/AppEntityModel.h"
#include "link/info/EventInfo.h"
#include "network/NetworkConnectionUtils.h"
#include "network/NetworkController.h"
#include "network/IWidgetScreenshotService.h"
#include "shell/IDialogMenuStateController.h"
#include "shell/IDropdownMenuStateController.h"
#include "shell/IUiStateManager.h"
#include "shell/popups/PopupController.h"

namespace PVA::Core::Controllers {

namespace {

using CommandType = Network::ActionCommandParser::CommandType;
using Proto = Pavox::Network::Proto::TcpMessage;

// The controller is looked up on each call, so a missing one costs a warning and not a crash. The
// payload is copied into the std::any, so callers may pass a local dialog record; states that need
// no payload leave it empty.
void SetDialog(GUI::DialogMenuStateType type, const std::any& data = {})
{
    if (auto* dialogs = GUI::IDialogMenuStateController::Instance()) {
        dialogs->SetState(type, data);
    } else {
        MerrowinLab::Utils::AppLogger::PrintWarning("No dialog controller; the dialog is not shown.");
    }
}

// Works like SetDialog, for the dropdown menus. For the app info menu the payload is a shared_ptr,
// so the entity lives at least as long as the std::any that holds it.
void SetDropdown(GUI::DropdownMenuStateType type, const std::any& data = {})
{
    if (auto* dropdowns = GUI::IDropdownMenuStateController::Instance()) {
        dropdowns->SetState(type, data);
    } else {
        MerrowinLab::Utils::AppLogger::PrintWarning("No dropdown menu controller; the menu is not shown.");
    }
}

} // namespace

AppManager::AppManager(AppStateController& appState, Installers::AppInstallerSettings& appSettings,
                       engine::Application& application, engine::Scheduler& scheduler,
                       ExitPresetEditorSystem& exitPresetEditorSystem, engine::PreferenceStore* preferences)
    : appState_(appState),
      appSettings_(appSettings),
      scheduler_(scheduler),
      exitPresetEditorSystem_(exitPresetEditorSystem),
      notificationManager_(std::make_unique<NotificationManager>(appSettings, preferences))
{
    events_.Add(Signals::DeviceBackButtonClickEvent::SubscribeToken([this] { OnDeviceBackButtonClick(); }));
    // The initializer list has already built notificationManager_, so a command that arrives right
    // after this subscription finds it in place.
    events_.Add(Signals::ActionCommandEvent::SubscribeToken([this](const auto& data) { OnActionCommandSignal(data); }));
    events_.Add(Signals::NetworkUserAuthorizationResponseEvent::SubscribeToken([this](const auto& data) { OnUserAuthorizationResponse(data); }));
    quitting_ = application.OnQuitting().Subscribe(
        [this] { appState_.SetAppState(States::ApplicationStateType::ExitApp); });
    if (!preferences) {
        MerrowinLab::Utils::AppLogger::PrintWarning("No preference store; the notification switch is not kept.");
    }
    // Copies the stored switch into the shared settings record; without a store the switch is set
    // to on, so the warning above is the only other effect.
    notificationManager_->InitializeNotificationSettings();
    // Asks for the current scheduler and not the injected one; without a current one the keyboard
    // trace is skipped and construction goes on.
    if (engine::Scheduler::Current()) {
        AndroidKeyboardUtils::StartKeyboardVisibilityTraceJob();
    } else {
        MerrowinLab::Utils::AppLogger::PrintWarning("No current scheduler; the soft keyboard is not followed.");
    }
    appEntity_ = std::make_shared<Models::AppEntityModel>(application);
}

AppManager::~AppManager() { Dispose(); }

void AppManager::Dispose()
{
    if (disposed_) {
        return;
    }
    // Set before the members are disposed, so a nested call returns at once, as does the
    // destructor's call after an explicit Dispose.
    disposed_ = true;
    events_.Dispose();
    quitting_.Dispose();
    // A sign-in accepted just before disposal may still have its info dialog waiting for the next
    // frame; this subscription holds that job.
    signInInfo_.Dispose();
    // Others may still share the entity through AppEntity() or a menu payload, so it is disposed
    // explicitly instead of relying on the last reference going away.
    appEntity_->Dispose();
}

void AppManager::OnDeviceBackButtonClick()
{
    // A shown popup (the app settings, presets or hidden controls window) takes the back key
    // itself and closes; the back chain would also ask to exit or to leave the editor. This
    // handler was subscribed before any popup's, so the popup is still shown here.
    if (const auto* popups = GUI::PopupController::Instance(); popups && !popups->IsAllPopupsInactive()) {
        return;
    }
    if (auto* ui = GUI::IUiStateManager::Instance()) {
        ui->OnActionBarBackButtonClick();
    }
}

// The response data is not read: whatever it says, the dialog state goes back to Default.
void AppManager::OnUserAuthorizationResponse(const Signals::NetworkUserAuthorizationResponseEventData&)
{
    SetDialog(GUI::DialogMenuStateType::Default);
}

// Other listeners hear the same event, ExitAppListener among them for ExitApp, so a command type
// without a case here is passed over without a warning.
void AppManager::OnActionCommandSignal(const Signals::ActionCommandEventSignalData& data)
{
    switch (data.CommandObject.CommandType) {
    case CommandType::TurnNotificationsOnOff:
        notificationManager_->SwitchNotificationSettings(*this);
        break;
    case CommandType::ShowAppInfo:
        SetDropdown(GUI::DropdownMenuStateType::LayoutEntityInfo, appEntity_);
        break;
    case CommandType::UserSignIn:
        UserSignIn();
        break;
    case CommandType::OpenSupport:
        SetDialog(GUI::DialogMenuStateType::Support);
        break;
    case CommandType::OpenUserSettings:
        SetDropdown(GUI::DropdownMenuStateType::UserSettings);
        break;
    case CommandType::TakeScreenshot:
        if (auto* screenshots = Network::IWidgetScreenshotService::Instance()) {
            screenshots->CaptureScreenshot();
        } else {
            MerrowinLab::Utils::AppLogger::PrintWarning("No screenshot service; no screenshot taken.");
        }
        break;
    default:
        break;
    }
}

void AppManager::UserSignIn()
{
    // Without a network controller the user counts as not signed in, so the question is still
    // asked; only a confirmed authorization skips it.
    const auto* network = Network::NetworkController::Instance();
    if (network && network->IsAuthorized()) {
        return;
    }
    States::BinaryDialogData dialog;
    dialog.Type = States::SimpleDialogType::UserSignIn;
    dialog.OnAcceptClick = [this] { OnSignInAccepted(); };
    dialog.OnCancelClick = [] {};
    SetDialog(GUI::DialogMenuStateType::Simple, dialog);
}

void AppManager::OnSignInAccepted()
{
    const auto* network = Network::NetworkController::Instance();
    // Null when either the controller or its protocol is missing. The event is then not sent, but
    // the steps below still run, so the user gets an answer in both cases.
    if (auto* protocol = network ? network->Protocol() : nullptr) {
        protocol->SendEvent(NetworkCore::EventInfo(Proto::SystemEvent, Proto::UserAuthorization, Proto::LayoutApplication,
                                                   std::string(), std::string(), std::string(), true, std::nullopt));
    }
    SetDropdown(GUI::DropdownMenuStateType::Default);
    // The connection status is read when the job runs and not at the click, so the message fits
    // the state of that later frame. Keeping the subscription in a member lets Dispose reach the
    // pending job.
    signInInfo_ = scheduler_.NextFrame([] {
        States::InfoDialogData info;
        info.Title = SignInTitle;
        info.Message = Network::NetworkConnectionUtils::CurrentStatus() == Network::NetworkConnectionStatus::Connected
            ? SignInConnectedMessage
            : SignInNotConnectedMessage;
        SetDialog(GUI::DialogMenuStateType::Info, info);
    });
}

} // namespace PVA::Core::Controllers
