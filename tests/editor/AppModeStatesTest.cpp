#include "editor/controllers/EditorAccessController.h"
#include "editor/controllers/EditorController.h"
#include "editor/EditorTestKit.h"
#include "editor/events/EditorEvents.h"
#include "editor/states/AppModeEditorState.h"
#include "editor/states/AppModeStateCustomFactory.h"
#include "editor/states/AppModeViewState.h"
#include "editor/states/EditorStateController.h"
#include "engine/container/Container.h"
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "foundation/app/AppModeStateController.h"
#include "foundation/app/AppOrientationState.h"
#include "foundation/app/AppOrientationStateController.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "foundation/states/StateManager.h"
#include "foundation/view/IPVAController.h"
#include "link/info/WidgetInfo.h"
#include "link/session/IProtocol.h"
#include "model/contracts/IControlFacade.h"
#include "model/controls/ControlHelper.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/enums/EntityLifetimeState.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/NetworkController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <tuple>
#include <vector>

namespace {

using PVA::Core::Controllers::AppModeStateController;
using PVA::Core::States::AppModeType;
using PVA::Core::States::EditorStateType;
using Sent = std::tuple<std::string, std::string, std::string>;

class EditEndProtocol final : public NetworkCore::IProtocol {
public:
    int SendLayoutEventEditEnd(const std::string& layoutUId, const std::string& widgetUId, const std::string& version) override
    {
        sent.emplace_back(layoutUId, widgetUId, version);
        return 0;
    }
    std::vector<Sent> sent;
};

// The editor session: loads the widget it is given, unloads on request.
class Session final : public PVA::Core::Controllers::EditorController {
public:
    void DeleteControl(const std::shared_ptr<PVA::Core::Models::ControlModel>&) override {}
    void CreateControlFacade(const std::shared_ptr<PVA::Core::Models::ControlModel>&) override {}
    void Activate(const std::shared_ptr<PVA::Core::Models::IWidget>& widget, bool) override { journal.push_back("activate " + widget->Uid()); }
    void LoadWidget(const std::shared_ptr<PVA::Core::Models::IWidget>& loaded) override
    {
        journal.push_back("load " + loaded->Uid());
        widget = loaded;
        loaded->BeginEdit();
    }
    // Leaves the widget in edit mode, so a timer firing late would still mark it.
    void UnloadDefaultLayout() override
    {
        journal.push_back("unload");
        layout.reset();
    }
    std::shared_ptr<PVA::Core::Models::ILayout> CurrentLayoutModel() const override { return layout; }
    std::shared_ptr<PVA::Core::Models::IWidget> CurrentWidgetModel() const override { return widget; }
    std::shared_ptr<PVA::Core::Models::ILayout> layout;
    std::shared_ptr<PVA::Core::Models::IWidget> widget;
    std::vector<std::string> journal;
};

class AppModeStatesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::Scheduler::SetCurrent(&scheduler);
        EditorTest::ComposeModeMachines(container, application, scene);
        network.SetProtocol(&protocol);
        layout->SetUid("L");
        widget->SetParent(layout);
        layout->AddChild(widget);
        pva.layout = layout;
        pva.current = widget;
        session.layout = layout;
        navigation = PVA::Core::ChangeNativeAndroidUiEvent::SubscribeToken(
            [this](const auto& data) { bars.push_back(data.Show); });
        loaded = PVA::Core::Signals::EditorLayoutLoadedEvent::SubscribeToken([this] { ++loads; });
        scheduler.RunFrame(); // starts the frame clock
    }
    void TearDown() override
    {
        PVA::Core::StateManager::SetContainer(nullptr);
        engine::Scheduler::SetCurrent(nullptr);
    }

    AppModeStateController& Modes() { return container.Resolve<AppModeStateController>(); }
    EditorStateType EditorState() { return container.Resolve<PVA::Core::Controllers::EditorStateController>().CurrentState()->StateType(); }
    void Wait(int ms)
    {
        clock.Advance(std::chrono::milliseconds(ms));
        scheduler.RunFrame();
    }

    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Application application{scheduler, nullptr, "1.2.3"};
    engine::Scene scene{scheduler};
    engine::Container container;
    EditEndProtocol protocol;
    PVA::Network::NetworkController network;
    EditorTest::ActiveLayout pva;
    Session session;
    std::shared_ptr<PVA::Core::Models::ApplicationLayoutModel> layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    std::shared_ptr<WidgetTest::WidgetModel> widget = WidgetTest::NewWidget("w1");
    std::shared_ptr<PVA::Core::Models::ControlModel> mainPanel = WidgetTest::AddMainPanel(widget, "main");
    std::vector<bool> bars;
    int loads = 0;
    engine::Subscription navigation, loaded;
};

