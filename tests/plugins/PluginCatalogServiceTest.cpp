// The catalog service: catalog and parameter requests, built-in plugins, waits and lookups.
#include "PluginCatalogTestKit.h"
#include "PluginsTestKit.h"

#include "engine/log/LogCapture.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/settings/PluginSettingsInstaller.h"
#include "link/session/IProtocol.h"
#include "network/NetworkDependencyManager.h"
#include "plugins/NetworkPluginCatalogService.h"

namespace {

using namespace PVA::Network;
using Dependency = NetworkDependencyType;
using namespace std::chrono_literals;

class PluginRequestProtocol final : public NetworkCore::IProtocol {
public:
    int SendPluginCatalogRequest() override
    {
        ++catalogRequests;
        return refuse ? 1 : 0;
    }
    int SendPluginParamsRequest(const std::string& pluginUid, const std::string&) override
    {
        paramRequests.push_back(pluginUid);
        return 0;
    }
    int catalogRequests = 0;
    std::vector<std::string> paramRequests;
    // The transport takes nothing.
    bool refuse = false;
};

class PluginCatalogServiceTest : public ::testing::Test {
protected:
    PluginCatalogServiceTest()
    {
        engine::Scheduler::SetCurrent(&scheduler);
        NetworkDependencyManager::Reset();
        account.Privileges.SetGlobalPrivilege(PVA::User::UserPrivilegeService().GetPrivilegeUid(PVA::User::UserPrivilegeType::GetPluginCatalog));
        scheduler.RunFrame();
    }
    ~PluginCatalogServiceTest() override
    {
        NetworkDependencyManager::Reset();
        engine::Scheduler::SetCurrent(nullptr);
    }
    void Frame(std::chrono::milliseconds step = 16ms)
    {
        clock.Advance(step);
        scheduler.RunFrame();
    }
    void ReceiveStubCatalog() { ASSERT_TRUE(service.Initialize(PluginCatalogTest::StubPluginData("catalog.json"))); }
    const PVA::Installers::PluginSettingsInstallerSettings& Uids() const { return settings.PluginSettings; }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    PVA::User::UserAccountData account{nullptr, nullptr};
    PluginRequestProtocol protocol;
    PluginCatalogRequests requests{[this] { return &protocol; }};
    PVA::Installers::PluginSettingsInstaller settings{std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "settings"};
    NetworkPluginCatalogService service{&settings.PluginSettings, &requests, [] { return nullptr; }};
};

TEST_F(PluginCatalogServiceTest, TheStubKnowsEveryBuiltInUid)
{
    ReceiveStubCatalog();
    const auto params = nlohmann::json::parse(PluginCatalogTest::StubPluginData("params.json"));
    const std::vector<std::pair<std::string, std::string>> builtIns{
        {Uids().HotkeyPluginUid, Uids().HotkeyPluginParamUid},
        {Uids().KeystrokePluginUid, Uids().KeystrokePluginParamUid},
        {Uids().ApplicationOpenPluginUid, Uids().ApplicationOpenPluginParamUid},
        {Uids().DocumentOpenPluginUid, Uids().DocumentOpenPluginParamUid},
        {Uids().FolderOpenPluginUid, Uids().FolderOpenPluginParamUid},
        {Uids().UrlOpenPluginUid, Uids().UrlOpenPluginParamUid},
        {Uids().ContextButtonPluginUid, Uids().ContextButtonPluginParamUid},
        {Uids().SelectWidgetPluginUid, Uids().SelectWidgetPluginParamUid},
        {Uids().MinimizeWidgetPluginUid, Uids().MinimizeWidgetPluginParamUid},
    };
    for (const auto& [plugin, param] : builtIns) {
        EXPECT_TRUE(service.GetPluginById(plugin)) << plugin;
        ASSERT_TRUE(params.contains(plugin)) << plugin;
        EXPECT_EQ(params.at(plugin).at("PluginParam").at(0).at("PluginParamUID"), param) << plugin;
    }
    EXPECT_TRUE(service.GetPluginById(Uids().MacrosPluginUid));
}

TEST_F(PluginCatalogServiceTest, TwoRefreshesSendOneRequestAndEndWithTheCatalog)
{
    auto first = service.RefreshCatalog();
    auto second = service.RefreshCatalog();
    EXPECT_EQ(protocol.catalogRequests, 1);
    EXPECT_TRUE(second.IsDone()) << "a refresh already pending completes at once";
    Frame();
    EXPECT_FALSE(first.IsDone());
    ReceiveStubCatalog();
    EXPECT_TRUE(service.IsCatalogUpToDate());
    Frame();
    EXPECT_TRUE(first.IsDone());
    service.Deprecate();
    EXPECT_FALSE(service.IsCatalogUpToDate());
    EXPECT_TRUE(service.GetPluginById("c0ffee01")) << "a deprecated catalog still answers";
}

TEST_F(PluginCatalogServiceTest, WithoutTheRightNothingIsSentAndTheRefreshEnds)
{
    account.Privileges.ClearGlobal();
    std::vector<PVA::Installers::ToastContextType> toasts;
    auto watch = PVA::Core::Signals::CreateToastEvent::SubscribeToken([&](const auto& data) { toasts.push_back(data.ContextType); });
    auto refresh = service.RefreshCatalog();
    EXPECT_TRUE(refresh.IsDone());
    service.RequestPluginParameter(std::string("c0ffee01"));
    EXPECT_EQ(protocol.catalogRequests, 0);
    EXPECT_TRUE(protocol.paramRequests.empty());
    EXPECT_EQ(toasts, (std::vector<PVA::Installers::ToastContextType>(2, PVA::Installers::ToastContextType::SignInToAnyAction)));

    account.Privileges.SetGlobalPrivilege(PVA::User::UserPrivilegeService().GetPrivilegeUid(PVA::User::UserPrivilegeType::GetPluginCatalog));
    auto again = service.RefreshCatalog();
    EXPECT_EQ(protocol.catalogRequests, 1) << "the refresh refused for the right is not left pending";
    ReceiveStubCatalog();
    Frame();
    EXPECT_TRUE(again.IsDone());
}

TEST_F(PluginCatalogServiceTest, ARefusedSendEndsTheRefreshAndRunsTheCatalogWaitAtOnce)
{
    protocol.refuse = true;
    auto refresh = service.RefreshCatalog();
    EXPECT_TRUE(refresh.IsDone());
    bool ran = false;
    requests.RequestPluginCatalog([&] { ran = true; }, NetworkDependencyType::PluginData);
    EXPECT_TRUE(ran);
    protocol.refuse = false;
    auto again = service.RefreshCatalog();
    EXPECT_FALSE(again.IsDone());
    EXPECT_EQ(protocol.catalogRequests, 3);
    ReceiveStubCatalog();
    Frame();
    EXPECT_TRUE(again.IsDone());
}

TEST_F(PluginCatalogServiceTest, AnUnansweredRefreshEndsAfterTheWaitTimeout)
{
    NetworkDependencyManager::SetWaitTimeout(1s);
    auto refresh = service.RefreshCatalog();
    Frame(900ms);
    EXPECT_FALSE(refresh.IsDone());
    Frame(200ms);
    Frame();
    EXPECT_TRUE(refresh.IsDone());
    auto next = service.RefreshCatalog();
    EXPECT_EQ(protocol.catalogRequests, 2);
    NetworkDependencyManager::SetWaitTimeout(NetworkDependencyManager::DefaultWaitTimeout);
    ReceiveStubCatalog();
    Frame();
    EXPECT_TRUE(next.IsDone());
}

TEST_F(PluginCatalogServiceTest, PluginDataRunsAtOnceWithACatalogAlreadyHeld)
{
    ReceiveStubCatalog();
    NetworkDependencyManager::AddCompletedDependency(Dependency::PluginData);
    bool ran = false;
    service.RequestPluginParameter(Dependency::PluginData, [&] { ran = service.GetPluginById("c0ffee02") != nullptr; });
    EXPECT_TRUE(ran);
    EXPECT_EQ(protocol.catalogRequests, 1);
    ReceiveStubCatalog();
    Frame();
}

TEST_F(PluginCatalogServiceTest, BuiltInWaitsAskForTheirPluginAndRunInOrder)
{
    std::vector<int> ran;
    service.RequestPluginParameter(Dependency::HotkeyPluginData, [&] { ran.push_back(1); });
    service.RequestPluginParameter(Dependency::HotkeyPluginData, [&] { ran.push_back(2); });
    EXPECT_EQ(protocol.paramRequests, (std::vector<std::string>{Uids().HotkeyPluginUid, Uids().HotkeyPluginUid}));
    EXPECT_TRUE(ran.empty());
    ASSERT_TRUE(service.SetPluginParamInfo(PluginCatalogTest::StubParamsOf(Uids().HotkeyPluginUid)));
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    ASSERT_TRUE(service.HotkeyModel());
    EXPECT_EQ(service.HotkeyModel()->PluginParamUID, Uids().HotkeyPluginParamUid);

    service.RequestPluginParameter(Dependency::HotkeyPluginData, [&] { ran.push_back(3); });
    EXPECT_EQ(ran.back(), 3);
    EXPECT_EQ(protocol.paramRequests.size(), 2U) << "a known built-in is not asked for again";

    service.RequestPluginParameter(Dependency::ContextMenuButton, {});
    EXPECT_EQ(protocol.paramRequests.back(), Uids().ContextButtonPluginUid);
}

TEST_F(PluginCatalogServiceTest, OneAnswerCompletesSeveralBuiltInsInTestOrder)
{
    std::vector<std::string> completed;
    NetworkDependencyManager::ScheduleDependency(Dependency::MinimizeWidget, [&] { completed.push_back("minimize"); });
    NetworkDependencyManager::ScheduleDependency(Dependency::SelectWidgetPlugin, [&] { completed.push_back("select"); });
    const std::string both = R"({"PluginParam": [{"PluginUID": "x", "PluginParamUID": ")" + Uids().MinimizeWidgetPluginParamUid
                             + R"("}, {"PluginUID": "x", "PluginParamUID": ")" + Uids().SelectWidgetPluginParamUid + R"("}]})";
    ASSERT_TRUE(service.SetPluginParamInfo(both));
    EXPECT_EQ(completed, (std::vector<std::string>{"select", "minimize"}));
    EXPECT_TRUE(service.SelectWidgetModel());
    EXPECT_TRUE(service.MinimizeWidgetModel());
    EXPECT_FALSE(service.SetPluginParamInfo("{broken"));
    EXPECT_TRUE(service.SetPluginParamInfo("null"));
}

