// A decoded layout drawn through the composed app's drawer: widget rights, kept widgets and their
// gateways, the pinned widget on screen, and a failing widget-values step.
#include "app/installers/ComposedAppTest.h"
#include "app/view/LayoutDrawer.h"
#include "editor/controllers/LayoutController.h"
#include "foundation/logging/ILogger.h"
#include "engine/device/FakeDevice.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "foundation/android/AndroidBridge.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/layouts/LayoutFixtureBuilder.h"
#include "model/widgets/WidgetModel.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"
#include "network/NetworkControlParametersSystem.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "presentation/rendering/PVAView.h"

#include "network/LayoutParser.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace LayoutDrawerTest {
namespace {

using namespace PVA::Core::Models;
using PVA::Core::Controllers::LayoutDrawer;
using PVA::Network::GatewayParamItemWrapperCollection;
using Orientation = PVA::GUI::LayoutRenderingService::Orientation;

// Compared with the rights in a widget's record. It comes from the service itself, so the tests do
// not depend on the uid's text.
const std::string ViewRight = PVA::User::UserPrivilegeService().GetPrivilegeUid(PVA::User::UserPrivilegeType::ViewWidget);

// Draws layouts through the drawer of the composed app. A test describes its widgets with Info,
// which fills infos_; Build makes the layout model from the fixture and infos_, and Draw adds the
// matching layout record. Calls to Info therefore come before Build, and Build before Draw.
class LayoutDrawerTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        // Scheduler and device are current before the app is composed, so whatever looks them up
        // while being built finds them.
        engine::Scheduler::SetCurrent(&scheduler_);
        PVA::Core::AndroidBridge::SetDevice(&device_);
        // The gateway collection is static. It is cleared before and after each test so that no
        // widget finds gateways left by another one.
        GatewayParamItemWrapperCollection::ClearGatewayParams();
        Compose();
        Frame();
        // The orientation recorded at the last draw equals the current one, as after an unrotated draw.
        auto* layer = &container_->Resolve<PVA::GUI::PVAView>();
        // Replaces the renderer's services after composing: the layout controller and logger
        // remain the app's own, while the two orientation callbacks are fixed.
        PVA::GUI::LayoutRenderingService::Services services;
        services.layoutBuilder = &container_->Resolve<PVA::Core::Controllers::LayoutController>();
        services.logger = &container_->Resolve<PVA::Core::Services::ILogger>();
        services.layoutLayer = [layer] { return &layer->Owner(); };
        services.recordedOrientation = [] { return std::optional<Orientation>(Orientation::P); };
        services.currentOrientation = [] { return std::optional<Orientation>(Orientation::P); };
        Renderer().SetServices(std::move(services));
    }
    void TearDown() override
    {
        // The app goes first, while the device and scheduler it uses are still set.
        ComposedAppTest::TearDown();
        GatewayParamItemWrapperCollection::ClearGatewayParams();
        PVA::Core::AndroidBridge::SetDevice(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }

    PVA::GUI::LayoutRenderingService& Renderer() { return container_->Resolve<PVA::GUI::LayoutRenderingService>(); }
    LayoutDrawer& Drawer() { return container_->Resolve<LayoutDrawer>(); }

    // The fixture's three widgets, each with its General Enabled and Hidden and the record `infos`
    // holds for its uid.
    std::shared_ptr<LayoutModel> Build(const std::string& pinned = "")
    {
        // Each call reads the fixture again, so two layouts share no widget objects even though
        // their uids are the same.
        auto layout = builder_.Build(ModelTest::ReadJsonFixture("presentation-layout.json"));
        for (const auto& widget : layout->Children()) {
            auto model = std::dynamic_pointer_cast<WidgetModel>(widget);
            WidgetTest::AddAttribute(model, PropertyType::General, AttributeType::Enabled, DynamicValue(true));
            WidgetTest::AddAttribute(model, PropertyType::General, AttributeType::Hidden, DynamicValue(false));
            // Only w-home can be pinned, and only when a test passes a layout uid.
            if (widget->Uid() == "w-home" && !pinned.empty()) {
                model->PinnedLayoutUid()->SetValue(pinned);
            }
            // The model receives a copy of the record. Later changes to infos_ do not reach a
            // layout already built, and a widget missing from infos_ stays without a record.
            if (const auto found = infos_.find(widget->Uid()); found != infos_.end()) {
                model->SetLegacyData(std::make_shared<NetworkCore::WidgetInfo>(found->second));
            }
        }
        return layout;
    }
    // A record of the widget with controls data, at that version, with those rights.
    NetworkCore::WidgetInfo& Info(const std::string& uid, const std::string& version, std::vector<std::string> rights = {ViewRight})
    {
        NetworkCore::WidgetInfo info(1, uid, uid, version, "", "", "", 0, "", std::move(rights), "");
        // The metadata is what makes a widget count as having controls data and thus as one that
        // can be shown.
        info.AddMetadata(NetworkCore::WidgetMetadataInfo("meta-" + uid, uid, true, "hash-" + uid, "{}", ""));
        // Replaces an earlier record of the same uid as a whole, including gateways and control
        // parameters added to it. The reference returned stays valid while other uids are added,
        // since map entries do not move.
        return infos_.insert_or_assign(uid, std::move(info)).first->second;
    }
    NetworkCore::LayoutInfo LayoutRecord() const
    {
        NetworkCore::LayoutInfo record(1, "", "", "p1l2a3y4", "Home", "", Pavox::Network::Proto::TcpMessage::LayoutApplication);
        // The map is sorted by uid, so the record lists its widgets in that order, whatever order
        // the test named them in.
        for (const auto& [uid, info] : infos_) {
            record.AddWidget(info);
        }
        return record;
    }
    // The fixture's layouts are small: drawn within the call, failures rethrown.
    void Draw(const std::shared_ptr<LayoutModel>& layout)
    {
        // Taken from infos_ at this moment, so infos_ must not change between Build and Draw, or
        // the record and the model would disagree.
        const auto record = LayoutRecord();
        engine::FrameBudget budget(clock_, PVA::Network::LayoutParser::ControlsPerFrame, PVA::Network::LayoutParser::TimePerFrame);
        // Result returns once the drawing is finished and passes its exception on. The record and
        // the budget are local, so the drawing must not outlast this call.
        Drawer().DrawLayout(record, layout, budget).Result();
    }

    // A widget without the property, the attribute or a value counts as not hidden, so only an
    // explicit true gives true.
    static bool IsHidden(const std::shared_ptr<IWidget>& widget)
    {
        const auto general = PVA::Network::IEntityWithPropertiesExtensions::GetProperty(*widget, PropertyType::General);
        const auto hidden = general ? general->GetAttribute(AttributeType::Hidden) : nullptr;
        return hidden && hidden->GetValue() && hidden->GetValue()->Value == DynamicValue(true);
    }
    static std::shared_ptr<IWidget> WidgetOf(const std::shared_ptr<LayoutModel>& layout, const std::string& uid)
    {
        for (const auto& widget : layout->Children()) {
            if (widget->Uid() == uid) {
                return widget;
            }
        }
        return nullptr;
    }
    // The widget's first gateway is enough, as the tests give a widget one at most. Null stands
    // both for no entry and for an empty list.
    static std::shared_ptr<PVA::Network::GatewayParamItemWrapper> StoredGateway(const std::string& widgetUid)
    {
        const auto& all = GatewayParamItemWrapperCollection::GatewayParams();
        const auto found = all.find(widgetUid);
        return found == all.end() || found->second.empty() ? nullptr : found->second.front();
    }

    engine::FakeDevice device_;
    ModelTest::LayoutFixtureBuilder builder_;
    // The single source for Build and LayoutRecord, which keeps the model's records and the layout
    // record alike.
    std::map<std::string, NetworkCore::WidgetInfo> infos_;
};

