// The view-layer controller over a real rendering service, scene and editor access, on a manual clock.
#include "editor/controllers/AttributeController.h"
#include "editor/controllers/EditorAccessController.h"
#include "editor/controllers/WidgetController.h"
#include "engine/container/Container.h"
#include "engine/loop/Application.h"
#include "engine/loop/Clock.h"
#include "engine/loop/Scheduler.h"
#include "engine/scene/Image.h"
#include "engine/scene/Scene.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/app/AppModeState.h"
#include "foundation/app/AppModeStateController.h"
#include "app/commands/NeighbourFakes.h"
#include "model/events/LayoutEvents.h"
#include "presentation/events/LayoutFacadeEvents.h"
#include "network/events/NetworkEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/ILogger.h"
#include "foundation/preload/IPreloader.h"
#include "foundation/states/StateManager.h"
#include "app/view/LayoutLoader.h"
#include "app/view/PVAController.h"
#include "app/view/WidgetChooser.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/FromNetworkPropertyChanger.h"
#include "network/NetworkController.h"
#include "network/models/LegacyNetworkControlPropertyModel.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/views/ControlView.h"
#include "presentation/facades/EntityFacade.h"
#include "presentation/facades/LayoutFacade.h"
#include "presentation/rendering/LayoutRenderingService.h"
#include "presentation/rendering/PVAView.h"
#include "presentation/facades/WidgetFacade.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace PVAControllerViewLayerTest {
namespace {

using namespace std::chrono_literals;
using PVA::Core::Controllers::EditorAccessController;
using PVA::Core::States::AppModeType;
using namespace PVA::Core::Models;
namespace Signals = PVA::Core::Signals;

// Every mode entered, with its argument.
inline std::vector<std::pair<AppModeType, std::any>> enteredModes;

// A mode whose only effect is to note that it was entered. The list it writes to is shared by the
// tests, so the fixture has to clear it.
class RecordingModeState final : public PVA::Core::States::AppModeState {
public:
    explicit RecordingModeState(AppModeType type) : AppModeState(type) {}
    void OnUpdate() override {}
    // The argument is copied into the list, so it can be read after the mode change is over.
    // Entering the editor for "tmp0001" leaves the pair of Editor and the string "tmp0001".
    void OnStateEnter(const std::any& args) override { enteredModes.emplace_back(GetAppModeType(), args); }
    void OnStateExit() override {}
    void Dispose() override {}
};

class RecordingModeFactory final : public engine::IFactory<AppModeType, PVA::Core::States::AppModeState> {
public:
    std::unique_ptr<PVA::Core::States::AppModeState> Create(AppModeType type) override
    {
        return std::make_unique<RecordingModeState>(type);
    }
};

// Redrawing does nothing, so parent links, children and disposal can be tested on a facade without
// any view behind it.
class PlainFacade : public PVA::GUI::EntityFacade {
public:
    using EntityFacade::EntityFacade;
    void ReDraw() override {}
};

// Reports a visible view whether or not one was built, so code that asks about visibility treats
// the control as shown.
class PlainControlFacade final : public PVA::GUI::ControlFacade {
public:
    using ControlFacade::ControlFacade;
    bool HasView() const override { return true; }
    bool IsViewVisible() const override { return true; }
};

// The real controller's collaborators; none is used by the fake's CreateEmptyWidget.
struct UnusedWidgetControllerParts {
    struct NoWidgets final : PVA::Core::Models::WidgetModel::Factory {
        std::shared_ptr<WidgetModel> Create(PVA::Core::Models::GSize) override { return nullptr; }
    };
    struct NoControls final : PVA::Core::Models::ControlModel::Factory {
        std::shared_ptr<PVA::Core::Models::ControlModel> Create(PVA::Core::Models::ControlType, const std::shared_ptr<PVA::Core::Models::IWidget>&,
            const std::shared_ptr<PVA::Core::Models::IEntityModel>&, PVA::Control::Dynamic::ControlRole) override
        {
            return nullptr;
        }
    };
    NoWidgets widgets;
    NoControls controls;
    PVA::Core::Models::Property::CustomFactory properties;
    struct QuietLogger final : PVA::Core::Services::ILogger {
        void Log(const PVA::Core::Services::LogMessage&) override {}
        void LogException(const std::exception&) override {}
        void LogError(const PVA::Core::Services::LogMessage&) override {}
        void LogWarning(const PVA::Core::Services::LogMessage&) override {}
    };
    QuietLogger logger;
    // Takes the logger by name, so it must stay declared after it: members are initialised in
    // order of declaration.
    PVA::Core::Models::Attribute::CustomFactory attributes{logger};
    PVA::GUI::WidgetFacade::Factory facades;
};

// The parts are a base class, listed first, because bases are constructed in that order and
// WidgetController's constructor is handed references to them. As ordinary members they would not
// exist yet at that point.
class FakeWidgetController final : private UnusedWidgetControllerParts, public PVA::Core::Controllers::WidgetController {
public:
    FakeWidgetController() : WidgetController(widgets, controls, properties, attributes, facades) {}
    std::shared_ptr<PVA::GUI::EntityFacade> CreateEmptyWidget(
        const std::shared_ptr<ILayout>& parent, const std::shared_ptr<PVA::GUI::EntityFacade>& layoutFacade) override
    {
        // Checked before anything is touched, so a failed creation leaves the layout, its facade
        // and the made field as they were.
        if (fail) {
            return nullptr;
        }
        auto widget = WidgetTest::NewWidget("tmp0001", 5);
        // The links are set in both directions, for the model here and for the facade below. The
        // refusal test later checks that both trees have been cleaned up.
        widget->SetParent(parent);
        parent->AddChild(widget);
        auto facade = std::make_shared<PlainFacade>(widget, layoutFacade);
        layoutFacade->AddChild(facade);
        // This extra reference keeps the facade alive after the layout has dropped it, so a test
        // can still ask whether it was disposed.
        made = facade;
        return facade;
    }
    bool fail = false;
    std::shared_ptr<PVA::GUI::EntityFacade> made;
};

// Collects the pushed models without applying them. The pointers are kept, so a test can check
// that the very same object arrived, and how often.
class FakeChanger final : public PVA::Core::Services::FromNetworkPropertyChanger {
public:
    explicit FakeChanger(PVA::Core::Controllers::AttributeController& attributes) : FromNetworkPropertyChanger(attributes) {}
    void SetPropertyAttributeData(const std::shared_ptr<PVA::Network::LegacyNetworkControlPropertyModel>& data) override
    {
        received.push_back(data);
    }
    std::vector<std::shared_ptr<PVA::Network::LegacyNetworkControlPropertyModel>> received;
};

class EditBeginProtocol final : public NetworkCore::IProtocol {
public:
    int SendLayoutEventEditBegin(const std::string& layoutUId, const std::string& widgetUId, const std::string& version) override
    {
        // Strings are copied in the order layout, widget, version, which is the order the tests
        // compare against.
        sent.emplace_back(layoutUId, widgetUId, version);
        return 0;
    }
    std::vector<std::tuple<std::string, std::string, std::string>> sent;
};

class CountingPreloader final : public PVA::Core::Services::IPreloader {
public:
    PVA::Core::Services::PreloaderView* View() const override { return nullptr; }
    PVA::Core::Services::PreloaderType GetPreloaderType() const override { return PVA::Core::Services::PreloaderType::GuiGlobal; }
    // The counter is raised before it is used, so the ids are predictable: the first start returns
    // "id1", the second "id2".
    std::string Start() override { return "id" + std::to_string(++starts); }
    // Local starts share the counter with global ones, so an id is not repeated between the two
    // kinds.
    std::string StartLocal(engine::SceneObject&, engine::Vector2) override { return Start(); }
    void End(const std::string& id) override { ended.push_back(id); }
    // Loading lasts while there are more starts than ends: with two starts and one end, 2 > 1 is
    // true. The cast avoids comparing a signed with an unsigned number.
    bool IsLoading() const override { return starts > static_cast<int>(ended.size()); }
    int starts = 0;
    std::vector<std::string> ended;
};

// Wires the controller to a real rendering service and scene, with fakes for widget creation, the
// protocol and the preloader. The members are built in order of declaration, so a collaborator
// must stay above whatever takes it. SetUp then adds a layout "L" with widgets "a" and "b", of
// which "b" is active.
class PVAControllerViewLayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        enteredModes.clear();
        // The flag is static and outlives the fixture, so it is reset here and again in TearDown
        // to keep one test from influencing the next.
        EditorAccessController::SetEnteringEditor(false);
        // The bindings must be in place before the composition is finished, and the container must
        // be complete before StateManager gets it.
        container.BindFactory<PVA::Core::States::AppModeState::Factory>().FromFactory<RecordingModeFactory>();
        container.BindInterfacesAndSelfTo<PVA::Core::Controllers::AppModeStateController>().AsSingle();
        container.FinishComposition();
        PVA::Core::StateManager::SetContainer(&container);
        PVA::Core::StateManager::AppModeStateController(); // enters its first mode now
        // Drops the first mode entered just above, so that a test sees only the mode changes it
        // causes itself.
        enteredModes.clear();
        // The three hooks turn clipboard writes, cache cleaning and garbage collection into
        // records that a test can compare.
        application.SetClipboardWriter([this](const std::string& text) { clipboard.push_back(text); });
        application.SetAssetCacheCleaner([this] { ++cacheClears; });
        application.SetGarbageCollector([this] { ++collections; });
        network.SetProtocol(&protocol);

