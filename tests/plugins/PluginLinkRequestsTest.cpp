// Linking, relinking and unlinking attributes: the link records, the store and the route
// requests with their delays on the manual clock.
#include "PluginCatalogTestKit.h"
#include "PluginsTestKit.h"

#include "engine/loop/Scheduler.h"
#include "link/session/IProtocol.h"
#include "model/widgets/WidgetModel.h"
#include "network/NetworkDependencyManager.h"
#include "plugins/EmptyGatewayParamItemWrapperValuesFixer.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/NetworkPluginCatalogService.h"
#include "plugins/PluginLinkRequests.h"
#include "plugins/PluginLinkEditing.h"
#include "plugins/PluginManagerPopupData.h"
#include "plugins/routes/PluginsGatewayService.h"
#include "plugins/openonpc/PcPluginHookStrategyFactory.h"
#include "foundation/settings/PluginSettingsInstaller.h"
#include "model/values/ActionAttributeValue.h"

namespace {

using namespace PVA::Network;
using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::ControlType;
using PVA::Core::Models::PropertyType;

// Records "at-ms Action" for every route action.
class TimedProtocol final : public NetworkCore::IProtocol {
public:
    // The clock is kept by reference and must outlive the protocol, which is why the fixture
    // declares it earlier.
    explicit TimedProtocol(const engine::ManualClock& clock) : clock_(clock) {}
    int SendRouteActionRequestEnable(const std::string&, const std::string&, const std::string&) override { return Record("Enable"); }
    int SendRouteActionRequestDisable(const std::string&, const std::string&, const std::string&) override { return Record("Disable"); }
    int SendRouteActionRequestDelete(const std::string&, const std::string&, const std::string&) override { return Record("Delete"); }
    int SendRouteActionRequestCreate(const std::string&, const std::string&, const std::string&, const NetworkCore::GatewayParamItem&) override
    {
        return Record("Create");
    }
    std::vector<std::string> sent;

private:
    // All four overrides end here and drop their uids, so the tests compare only the kind, order
    // and time of requests. A request sent when the clock reads 1500 ms is stored as "1500
    // Enable". The result is always 0.
    int Record(const std::string& action)
    {
        sent.push_back(std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(clock_.Now()).count()) + " " + action);
        return 0;
    }
    const engine::ManualClock& clock_;
};

// Sets up a widget w1 with one label, the stub catalog and the real link and route classes on a
// manual clock. Only the parameters of c0ffee01 are loaded. Tests that need a parameter the
// catalog does not know yet use c0ffee02, so loading it here would break them.
class PluginLinkRequestsTest : public PluginsTest::ShippedControlsTest {
protected:
    PluginLinkRequestsTest()
    {
        // The current scheduler is a global pointer to a member of this fixture, so the destructor
        // has to reset it.
        engine::Scheduler::SetCurrent(&scheduler);
        scheduler.RunFrame();
        widget->SetUid("w1");
        manager.InitializeWidgetPropsFromMacrotype(widget, {properties, attributes});
        label->SetParentWidget(widget);
        widget->SetChildren({label});
        EXPECT_TRUE(catalog.Initialize(PluginCatalogTest::StubPluginData("catalog.json")));
        EXPECT_TRUE(catalog.SetPluginParamInfo(PluginCatalogTest::StubParamsOf("c0ffee01")));
        // Taken last, so the times given by Sent count from the end of the setup.
        start = clock.Now();
    }
    // A destructor body runs before the members are destroyed, so the pointer is cleared while the
    // scheduler still exists.
    ~PluginLinkRequestsTest() override { engine::Scheduler::SetCurrent(nullptr); }

