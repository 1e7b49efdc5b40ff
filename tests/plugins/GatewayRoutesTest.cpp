// Route actions against a recording protocol: layout load, ghosts, the View-mode widget switch,
// linked gateways and the widget uid change.
#include "PluginsTestKit.h"

#include "../model/ModelTestKit.h"
#include "model/events/LayoutEvents.h"
#include "link/info/WidgetInfo.h"
#include "engine/loop/Scheduler.h"
#include "link/session/IProtocol.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetModel.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/routes/PluginsGatewayService.h"

namespace {

using PVA::Core::Models::ActionType;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;
using PVA::Network::GatewayParamItemWrapperCollection;

// Records every route action as "Action gateway widget layout".
class RecordingProtocol final : public NetworkCore::IProtocol {
public:
    int SendRouteActionRequestEnable(const std::string& g, const std::string& w, const std::string& l) override { return Record("Enable", g, w, l); }
    int SendRouteActionRequestDisable(const std::string& g, const std::string& w, const std::string& l) override { return Record("Disable", g, w, l); }
    int SendRouteActionRequestDelete(const std::string& g, const std::string& w, const std::string& l) override { return Record("Delete", g, w, l); }
    // The record passed along is dropped, so a test sees that a Create went out and for which
    // uids, but not what it carried.
    int SendRouteActionRequestCreate(const std::string& g, const std::string& w, const std::string& l, const NetworkCore::GatewayParamItem&) override
    {
        return Record("Create", g, w, l);
    }

    // Kept in sending order, which the expectations compare too. Tests clear it between steps so
    // that each comparison covers one step.
    std::vector<std::string> sent;

private:
    // Record("Enable", "g1", "wA", "L1") stores "Enable g1 wA L1". The result is 0 for each
    // action, and with it the service reports a sent request as successful.
    int Record(const std::string& action, const std::string& g, const std::string& w, const std::string& l)
    {
        sent.push_back(action + " " + g + " " + w + " " + l);
        return 0;
    }
};

// Builds layout L1 with widgets wA and wB, each holding one control, and treats wB as the active
// widget. Tests store gateways, build a service, then either call it or raise an event, and
// compare the recorded requests with the flags on the gateways. The two can differ: some gateways
// are switched on without a request.
class GatewayRoutesTest : public PluginsTest::ShippedControlsTest {
protected:
    GatewayRoutesTest()
    {
        layout->SetUid("L1");
        widgetA = AddWidget("wA");
        widgetB = AddWidget("wB");
        AddControl(widgetA, "cA");
        AddControl(widgetB, "cB");
    }

    std::shared_ptr<PVA::Core::Models::WidgetModel> AddWidget(const std::string& uid)
    {
        auto widget = std::make_shared<PVA::Core::Models::WidgetModel>();
        widget->SetUid(uid);
        manager.InitializeWidgetPropsFromMacrotype(widget, {properties, attributes});
        // The link is made in both directions, so the widget can be reached from the layout and
        // the layout from the widget.
        widget->SetParent(layout);
        layout->AddChild(widget);
        return widget;
    }

    void AddControl(const std::shared_ptr<PVA::Core::Models::WidgetModel>& widget, const std::string& uid)
    {
        auto control = ModelTest::NewControl(uid);
        control->SetParentWidget(widget);
        // This is a copy of the child list. The control joins the copy, which then replaces the
        // widget's list, so children added earlier are kept.
        auto children = widget->Children();
        children.push_back(control);
        widget->SetChildren(children);
    }

    // A stored gateway of `widgetUid` for the given attribute; external unless outCode says so.
    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> Store(const std::string& gatewayUid, const std::string& widgetUid,
                                                                 const std::string& controlUid, PropertyType property,
                                                                 AttributeType attribute, const std::string& outCode = "AHK")
    {
        PluginsTest::Record record(gatewayUid, widgetUid, controlUid);
        record.Output("x", outCode);
        auto gateway = record.Wrap();
        // Types are set on the wrapper itself, as the output name "x" says nothing about them.
        // They come before the add because adding raises events, and listeners should meet the
        // gateway with its final types.
        gateway->PropertyType = property;
        gateway->AttributeType = attribute;
        GatewayParamItemWrapperCollection::AddGatewayParam(widgetUid, gateway);
        return gateway;
    }

