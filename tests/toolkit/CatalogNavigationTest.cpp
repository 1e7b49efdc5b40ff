// The catalog menu's levels: categories, their children and a plugin's parameters, waiting for
// the desktop where the data is not there yet.
#include "../plugins/PluginCatalogTestKit.h"
#include "ShippedTheme.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "foundation/settings/PluginSettingsInstaller.h"
#include "link/session/IProtocol.h"
#include "network/NetworkDependencyManager.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "toolkit/theme/PluginCatalogMenuUiSettings.h"

namespace ThemeTests {
namespace {

using namespace PVA::Network;
using Entities = PVA::GUI::PluginCatalogMenuUiSettings::Entities;

// A protocol that only records what is asked of it. It never answers, so each test decides when
// the desktop's data arrives by handing it to the service.
class CatalogProtocol final : public NetworkCore::IProtocol {
public:
    int SendPluginCatalogRequest() override
    {
        ++catalogRequests;
        return 0;
    }
    int SendPluginParamsRequest(const std::string& pluginUid, const std::string&) override
    {
        paramRequests.push_back(pluginUid);
        return 0;
    }
    int catalogRequests = 0;
    std::vector<std::string> paramRequests;
};

// Wires a real catalogue service to the recording protocol. The scheduler and the network
// dependencies are reached through static calls, so they are set before each test and put back
// after it.
class CatalogNavigationTest : public ShippedTheme {
protected:
    CatalogNavigationTest()
    {
        engine::Scheduler::SetCurrent(&scheduler);
        NetworkDependencyManager::Reset();
        account.Privileges.SetGlobalPrivilege(
            PVA::User::UserPrivilegeService().GetPrivilegeUid(PVA::User::UserPrivilegeType::GetPluginCatalog));
        // One frame before the test body, so that work queued by the lines above does not run in
        // the middle of a test.
        scheduler.RunFrame();
    }
    ~CatalogNavigationTest() override
    {
        // Runs while the members are still alive, so the current scheduler is unset before the
        // scheduler itself is destroyed.
        NetworkDependencyManager::Reset();
        engine::Scheduler::SetCurrent(nullptr);
    }
    void ReceiveCatalog()
    {
        // The service is filled before the dependency is reported complete, because whoever waits
        // for that report reads the catalogue from the service. A failed assertion here leaves
        // only this helper, not the calling test.
        ASSERT_TRUE(service.Initialize(PluginCatalogTest::StubPluginData("catalog.json")));
        NetworkDependencyManager::AddCompletedDependency(NetworkDependencyType::PluginData);
    }
    // Records what a level delivered; `calls` counts deliveries.
    PVA::GUI::PluginCatalogMenuUiSettings::EntitiesCallback Into(std::optional<Entities>& level)
    {
        // The callback keeps references to the fixture and to `level`, so both must outlive any
        // wait it is handed to.
        return [this, &level](std::optional<Entities> delivered) {
            ++calls;
            level = std::move(delivered);
        };
    }