    // Moves time in steps of 50 ms with one frame after each, so delayed work runs at the step
    // where it falls due and gets its own timestamp, which one big jump would blur. Pass(450) runs
    // nine frames. A length that is not a multiple of 50 is rounded up.
    void Pass(int milliseconds)
    {
        for (int step = 0; step < milliseconds; step += 50) {
            clock.Advance(std::chrono::milliseconds(50));
            scheduler.RunFrame();
        }
    }
    // Turns the recorded clock times into times since start: with start at 1000 ms, "1500 Enable"
    // becomes "500 Enable". A test that clears protocol.sent after time has passed must also set
    // start again, or its times will not begin at 0.
    std::vector<std::string> Sent() const
    {
        std::vector<std::string> relative;
        const auto base = std::chrono::duration_cast<std::chrono::milliseconds>(start).count();
        for (const auto& each : protocol.sent) {
            const auto space = each.find(' ');
            relative.push_back(std::to_string(std::stoll(each.substr(0, space)) - base) + each.substr(space));
        }
        return relative;
    }
    // The last parameter of c0ffee01, which the tests know as c0ffee13. The catalog owns it, so
    // the pointer is only borrowed.
    NetworkPluginParamsModel* Track() const { return catalog.GetPluginById("c0ffee01")->Params->back().get(); }
    void LinkText(bool enable)
    {
        const auto text = Attribute(*label, "Text.Text");
        links.TryToLinkPluginParamToPropertyAttribute(*widget, label, *text->GetProperty(), *text, Track(), enable);
    }
    void UnlinkText()
    {
        const auto text = Attribute(*label, "Text.Text");
        links.TryToUnlinkPluginParamFromPropertyAttribute(*widget, label, *text->GetProperty(), *text);
    }
    // Returns the first gateway stored for the label, whatever attribute it belongs to, or null if
    // there is none. It names the text gateway only while the label has a single link.
    std::shared_ptr<GatewayParamItemWrapper> TextGateway() const
    {
        const auto gateways = GatewayParamItemWrapperDistributor::GetGatewayParams("w1", "label");
        return gateways.empty() ? nullptr : gateways.front();
    }

    // Members are built in this order and destroyed in reverse, and many hold references to
    // earlier ones. The guard comes first and so outlasts everything that may touch the gateway
    // store, which is reached through static calls. Moving a member above one it uses would break
    // the fixture.
    PluginsTest::StoreGuard store;
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Duration start{};
    TimedProtocol protocol{clock};
    GatewayParamValidator validator;
    // The lambda hands out the address of protocol at the time of the call, so the requests land
    // in the recorder. Passing the fixture's scheduler ties the delays to the manual clock.
    PVA::Services::PluginsGatewayService routes{
        PVA::Services::GatewaySignals([this] { return &protocol; },
                                      [] { return std::optional<PVA::Services::GatewaySignals::Uids>({"w1", "L1"}); }),
        validator, [] { return false; }, scheduler};
    std::shared_ptr<PVA::Core::Models::WidgetModel> widget = std::make_shared<PVA::Core::Models::WidgetModel>();
    std::shared_ptr<PVA::Core::Models::ControlModel> label = Build(ControlType::Label, "label");
    NetworkPluginCatalogService catalog{nullptr, nullptr, [] { return nullptr; }};
    EmptyGatewayParamItemWrapperValuesFixer valuesFixer{manager};
    GatewayParamItemWrapperFactory factory{valuesFixer, &manager, &catalog};
    PluginLinkRequests links{catalog, factory, &manager, &routes};
};

TEST_F(PluginLinkRequestsTest, ALinkIsRecordedStoredCreatedAndEnabledHalfASecondLater)
{
    // Editing begins before the link is made, so that the dirty check further down covers the
    // change made by the link.
    label->BeginEdit();
    LinkText(true);
    ASSERT_TRUE(TextGateway());
    // The gateway object counts as enabled at once, although the Enable request goes out only half
    // a second later.
    EXPECT_TRUE(TextGateway()->IsEnabled());
    EXPECT_TRUE(catalog.IsControlLinkedParamExist("label", PropertyType::Text, AttributeType::Text, ActionType::None, std::string("c0ffee13")));
    EXPECT_TRUE(label->IsDirty());
    // Stops one step short of the delay, which shows that Enable is not sent early. The next Pass
    // reaches 550 ms and takes in the step at 500.
    Pass(450);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"0 Create"}));
    Pass(100);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"0 Create", "500 Enable"}));
}

TEST_F(PluginLinkRequestsTest, ALinkWithoutEnableOnlyCreates)
{
    LinkText(false);
    // Runs well beyond the 500 ms at which an Enable would have been sent.
    Pass(1000);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"0 Create"}));
    EXPECT_FALSE(TextGateway()->IsEnabled());
}

