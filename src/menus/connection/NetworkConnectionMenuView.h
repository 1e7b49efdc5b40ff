#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "menus/connection/NetworkConnectionView.h"
#include "link/connection/ConnectionData.h"
#include "network/ConnectionHostData.h"

#include <functional>
#include <string>
#include <vector>

namespace PVA::GUI {

class Button;
class UiLabel;

// The connection screen's root: its panel, the version label, the control that asks for the
// desktop app's link by e-mail and every view of the screen.
class NetworkConnectionMenuView final : public engine::Component {
public:
    using MenuType = Network::NetworkConnectionMenuStateType;

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<NetworkConnectionMenuView>(); }

    void Show();
    void Hide();
    bool Shown() const;
    // Every view: Enable(its Type == type).
    void EnableConnectionView(MenuType type);
    void SubscribeToWifiConnect(std::function<void(const Network::ConnectionHostData&)> callback);
    void SubscribeToInternetConnect(std::function<void(const NetworkCore::ConnectionData&)> callback);
    // "Version " and the app's version text.
    void SetVersion(const std::string& version);
    // Opens the dialog that e-mails the link to the desktop app's installer.
    void SendLinkToEmail();
    // Makes SendLinkToEmail the send-link control's only action.
    void BindSendLink();

    template <class T>
    T* FindView() const
    {
        for (const auto& view : Views) {
            if (auto* found = dynamic_cast<T*>(view.Get())) {
                return found;
            }
        }
        return nullptr;
    }

    // Scene wiring, set by the screen's builder.
    engine::ObjectHandle Panel;
    engine::Handle<UiLabel> VersionLabel;
    engine::Handle<Button> SendLinkButton;
    std::vector<engine::Handle<NetworkConnectionView>> Views;

private:
    engine::Subscription sendLinkClick_;
};

} // namespace PVA::GUI
