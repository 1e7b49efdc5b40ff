// The app asks the stand-in desktop for its plugin catalog and plugin parameters on loopback and
// gets the answers into its catalog service.
#include "StubServer.h"
#include "network/NetworkClientFixture.h"
#include "support/TempPath.h"

#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "foundation/settings/PluginSettingsInstaller.h"
#include "link/manager/NetworkManager.h"
#include "link/transport/LinkTestSupport.h"
#include "network/NetworkDependencyManager.h"
#include "network/PluginCatalogRequests.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/catalog/NetworkPluginModel.h"
#include "plugins/EmptyGatewayParamItemWrapperValuesFixer.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/PluginLinkRequests.h"
#include "plugins/routes/PluginsGatewayService.h"
#include "link/info/GatewayParamItem.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using namespace std::chrono_literals;
using Message = Pavox::Network::Proto::TcpMessage;
using PVA::Network::NetworkDependencyType;

// Connects a composed network client and a plugin catalog service to a stub server on loopback.
// The constructor does the whole setup, so each test begins by waiting for Connected. Requests
// leave through the controller's protocol, and the answers come back through two hooks that feed
// the same catalog object. The tests run frames through RunUntil while they wait, then check both
// the catalog's state and the requests the stub has counted.
class PluginCatalogWithStubTest : public networktest::NetworkClientFixture {
protected:
    PluginCatalogWithStubTest()
    {
        // Session tokens and loaded dependencies are static state shared by the whole process, so
        // whatever an earlier test left is cleared before anything is composed.
        NetworkCore::NetworkManager::ResetSessionTokens();
        PVA::Network::NetworkDependencyManager::Reset();
        engine::Scheduler::SetCurrent(&scheduler);
        // These ports stay 0 and the ones in use are read back from the stub, which is why the
        // client's discovery settings are filled in only after the stub is built.
        stubSettings.TcpPort = 0;
        stubSettings.DiscoveryPort = 0;
        stubSettings.RelayPort = 0;
        // Picked up front because the stub and the client must be given the same answer port.
        stubSettings.AnswerPort = chaintest::FreeUdpPort();
        stubSettings.DataDir = PVW_STUB_DATA_DIR;
        std::ifstream keys(std::string(PVW_STUB_DATA_DIR) + "/connection_keys.json");
        std::stringstream text;
        text << keys.rdbuf();
        stubSettings.Keys = NetworkCore::ConnectionKeySettings::FromJson(text.str());
        stubSettings.LogPath = pva_test::UniqueTempPath("pvw-stub-plugins.jsonl");
        stub = std::make_unique<pvwstub::StubServer>(stubSettings);
        factory.Keys = stubSettings.Keys;
        factory.Template.Discovery.ServerPort = stub->TcpPort();
        factory.Template.Discovery.RequestPort = stub->DiscoveryPort();
        factory.Template.Discovery.AnswerPort = stubSettings.AnswerPort;
        account.Privileges.SetGlobalPrivilege(PVA::User::UserPrivilegeService().GetPrivilegeUid(PVA::User::UserPrivilegeType::GetPluginCatalog));
        // The result of Initialize goes back to the client, so a refused catalog is reported to
        // the caller; the parameters hook reports nothing.
        hooks.ReceivePluginCatalog = [this](const std::string& json) { return catalog.Initialize(json); };
        hooks.ReceivePluginParams = [this](const std::string& json) { catalog.SetPluginParamInfo(json); };
        CacheHost("127.0.0.1");
        // Ports, keys and hooks are set before this point, so the first connection already finds
        // them.
        Compose();
        EnterApp();
    }
    ~PluginCatalogWithStubTest() override
    {
        // The client goes down while the stub it talks to still exists. The scheduler is inherited
        // and outlives this body, so it is unset as the current one last.
        Teardown();
        stub.reset();
        PVA::Network::NetworkDependencyManager::Reset();
        engine::Scheduler::SetCurrent(nullptr);
    }

    // Runs a frame before each check, so the condition sees what that frame delivered. False means
    // the condition did not come true within the limit of 30 seconds.
    bool RunUntil(const std::function<bool()>& condition)
    {
        return chaintest::WaitUntil(
            [&] {
                Frame();
                return condition();
            },
            30s);
    }

