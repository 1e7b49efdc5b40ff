// The network client hands the desktop's plugin catalog and parameter texts to the app, completes
// PluginData only for a catalog the app took, and deprecates the catalog when the right arrives.
#include "network/NetworkClientFixture.h"

#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "link/session/ServerCallbackInfo.h"
#include "network/NetworkDependencyManager.h"

namespace {

using NetworkCore::ECallbackActionType;
using PVA::Network::NetworkDependencyManager;
using PVA::Network::NetworkDependencyType;

class PluginCatalogDispatchTest : public networktest::NetworkClientFixture {
protected:
    PluginCatalogDispatchTest()
    {
        // Loaded dependencies are static and outlive a test; resetting them here and in the
        // destructor keeps a PluginData completed by one test from showing in the next.
        NetworkDependencyManager::Reset();
        hooks.ReceivePluginCatalog = [this](const std::string& json) {
            catalogs.push_back(json);
            // Read at the time of the call, so a test can change the app's answer between two
            // deliveries.
            return accept;
        };
        hooks.ReceivePluginParams = [this](const std::string& json) { params.push_back(json); };
        hooks.DeprecatePluginCatalog = [this] { ++deprecations; };
        // The hooks above are filled in first, so they are in place when the client is composed.
        Compose();
        // Brings the transport to Ready and runs a frame, so the client has dealt with the change
        // before a test delivers anything.
        controller->OnTransportStatusChanged(NetworkCore::ETransportStatus::ETransportStatus_Ready);
        Frame();
    }
    ~PluginCatalogDispatchTest() override { NetworkDependencyManager::Reset(); }

    // Hands the message over as the transport would and runs one frame, so a test can check the
    // outcome as soon as this returns.
    void Deliver(std::shared_ptr<const NetworkCore::ServerCallbackInfo> info)
    {
        controller->OnServerCallback(std::move(info));
        Frame();
    }

    PVA::User::UserAccountData account{nullptr, nullptr};
    bool accept = true;
    std::vector<std::string> catalogs;
    std::vector<std::string> params;
    int deprecations = 0;
};

TEST_F(PluginCatalogDispatchTest, OnlyATakenCatalogCompletesPluginData)
{
    accept = false;
    Deliver(std::make_shared<NetworkCore::ServerCallbackInfo_PluginCatalogResponse>("{}", ECallbackActionType::ECallbackActionType_Set));
    // The refused catalog did reach the app, which the recorded text shows; it was the answer
    // false that kept PluginData open.
    EXPECT_EQ(catalogs, std::vector<std::string>{"{}"});
    EXPECT_FALSE(NetworkDependencyManager::IsDependencyLoaded(NetworkDependencyType::PluginData));
    accept = true;
    Deliver(std::make_shared<NetworkCore::ServerCallbackInfo_PluginCatalogResponse>("{\"Plugin\":[]}", ECallbackActionType::ECallbackActionType_Set));
    EXPECT_TRUE(NetworkDependencyManager::IsDependencyLoaded(NetworkDependencyType::PluginData));
    Deliver(std::make_shared<NetworkCore::ServerCallbackInfo_PluginParamsResponse>("{\"PluginParam\":[]}", ECallbackActionType::ECallbackActionType_Set));
    EXPECT_EQ(params, std::vector<std::string>{"{\"PluginParam\":[]}"});
}

TEST_F(PluginCatalogDispatchTest, TheCatalogRightDeprecatesTheCatalog)
{
    Pavox::Network::Proto::TcpMessage::UserConfiguration config;
    config.set_isauthorized(true);
    // An authorized user without the right: the count stays at 0, so authorization alone does not
    // deprecate the catalog.
    Deliver(std::make_shared<NetworkCore::ServerCallbackInfo_UserPermissionsResponse>(config, ECallbackActionType::ECallbackActionType_Set));
    EXPECT_EQ(deprecations, 0);
    // The uid is looked up in the privilege service instead of being spelled out, so the test
    // follows the app's own mapping.
    config.add_permissions(PVA::User::UserPrivilegeService().GetPrivilegeUid(PVA::User::UserPrivilegeType::GetPluginCatalog));
    Deliver(std::make_shared<NetworkCore::ServerCallbackInfo_UserPermissionsResponse>(config, ECallbackActionType::ECallbackActionType_Set));
    EXPECT_EQ(deprecations, 1);
}

} // namespace