        layout->SetUid("L");
        for (const char* uid : {"a", "b"}) {
            auto widget = WidgetTest::NewWidget(uid);
            widget->SetParent(layout);
            layout->AddChild(widget);
            widgets.push_back(widget);
        }
        layoutFacade = std::make_shared<PVA::GUI::LayoutFacade>(layout);
        // The layout becomes active only after its widgets are in it, and "b" is activated last.
        // Tests that restore the focus expect to get this widget back.
        rendering.ReplaceActiveLayoutFacade(layoutFacade);
        layout->SetActiveWidget(1);
    }
    void TearDown() override
    {
        // StateManager holds a pointer to the container, which is a member of this fixture, so it
        // must be cleared before the container is destroyed.
        PVA::Core::StateManager::SetContainer(nullptr);
        EditorAccessController::SetEnteringEditor(false);
        // A widget and the facades registered with it hold each other until it is disposed.
        for (const auto& widget : widgets) {
            widget->Dispose();
        }
    }
    void Frame(engine::Duration step)
    {
        // Time moves first, so that work which has become due by the new time can run in this same
        // frame. No test has to sleep.
        clock.Advance(step);
        scheduler.RunFrame();
    }
    // Lists the uids in layout order, so a comparison catches a changed order as well as an added
    // or missing widget.
    std::vector<std::string> WidgetUids() const
    {
        std::vector<std::string> uids;
        for (const auto& widget : layout->Children()) {
            uids.push_back(widget->Uid());
        }
        return uids;
    }

    // The clock comes first because the scheduler takes it, and the application and the scene in
    // turn take the scheduler.
    engine::ManualClock clock;
    engine::Scheduler scheduler{clock};
    engine::Application application{scheduler, nullptr, "1.0.0"};
    engine::Scene scene{scheduler};
    engine::Container container;
    std::vector<std::string> clipboard;
    int cacheClears = 0;
    int collections = 0;

    PVA::Network::NetworkController network;
    EditBeginProtocol protocol;
    CountingPreloader preloader;
    PVA::User::UserAccountData account{nullptr, nullptr};
    PVA::GUI::LayoutRenderingService rendering;
    NeighbourFakes::FakeWidgetCache cache;
    PVA::Core::Controllers::WidgetChooser chooser{cache};
    PVA::Core::Controllers::LayoutLoader loader{chooser};
    FakeWidgetController widgetController;
    PVA::Core::Controllers::AttributeController attributes;
    FakeChanger changer{attributes};
    // A reference to a component that lives in the scene, so the scene has to be declared earlier
    // and outlive its use.
    PVA::GUI::PVAView& view = *scene.Instantiate(PVA::GUI::PVAView::Template(), nullptr).GetComponent<PVA::GUI::PVAView>();
    // Receives its collaborators by reference or pointer. Standing below them, it is constructed
    // after them and destroyed before them.
    PVA::Core::Controllers::PVAController pva{rendering, loader, &scheduler, &application, &view, &widgetController, &changer};
    EditorAccessController access{&preloader};

    std::shared_ptr<ApplicationLayoutModel> layout = std::make_shared<ApplicationLayoutModel>();
    std::vector<std::shared_ptr<WidgetModel>> widgets;
    std::shared_ptr<PVA::GUI::LayoutFacade> layoutFacade;
};

