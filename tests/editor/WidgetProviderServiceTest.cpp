/*
 * Tests the service that answers which widgets a user may see or edit, which one comes next, and
 * whether one may be deleted. It works over three things the fixture owns: the active layout for
 * viewing, the account's privileges, and the editor's current layout and widget. Tests change
 * those and ask the service again. The last test drives it by an event instead, and watches the
 * order of the deletion request and the callback.
 */
#include "model/widgets/WidgetTestKit.h"

#include "EditorTestKit.h"
#include "editor/controllers/EditorController.h"
#include "editor/events/EditorEvents.h"
#include "editor/services/WidgetProviderService.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeType.h"
#include "foundation/utils/WidgetException.h"
#include "model/enums/EntityLifetimeState.h"
#include "model/layouts/ApplicationLayoutModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace WidgetProviderServiceTest {
namespace {

using namespace PVA::Core::Models;
using PVA::Core::Services::WidgetProviderService;
using PVA::User::UserPrivilegeType;
using ControlPtr = std::shared_ptr<ControlModel>;

// The editor and the view have separate layouts here, and both start out unset; a test assigns the
// ones it needs.
class WidgetProvider : public ::testing::Test {
protected:
    // Widgets <prefix>0..<prefix>(count-1) of one layout, each with an empty main panel.
    static std::shared_ptr<ApplicationLayoutModel> Layout(int count, const std::string& prefix = "w")
    {
        auto layout = std::make_shared<ApplicationLayoutModel>();
        for (int i = 0; i < count; ++i) {
            auto widget = WidgetTest::NewWidget(prefix + std::to_string(i));
            WidgetTest::AddMainPanel(widget, "main" + std::to_string(i));
            widget->SetParent(layout);
            layout->AddChild(widget);
        }
        return layout;
    }
    // Rights are tied to uids, not to widget objects. They can therefore be granted before the
    // layout exists, and two layouts with the same prefix share them.
    void Grant(UserPrivilegeType type, const std::vector<int>& indexes, const std::string& prefix = "w")
    {
        for (const int i : indexes) {
            account.Privileges.SetWidgetPrivilege(type, prefix + std::to_string(i));
        }
    }
    static std::vector<std::string> Uids(const WidgetProviderService::WidgetList& widgets)
    {
        std::vector<std::string> uids;
        for (const auto& widget : widgets) {
            uids.push_back(widget->Uid());
        }
        return uids;
    }

