/*
 * Exercises the fixture's controller through direct calls and through global events, then checks
 * the layout model, the remembered focus uids, the fake network's records and the toasts raised.
 * Most tests build a layout with Add, make it the active one with Render and then move the focus
 * with SetActiveWidget. The mode set through SetMode decides who handles a deletion: the
 * controller in view mode, the editor in editor mode. The last test checks that same split one
 * level higher, in the application controller.
 */
#include "app/widgets/ModeFixture.h"

#include "editor/controllers/EditorController.h"
#include "foundation/account/UserAccountData.h"
#include "editor/events/EditorEvents.h"
#include "model/events/LayoutEvents.h"
#include "network/events/NetworkEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "app/view/ApplicationController.h"
#include "link/info/LayoutInfo.h"
#include "model/ModelTestKit.h"

#include <vector>

namespace ModeTest {
namespace {

using PVA::Core::Controllers::ApplicationController;
namespace Signals = PVA::Core::Signals;

class PVAControllerTest : public ModeFixture {
protected:
    // Being a member of the derived fixture, it is constructed after the base's members and
    // destroyed before them.
    NeighbourFakes::FakeNetwork network;
};

TEST_F(PVAControllerTest, ActiveLayoutQueriesFollowTheRenderer)
{
    // Nothing has been rendered yet, so the queries must answer with false, null or an empty
    // string instead of failing.
    EXPECT_FALSE(pva.HasActiveLayout());
    EXPECT_EQ(pva.GetActiveLayoutModel(), nullptr);
    EXPECT_EQ(pva.GetActiveLayoutPassportHash(), "");
    EXPECT_EQ(pva.GetWidgetByUid("w1"), nullptr);
    EXPECT_EQ(pva.LastSelectedLayout(), nullptr);

    auto widget = Add("w1");
    WidgetTest::AddMainPanel(widget, "panel");
    Render();
    EXPECT_TRUE(pva.HasActiveLayout());
    EXPECT_EQ(pva.GetActiveLayoutModel(), layout);
    EXPECT_EQ(pva.GetActiveLayoutPassportHash(), "") << "no desktop record";
    EXPECT_EQ(pva.GetWidgetByUid("w1"), widget);
    EXPECT_EQ(pva.GetWidgetByUid("panel"), nullptr) << "a control is not a widget";

    pva.UnloadActiveLayout();
    EXPECT_FALSE(pva.HasActiveLayout());
}

TEST_F(PVAControllerTest, RememberedFocusFollowsActivationsAndUidChanges)
{
    Add("a", 0, "L");
    Add("tmp1");
    Render();
    // The first activation remembers "a". The second moves "a" to the previous slot and puts
    // "tmp1" in its place. The pinned memory stays at "a", which was added with "L", while "tmp1"
    // was not.
    layout->SetActiveWidget(0);
    layout->SetActiveWidget(1);
    EXPECT_EQ(pva.LastPreviousFocusedWidget(), "a");
    EXPECT_EQ(pva.LastFocusedWidget(), "tmp1");
    EXPECT_EQ(pva.LastFocusedPinnedWidget(), "a");

    // A widget can change its uid while it is remembered. The entry that matches the old uid is
    // rewritten, and the other one, "a", is left alone.
    Signals::WidgetUidChangedEvent::Invoke({"tmp1", "real1", nullptr});
    EXPECT_EQ(pva.LastFocusedWidget(), "real1");
    EXPECT_EQ(pva.LastPreviousFocusedWidget(), "a");
}

TEST_F(PVAControllerTest, ActivationsOfADisposedLayoutAreIgnored)
{
    Add("a");
    Render();
    layout->SetActiveWidget(0);
    auto other = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    auto widget = WidgetTest::NewWidget("x");
    // Disposal has to come before the event. The event names "x" as newly active, so accepting it
    // would change the remembered uid from "a" to "x".
    other->Dispose();
    PVA::Core::LayoutActiveWidgetChangedEvent::Invoke({"x", "a", other, widget});
    EXPECT_EQ(pva.LastFocusedWidget(), "a");
}

TEST_F(PVAControllerTest, ReturningToThePreviousWidgetOrToNone)
{
    pva.ReturnToPreviouslyFocusedWidget(); // no layout: nothing
    Add("a");
    Add("b");
    Render();
    layout->SetActiveWidget(0);
    layout->SetActiveWidget(1);
    pva.ReturnToPreviouslyFocusedWidget();
    EXPECT_EQ(layout->GetActiveWidget()->Uid(), "a");

    // The return above made "a" active, so "b" is activated again to put "a" back in the previous
    // slot before it is removed.
    layout->SetActiveWidget(1);
    ASSERT_EQ(pva.LastPreviousFocusedWidget(), "a");
    layout->RemoveWidget(0); // the widget that was active before is gone
    pva.ReturnToPreviouslyFocusedWidget();
    // With no previous widget to return to, the focus is cleared and does not stay on "b".
    EXPECT_EQ(layout->GetActiveWidget(), nullptr);
}

TEST_F(PVAControllerTest, DeletingAControlWithoutRenderedLayoutRemovesAndDisposesIt)
{
    // Render is not called here, so the deletion has to work from the control's link to its parent
    // model.
    auto parent = ModelTest::NewControl("parent");
    auto child = ModelTest::NewControl("child");
    ModelTest::Attach(parent, child);
    pva.DeleteControl(child);
    EXPECT_TRUE(parent->Children().empty());
    EXPECT_TRUE(child->IsDisposed());
}

TEST_F(PVAControllerTest, DeleteWidgetInViewModeRemovesItAndRequestsAnother)
{
    SetMode(AppModeType::View);
    auto hidden = Add("hidden", 0, "L");
    WidgetTest::AddAttribute(hidden, PVA::Core::Models::PropertyType::General, PVA::Core::Models::AttributeType::Hidden, true);
    Add("a", 0, "L");
    Add("b", 1, "L");
    Render();
    // This must activate "b", since "b" is the widget that the request below removes.
    layout->SetActiveWidget(1);

    Signals::GUIControllerEvent::Invoke({Signals::GUIControllerEventSignalType::DeleteWidget, {}, {}});

    ASSERT_EQ(layout->Children().size(), 2u);
    EXPECT_EQ(layout->Children()[0]->Uid(), "hidden");
    EXPECT_EQ(layout->Children()[1]->Uid(), "a");
    EXPECT_EQ(network.preloaderStarts, 1);
    ASSERT_EQ(network.requests.size(), 1u);
    // "hidden" comes first in the remaining children, yet "a" is requested: a hidden widget is
    // passed over when a successor is chosen.
    EXPECT_EQ(network.requests[0].first, "a");
}

TEST_F(PVAControllerTest, DeleteWidgetRequestInEditorModeIsLeftToTheEditor)
{
    SetMode(AppModeType::Editor);
    Add("a");
    Render();
    layout->SetActiveWidget(0);
    Signals::GUIControllerEvent::Invoke({Signals::GUIControllerEventSignalType::DeleteWidget, {}, {}});
    EXPECT_EQ(layout->Children().size(), 1u);
}

TEST_F(PVAControllerTest, CreatingAWidgetWithoutTheRightAsksToSignIn)
{
    PVA::User::UserAccountData account{nullptr, nullptr};
    // Declared before the token, so the list the handler writes to outlives the subscription
    // object.
    std::vector<Signals::CreateToastEventSignalData> toasts;
    auto token = Signals::CreateToastEvent::SubscribeToken([&](const auto& data) { toasts.push_back(data); });
    Signals::ActionCommandEvent::Invoke(Signals::ActionCommandEventSignalData(
        {"", "", PVA::Network::ActionCommandParser::CommandType::CreateEmptyWidget}, nullptr, ""));
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].ContextType, PVA::Installers::ToastContextType::SignInToCreateWidget);
    // The context type alone identifies the toast, so its text stays empty, but it must carry an
    // action.
    EXPECT_TRUE(toasts[0].Message.empty());
    EXPECT_TRUE(toasts[0].Action);
}