TEST_F(PVAControllerViewLayerTest, ActivatingAgainRestartsTheWaitAndTheCacheIsClearedOnce)
{
    // The second call comes at 6 s. After another 9.9 s nothing may have happened, although 15.9 s
    // have passed since the first call. The next 200 ms bring the second wait to 10.1 s, and the
    // cache is cleared. A first wait still running would have fired during the 9 s frame.
    pva.Activate();
    Frame(6s);
    pva.Activate();
    Frame(9s);
    Frame(900ms);
    EXPECT_EQ(cacheClears, 0) << "the second call restarted the wait";
    Frame(200ms);
    EXPECT_EQ(cacheClears, 1);
    EXPECT_EQ(collections, 1);
    Frame(30s);
    EXPECT_EQ(cacheClears, 1) << "one-shot";
}

TEST_F(PVAControllerViewLayerTest, ActiveLayoutFacadeIsTheRenderingServices)
{
    EXPECT_EQ(pva.GetActiveLayoutFacade(), layoutFacade);
    EXPECT_EQ(pva.GetActiveLayoutModel(), layout);
}

TEST_F(PVAControllerViewLayerTest, RefusedAccessToANewWidgetPutsTheLayoutBack)
{
    // Taken before the creation, this is the list "a", "b" that a refusal has to restore exactly.
    const auto before = WidgetUids();
    pva.CreateEmptyWidget();
    ASSERT_NE(widgetController.made, nullptr);
    // Holding the model here keeps it alive once the layout has let go of it, so its disposal can
    // be checked below.
    auto widget = std::dynamic_pointer_cast<IWidget>(widgetController.made->Model());
    EXPECT_TRUE(EditorAccessController::EnteringEditor());
    ASSERT_EQ(protocol.sent.size(), 1u);
    // The request carries the layout's uid, the new widget's uid and an empty version.
    EXPECT_EQ(protocol.sent[0], std::make_tuple(std::string("L"), std::string("tmp0001"), std::string()));
    // The rights to the new widget are granted as part of its creation, before any answer has
    // come.
    EXPECT_TRUE(account.Privileges.CanEditWidget("tmp0001"));
    EXPECT_TRUE(account.Privileges.CanDeleteWidget("tmp0001"));
    EXPECT_TRUE(account.Privileges.CanViewWidget("tmp0001"));

    // The answer is handed in directly, in place of one from the network. It is matched to the
    // waiting request by the widget's uid.
    access.OnEditorAccessResponse(false, "tmp0001", "");

    EXPECT_EQ(WidgetUids(), before);
    EXPECT_EQ(layout->GetActiveWidget(), widgets[1]) << "the widget active before the creation";
    EXPECT_TRUE(widget->IsDisposed());
    EXPECT_TRUE(widgetController.made->IsDisposed());
    // SetUp adds no widget facades, so the new widget's facade was the only child and the list
    // must be empty again.
    EXPECT_TRUE(layoutFacade->Children().empty());
    EXPECT_FALSE(EditorAccessController::EnteringEditor());
    EXPECT_EQ(preloader.ended, (std::vector<std::string>{"id1"}));
    EXPECT_TRUE(enteredModes.empty());
}

