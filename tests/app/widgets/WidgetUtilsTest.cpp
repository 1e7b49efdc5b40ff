/*
 * Checks the static helpers that find the current widget and act on it. In View mode the widget is
 * the active one of the rendered layout; in Editor mode it is the editor's widget, or the preset
 * widget while preset editing is on. The deletion tests follow the path from the rights check to
 * either a denial toast or a dialog, whose accept callback raises the GUI event. Because the
 * helpers are static, the tests steer them through shared state: the app mode, the layout, the
 * editor and the granted rights.
 */
#include "app/widgets/ModeFixture.h"

#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeService.h"
#include "foundation/commands/BinaryDialogData.h"
#include "app/controllers/HiddenWidgetController.h"
#include "editor/events/EditorEvents.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "app/widgets/WidgetUtils.h"

#include <vector>

namespace ModeTest {
namespace {

using PVA::Core::WidgetUtils;
using PVA::Core::Models::AttributeType;
using PVA::Core::Models::PropertyType;
namespace Signals = PVA::Core::Signals;

class WidgetUtilsTest : public ModeFixture {
protected:
    // The display switch is set through a static call and would outlast the test, so it is turned
    // off before the base fixture is taken down.
    void TearDown() override
    {
        PVA::Core::Controllers::HiddenWidgetController::SetDisplayHiddenWidgets(false);
        ModeFixture::TearDown();
    }
};

TEST_F(WidgetUtilsTest, ViewModeWithoutActiveLayoutAnswersNothingAndSettersDoNothing)
{
    SetMode(AppModeType::View);
    auto widget = Add("w1", 0, "");
    layout->SetActiveWidget(0); // the layout is not rendered
    EXPECT_EQ(WidgetUtils::GetCurrentWidget(), nullptr);
    EXPECT_EQ(WidgetUtils::GetCurrentWidgetUid(), "");
    EXPECT_EQ(WidgetUtils::GetCurrentWidgetName(), "");
    EXPECT_EQ(WidgetUtils::GetCurrentWidgetMainPanel(), nullptr);
    EXPECT_EQ(WidgetUtils::GetCurrentWidgetAttribute(PropertyType::General, AttributeType::Hidden), nullptr);
    EXPECT_FALSE(WidgetUtils::IsCurrentWidgetPinned());
    widget->BeginEdit();
    WidgetUtils::SetCurrentWidgetDirty();
    WidgetUtils::SetActiveWidgetPinnedMode(false);
    // `w1` is the layout's active widget, so a clean flag shows that neither setter reached it
    // while the layout is not rendered.
    EXPECT_FALSE(widget->IsDirty());
}

TEST_F(WidgetUtilsTest, ViewModeFollowsTheActiveWidgetOfTheRenderedLayout)
{
    SetMode(AppModeType::View);
    Add("w1");
    // Unlike the widget in the previous test, this one is given "L" as its last argument, and the
    // final check finds it pinned.
    auto second = Add("w2", 0, "L");
    second->SetName("Second");
    auto hidden = WidgetTest::AddAttribute(second, PropertyType::General, AttributeType::Hidden, false);
    auto panel = WidgetTest::AddMainPanel(second, "panel");
    Render();
    // Index 1 is the widget added second, so the answers below can't come from simply taking the
    // first one.
    layout->SetActiveWidget(1);

    EXPECT_EQ(WidgetUtils::GetCurrentWidget(), second);
    EXPECT_EQ(WidgetUtils::GetCurrentWidgetUid(), "w2");
    EXPECT_EQ(WidgetUtils::GetCurrentWidgetName(), "Second");
    EXPECT_EQ(WidgetUtils::GetCurrentWidgetMainPanel(), panel);
    EXPECT_EQ(WidgetUtils::GetCurrentWidgetAttribute(PropertyType::General, AttributeType::Hidden), hidden);
    EXPECT_TRUE(WidgetUtils::IsCurrentWidgetPinned());
}

// Layout, rendering and active widget are set up as in the working case; the missing state
// container alone must be enough to give no widget.
TEST_F(WidgetUtilsTest, NoModeMachineMeansNoWidget)
{
    PVA::Core::StateManager::SetContainer(nullptr);
    Add("w1");
    Render();
    layout->SetActiveWidget(0);
    EXPECT_EQ(WidgetUtils::GetCurrentWidget(), nullptr);
    EXPECT_FALSE(WidgetUtils::IsCurrentWidgetPinned());
}

TEST_F(WidgetUtilsTest, PresetEditingGivesThePresetWidgetButPinningLooksAtTheEditorsWidget)
{
    SetMode(AppModeType::Editor);
    // Only the editor's widget gets "L". Once the preset widget is current, a pinned answer can
    // therefore come only from this one.
    auto edited = WidgetTest::NewWidget("edited", 0, "L");
    auto preset = WidgetTest::NewWidget("preset");
    editor.editorWidget = edited;
    editor.presetWidget = preset;
    EXPECT_EQ(WidgetUtils::GetCurrentWidget(), edited) << "preset editor off";

    // The controller is not passed to `WidgetUtils`, yet its state changes the answer: the same
    // call gave `edited` just before.
    PVA::Core::Controllers::PresetEditorStateController presetEditor;
    presetEditor.SetState(std::make_unique<PresetEnableState>());
    EXPECT_EQ(WidgetUtils::GetCurrentWidget(), preset);
    EXPECT_EQ(WidgetUtils::GetCurrentWidgetUid(), "preset");
    EXPECT_TRUE(WidgetUtils::IsCurrentWidgetPinned());
}

TEST_F(WidgetUtilsTest, PinningNotifiesEvenWhenTheValueStays)
{
    SetMode(AppModeType::Editor);
    auto edited = WidgetTest::NewWidget("edited", 0, "");
    editor.editorWidget = edited;
    std::vector<std::string> heard;
    auto token = edited->PinnedLayoutUid()->Subscribe([&](const std::string& uid) { heard.push_back(uid); });
    // Drops whatever was delivered on subscribing, so that the list holds just the effect of the
    // two calls below.
    heard.clear();
    WidgetUtils::SetActiveWidgetPinnedMode(false);
    WidgetUtils::SetActiveWidgetPinnedMode(false);
    // The uid was empty from the start, so both entries are notifications without a change of
    // value. A setter that skipped equal values would leave the list empty.
    EXPECT_EQ(heard, (std::vector<std::string>{"", ""}));
}

TEST(WidgetUtilsPlainTest, TemporaryUidsHoldTmpAnywhere)
{
    EXPECT_TRUE(WidgetUtils::IsWidgetTemporary("tmp1a2b3c4d"));
    // Shows that the mark is searched for within the uid and not just at its start.
    EXPECT_TRUE(WidgetUtils::IsWidgetTemporary("12tmp345"));
    EXPECT_FALSE(WidgetUtils::IsWidgetTemporary("1a2b3c4d"));
    EXPECT_FALSE(WidgetUtils::IsWidgetTemporary(""));
}

TEST_F(WidgetUtilsTest, HiddenWidgetsShowOnlyWhileDisplayed)
{
    auto plain = Add("plain");
    auto hidden = Add("hidden");
    WidgetTest::AddAttribute(hidden, PropertyType::General, AttributeType::Hidden, true);
    // No widget at all counts as displayable, so callers get true for null.
    EXPECT_TRUE(WidgetUtils::CanDisplayWidget(nullptr));
    EXPECT_TRUE(WidgetUtils::CanDisplayWidget(plain));
    EXPECT_FALSE(WidgetUtils::CanDisplayWidget(hidden));
    PVA::Core::Controllers::HiddenWidgetController::SetDisplayHiddenWidgets(true);
    EXPECT_TRUE(WidgetUtils::CanDisplayWidget(hidden));
}

// Deleting the current widget, by the user's rights.
class DeleteWidgetTest : public WidgetUtilsTest {
protected:
    // The base runs first, since adding and rendering rely on the layout it prepares. Every
    // deletion test then starts with `w1` as the active widget.
    void SetUp() override
    {
        WidgetUtilsTest::SetUp();
        Add("w1");
        Render();
        layout->SetActiveWidget(0);
    }
    // The two rights are stored separately: the global one under a uid looked up in the privilege
    // table, the widget one under the type and the widget uid "w1". Deleting needs both.
    void Grant(bool global, bool widget)
    {
        const PVA::User::UserPrivilegeService table;
        if (global) {
            account.Privileges.SetGlobalPrivilege(table.GetPrivilegeUid(PVA::User::UserPrivilegeType::DeleteWidget));
        }
        if (widget) {
            account.Privileges.SetWidgetPrivilege(PVA::User::UserPrivilegeType::DeleteWidget, "w1");
        }
    }