// Notes the controls it is asked to delete and leaves them untouched. A control that goes through
// it therefore stays undisposed, which tells the editor's route from the direct one.
class RecordingEditor final : public PVA::Core::Controllers::EditorController {
public:
    void DeleteControl(const std::shared_ptr<PVA::Core::Models::ControlModel>& control) override { deleted.push_back(control); }
    void CreateControlFacade(const std::shared_ptr<PVA::Core::Models::ControlModel>&) override {}
    void Activate(const std::shared_ptr<PVA::Core::Models::IWidget>&, bool) override {}
    void LoadWidget(const std::shared_ptr<PVA::Core::Models::IWidget>&) override {}
    void UnloadDefaultLayout() override {}
    std::shared_ptr<PVA::Core::Models::ILayout> CurrentLayoutModel() const override { return nullptr; }
    std::shared_ptr<PVA::Core::Models::IWidget> CurrentWidgetModel() const override { return nullptr; }
    std::vector<std::shared_ptr<PVA::Core::Models::ControlModel>> deleted;
};

TEST_F(PVAControllerTest, ApplicationControllerRoutesDeletionByMode)
{
    // The editor is not passed to the application controller. Constructing it is enough for
    // deletions to reach it.
    ApplicationController application;
    RecordingEditor editorController;
    auto parent = ModelTest::NewControl("parent");
    auto a = ModelTest::NewControl("a");
    auto b = ModelTest::NewControl("b");
    ModelTest::Attach(parent, a);
    ModelTest::Attach(parent, b);

    SetMode(AppModeType::Editor);
    application.DeleteControl(a);
    EXPECT_EQ(editorController.deleted, (std::vector<std::shared_ptr<PVA::Core::Models::ControlModel>>{a}));
    EXPECT_FALSE(a->IsDisposed());

    SetMode(AppModeType::View);
    application.DeleteControl(b);
    EXPECT_TRUE(b->IsDisposed());
    // Two children were attached. The editor merely recorded "a" and the view route removed "b",
    // which leaves one.
    EXPECT_EQ(parent->Children().size(), 1u);
}

} // namespace
} // namespace ModeTest