TEST_F(PVAControllerViewLayerTest, GrantedAccessToANewWidgetEntersTheEditorWithItsUid)
{
    pva.CreateEmptyWidget();
    // The creation leaves a request waiting for this uid, and granting it is what triggers the
    // mode change.
    access.OnEditorAccessResponse(true, "tmp0001", "");
    ASSERT_EQ(enteredModes.size(), 1u);
    EXPECT_EQ(enteredModes[0].first, AppModeType::Editor);
    // The editor gets the uid as a plain string. The cast throws if the argument has another type,
    // and the size check above guards the index.
    EXPECT_EQ(std::any_cast<std::string>(enteredModes[0].second), "tmp0001");
    EXPECT_EQ(WidgetUids(), (std::vector<std::string>{"a", "b", "tmp0001"}));
}

TEST_F(PVAControllerViewLayerTest, NoNewWidgetMeansNoRequestAndNothingBeingEntered)
{
    // Creation fails first, with an active layout present: no request may be sent, and the
    // entering flag must not stay set.
    widgetController.fail = true;
    pva.CreateEmptyWidget();
    EXPECT_TRUE(protocol.sent.empty());
    EXPECT_FALSE(EditorAccessController::EnteringEditor());

    rendering.ReplaceActiveLayoutFacade(nullptr);
    // Creation is allowed again, so a null result below can only come from the missing layout and
    // not from the fake's own refusal.
    widgetController.fail = false;
    pva.CreateEmptyWidget(); // no active layout: nothing at all
    EXPECT_EQ(widgetController.made, nullptr);
}