    // The service reacts to widget events for as long as it lives, so a test must keep the result
    // in a variable even when it never calls it. The lambdas point back into the fixture, which
    // therefore has to outlive the service.
    PVA::Services::PluginsGatewayService Service(bool viewMode = true)
    {
        return PVA::Services::PluginsGatewayService(
            PVA::Services::GatewaySignals([this] { return connected ? &protocol : nullptr; },
                                          [] { return std::optional<PVA::Services::GatewaySignals::Uids>({"wB", "L1"}); }),
            validator, [viewMode] { return viewMode; }, scheduler);
    }

    // Moves the manual clock on and runs the frames that pick up what fell due.
    void Pass(int milliseconds)
    {
        // Advancing the clock runs nothing by itself; due work starts in the frame that follows.
        // One call gives one frame, however long the step.
        clock.Advance(std::chrono::milliseconds(milliseconds));
        scheduler.RunFrame();
    }

    void Switch(const std::string& from, const std::string& to)
    {
        // The event takes the newly active widget first and the one being left second, the reverse
        // of this helper's parameters. An empty `from` stands for a first widget, with none left
        // behind.
        PVA::Core::LayoutActiveWidgetChangedEvent::Invoke({to, from, layout, nullptr});
    }

    PluginsTest::StoreGuard store;
    engine::ManualClock clock;
    // Built from `clock`, so the clock has to be declared before it: members are constructed in
    // declaration order and destroyed in reverse.
    engine::Scheduler scheduler{clock};
    RecordingProtocol protocol;
    // False makes the service's protocol lookup give null, which is how a test cuts the link.
    bool connected = true;
    PVA::Network::GatewayParamValidator validator;
    std::shared_ptr<PVA::Core::Models::ApplicationLayoutModel> layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    std::shared_ptr<PVA::Core::Models::WidgetModel> widgetA, widgetB;
};

TEST_F(GatewayRoutesTest, LayoutLoadEnablesWidgetStateRoutesAndDropsGhosts)
{
    // g1 to g4 each take a different path: a state attribute on a control, the same on the widget
    // itself, a gateway with the non-external code "DMY", and one whose control "gone" is not in
    // wB.
    const auto hiddenOnControl = Store("g1", "wA", "cA", PropertyType::General, AttributeType::Hidden);
    const auto widgetHidden = Store("g2", "wA", "", PropertyType::General, AttributeType::Hidden);
    const auto local = Store("g3", "wA", "cA", PropertyType::Text, AttributeType::Text, "DMY");
    const auto ghost = Store("g4", "wB", "gone", PropertyType::Text, AttributeType::Text);
    // A cloneable control (a radio group's master radio) is in its widget: its link is no ghost.
    auto cloneable = ModelTest::NewControl("cClone");
    cloneable->SetCloneable(true);
    // The cloneable sits below cA rather than directly in the widget, so the search for ghosts has
    // to descend into children to find it.
    widgetA->Children().front()->AddChildModel(cloneable);
    const auto onCloneable = Store("g5", "wA", "cClone", PropertyType::Text, AttributeType::Text, "DMY");
    const auto service = Service();

    // Loading sends a request for g1 alone. g4 is external too, but its Text attribute is not
    // enabled at load; it waits for its widget to be shown.
    service.InitializeLayoutGateways(*layout, {});
    service.RemoveGhostGateway(*layout);

    EXPECT_EQ(protocol.sent, std::vector<std::string>{"Enable g1 wA L1"}) << "its own widget's uid, though wB is active";
    EXPECT_TRUE(hiddenOnControl->IsEnabled() && hiddenOnControl->IsInitialized);
    EXPECT_TRUE(widgetHidden->IsEnabled() && widgetHidden->IsInitialized) << "the widget's own property: enabled without a request";
    EXPECT_TRUE(!local->IsEnabled() && local->IsInitialized);
    // The entry for wB has to survive the loss of its only gateway, or at() would throw here.
    const auto& storedB = GatewayParamItemWrapperCollection::GatewayParams().at("wB");
    EXPECT_TRUE(std::find(storedB.begin(), storedB.end(), ghost) == storedB.end());
    const auto& storedA = GatewayParamItemWrapperCollection::GatewayParams().at("wA");
    EXPECT_TRUE(std::find(storedA.begin(), storedA.end(), onCloneable) != storedA.end()) << "the cloneable control's link stays";
    EXPECT_TRUE(PVA::Services::PluginsGatewayService::IsGatewayInitialized(widgetA.get()));
}

TEST_F(GatewayRoutesTest, TheViewModeSwitchDisablesTheLeftWidgetAndEnablesTheActiveOne)
{
    const auto leftText = Store("a1", "wA", "cA", PropertyType::Text, AttributeType::Text);
    // Sets the flag without sending anything, which puts the route in the state it would have
    // while its widget is shown.
    leftText->Enable();
    // Hidden belongs to the widget state attributes, whose routes stay on when the widget is left.
    // b3 below is left out of the switch for the same kind of reason, so neither appears among the
    // requests.
    const auto leftHidden = Store("a2", "wA", "cA", PropertyType::General, AttributeType::Hidden);
    leftHidden->Enable();
    Store("b1", "wB", "cB", PropertyType::Text, AttributeType::Text);
    Store("b2", "wB", "", PropertyType::Icon, AttributeType::Color);
    Store("b3", "wB", "", PropertyType::General, AttributeType::Enabled);
    {
        // The block ends this service before the View-mode one is built. With both alive, each
        // would answer the same event.
        const auto editor = Service(false);
        Switch("wA", "wB");
        EXPECT_TRUE(protocol.sent.empty()) << "Editor mode leaves the routes alone";
    }
    const auto service = Service();
    // With no widget left behind, nothing is switched at all, so b1 and b2 are still off and the
    // next switch has work to do.
    Switch("", "wB");
    EXPECT_TRUE(protocol.sent.empty()) << "the first widget shown";

    // Leaving comes before entering: the Disable for a1 goes out first, then the Enables for wB in
    // stored order.
    Switch("wA", "wB");
    // The Disable names the widget being left, so the desktop switches off that widget's route.
    EXPECT_EQ(protocol.sent, (std::vector<std::string>{"Disable a1 wA L1", "Enable b1 wB L1", "Enable b2 wB L1"}));
    EXPECT_FALSE(leftText->IsEnabled());
    EXPECT_TRUE(leftHidden->IsEnabled());

    protocol.sent.clear();
    // The flags set by the previous switch suppress a second Enable, and a widget that replaces
    // itself gets no Disable either.
    Switch("wB", "wB");
    EXPECT_TRUE(protocol.sent.empty()) << "already enabled";
}

TEST_F(GatewayRoutesTest, WithoutALinkNothingIsSentAndNoFlagFlips)
{
    const auto gateway = Store("b1", "wB", "cB", PropertyType::Text, AttributeType::Text);
    connected = false;
    const auto service = Service();
    Switch("wA", "wB");
    EXPECT_FALSE(gateway->IsEnabled()) << "no request went out, so the route is not on";
    // The result tells the caller whether a request went out. Nothing is kept for later: once the
    // link is back, the only entry recorded is the Delete, with no delayed Enable before it.
    EXPECT_FALSE(service.SendEnableGateway("b1"));
    connected = true;
    EXPECT_TRUE(service.SendDeleteGatewayRoute("b1"));
    EXPECT_EQ(protocol.sent, std::vector<std::string>{"Delete b1 wB L1"});
}

TEST_F(GatewayRoutesTest, LinkedGatewaysSwitchOnlyOnceInitialised)
{
    const auto gateway = Store("b1", "wB", "cB", PropertyType::Text, AttributeType::Text);
    const auto service = Service();
    PVA::Services::LinkedParamData link;
    link.WidgetUid = "wB";
    link.ControlUid = "cB";
    link.PropertyType = PropertyType::Text;
    link.AttributeType = AttributeType::Text;
    // The four link fields find the gateway; the two uids beside them only go into the request. So
    // b1, stored under wB, is announced with "wX LX".
    service.EnableGatewayForLink(&link, "wX", "LX");
    EXPECT_TRUE(protocol.sent.empty()) << "not initialised";
    // Set by hand here in place of a layout load, which is what marks gateways as initialised.
    gateway->IsInitialized = true;
    service.EnableGatewayForLink(&link, "wX", "LX");
    service.DisableGatewayForLink(&link, "wY", "LY");
    EXPECT_EQ(protocol.sent, (std::vector<std::string>{"Enable b1 wX LX", "Disable b1 wY LY"}));

    engine::LogCapture capture;
    // One differing field is enough to miss: b1 belongs to cB, so the lookup fails and is logged.
    link.ControlUid = "other";
    service.EnableGatewayForLink(&link, "wX", "LX");
    EXPECT_TRUE(ModelTest::Logged(capture, "Couldn't find gateway for pluginLink: WidgetUid - wB, ControlUid - other, PropertyType - Text"));
}

TEST_F(GatewayRoutesTest, AWidgetUidChangeTakesTheDesktopRecordsAndMovesEveryGateway)
{
    // Two gateways wait under the temporary widget uid and one is already filed under the new uid,
    // so the move has to merge two lists instead of renaming a key.
    const auto matched = Store("tmp1", "tmpW", "cA", PropertyType::Text, AttributeType::Text);
    const auto unmatched = Store("tmp2", "tmpW", "cB", PropertyType::Text, AttributeType::Text);
    const auto already = Store("n9", "newW", "cC", PropertyType::Text, AttributeType::Text);
    const auto service = Service();

    auto info = std::make_shared<NetworkCore::WidgetInfo>(0, "newW", "name", "1", "", "", "", 0.0f, "", std::vector<std::string>{}, "");
    // The desktop record shares control cA and output "x" with tmp1, which takes it over and
    // becomes n1. tmp2 sits on cB, finds no partner and keeps its own record with a new widget
    // uid.
    PluginsTest::Record desktop("n1", "newW", "cA");
    desktop.Output("x");
    info->AddGatewayParam(NetworkCore::GatewayParamItem(desktop.values));
    PVA::Core::Signals::WidgetUidChangedEvent::Invoke({"tmpW", "newW", info});

    // The request uses the fresh uid n1, so records are exchanged before enabling. The widget
    // named is the active wB, not newW.
    EXPECT_EQ(protocol.sent, std::vector<std::string>{"Enable n1 wB L1"});
    EXPECT_EQ(matched->GatewayItem().GatewayUId(), "n1");
    const auto& store = GatewayParamItemWrapperCollection::GatewayParams();
    EXPECT_FALSE(store.contains("tmpW"));
    // Gateways already under the new uid come first, and the moved ones follow in their old order.
    // The comparison is by pointer, so the same objects must have moved, not copies.
    EXPECT_EQ(store.at("newW"), (PVA::Network::GatewayList{already, matched, unmatched})) << "merged, none lost";
    EXPECT_EQ(unmatched->GatewayItem().WidgetUId(), "newW") << "the record follows its widget";

    protocol.sent.clear();
    PVA::Core::Signals::WidgetUidChangedEvent::Invoke({"newW", "other", nullptr});
    EXPECT_TRUE(store.contains("newW")) << "the event right after a save carries no record";
}

TEST_F(GatewayRoutesTest, LinksAndRelinksFollowTheirDelaysOnTheClock)
{
    scheduler.RunFrame(); // the loop is running: later frames measure time from here
    auto service = Service();
    const auto fresh = Store("n1", "wB", "cB", PropertyType::Text, AttributeType::Text);
    // The Create goes out and the flag is set at once, while the Enable waits 500 ms. The steps of
    // 499 and 1 pin that limit from both sides.
    service.LinkNewGateway(fresh, true);
    EXPECT_EQ(protocol.sent, std::vector<std::string>{"Create n1 wB L1"});
    EXPECT_TRUE(fresh->IsEnabled());
    Pass(499);
    EXPECT_EQ(protocol.sent.size(), 1u);
    Pass(1);
    EXPECT_EQ(protocol.sent.back(), "Enable n1 wB L1");

    protocol.sent.clear();
    const auto relinked = Store("r1", "wB", "cB", PropertyType::Text, AttributeType::Color);
    // Relinking deletes at once, creates after 100 ms and enables 500 ms after that, so the Enable
    // comes 600 ms after the call.
    service.RelinkGateway(relinked);
    Pass(99);
    EXPECT_EQ(protocol.sent, std::vector<std::string>{"Delete r1 wB L1"});
    // The two waits get a frame each, because the second one starts only when the Create has run.
    Pass(1);
    Pass(500);
    EXPECT_EQ(protocol.sent, (std::vector<std::string>{"Delete r1 wB L1", "Create r1 wB L1", "Enable r1 wB L1"}))
        << "a relinked control gateway is enabled again";

    protocol.sent.clear();
    connected = false;
    const auto offline = Store("o1", "wB", "cB", PropertyType::Text, AttributeType::Size);
    // With no link to carry the Create, the gateway must not claim to be enabled.
    service.RelinkGateway(offline);
    EXPECT_FALSE(offline->IsEnabled());
}

} // namespace