// A relink has to remove the old route before it creates the new one. The 100 ms pause separates
// the two, and Enable follows 500 ms after Create, hence 600.
TEST_F(PluginLinkRequestsTest, ARelinkDeletesCreatesAfter100AndEnablesAfter600)
{
    LinkText(false);
    // Drops the Create of the first link and restarts the time base, so that only the relink's own
    // requests are compared.
    protocol.sent.clear();
    start = clock.Now();
    const auto gateway = TextGateway();
    auto relink = links.TryToLinkPluginParamToPropertyAttribute(gateway, *catalog.GetPluginById("c0ffee01")->Params->front(), true);
    Pass(650);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"0 Delete", "100 Create", "600 Enable"}));
    Pass(50);
    // The handle is checked one step after the last request. The record must by then name
    // c0ffee11, the first parameter, in place of c0ffee13.
    EXPECT_TRUE(relink.IsDone());
    EXPECT_TRUE(catalog.IsControlLinkedParamExist("label", PropertyType::Text, AttributeType::Text, ActionType::None, std::string("c0ffee11")));
}

// Covers both kinds of pending work: the Enable of a fresh link, then the Create and Enable of a
// relink. If either survived the unlink, a route would be created or enabled for an attribute that
// no longer has a gateway.
TEST_F(PluginLinkRequestsTest, AnUnlinkCancelsTheDelayedEnableAndDeletesTheRoute)
{
    LinkText(true);
    // At 200 ms the Create has gone out and the Enable, due at 500, is still waiting.
    Pass(200);
    UnlinkText();
    Pass(1000);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"0 Create", "200 Delete"}));
    EXPECT_FALSE(TextGateway());
    EXPECT_FALSE(catalog.IsControlLinkedParamExist("label", PropertyType::Text, AttributeType::Text, ActionType::None));

    LinkText(false);
    const auto gateway = TextGateway();
    protocol.sent.clear();
    start = clock.Now();
    auto relink = links.TryToLinkPluginParamToPropertyAttribute(gateway, *Track(), true);
    // At 50 ms the relink has sent its Delete and waits for the Create due at 100. The unlink
    // sends a Delete of its own, which accounts for the second one expected below.
    Pass(50);
    UnlinkText();
    Pass(1000);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"0 Delete", "50 Delete"})) << "the relink's later steps are cancelled";
    // A cancelled relink also counts as done, so whoever waits on the handle is not left hanging.
    EXPECT_TRUE(relink.IsDone());
}

TEST_F(PluginLinkRequestsTest, UnlinkingWithoutAGatewayOnlyRemovesTheRecord)
{
    // Writes the record straight into the catalog, which leaves a link with no gateway in the
    // store. Unlinking must then clear the record without sending a request.
    catalog.AddControlLinkedParam("w1", "label", "c0ffee01", "c0ffee13", "track", "String", PropertyType::Text, AttributeType::Text, ActionType::None);
    UnlinkText();
    EXPECT_TRUE(protocol.sent.empty());
    EXPECT_FALSE(catalog.IsControlLinkedParamExist("label", PropertyType::Text, AttributeType::Text, ActionType::None));
}

TEST_F(PluginLinkRequestsTest, UndoingAPasteUnlinksThePastedControlsKnownParametersAtOnce)
{
    LinkText(false);
    const auto tap = Attribute(*label, "Action.Tap");
    links.TryToLinkPluginParamToPropertyAttribute(*widget, label, *tap->GetProperty(), *tap, catalog.GetPluginById("c0ffee01")->Params->front().get(),
                                                  false);
    ASSERT_EQ(catalog.GetExistingControlLinks("label").size(), 2u);
    ASSERT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParams("w1", "label").size(), 2u);
    protocol.sent.clear();

    // The null entry shows that a control which is gone may stay in the list. No Pass follows, so
    // the requests checked next can only have been sent inside this call.
    catalog.RemoveAllClonedLinksFrom({label, nullptr});
    EXPECT_EQ(Sent(), (std::vector<std::string>{"0 Delete", "0 Delete"})) << "both unlinks ran before the call returned";
    EXPECT_TRUE(catalog.GetExistingControlLinks("label").empty());
    EXPECT_TRUE(GatewayParamItemWrapperDistributor::GetGatewayParams("w1", "label").empty());
}