TEST_F(PluginCatalogServiceTest, ParameterWaitsRunOnceAtOnceOrOnArrivalAndEndAfterTheTimeout)
{
    ReceiveStubCatalog();
    ASSERT_TRUE(service.SetPluginParamInfo(PluginCatalogTest::StubParamsOf("c0ffee01")));
    std::vector<std::string> got;
    const auto record = [&](const NetworkPluginCatalogService::Param& param) { got.push_back(param ? param->PluginParamUID : "none"); };
    service.GetPluginParamById("c0ffee01", "c0ffee12", record);
    EXPECT_EQ(got, (std::vector<std::string>{"c0ffee12"}));
    EXPECT_TRUE(protocol.paramRequests.empty());

    service.GetPluginParamById("c0ffee02", "c0ffee21", record);
    EXPECT_EQ(protocol.paramRequests, (std::vector<std::string>{"c0ffee02"}));
    ASSERT_TRUE(service.SetPluginParamInfo(PluginCatalogTest::StubParamsOf("c0ffee02")));
    ASSERT_TRUE(service.SetPluginParamInfo(PluginCatalogTest::StubParamsOf("c0ffee02")));
    EXPECT_EQ(got, (std::vector<std::string>{"c0ffee12", "c0ffee21"}));

    NetworkDependencyManager::SetWaitTimeout(2s);
    service.GetPluginParamById("c0ffee04", "never", record);
    Frame(1s);
    EXPECT_EQ(got.size(), 2U);
    Frame(1500ms);
    EXPECT_EQ(got.back(), "none");
    ASSERT_TRUE(service.SetPluginParamInfo(R"({"PluginParam": [{"PluginUID": "c0ffee04", "PluginParamUID": "never"}]})"));
    EXPECT_EQ(got.size(), 3U) << "an ended wait is not called again";
    NetworkDependencyManager::SetWaitTimeout(NetworkDependencyManager::DefaultWaitTimeout);

    ReceiveStubCatalog();
    service.GetPluginParamById("c0ffee01", "c0ffee12", record);
    EXPECT_EQ(got.size(), 3U) << "parameters of a replaced catalog are not carried over";
    EXPECT_EQ(protocol.paramRequests.back(), "c0ffee01");
}