TEST_F(AppModeStatesTest, EnteringEditorLoadsTheWidgetAndRestsTheEditor)
{
    PVA::Core::Controllers::EditorAccessController::SetEnteringEditor(true);
    mainPanel->OrientationProperties()->SetToDefault(PVA::Core::States::ApplicationOrientation::L);
    mainPanel->OrientationProperties()->SetToDefault(PVA::Core::States::ApplicationOrientation::P);
    Modes().SetAppModeState(AppModeType::Editor, std::string("w1"));

    EXPECT_FALSE(PVA::Core::Controllers::EditorAccessController::EnteringEditor());
    EXPECT_EQ(bars, std::vector<bool>{true});
    EXPECT_EQ(Modes().CurrentEditingWidget(), widget);
    EXPECT_EQ(session.journal, (std::vector<std::string>{"activate w1", "load w1"}));
    EXPECT_EQ(EditorState(), EditorStateType::Initial);
    EXPECT_EQ(loads, 1);
    // Without an app orientation nothing is sized.
    EXPECT_TRUE(mainPanel->OrientationProperties()->IsSizeDataDefault(PVA::Core::States::ApplicationOrientation::L));
}

TEST_F(AppModeStatesTest, AMainPanelWithoutSizeForTheOrientationGetsTheDefaultGrid)
{
    using PVA::Core::States::ApplicationOrientation;
    struct Case {
        ApplicationOrientation orientation, other;
        PVA::Core::Models::GSize size;
    };
    for (const auto& c : {Case{ApplicationOrientation::L, ApplicationOrientation::P, {17, 5}},
                          Case{ApplicationOrientation::P, ApplicationOrientation::L, {6, 10}}}) {
        SCOPED_TRACE(static_cast<int>(c.orientation));
        container.Resolve<PVA::Core::Controllers::AppOrientationStateController>().SetState(c.orientation);
        mainPanel->OrientationProperties()->SetToDefault(ApplicationOrientation::L);
        mainPanel->OrientationProperties()->SetToDefault(ApplicationOrientation::P);
        Modes().SetAppModeState(AppModeType::Editor, std::string("w1"));
        const auto& properties = *mainPanel->OrientationProperties();
        EXPECT_EQ((c.orientation == ApplicationOrientation::L ? properties.L() : properties.P())->InnerSize, c.size);
        EXPECT_TRUE(properties.IsSizeDataDefault(c.other));
        Modes().SetAppModeState(AppModeType::View);
    }
}

TEST_F(AppModeStatesTest, ANewWidgetBecomesDirtyAfterTheDelayUnlessTheEditorWasLeft)
{
    widget->SetEntityLifetimeState(PVA::Core::Models::EntityLifetimeState::New);
    Modes().SetAppModeState(AppModeType::Editor, std::string("w1"));
    widget->SetDirty(false);
    Wait(PVA::Core::States::AppModeEditorState::NewWidgetDirtyDelayMs - 50);
    EXPECT_FALSE(widget->IsDirty());
    Wait(60);
    EXPECT_TRUE(widget->IsDirty());

    widget->SetDirty(false);
    Modes().SetAppModeState(AppModeType::Editor, std::string("w1"));
    Modes().SetAppModeState(AppModeType::View);
    Wait(300);
    EXPECT_FALSE(widget->IsDirty());
}

