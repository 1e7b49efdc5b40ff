/*
 * Shows and hides the connection screen's panel and passes work on to the views and controls the
 * builder has wired in. Every scene handle is resolved at the time of use, and a call whose target
 * is gone does nothing.
 */
#include "menus/connection/NetworkConnectionMenuView.h"

#include "engine/scene/SceneObject.h"
#include "menus/connection/NetworkConnectionInternetMenuView.h"
#include "menus/connection/NetworkConnectionWifiMenuView.h"
#include "shell/IDialogMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/UiLabel.h"

namespace PVA::GUI {

void NetworkConnectionMenuView::Show()
{
    if (auto* panel = Panel.Get()) {
        panel->SetActive(true);
    }
}

void NetworkConnectionMenuView::Hide()
{
    if (auto* panel = Panel.Get()) {
        panel->SetActive(false);
    }
}

bool NetworkConnectionMenuView::Shown() const
{
    const auto* panel = Panel.Get();
    // A panel that no longer exists counts as hidden.
    return panel && panel->ActiveSelf();
}

void NetworkConnectionMenuView::EnableConnectionView(MenuType type)
{
    // The builder lists the Connections, Wi-Fi and Internet views here, so Wifi enables one and
    // disables two, and Default disables all three.
    for (const auto& view : Views) {
        if (auto* v = view.Get()) {
            v->Enable(v->Type == type);
        }
    }
}

void NetworkConnectionMenuView::SubscribeToWifiConnect(std::function<void(const Network::ConnectionHostData&)> callback)
{
    // The first view of this type gets the callback; with none in Views it is dropped without
    // notice.
    if (auto* wifi = FindView<NetworkConnectionWifiMenuView>()) {
        wifi->SubscribeToConnect(std::move(callback));
    }
}

void NetworkConnectionMenuView::SubscribeToInternetConnect(std::function<void(const NetworkCore::ConnectionData&)> callback)
{
    if (auto* internet = FindView<NetworkConnectionInternetMenuView>()) {
        internet->SubscribeToConnect(std::move(callback));
    }
}

void NetworkConnectionMenuView::SetVersion(const std::string& version)
{
    if (auto* label = VersionLabel.Get()) {
        label->SetText("Version " + version);
    }
}

void NetworkConnectionMenuView::SendLinkToEmail()
{
    if (auto* dialogs = IDialogMenuStateController::Instance()) {
        dialogs->SetState(DialogMenuStateType::SendToEmail);
    }
}

void NetworkConnectionMenuView::BindSendLink()
{
    // Cleared before the button is looked up, so no old subscription stays behind when the button
    // is gone.
    sendLinkClick_ = {};
    if (auto* button = SendLinkButton.Get()) {
        sendLinkClick_ = button->OnClick.Subscribe([this] { SendLinkToEmail(); });
    }
}

} // namespace PVA::GUI