    EditorTest::ActiveLayout pva;
    PVA::User::UserAccountData account{nullptr, {}};
    EditorTest::EditedWidget editor;
    // Built over the three members above, which must be declared first; tests alter them and the
    // provider sees the change.
    WidgetProviderService provider{pva, account, editor};
};

// One row of the deletion table: how many widgets the layout has, what state the first one's main
// panel is in, and whether that widget may go.
struct DeletionCase {
    const char* name;
    int widgets;
    bool withControl;
    EntityLifetimeState panelState;
    bool panelDirty;
    bool deletable;
};

TEST_F(WidgetProvider, AWidgetMayGoWhenItIsNotTheLastShownOneAndItsPanelIsEmptyOrAnUnchangedCopy)
{
    // With two widgets, an empty panel is enough. A panel with a control blocks deletion unless it
    // is a temporary clone that is not dirty; setting the dirty flag on that clone turns the
    // answer back to false.
    const DeletionCase cases[] = {
        {"the only widget, even empty", 1, false, EntityLifetimeState::Default, false, false},
        {"an empty main panel", 2, false, EntityLifetimeState::Default, false, true},
        {"a main panel with a control", 2, true, EntityLifetimeState::Default, false, false},
        {"an unchanged copy", 2, true, EntityLifetimeState::TemporaryCloned, false, true},
        {"a changed copy", 2, true, EntityLifetimeState::TemporaryCloned, true, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // A fresh layout for each row, since the row's control and panel state stay on the widget.
        const auto layout = Layout(each.widgets);
        const auto widget = layout->Children()[0];
        const auto panel = widget->GetMainPanel();
        if (each.withControl) {
            auto control = ModelTest::NewControl("c");
            control->SetParent(panel);
            panel->AddChild(control);
        }
        panel->BeginEdit();
        panel->SetEntityLifetimeState(each.panelState);
        panel->SetDirty(each.panelDirty);
        // Makes the same widget the editor's current one, so the static check and the provider's
        // own must agree.
        editor.widget = widget;

        EXPECT_EQ(WidgetProviderService::Editor_CanDeleteWidget(widget), each.deletable);
        EXPECT_EQ(provider.Editor_CanDeleteCurrentWidget(), each.deletable);
    }
    // No widget is answered with false, not with an exception.
    EXPECT_FALSE(WidgetProviderService::Editor_CanDeleteWidget(nullptr));
}

// One row of the search table. An active index of -1 means that no widget is active, and a next
// index of -1 that none was found.
struct NextCase {
    const char* name;
    std::vector<int> editable;
    int active;
    bool forward;
    int next;
};

TEST_F(WidgetProvider, TheNextEditableWidgetIsSoughtFromBesideTheActiveOneWrappingOnce)
{
    // The search starts beside the active widget and tries it last. With only 1 editable and 1
    // active, going forward tries 2, 3, 0 and then 1 itself. From 3 backward with {0, 2} editable,
    // 2 is found at once. Without an active widget, forward starts at 0 while backward finds
    // nothing.
    const NextCase cases[] = {
        {"forward from the last wraps to the first", {0, 1, 2, 3}, 3, true, 0},
        {"backward from the first wraps to the last", {0, 1, 2, 3}, 0, false, 3},
        {"forward skips a widget the user may not edit", {0, 2}, 0, true, 2},
        {"backward skips it too", {0, 2}, 3, false, 2},
        {"the active widget itself when it is the only editable one", {1}, 1, true, 1},
        {"backward likewise", {1}, 1, false, 1},
        {"none editable", {}, 1, true, -1},
        {"no active widget, backward", {0, 1, 2, 3}, -1, false, -1},
        {"no active widget, forward starts at the first", {0, 1, 2, 3}, -1, true, 0},
    };
    int round = 0;
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Widgets of their own per case: grants are never taken back.
        const std::string prefix = "n" + std::to_string(round++) + "-";
        Grant(UserPrivilegeType::ModifyWidget, each.editable, prefix);
        const auto layout = Layout(4, prefix);
        // The active index may name a widget the user cannot edit, as in the row that starts at 3
        // with {0, 2} editable; it still serves as the starting point.
        layout->SetActiveWidget(each.active);
        editor.layout = layout;

        EXPECT_EQ(provider.Editor_GetNextWidgetIndex(each.forward), each.next);
    }
}

TEST_F(WidgetProvider, EachModeListsOnlyTheWidgetsItsRightAllows)
{
    // Overlapping but different sets: w2 has both rights, w1 only modify and w0 only view, so
    // mixing up the rights would change either list.
    Grant(UserPrivilegeType::ModifyWidget, {1, 2});
    Grant(UserPrivilegeType::ViewWidget, {0, 2});
    const auto edited = Layout(3);
    const auto shown = Layout(3);
    editor.layout = edited;
    pva.layout = shown;

    EXPECT_EQ(Uids(provider.Editor_GetVisibleWidgets()), (std::vector<std::string>{"w1", "w2"}));
    // Both layouts hold the same uids, so only comparing pointers tells which one was read. Entry
    // 0 of the result is child 1, because w0 is filtered out.
    EXPECT_EQ(provider.Editor_GetVisibleWidgets()[0], edited->Children()[1]);
    // Counts the editable widgets, two of the layout's three.
    EXPECT_EQ(provider.Editor_GetWidgetCount(), 2);
    EXPECT_EQ(Uids(provider.View_GetVisibleWidgets()), (std::vector<std::string>{"w0", "w2"}));
    EXPECT_EQ(provider.View_GetVisibleWidgets()[0], shown->Children()[0]);
    EXPECT_EQ(provider.View_GetLayout(), shown);
}

TEST_F(WidgetProvider, WithoutLayoutsTheListsAreEmptyAndTheEditorCountsFail)
{
    EXPECT_TRUE(provider.Editor_GetVisibleWidgets().empty());
    EXPECT_TRUE(provider.View_GetVisibleWidgets().empty());
    EXPECT_FALSE(provider.Editor_IsCurrentWidgetEdited());
    EXPECT_FALSE(provider.Editor_IsCurrentWidgetTemporary());
    // The plus sign turns each lambda into a plain function pointer. Without it the two would have
    // different types and could not share one braced list.
    for (const auto& attempt : {+[](WidgetProviderService& p) { p.Editor_GetWidgetCount(); },
                                +[](WidgetProviderService& p) { p.Editor_GetNextWidgetIndex(true); }}) {
        // Written out as try and catch because the message is checked too, which EXPECT_THROW does
        // not do.
        try {
            attempt(provider);
            ADD_FAILURE() << "no error without an editor layout";
        } catch (const PVA::WidgetException& error) {
            EXPECT_STREQ(error.what(), "Current Layout not found");
        }
    }
}

TEST_F(WidgetProvider, ARevertedTemporaryWidgetThatMayGoIsDeletedBeforeTheRevertGoesOn)
{
    const auto layout = Layout(2);
    const auto widget = layout->Children()[0];
    std::vector<std::string> journal;
    // The returned token is kept so that the subscription lasts through the test. The handler
    // writes to journal, which is declared earlier and so outlives it.
    const auto requests = PVA::Core::Signals::GUIControllerEvent::SubscribeToken([&](const auto& data) {
        journal.push_back(data.Type == PVA::Core::Signals::GUIControllerEventSignalType::DeleteWidget ? "delete" : "other");
    });
    const auto revert = [&](const std::shared_ptr<IWidget>& reverted) {
        // No provider method is called; the event alone starts the work. It carries the step to
        // continue with and the widget being reverted.
        PVA::Core::Signals::EditorCheckWidgetDeletionEvent::Invoke({[&] { journal.push_back("go on"); }, reverted});
    };

    // This widget has an empty panel and a sibling, so it could be deleted by the rules above.
    // What holds the deletion back is that it is not temporary.
    revert(widget);
    EXPECT_EQ(journal, (std::vector<std::string>{"go on"})) << "a widget the desktop keeps stays";

    journal.clear();
    widget->SetIsTemporary(true);
    revert(widget);
    // The deletion is requested before the callback runs, so the continuing revert already finds
    // the request made.
    EXPECT_EQ(journal, (std::vector<std::string>{"delete", "go on"}));

    journal.clear();
    revert(nullptr);
    PVA::Core::Signals::EditorCheckWidgetDeletionEvent::Invoke({{}, widget});
    EXPECT_EQ(journal, (std::vector<std::string>{"go on", "delete"})) << "no widget: only the callback; no callback: only the deletion";
}

} // namespace
} // namespace WidgetProviderServiceTest