    // The order of these members matters: the scheduler takes the clock, and the service takes the
    // settings and the requests, so each is declared after what it uses and destroyed before it.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    PVA::User::UserAccountData account{nullptr, nullptr};
    CatalogProtocol protocol;
    PluginCatalogRequests requests{[this] { return &protocol; }};
    PVA::Installers::PluginSettingsInstaller settings{ShippedSettings};
    NetworkPluginCatalogService service{&settings.PluginSettings, &requests, [] { return nullptr; }};
    // Not built by this fixture: the theme's instance must exist by now, as it is dereferenced
    // without a check.
    PVA::GUI::PluginCatalogMenuUiSettings& menu = *PVA::GUI::PluginCatalogMenuUiSettings::Instance();
    int calls = 0;
};

TEST_F(CatalogNavigationTest, TheTopLevelWaitsForTheCatalogAndAsksTheDesktopForIt)
{
    std::optional<Entities> level;
    // A null parent stands for the top level. The catalogue is not there yet, so the call asks for
    // it once and delivers nothing so far.
    menu.GetMenuItemSettings(nullptr, Into(level));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(protocol.catalogRequests, 1);

    ReceiveCatalog();
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(level && service.GetCategories());
    // The lists hold shared pointers, so equality means the very same category objects in the same
    // order.
    EXPECT_EQ(*level, *service.GetCategories());
    EXPECT_FALSE(level->empty());

    // With the catalog at hand the level comes at once, without asking again.
    menu.GetMenuItemSettings(nullptr, Into(level));
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(protocol.catalogRequests, 1);
}

TEST_F(CatalogNavigationTest, ACategoryListsItsSubCategoriesThenItsPlugins)
{
    ReceiveCatalog();
    const auto categories = *service.GetCategories();
    std::shared_ptr<NetworkPluginCategoryModel> category;
    for (const auto& entity : categories) {
        auto* concrete = entity->GetConcrete<NetworkPluginCategoryModel>();
        // A category with plugins is needed, or the part of the list after the sub-categories
        // would go untested; having no sub-categories is accepted.
        if (concrete && !concrete->GetPlugins().empty()) {
            category = std::dynamic_pointer_cast<NetworkPluginCategoryModel>(entity);
            break;
        }
    }
    ASSERT_TRUE(category) << "the stub catalog has a category with plugins";
    // Built in the order the menu must keep, sub-categories first, since comparing the vectors
    // also compares the order.
    Entities expected;
    for (const auto& sub : category->GetSubCategories()) {
        expected.push_back(sub);
    }
    for (const auto& plugin : category->GetPlugins()) {
        expected.push_back(plugin);
    }
    std::optional<Entities> level;
    menu.GetMenuItemSettingsSync(category, Into(level));
    ASSERT_TRUE(level);
    EXPECT_EQ(*level, expected);
}

TEST_F(CatalogNavigationTest, APluginDeliversOnlyItsOwnParameterAnswerOnce)
{
    ReceiveCatalog();
    const auto plugin = service.GetPluginById("b1a0c002");
    ASSERT_TRUE(plugin);
    std::optional<Entities> level;
    menu.GetMenuItemSettingsSync(plugin, Into(level));
    // The request goes out at once, while the level is delivered only when the answer comes.
    ASSERT_FALSE(protocol.paramRequests.empty());
    EXPECT_EQ(protocol.paramRequests.back(), "b1a0c002");
    EXPECT_EQ(calls, 0);

    // The answer for b1a0c001 reaches the same service, so the waiting menu has to tell by the
    // plugin's uid that it is not its own.
    ASSERT_TRUE(service.SetPluginParamInfo(PluginCatalogTest::StubParamsOf("b1a0c001")));
    EXPECT_EQ(calls, 0) << "another plugin's answer";
    ASSERT_TRUE(service.SetPluginParamInfo(PluginCatalogTest::StubParamsOf("b1a0c002")));
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(level && !level->empty());
    for (const auto& entity : *level) {
        ASSERT_TRUE(entity->GetConcrete<NetworkPluginParamsModel>());
        EXPECT_EQ(entity->GetConcrete<NetworkPluginParamsModel>()->PluginUID, "b1a0c002");
    }
    // The same answer again: a wait that was still registered would raise the count to 2.
    ASSERT_TRUE(service.SetPluginParamInfo(PluginCatalogTest::StubParamsOf("b1a0c002")));
    EXPECT_EQ(calls, 1) << "the wait ended with its answer";
}

TEST_F(CatalogNavigationTest, SearchFindsPluginsByName)
{
    ReceiveCatalog();
    const auto all = service.GetPlugins();
    ASSERT_FALSE(all.empty());
    // The name comes from the catalogue itself. Other plugins may match it too, so the test looks
    // for this plugin among the results and does not expect it alone.
    const auto found = menu.GetPluginsFromSearch(all.front()->GetName());
    EXPECT_NE(std::find(found.begin(), found.end(), all.front()), found.end());
    EXPECT_TRUE(menu.GetPluginsFromSearch("no plugin is called this").empty());
}

} // namespace
} // namespace ThemeTests