TEST_F(PluginCatalogServiceTest, AnInvalidCatalogKeepsThePreviousOne)
{
    ReceiveStubCatalog();
    service.Deprecate();
    for (const char* text : {R"({"Plugin": []})", "null", "{"}) {
        EXPECT_FALSE(service.Initialize(text)) << text;
        EXPECT_TRUE(service.GetPluginById("c0ffee01")) << text;
        EXPECT_FALSE(service.IsCatalogUpToDate()) << text;
    }
}

// A desktop's over-long lists are read up to their caps, said in one log line per answer.
TEST_F(PluginCatalogServiceTest, OverLongCatalogsAndParameterAnswersAreCappedWithOneLogLine)
{
    const auto plugins = [](std::size_t count) {
        nlohmann::json list = nlohmann::json::array();
        for (std::size_t at = 0; at < count; ++at) {
            list.push_back({{"PluginUID", "p" + std::to_string(at)}, {"AvailableDirectionFlag", "I"}});
        }
        return list;
    };
    const auto categories = [](std::size_t count) {
        nlohmann::json list = nlohmann::json::array();
        for (std::size_t at = 0; at < count; ++at) {
            list.push_back({{"PluginCategoryUID", "c" + std::to_string(at)}});
        }
        return list;
    };
    const auto params = [](std::size_t count) {
        nlohmann::json list = nlohmann::json::array();
        for (std::size_t at = 0; at < count; ++at) {
            list.push_back({{"PluginUID", "p0"}, {"PluginParamUID", "q" + std::to_string(at)}, {"PluginParamIODirection", "I"}});
        }
        return nlohmann::json{{"PluginParam", list}}.dump();
    };
    constexpr auto MaxPlugins = PluginCatalogJsonReader::MaxPlugins;
    constexpr auto MaxCategories = PluginCatalogJsonReader::MaxCategories;
    constexpr auto MaxParams = PluginCatalogJsonReader::MaxParamsPerAnswer;
    struct Case {
        const char* name;
        std::size_t plugins, categories, params;
        std::size_t keptPlugins, keptCategories, keptParams;
        std::vector<std::string> logged;
    };
    const std::vector<Case> cases{
        {"every list at its cap", MaxPlugins, MaxCategories, MaxParams, MaxPlugins, MaxCategories, MaxParams, {}},
        {"one plugin too many", MaxPlugins + 1, 3, 5, MaxPlugins, 3, 5,
         {"The plugin catalog is longer than the app keeps: the first 10000 of 10001 \"Plugin\" entries were kept"}},
        {"too many plugins and categories", MaxPlugins * 3, MaxCategories + 7, 5, MaxPlugins, MaxCategories, 5,
         {"The plugin catalog is longer than the app keeps: the first 10000 of 30000 \"Plugin\" entries were kept, the first 2000 of 2007 "
          "\"Category\" entries were kept"}},
        {"one parameter too many", 3, 3, MaxParams + 1, 3, 3, MaxParams,
         {"A plugin parameter answer is longer than the app keeps: the first 10000 of 10001 \"PluginParam\" entries were kept"}},
    };
    for (const auto& each : cases) {
        engine::LogCapture log;
        ASSERT_TRUE(service.Initialize(nlohmann::json{{"Plugin", plugins(each.plugins)}, {"Category", categories(each.categories)}}.dump()))
            << each.name;
        ASSERT_TRUE(service.SetPluginParamInfo(params(each.params))) << each.name;
        EXPECT_EQ(service.GetPlugins().size(), each.keptPlugins) << each.name;
        EXPECT_EQ(service.Catalog()->Category->size(), each.keptCategories) << each.name;
        EXPECT_EQ(service.GetPluginById("p0")->Params->size(), each.keptParams) << each.name;
        EXPECT_EQ(service.Catalog()->PluginParams.size(), each.keptParams) << each.name;
        std::vector<std::string> logged;
        for (const auto& text : log.Texts()) {
            if (text.find("longer than the app keeps") != std::string::npos) {
                logged.push_back(text.substr(text.find("] ") + 2));
            }
        }
        EXPECT_EQ(logged, each.logged) << each.name;
    }
}