TEST_F(AppModeStatesTest, LeavingEditorSendsOneEditEndWithTheRecordVersionOrTheUiVersion)
{
    struct Case {
        const char* name;
        std::shared_ptr<NetworkCore::WidgetInfo> record;
        std::string version;
    };
    const std::vector<Case> cases = {
        {"record version",
         std::make_shared<NetworkCore::WidgetInfo>(1, "w1", "W", "v7", "", false, "", 0.0f, "", "", std::vector<std::string>{}, ""),
         "v7"},
        {"no record", nullptr, widget->UiVersion()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        protocol.sent.clear();
        widget->SetLegacyData(c.record);
        session.layout = layout;
        Modes().SetAppModeState(AppModeType::Editor, std::string("w1"));
        Modes().SetAppModeState(AppModeType::View);
        EXPECT_EQ(protocol.sent, (std::vector<Sent>{{"L", "w1", c.version}}));
        EXPECT_EQ(Modes().CurrentEditingWidget(), nullptr);
    }
}

TEST_F(AppModeStatesTest, AnUnknownWidgetOrNoSessionOrNoLinkSendsNoStaleUnlock)
{
    Modes().SetAppModeState(AppModeType::Editor, std::string("missing"));
    EXPECT_EQ(bars, std::vector<bool>{true});
    EXPECT_TRUE(session.journal.empty());
    session.layout.reset();
    Modes().SetAppModeState(AppModeType::View);
    EXPECT_TRUE(protocol.sent.empty());

    session.layout = layout;
    Modes().SetAppModeState(AppModeType::Editor, std::string("w1"));
    network.SetProtocol(nullptr);
    Modes().SetAppModeState(AppModeType::View);
    EXPECT_TRUE(protocol.sent.empty());
    EXPECT_EQ(bars, (std::vector<bool>{true, false, true, false}));
}

TEST_F(AppModeStatesTest, ViewModeActivatesAfterItsDelayAndUnloadsOnLeaving)
{
    Modes().SetAppModeState(AppModeType::View);
    pva.journal.clear();
    Wait(PVA::Core::States::AppModeViewState::ActivationDelayMs + 10);
    EXPECT_EQ(pva.journal, (std::vector<std::string>{"activate", "draw unloaded"}));
    Modes().SetAppModeState(AppModeType::Editor, std::string("w1"));
    EXPECT_EQ(pva.journal, (std::vector<std::string>{"activate", "draw unloaded", "activate", "unload view"}));
}

// Records the scroll requests a parent's view gets.
class ScrollingFacade final : public PVA::Core::Models::IControlFacade {
public:
    bool IsDisposed() const override { return false; }
    bool HasView() const override { return true; }
    bool IsViewVisible() const override { return true; }
    void ScrollToChild(const IControlFacade& child, PVA::Core::Models::Orientation direction) override
    {
        scrolled.emplace_back(&child, direction);
    }
    std::vector<std::pair<const IControlFacade*, PVA::Core::Models::Orientation>> scrolled;
};

TEST_F(AppModeStatesTest, InTheEditorASelectedControlsClusterIsScrolledIntoItsParentsView)
{
    using PVA::Core::Models::ControlType;
    using PVA::Core::Models::Orientation;
    const auto list = WidgetTest::NewTyped("list", ControlType::Panel);
    ModelTest::Attach(mainPanel, list);
    const auto item = WidgetTest::NewTyped("item", ControlType::Panel);
    ModelTest::Attach(list, item);
    const auto label = WidgetTest::NewTyped("label", ControlType::Label);
    ModelTest::Attach(item, label);
    const auto listView = std::make_shared<ScrollingFacade>();
    const auto itemView = std::make_shared<ScrollingFacade>();
    list->SetFacade(listView);
    item->SetFacade(itemView);
    label->SetFacade(std::make_shared<ScrollingFacade>());
    item->SetCloneable(true);
    list->IsScrollable().SetValue(true);

    PVA::GUI::ControlHelper::TryScrollToControl(label);
    EXPECT_TRUE(listView->scrolled.empty()) << "not in the editor";

    Modes().SetAppModeState(AppModeType::Editor, std::string("w1"));
    PVA::GUI::ControlHelper::TryScrollToControl(label);
    ASSERT_EQ(listView->scrolled.size(), 1U) << "the label's cluster, in the list that scrolls";
    EXPECT_EQ(listView->scrolled.front().first, itemView.get());
    EXPECT_EQ(listView->scrolled.front().second, list->ScrollOrientation());

    list->IsScrollable().SetValue(false);
    PVA::GUI::ControlHelper::TryScrollToControl(label);
    item->SetCloneable(false);
    list->IsScrollable().SetValue(true);
    PVA::GUI::ControlHelper::TryScrollToControl(label);
    EXPECT_EQ(listView->scrolled.size(), 1U) << "a parent that does not scroll, or no cluster: nothing";
}

} // namespace