// Removal needs the parameter from the catalog, so for an unknown one it is put off. The record
// stays until SetPluginParamInfo delivers the parameter, and the unlink then runs within that
// call, without a frame.
TEST_F(PluginLinkRequestsTest, UndoingAPasteWaitsForAParameterNotYetSent)
{
    // The second plugin's parameters are read here but not yet merged into the catalog.
    const auto pending = PluginCatalogTest::ReadParams(PluginCatalogTest::StubParamsOf("c0ffee02"));
    ASSERT_FALSE(pending.PluginParam.empty());
    const auto text = Attribute(*label, "Text.Text");
    // The raw pointer belongs to pending, which lives until the end of the test.
    links.TryToLinkPluginParamToPropertyAttribute(*widget, label, *text->GetProperty(), *text, pending.PluginParam.front().get(), false);
    ASSERT_TRUE(TextGateway());
    protocol.sent.clear();

    catalog.RemoveAllClonedLinksFrom({label});
    EXPECT_TRUE(protocol.sent.empty()) << "nothing is unlinked before the parameter is known";
    EXPECT_EQ(catalog.GetExistingControlLinks("label").size(), 1u);

    ASSERT_TRUE(catalog.SetPluginParamInfo(PluginCatalogTest::StubParamsOf("c0ffee02")));
    EXPECT_EQ(Sent(), (std::vector<std::string>{"0 Delete"}));
    EXPECT_TRUE(catalog.GetExistingControlLinks("label").empty());
    EXPECT_FALSE(TextGateway());
}

// The other outcome of the wait: the parameters of c0ffee02 are never merged, and the unlink must
// still happen once the timeout has run out.
TEST_F(PluginLinkRequestsTest, UndoingAPasteUnlinksAfterTheWaitWhenTheParameterNeverComes)
{
    const auto pending = PluginCatalogTest::ReadParams(PluginCatalogTest::StubParamsOf("c0ffee02"));
    ASSERT_FALSE(pending.PluginParam.empty());
    const auto text = Attribute(*label, "Text.Text");
    links.TryToLinkPluginParamToPropertyAttribute(*widget, label, *text->GetProperty(), *text, pending.PluginParam.front().get(), false);
    protocol.sent.clear();

    catalog.RemoveAllClonedLinksFrom({label});
    const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(PVA::Network::NetworkDependencyManager::WaitTimeout()).count();
    // Stops 50 ms before the timeout, when nothing may have been sent. The next Pass ends 50 ms
    // after it. Taking the length from WaitTimeout keeps the test valid if the timeout changes.
    Pass(static_cast<int>(wait) - 50);
    EXPECT_TRUE(protocol.sent.empty());
    Pass(100);
    EXPECT_EQ(protocol.sent.size(), 1u) << "the pasted control's route must not outlive the undo";
    EXPECT_FALSE(TextGateway());
}

// The source gateway comes from the same label and parameter, so the copy must take its place and
// leave one gateway, not two.
TEST_F(PluginLinkRequestsTest, CopyingAPresetGatewayOntoAControl)
{
    LinkText(false);
    const auto first = TextGateway();
    const auto copy = links.TryToLinkPluginParamToPropertyAttribute(*widget, label, *first);
    ASSERT_TRUE(copy);
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParams("w1", "label").size(), 1U) << "the copy replaces the gateway of its parameter";
    PluginsTest::Record unknown("g9", "w1", "label");
    unknown.Output("x");
    // No catalog entry has this parameter uid, so the copy is refused: the result is empty and no
    // request is sent.
    unknown.values.IControlParamUId = "nothing1";
    protocol.sent.clear();
    EXPECT_FALSE(links.TryToLinkPluginParamToPropertyAttribute(*widget, label, *unknown.Wrap()));
    EXPECT_TRUE(protocol.sent.empty());
}

// The context carries no ExistingGateway, which makes this a first link. Undoing it has no earlier
// state to restore, so the route, the gateway and the record all go.
TEST_F(PluginLinkRequestsTest, UndoingAFirstLinkDisablesDeletesAndDropsTheGateway)
{
    PluginLinkEditing editing{catalog, factory, links, routes};
    PluginManagerPopupData context;
    context.Attribute = Attribute(*label, "Text.Text");
    context.Control = label;
    context.PluginParam = catalog.GetPluginById("c0ffee01")->Params->back();
    editing.CreateOrUpdatePluginParamLink(context);
    ASSERT_TRUE(TextGateway());
    // Lets the delayed Enable at 500 ms go out first, so that the undo acts on a link that is
    // fully set up and the list can be cleared.
    Pass(600);
    protocol.sent.clear();
    start = clock.Now();
    auto undo = editing.UndoChangesToPluginParamLink(context);
    // Checked without a Pass in between: the undo finishes within the call.
    EXPECT_TRUE(undo.IsDone());
    EXPECT_EQ(Sent(), (std::vector<std::string>{"0 Disable", "0 Delete"}));
    EXPECT_FALSE(TextGateway());
    EXPECT_FALSE(catalog.IsControlLinkedParamExist("label", PropertyType::Text, AttributeType::Text, ActionType::None));
}