TEST_F(PluginCatalogServiceTest, Lookups)
{
    EXPECT_FALSE(service.GetCategories());
    EXPECT_TRUE(service.GetPlugins().empty());
    ReceiveStubCatalog();
    const auto found = service.GetPluginsByNameFilter("OPEN");
    ASSERT_EQ(found.size(), 4U);
    EXPECT_EQ(found.front()->PluginUID, Uids().ApplicationOpenPluginUid);
    EXPECT_EQ(service.GetPluginsByNameFilter("").size(), service.GetPlugins().size());
    EXPECT_EQ(service.GetServiceCode("c0ffee02"), std::optional<std::string>("AHK"));
    EXPECT_EQ(service.GetServiceCode("c0ffee03"), std::nullopt) << "dropped for having no direction";
    EXPECT_EQ(service.GetServiceCode("c0ffee04"), std::nullopt) << "its service is unknown";
    EXPECT_EQ(NetworkPluginCatalogService::GetOsParam(service.GetPluginById("c0ffee01").get()), "media.keys");
    EXPECT_EQ(NetworkPluginCatalogService::GetOsParam(nullptr), "");
    EXPECT_EQ(service.GetEvents().size(), 2U);
    EXPECT_EQ(service.GetCategories()->size(), 4U);
}

TEST_F(PluginCatalogServiceTest, UpdatePluginsAsksForOnePluginPerFrame)
{
    ReceiveStubCatalog();
    auto update = service.UpdatePlugins({service.GetPluginById("c0ffee01"), nullptr, service.GetPluginById("c0ffee02")});
    EXPECT_EQ(protocol.paramRequests, std::vector<std::string>{"c0ffee01"});
    Frame();
    Frame();
    EXPECT_EQ(protocol.paramRequests, (std::vector<std::string>{"c0ffee01", "c0ffee02"})) << "an absent plugin takes its frame, asks nothing";
    Frame();
    EXPECT_TRUE(update.IsDone());
}