    pvwstub::StubSettings stubSettings;
    std::unique_ptr<pvwstub::StubServer> stub;
    PVA::User::UserAccountData account{nullptr, nullptr};
    PVA::Installers::PluginSettingsInstaller pluginSettings{std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "settings"};
    // The protocol is looked up on each call, because no controller exists until Compose has run.
    PVA::Network::PluginCatalogRequests requests{[this] { return controller ? controller->Protocol() : nullptr; }};
    // Holds pointers to the two members above, so it must stay declared after them: members are
    // built in order and destroyed in reverse.
    PVA::Network::NetworkPluginCatalogService catalog{&pluginSettings.PluginSettings, &requests, [] { return nullptr; }};
};

TEST_F(PluginCatalogWithStubTest, TheCatalogAndParametersOfTheStubReachTheCatalogService)
{
    ASSERT_TRUE(RunUntil([&] { return CurrentStatus() == Status::Connected; }));
    auto refresh = catalog.RefreshCatalog();
    ASSERT_TRUE(RunUntil([&] { return refresh.IsDone(); }));
    EXPECT_EQ(stub->CountOf(Message::ClientToServer_PluginCatalogGet), 1U);
    EXPECT_TRUE(catalog.IsCatalogUpToDate());
    EXPECT_TRUE(PVA::Network::NetworkDependencyManager::IsDependencyLoaded(NetworkDependencyType::PluginData));
    ASSERT_TRUE(catalog.GetCategories());
    EXPECT_EQ(catalog.GetCategories()->size(), 4U);
    EXPECT_EQ(catalog.GetServiceCode("c0ffee02"), std::optional<std::string>("AHK"));

    bool hotkeyReady = false;
    // Both requests are left open together and their callbacks write to locals, so the wait below
    // needs the flag and the pointer set.
    catalog.RequestPluginParameter(NetworkDependencyType::HotkeyPluginData, [&] { hotkeyReady = true; });
    std::shared_ptr<PVA::Network::NetworkPluginParamsModel> volume;
    catalog.GetPluginParamById("c0ffee01", "c0ffee11", [&](auto param) { volume = std::move(param); });
    ASSERT_TRUE(RunUntil([&] { return hotkeyReady && volume; }));
    ASSERT_TRUE(catalog.HotkeyModel());
    EXPECT_EQ(catalog.HotkeyModel()->PluginParamUID, pluginSettings.PluginSettings.HotkeyPluginParamUid);
    EXPECT_EQ(volume->PluginParamValueType, "Int32");
    // The plugin holds three parameters by now, although only c0ffee11 was asked for by its uid.
    EXPECT_EQ(catalog.GetPluginById("c0ffee01")->GetParams().size(), 3U);
}

TEST_F(PluginCatalogWithStubTest, ACatalogWithoutCategoriesIsRefusedAndThePreviousStays)
{
    ASSERT_TRUE(RunUntil([&] { return CurrentStatus() == Status::Connected; }));
    auto first = catalog.RefreshCatalog();
    ASSERT_TRUE(RunUntil([&] { return first.IsDone(); }));
    // The Category key is absent here. The catalog accepted at the end of the test has an empty
    // Category list, so it is the missing key that gets this one refused, not the lack of entries.
    stub->Plugins().SetCatalog(R"({"Plugin": []})");
    // Clears the loaded mark set by the first refresh; otherwise the PluginData check below would
    // still see it.
    PVA::Network::NetworkDependencyManager::Reset();
    catalog.Deprecate();
    int catalogAnswers = 0;
    // A refused catalog does not finish the refresh, so its arrival is noticed by counting catalog
    // answers on the network event. Events with another payload give a null pointer and are
    // skipped. The subscription token is kept in a local to last through the wait.
    const auto handled = PVA::Core::Signals::NetworkEvent::SubscribeToken([&](const PVA::Core::Signals::NetworkEventSignalData& data) {
        if (const auto* info = data.Data.Get<std::shared_ptr<const NetworkCore::ServerCallbackInfo>>()) {
            catalogAnswers += (*info)->ServerCallbackInfoType() == NetworkCore::EServerCallbackInfoType::EServerCallbackInfoType_PluginCatalogResponse;
        }
    });
    auto second = catalog.RefreshCatalog();
    ASSERT_TRUE(RunUntil([&] { return catalogAnswers == 1; }));
    EXPECT_FALSE(second.IsDone()) << "a refused catalog does not end the refresh; its time-out does";
    EXPECT_FALSE(PVA::Network::NetworkDependencyManager::IsDependencyLoaded(NetworkDependencyType::PluginData));
    EXPECT_FALSE(catalog.IsCatalogUpToDate());
    // This plugin came with the first catalog and the refused one lists none, so finding it shows
    // the old catalog is still held.
    EXPECT_TRUE(catalog.GetPluginById("c0ffee01"));
    // Fed in directly, without the stub: an accepted catalog ends the refresh still pending from
    // above, once a frame has run.
    ASSERT_TRUE(catalog.Initialize(R"({"Plugin": [], "Category": []})"));
    Frame();
    EXPECT_TRUE(second.IsDone());
}