TEST_F(LayoutDrawerTest, AWidgetWithoutTheViewRightIsHiddenAndTheOthersStay)
{
    // One widget with the view right, one with no rights and one with a different right, so that
    // having some right is not mistaken for having the view right.
    Info("w-home", "1");
    Info("w-media", "1", {});
    Info("w-desk", "1", {"some-other-right"});
    const auto layout = Build();
    Draw(layout);

    EXPECT_FALSE(IsHidden(WidgetOf(layout, "w-home")));
    EXPECT_TRUE(IsHidden(WidgetOf(layout, "w-media"))) << "no rights at all";
    EXPECT_TRUE(IsHidden(WidgetOf(layout, "w-desk"))) << "rights, but not the view right";
    EXPECT_TRUE(PVA::User::UserAccountData::Instance()->Privileges.CanViewWidget("w-home"));
    EXPECT_EQ(Renderer().GetLayoutModel(), layout);
    EXPECT_EQ(layout->GetActiveWidget(), WidgetOf(layout, "w-home")) << "the one visible widget with controls data is shown";
}

TEST_F(LayoutDrawerTest, AWidgetOfTheSameUidAndVersionKeepsItsGatewaysAsTheFirstDrawLeftThem)
{
    // Two draws of the same layout, the second with the same or another version of w-home. The
    // flag says whether its gateway should be initialised by the second draw too.
    struct Case {
        const char* firstVersion;
        const char* secondVersion;
        bool initialisedAgain;
    };
    // Each case's first version differs from the one the case before left on screen.
    for (const Case& c : {Case{"1", "1", false}, Case{"2", "3", true}}) {
        SCOPED_TRACE(c.secondVersion);
        GatewayParamItemWrapperCollection::ClearGatewayParams();
        Info("w-home", c.firstVersion).AddGatewayParam(NetworkCore::GatewayParamItem("g-home", "w-home"));
        Info("w-media", "1");
        Draw(Build());
        ASSERT_NE(StoredGateway("w-home"), nullptr);
        EXPECT_TRUE(StoredGateway("w-home")->IsInitialized) << "a widget drawn for the first time has its gateways initialised";

        // A new record with a new gateway item. If the widget is kept, the second draw does not
        // initialise it and the flag reads false; from version 2 to 3 it does and the flag reads
        // true.
        Info("w-home", c.secondVersion).AddGatewayParam(NetworkCore::GatewayParamItem("g-home", "w-home"));
        const auto second = Build();
        // Asked before the draw: afterwards the renderer holds the second layout itself, and
        // comparing it with itself would keep everything.
        const auto kept = LayoutDrawer::GetWidgetsWhichDoesNotNeedToReload(Renderer().GetLayoutModel(), second);
        Draw(second);
        ASSERT_NE(StoredGateway("w-home"), nullptr);
        EXPECT_EQ(StoredGateway("w-home")->IsInitialized, c.initialisedAgain);
        std::set<std::string> keptUids;
        for (const auto& widget : kept) {
            keptUids.insert(widget->Uid());
        }
        const std::set<std::string> expected =
            c.initialisedAgain ? std::set<std::string>{"w-media", "w-desk"} : std::set<std::string>{"w-home", "w-media", "w-desk"};
        EXPECT_EQ(keptUids, expected) << "w-desk has no record: both versions are empty";
    }
}