    PVA::User::UserAccountData account{nullptr, nullptr};
    NeighbourFakes::FakeDialogs dialogs;
    std::vector<PVA::Installers::ToastContextType> toasts;
    // Declared after `toasts`, so the subscription is destroyed before the list it writes to.
    // `guiToken` and `guiEvents` follow the same order.
    engine::Subscription toastToken = Signals::CreateToastEvent::SubscribeToken(
        [this](const Signals::CreateToastEventSignalData& data) { toasts.push_back(data.ContextType); });
    std::vector<Signals::GUIControllerEventSignalType> guiEvents;
    engine::Subscription guiToken = Signals::GUIControllerEvent::SubscribeToken(
        [this](const Signals::GUIControllerEventSignalData& data) { guiEvents.push_back(data.Type); });
};

struct RightsCase {
    bool global;
    bool widget;
};

class DeleteWithoutRightTest : public DeleteWidgetTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(DeleteWithoutRightTest, OnlyTheToastShows)
{
    SetMode(AppModeType::View);
    Grant(GetParam().global, GetParam().widget);
    WidgetUtils::TryDeleteActiveWidget();
    // Exactly one toast: the refusal is reported once, and no dialog is opened to confirm
    // something that is not allowed.
    EXPECT_EQ(toasts, (std::vector{PVA::Installers::ToastContextType::PermissionDeniedDeleteWidget}));
    EXPECT_TRUE(dialogs.shown.empty());
}

// The three combinations that lack at least one right. Having both is covered by the accept and
// cancel tests.
INSTANTIATE_TEST_SUITE_P(Rights, DeleteWithoutRightTest,
                         ::testing::Values(RightsCase{false, false}, RightsCase{true, false}, RightsCase{false, true}));

TEST_F(DeleteWidgetTest, AcceptingRaisesTheDeletionAndLeavesTheEditor)
{
    SetMode(AppModeType::Editor);
    // Has the same uid as the widget right granted below; under another uid that right would not
    // match.
    auto edited = WidgetTest::NewWidget("w1");
    editor.editorWidget = edited;
    Grant(true, true);
    WidgetUtils::TryDeleteActiveWidget();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    const auto dialog = dialogs.Last<PVA::Core::States::BinaryDialogData>();
    EXPECT_EQ(dialog.Type, PVA::Core::States::SimpleDialogType::DeleteWidget);
    // Opening the dialog must not delete anything yet; the event comes only from the accept
    // callback.
    EXPECT_TRUE(guiEvents.empty());

    // Plays the user's tap. It raises the event and also moves the app from Editor to View, which
    // is checked after it.
    dialog.OnAcceptClick();
    EXPECT_EQ(guiEvents, (std::vector{Signals::GUIControllerEventSignalType::DeleteWidget}));
    EXPECT_EQ(PVA::Core::StateManager::AppModeStateType(), AppModeType::View);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(DeleteWidgetTest, CancellingDoesNothing)
{
    SetMode(AppModeType::View);
    Grant(true, true);
    WidgetUtils::TryDeleteActiveWidget();
    const auto dialog = dialogs.Last<PVA::Core::States::BinaryDialogData>();
    // The dialog may carry no cancel callback, which is fine here: cancelling then simply has
    // nothing to run.
    if (dialog.OnCancelClick) {
        dialog.OnCancelClick();
    }
    EXPECT_TRUE(guiEvents.empty());
    // The one child is the `w1` added in `SetUp`.
    EXPECT_EQ(layout->Children().size(), 1u);
}

} // namespace
} // namespace ModeTest