TEST_F(PluginCatalogServiceTest, ActionGatewayEditTypes)
{
    using PVA::Core::Models::AttributeEditType;
    const std::vector<std::tuple<std::string, std::string, AttributeEditType>> table{
        {Uids().HotkeyPluginUid, Uids().SelectWidgetPluginParamUid, AttributeEditType::FromHotkey},
        {Uids().KeystrokePluginUid, "", AttributeEditType::FromKeystroke},
        {Uids().ApplicationOpenPluginUid, "", AttributeEditType::OpenApplication},
        {Uids().UrlOpenPluginUid, "", AttributeEditType::OpenUrl},
        {Uids().DocumentOpenPluginUid, "", AttributeEditType::OpenFile},
        {Uids().FolderOpenPluginUid, "", AttributeEditType::OpenFolder},
        {"other", Uids().SelectWidgetPluginParamUid, AttributeEditType::SelectWidget},
        {"other", Uids().MinimizeWidgetPluginParamUid, AttributeEditType::MinimizeWidget},
        {"other", "other", AttributeEditType::NotDefined},
    };
    for (const auto& [plugin, param, expected] : table) {
        PluginsTest::Record record("g1");
        record.Output("x");
        record.values.OPluginUId = plugin;
        record.values.OParamUId = param;
        EXPECT_EQ(service.TryGetActionGatewayEditType(*record.Wrap()), expected) << plugin << " " << param;
    }
    const NetworkPluginCatalogService unset;
    PluginsTest::Record record("g2");
    record.Output("x");
    EXPECT_EQ(unset.TryGetActionGatewayEditType(*record.Wrap()), AttributeEditType::NotDefined) << "unset uids name no plugin";
}

} // namespace