TEST_F(LayoutDrawerTest, NothingIsKeptWithoutALayoutOnScreenOrWhenTheRecordOnScreenHasAVersionTheNewOneLacks)
{
    EXPECT_TRUE(LayoutDrawer::GetWidgetsWhichDoesNotNeedToReload(nullptr, Build()).empty());
    Info("w-home", "7");
    const auto shown = Build();
    // The next Build then has no records at all, while the layout already built keeps its copy
    // with version 7.
    infos_.clear();
    const auto kept = LayoutDrawer::GetWidgetsWhichDoesNotNeedToReload(shown, Build());
    for (const auto& widget : kept) {
        EXPECT_NE(widget->Uid(), "w-home") << "version 7 against none";
    }
    // w-media and w-desk have a record in neither layout, so their versions agree and they are the
    // two that stay.
    EXPECT_EQ(kept.size(), 2u);
}

// Which widgets on screen a new layout brings again, for small layouts of plain widget models:
// a widget stays when the new layout has one of its uid at its version (no record or no version
// counting as the empty version), in the order of the layout on screen.
TEST(WidgetsWhichDoNotNeedToReload, SameChangedAddedAndRemovedWidgets)
{
    // A widget: its uid, and its record's version ("-" no record, "~" a record without a version).
    using Widgets = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* name;
        Widgets shown;
        Widgets incoming;
        std::vector<std::string> kept;
    };
    // In the first row the incoming widgets come as b, a, yet a, b is expected. In the row with a
    // uid twice, a at version 2 fails against the first entry and matches the second, so looking
    // only at the first would lose it.
    const std::vector<Case> cases = {
        {"the same widgets at the same versions", {{"a", "1"}, {"b", "2"}}, {{"b", "2"}, {"a", "1"}}, {"a", "b"}},
        {"a changed version", {{"a", "1"}, {"b", "2"}}, {{"a", "1"}, {"b", "3"}}, {"a"}},
        {"a widget added", {{"a", "1"}}, {{"a", "1"}, {"c", "1"}}, {"a"}},
        {"a widget removed", {{"a", "1"}, {"b", "1"}}, {{"b", "1"}}, {"b"}},
        {"no record, no version and an empty version are alike", {{"a", "-"}, {"b", "~"}, {"c", ""}}, {{"a", ""}, {"b", "-"}, {"c", "~"}},
         {"a", "b", "c"}},
        {"a version against none", {{"a", "7"}}, {{"a", "-"}}, {}},
        {"a uid twice in the new layout: either version keeps it", {{"a", "2"}}, {{"a", "1"}, {"a", "2"}}, {"a"}},
        {"nothing in common", {{"a", "1"}}, {{"b", "1"}}, {}},
    };
    const auto layoutOf = [](const Widgets& widgets) {
        auto layout = std::make_shared<ApplicationLayoutModel>();
        for (const auto& [uid, version] : widgets) {
            auto widget = std::make_shared<WidgetModel>();
            widget->SetUid(uid);
            // With the dash no record is attached at all. The tilde attaches one whose version is
            // null, and any other text, the empty one included, becomes the version.
            if (version != "-") {
                const NetworkCore::InfoText text = version == "~" ? std::nullopt : NetworkCore::InfoText(version);
                widget->SetLegacyData(std::make_shared<NetworkCore::WidgetInfo>(1, uid, uid, text, "", "", "", 0, "", std::vector<std::string>{}, ""));
            }
            widget->SetParent(layout);
            layout->AddChild(widget);
        }
        return layout;
    };
    for (const auto& c : cases) {
        std::vector<std::string> kept;
        for (const auto& widget : LayoutDrawer::GetWidgetsWhichDoesNotNeedToReload(layoutOf(c.shown), layoutOf(c.incoming))) {
            kept.push_back(widget->Uid());
        }
        EXPECT_EQ(kept, c.kept) << c.name;
    }
    // A missing new layout keeps nothing, just as a missing layout on screen does in the test
    // above.
    EXPECT_TRUE(LayoutDrawer::GetWidgetsWhichDoesNotNeedToReload(layoutOf({{"a", "1"}}), nullptr).empty()) << "no new layout";
}