TEST_F(PVAControllerViewLayerTest, WithoutALinkTheNewWidgetIsRefusedAtOnce)
{
    // Without a protocol the request cannot be sent. No answer is delivered in this test, so the
    // new widget must already be gone when the creation call returns.
    network.SetProtocol(nullptr);
    const auto before = WidgetUids();
    pva.CreateEmptyWidget();
    EXPECT_EQ(WidgetUids(), before);
    EXPECT_TRUE(access.WaitingRequests().empty());
    // The indicator is not even started, so there is none left to end.
    EXPECT_EQ(preloader.starts, 0);
    EXPECT_FALSE(EditorAccessController::EnteringEditor());
}

TEST_F(PVAControllerViewLayerTest, EditorAccessAnswersWithoutCallbackFollowTheWidgetKind)
{
    int refreshes = 0;
    auto token = Signals::LayoutRefreshEvent::SubscribeToken([&] { ++refreshes; });

    // With no callback given, the access controller itself decides what follows a refusal. "b" is
    // an ordinary widget, so its layout is refreshed.
    access.TryEnterWidgetEditor(widgets[1], nullptr);
    access.OnEditorAccessResponse(false, "b", "");
    EXPECT_EQ(refreshes, 1) << "not temporary: the layout is fetched again";

    // A refused temporary widget: the widget focused before it becomes active again.
    auto temporary = WidgetTest::NewWidget("tmp9");
    temporary->SetParent(layout);
    layout->AddChild(temporary);
    // Activated while "b" has the focus, which makes "b" the widget to return to after the
    // refusal.
    layout->SetActiveWidget(temporary);
    access.TryEnterWidgetEditor(temporary, nullptr);
    access.OnEditorAccessResponse(false, "tmp9", "");
    EXPECT_EQ(layout->GetActiveWidget(), widgets[1]);
    // Still one: refusing a temporary widget restores the focus and does not fetch the layout
    // again.
    EXPECT_EQ(refreshes, 1);

    // The earlier request for "b" was used up by its answer, so a new one is needed before access
    // can be granted.
    access.TryEnterWidgetEditor(widgets[1], nullptr);
    access.OnEditorAccessResponse(true, "b", "");
    ASSERT_EQ(enteredModes.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(enteredModes[0].second), "b");

    access.OnEditorAccessResponse(true, "unknown", "");
    EXPECT_EQ(enteredModes.size(), 1u) << "an answer without a request is ignored";
}

