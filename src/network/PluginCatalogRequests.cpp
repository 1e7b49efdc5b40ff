#include "network/PluginCatalogRequests.h"

#include "foundation/account/UserAccountData.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "link/session/IProtocol.h"
#include "network/NetworkController.h"
#include "network/NetworkDependencyManager.h"

namespace PVA::Network {

using MerrowinLab::Utils::AppLogger;

namespace {

NetworkCore::IProtocol* ControllerProtocol()
{
    const auto* controller = NetworkController::Instance();
    return controller ? controller->Protocol() : nullptr;
}

} // namespace

PluginCatalogRequests::PluginCatalogRequests(ProtocolSource protocol)
    : protocol_(protocol ? std::move(protocol) : ProtocolSource(&ControllerProtocol))
{
}

bool PluginCatalogRequests::HasCatalogRight()
{
    const auto* account = User::UserAccountData::Instance();
    return account && account->Privileges.IsGlobalPrivilegeValid(User::UserPrivilegeType::GetPluginCatalog);
}

NetworkCore::IProtocol* PluginCatalogRequests::Permitted() const
{
    if (!HasCatalogRight()) {
        Core::Signals::CreateToastEvent::Invoke(Core::Signals::CreateToastEventSignalData(Installers::ToastContextType::SignInToAnyAction));
        return nullptr;
    }
    auto* protocol = protocol_();
    if (!protocol) {
        AppLogger::PrintWarning("No desktop link: the plugin request is not sent");
    }
    return protocol;
}

bool PluginCatalogRequests::RequestPluginCatalog(std::function<void()> callback, NetworkDependencyType dependency)
{
    auto* protocol = Permitted();
    // 0: the transport took the request.
    const bool sent = protocol && protocol->SendPluginCatalogRequest() == 0;
    if (!sent && protocol) {
        AppLogger::PrintWarning("The plugin catalog request could not be sent");
    }
    if (callback) {
        if (sent) {
            NetworkDependencyManager::ScheduleDependency(dependency, std::move(callback));
        } else {
            callback();
        }
    }
    return sent;
}

bool PluginCatalogRequests::RequestPluginParameter(const std::string& pluginUid)
{
    auto* protocol = Permitted();
    const bool sent = protocol && protocol->SendPluginParamsRequest(pluginUid, std::string()) == 0;
    if (!sent && protocol) {
        AppLogger::PrintWarning("The parameter request of plugin " + pluginUid + " could not be sent");
    }
    return sent;
}

} // namespace PVA::Network