TEST_F(LayoutDrawerTest, ThePinnedWidgetOnScreenKeepsItsValuesWhileTheOthersTakeTheirParameters)
{
    // Builds a parameter that sets a button's Text to "pushed". It carries the layout uid that
    // LayoutRecord uses, so it belongs to the layout being drawn.
    const auto push = [](const std::string& widget, const std::string& control) {
        return NetworkCore::ControlParamItem("p1l2a3y4", widget, control, "Button", "cp-text", "Text.Text", "pushed", "text");
    };
    Info("w-home", "1");
    Info("w-media", "1");
    const auto first = Build("p1l2a3y4");
    Draw(first);
    // Being pinned is not enough for protection; the widget also has to be the one on screen. The
    // three assertions make sure the second draw starts from that state.
    first->SetActiveWidget(WidgetOf(first, "w-home"));  // the user looks at the pinned widget
    ASSERT_NE(first->GetActiveWidget(), nullptr);
    ASSERT_EQ(first->GetActiveWidget()->Uid(), "w-home");
    ASSERT_TRUE(first->GetActiveWidget()->IsPinned());

    // The version stays at 1, so w-home counts as unchanged and what is tested is the protection,
    // not a reload. Both widgets receive a parameter, so only the protection can make them differ.
    Info("w-home", "1").AddControlParam(push("w-home", "h-lights"));
    Info("w-media", "1").AddControlParam(push("w-media", "m-play"));
    const auto second = Build("p1l2a3y4");
    // Heard before the draw: the render disposes the received widget and puts the one on screen
    // in its place.
    std::map<std::string, std::vector<std::string>> heard;
    // Declared after the map its callbacks write to, so the subscriptions end before the map is
    // destroyed.
    std::vector<engine::Subscription> listening;
    for (const auto& [widget, control] : {std::pair{"w-home", "h-lights"}, std::pair{"w-media", "m-play"}}) {
        const auto owner = std::dynamic_pointer_cast<ControlModel>(WidgetOf(second, widget)->FindChildByUID(control));
        const auto property = PVA::Network::IEntityWithPropertiesExtensions::GetProperty(*owner, PropertyType::Text);
        // The control's uid is captured as its own string, because the loop variables are gone by
        // the time the callback runs.
        listening.push_back(property->OnAttributeChanged()->Subscribe(
            [&heard, name = std::string(control)](const AttributeChangeCommandData& data) { heard[name].push_back(data.CurrentValue.ToString()); }));
    }
    // Remembered before the draw, which may move the widget from the first layout to the second.
    const auto shownHome = WidgetOf(first, "w-home");
    Draw(second);

    EXPECT_EQ(heard["m-play"], std::vector<std::string>{"pushed"});
    EXPECT_TRUE(heard["h-lights"].empty()) << "the protected widget's parameters are not applied";
    // Compares the pointers: the second layout must hold the very object that was on screen, not
    // an equal one.
    EXPECT_EQ(WidgetOf(second, "w-home"), shownHome) << "the pinned widget on screen stays";
}