// Here the relink goes through PluginLinkEditing with an existing gateway. The final Delete and
// the Create at 100 ms match the direct relink above, and Pass(1000) runs beyond 600 ms, where
// that one sent its Enable.
TEST_F(PluginLinkRequestsTest, ARelinkOfAControlAttributeRecreatesWithoutEnable)
{
    PluginLinkEditing editing{catalog, factory, links, routes};
    LinkText(false);
    label->BeginEdit();
    PluginManagerPopupData context;
    context.Attribute = Attribute(*label, "Text.Text");
    context.Control = label;
    context.Plugin = catalog.GetPluginById("c0ffee01");
    context.PluginParam = catalog.GetPluginById("c0ffee01")->Params->front();
    context.ExistingGateway = TextGateway();
    protocol.sent.clear();
    start = clock.Now();
    editing.CreateOrUpdatePluginParamLink(context);
    Pass(1000);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"0 Disable", "0 Delete", "0 Delete", "100 Create"})) << "no Enable for a control relink";
    // The gateway object is enabled even though no Enable request was sent for it.
    EXPECT_TRUE(context.ExistingGateway->IsEnabled());
    EXPECT_TRUE(label->IsDirty());
    EXPECT_EQ(context.ExistingGateway->PluginParamUid(), "c0ffee11");
    EXPECT_TRUE(catalog.IsControlLinkedParamExist("label", PropertyType::Text, AttributeType::Text, ActionType::None, std::string("c0ffee11")));
    // The record moved to the new parameter. A leftover for c0ffee13 would mean two links on one
    // attribute.
    EXPECT_FALSE(catalog.IsControlLinkedParamExist("label", PropertyType::Text, AttributeType::Text, ActionType::None, std::string("c0ffee13")));
}

TEST_F(PluginLinkRequestsTest, OpenOnPcLinksOnceThenUpdatesTheGatewaysValue)
{
    PVA::Installers::PluginSettingsInstaller settings{std::filesystem::path(PVA_SOURCE_DIR) / "assets" / "settings"};
    // The fixture's catalog was built without plugin settings, so this test makes its own from the
    // shipped ones, together with a factory and links that refer to it. The manager and routes are
    // still those of the fixture.
    NetworkPluginCatalogService builtIns{&settings.PluginSettings, nullptr, [] { return nullptr; }};
    ASSERT_TRUE(builtIns.Initialize(PluginCatalogTest::StubPluginData("catalog.json")));
    ASSERT_TRUE(builtIns.SetPluginParamInfo(PluginCatalogTest::StubParamsOf(settings.PluginSettings.ApplicationOpenPluginUid)));
    GatewayParamItemWrapperFactory builtInFactory{valuesFixer, &manager, &builtIns};
    PluginLinkRequests builtInLinks{builtIns, builtInFactory, &manager, &routes};
    const PcPluginHookStrategyFactory strategies{builtIns, &builtInLinks};
    const auto strategy = strategies.Create(PcPluginHooks::App, label);
    const auto tap = Attribute(*label, "Action.Tap");
    // The program to open is the value of the tap action, so it has to be set before Execute runs.
    tap->SetValue(std::make_shared<PVA::Core::Models::ActionAttributeValue>(ActionType::Tap, PVA::Core::Models::DynamicValue(std::string("notepad.exe"))),
                  false);
    strategy->Execute(*tap);
    // Held across the second Execute, so the value check below shows that this very gateway was
    // updated and not replaced.
    const auto gateway = TextGateway();
    ASSERT_TRUE(gateway);
    EXPECT_EQ(gateway->PluginParamUid(), settings.PluginSettings.ApplicationOpenPluginParamUid);
    tap->SetValue(std::make_shared<PVA::Core::Models::ActionAttributeValue>(ActionType::Tap, PVA::Core::Models::DynamicValue(std::string("calc.exe"))),
                  false);
    strategy->Execute(*tap);
    EXPECT_EQ(GatewayParamItemWrapperDistributor::GetGatewayParams("w1", "label").size(), 1U) << "no second link";
    EXPECT_EQ(gateway->Value(), "calc.exe");
    // Entries start with a time, so the action is matched by its ending. One Create over both runs
    // means that the second changed the value without making a new route.
    EXPECT_EQ(std::count_if(protocol.sent.begin(), protocol.sent.end(), [](const auto& each) { return each.ends_with("Create"); }), 1);
}

} // namespace