TEST_F(PVAControllerViewLayerTest, ALostLinkDropsTheWaitingRequestsAndTheirIndicators)
{
    int calls = 0;
    // One request has a callback and the other has none. A lost link must drop both and end both
    // indicators, "id1" and "id2".
    access.TryEnterWidgetEditor(widgets[0], [&](bool, const auto&) { ++calls; });
    access.TryEnterWidgetEditor(widgets[1], nullptr);
    ASSERT_EQ(access.WaitingRequests().size(), 2u);
    Signals::NetworkDisconnectedEvent::Invoke({});
    EXPECT_TRUE(access.WaitingRequests().empty());
    EXPECT_EQ(preloader.ended, (std::vector<std::string>{"id1", "id2"}));
    // A late answer for "a", the request that did have a callback. Its entry is gone, so the
    // answer finds nothing to call.
    access.OnEditorAccessResponse(true, "a", "");
    EXPECT_EQ(calls, 0) << "dropped requests never call back";
}

TEST_F(PVAControllerViewLayerTest, CopyingAControlsTextPutsItOnTheClipboardOnlyWhenItHasOne)
{
    auto withText = WidgetTest::AddMainPanel(widgets[1], "withText");
    WidgetTest::AddAttribute(withText, PropertyType::Text, AttributeType::Text, std::string("hello"));
    // Same property type as the control above but with a colour attribute, so finding a text
    // property is not enough: the text attribute itself must be there.
    auto withColour = WidgetTest::AddMainPanel(widgets[1], "withColour");
    WidgetTest::AddAttribute(withColour, PropertyType::Text, AttributeType::Color, std::string("#fff"));
    WidgetTest::AddMainPanel(widgets[1], "bare");

    struct Case {
        const char* controlUid;
        std::vector<std::string> clipboard;
        int toasts;
    };
    const std::vector<Case> cases{
        {"withText", {"hello"}, 1},
        {"withColour", {}, 0},
        {"bare", {}, 0},
        {"missing", {}, 0},
        {"b", {}, 0}, // the widget itself is no control
    };
    for (const auto& c : cases) {
        // Clipboard and toast count start afresh for each case, so a copy made by an earlier case
        // cannot make a later one pass.
        clipboard.clear();
        int toasts = 0;
        auto token = Signals::CreateToastEvent::SubscribeToken([&](const auto& data) {
            EXPECT_EQ(data.ContextType, PVA::Installers::ToastContextType::CopyToClipboard);
            EXPECT_TRUE(data.Message.empty());
            ++toasts;
        });
        // The control is named by the last argument, and the command itself carries only its type.
        Signals::ActionCommandEvent::Invoke(Signals::ActionCommandEventSignalData(
            {"", "", PVA::Network::ActionCommandParser::CommandType::CopyTextValueToClipboard}, nullptr, c.controlUid));
        EXPECT_EQ(clipboard, c.clipboard) << c.controlUid;
        EXPECT_EQ(toasts, c.toasts) << c.controlUid;
    }
}

TEST_F(PVAControllerViewLayerTest, PushedPropertyDataReachesThePropertyChanger)
{
    // The controller is not called directly here; having been constructed, it already listens for
    // the event. Of the four events only the first may get through. The second has another signal
    // type, the third holds a string instead of a model, and the fourth holds a null pointer of
    // the right type.
    auto push = std::make_shared<PVA::Network::LegacyNetworkControlPropertyModel>();
    push->ControlUID = "c1";
    Signals::NetworkEvent::Invoke({push, Signals::NetworkEventSignalType::ReceivePropertyData});
    Signals::NetworkEvent::Invoke({push, Signals::NetworkEventSignalType::SendControlPropertyData});
    Signals::NetworkEvent::Invoke({std::string("not a push"), Signals::NetworkEventSignalType::ReceivePropertyData});
    Signals::NetworkEvent::Invoke({std::shared_ptr<PVA::Network::LegacyNetworkControlPropertyModel>(),
        Signals::NetworkEventSignalType::ReceivePropertyData});
    // One entry, the same pointer, also proves that the valid push was delivered once and not
    // repeated.
    EXPECT_EQ(changer.received, (std::vector<std::shared_ptr<PVA::Network::LegacyNetworkControlPropertyModel>>{push}));
}

