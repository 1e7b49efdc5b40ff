#include "menus/connection/NetworkConnectionMenuView.h"

#include "engine/scene/SceneObject.h"
#include "menus/connection/NetworkConnectionInternetMenuView.h"
#include "menus/connection/NetworkConnectionWifiMenuView.h"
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
    return panel && panel->ActiveSelf();
}

void NetworkConnectionMenuView::EnableConnectionView(MenuType type)
{
    for (const auto& view : Views) {
        if (auto* v = view.Get()) {
            v->Enable(v->Type == type);
        }
    }
}

void NetworkConnectionMenuView::SubscribeToWifiConnect(std::function<void(const Network::ConnectionHostData&)> callback)
{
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

} // namespace PVA::GUI