TEST_F(PluginCatalogWithStubTest, ARelinkReachesTheStubAsRouteRequests)
{
    ASSERT_TRUE(RunUntil([&] { return CurrentStatus() == Status::Connected; }));
    auto refresh = catalog.RefreshCatalog();
    std::shared_ptr<PVA::Network::NetworkPluginParamsModel> volume;
    // Asked for without waiting for the refresh to finish; the wait below covers both.
    catalog.GetPluginParamById("c0ffee01", "c0ffee11", [&](auto param) { volume = std::move(param); });
    ASSERT_TRUE(RunUntil([&] { return refresh.IsDone() && volume; }));

    PVA::Network::ControlMacrotypeDataDistributor distributor;
    PVA::Network::ControlMacrotypeManager macrotypes{distributor, "/macrotypes.json"};
    PVA::Network::GatewayParamValidator validator;
    PVA::Services::PluginsGatewayService routes{
        PVA::Services::GatewaySignals([this] { return controller->Protocol(); },
                                      [] { return std::optional<PVA::Services::GatewaySignals::Uids>({"w1", "L1"}); }),
        validator, [] { return false; }, scheduler};
    PVA::Network::EmptyGatewayParamItemWrapperValuesFixer valuesFixer{macrotypes};
    // Within this test the name hides the fixture's own factory member.
    PVA::Network::GatewayParamItemWrapperFactory factory{valuesFixer, &macrotypes, &catalog};
    PVA::Network::PluginLinkRequests links{catalog, factory, &macrotypes, &routes};

    NetworkCore::GatewayParamItem::Values record;
    record.GatewayUId = "g1";
    record.WidgetUId = "w1";
    record.ControlUId = "c1";
    record.GatewayServiceInCode = "PVA";
    record.GatewayServiceOutCode = "MED";
    record.IParamName = "Text.Text";
    const auto gateway = std::make_shared<PVA::Network::GatewayParamItemWrapper>(std::make_shared<NetworkCore::GatewayParamItem>(record));
    auto relink = links.TryToLinkPluginParamToPropertyAttribute(gateway, *volume, true);
    // Each round runs two frames, the second moving time on by 50 ms, so that timed waits inside
    // the relink pass sooner.
    ASSERT_TRUE(RunUntil([&] {
        Frame(50ms);
        return relink.IsDone();
    }));
    // The relink being done on the client does not mean the stub has read everything, so the third
    // route request is awaited before the log is examined.
    ASSERT_TRUE(stub->WaitForRequest(Message::ClientToServer_RouteActionRequest, 3));
    std::vector<int> actions;
    for (const auto& request : stub->Requests()) {
        if (request.Request == Message::ClientToServer_RouteActionRequest) {
            const auto json = nlohmann::json::parse(request.Json);
            // A request without an Action field reads as 0, the number the check below expects for
            // enable.
            actions.push_back(json.at("RouteAction").value("Action", 0));
            EXPECT_EQ(json.at("RouteAction").at("GatewayUId"), "g1");
        }
    }
    EXPECT_EQ(actions, (std::vector<int>{3, 2, 0})) << "delete, create, enable";
    // Besides the requests sent, the catalog itself must now know that c1 is linked to the picked
    // parameter.
    EXPECT_TRUE(catalog.IsControlLinkedParamExist("c1", gateway->PropertyType, gateway->AttributeType, gateway->ActionType,
                                                  std::string("c0ffee11")));
}

} // namespace