TEST_F(PVAControllerViewLayerTest, ControlsUnderAPointAreTheFacadesTwoLevelsAboveTheHitGraphics)
{
    // control root (ControlView) / content / graphic, covering the screen
    auto addControl = [&](const std::string& name, engine::SceneObject& parent, bool graphicTwoDown) {
        auto facade = std::make_shared<PlainControlFacade>(ModelTest::NewControl(name), nullptr);
        auto& root = scene.CreateObject(name, &parent);
        root.Transform().StretchToFill();
        root.AddComponent<PVA::GUI::ControlView>().SetFacadeReference(facade);
        auto& content = scene.CreateObject("content", &root);
        content.Transform().StretchToFill();
        // Decides the depth. Under content the graphic lies two levels below the control's root;
        // directly under root it lies just one level below, and looking two levels up goes past
        // the control.
        auto& graphic = scene.CreateObject("graphic", graphicTwoDown ? &content : &root);
        graphic.Transform().StretchToFill();
        graphic.AddComponent<engine::Image>();
        return facade;
    };
    auto back = addControl("back", view.Owner(), true);
    auto front = addControl("front", view.Owner(), true);
    // Created last and covering the same area, yet it must be missing from the hits because its
    // graphic sits one level too high.
    addControl("shallow", view.Owner(), false);
    // One frame runs between building the objects and asking for hits, so the scene's per-frame
    // work has been done.
    Frame(16ms);

    const auto hits = pva.GetControlsUnderScreenPos(540, 960);
    // Two of the three controls count. "front" was created after "back" under the same parent, so
    // it lies on top and is listed first.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], front) << "front to back";
    EXPECT_EQ(hits[1], back);
    EXPECT_TRUE(pva.GetControlsUnderScreenPos(-10, -10).empty());
}

TEST_F(PVAControllerViewLayerTest, DeletingAControlPrefersTheFacadeTheLayoutHolds)
{
    auto panel = WidgetTest::AddMainPanel(widgets[0], "panel");
    auto control = ModelTest::NewControl("c");
    ModelTest::Attach(panel, control);
    // Registered with its widget, as the layout's widget facades are.
    auto widgetFacade = PVA::GUI::WidgetFacade::Factory().Create(widgets[0]);
    // Parent and child links are set separately, as the lookup needs a path from the layout's
    // facade down to the control's: layout, widget, panel, control.
    widgetFacade->SetParent(layoutFacade);
    layoutFacade->AddChild(widgetFacade);
    auto panelFacade = std::make_shared<PlainFacade>(panel, widgetFacade);
    widgetFacade->AddChild(panelFacade);
    // The control now has two facades: this one in the layout's tree and the one set on the
    // control below. The deletion must choose this one.
    auto held = std::make_shared<PlainFacade>(control, panelFacade);
    panelFacade->AddChild(held);
    auto own = std::make_shared<PlainControlFacade>(control, nullptr);
    control->SetFacade(own);

    pva.DeleteControl(control);
    EXPECT_TRUE(held->IsDisposed());
    EXPECT_TRUE(panelFacade->Children().empty());
    // The control's own facade is left alone, since the layout's tree already supplied one to
    // dispose.
    EXPECT_FALSE(own->IsDisposed());
    EXPECT_TRUE(panel->Children().empty());
    EXPECT_TRUE(control->IsDisposed());

    // Outside the layout's tree the control's own facade goes.
    auto loose = ModelTest::NewControl("loose");
    // This facade has no parent and is in no tree, so the search through the layout finds nothing
    // and the one set on the control is used. The control has no parent model either.
    auto looseFacade = std::make_shared<PlainControlFacade>(loose, nullptr);
    loose->SetFacade(looseFacade);
    pva.DeleteControl(loose);
    EXPECT_TRUE(looseFacade->IsDisposed());
}

TEST_F(PVAControllerViewLayerTest, DeleteLayoutDisposesTheFacadesModel)
{
    // The event carries the facade, but the check is on the model behind it, which must be
    // disposed as well.
    Signals::DeleteLayoutEvent::Invoke({layoutFacade});
    EXPECT_TRUE(layout->IsDisposed());
}

} // namespace
} // namespace PVAControllerViewLayerTest