TEST_F(LayoutDrawerTest, AFailingWidgetValuesStepEndsTheDrawingBeforeTheRender)
{
    Info("w-home", "1");
    Info("w-media", "1");
    const auto first = Build();
    // Puts a layout on screen first, so there is something that has to stay when the second
    // drawing fails.
    Draw(first);

    const auto second = Build();
    // Queued in the system rather than in the record, so it is applied to the second layout by the
    // step that sets widget values during the draw.
    container_->Resolve<PVA::Network::NetworkControlParametersSystem>().SwapWithSameOrAdd(
        NetworkCore::ControlParamItem("p1l2a3y4", "w-media", "", "", "cp-hidden", "General.Hidden", "true", "bool"));
    const auto general = PVA::Network::IEntityWithPropertiesExtensions::GetProperty(*WidgetOf(second, "w-media"), PropertyType::General);
    // Stands in for a view that fails: it throws while Hidden is being set, and the exception
    // travels through the drawing and Result to the test.
    auto failing = general->OnAttributeChanged()->Subscribe([](const AttributeChangeCommandData& data) {
        if (data.AttributeType == AttributeType::Hidden) {
            throw std::runtime_error("the view refused the value");
        }
    });

    EXPECT_THROW(Draw(second), std::runtime_error);
    // The failing step comes before the render and the choice of the active widget, so the
    // renderer still holds the first layout and the second has no active widget.
    EXPECT_EQ(Renderer().GetLayoutModel(), first) << "the layout shown before stays";
    EXPECT_EQ(second->GetActiveWidget(), nullptr) << "no widget is chosen";
}

} // namespace
} // namespace LayoutDrawerTest
