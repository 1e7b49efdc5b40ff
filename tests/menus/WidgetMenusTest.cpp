// The action bar's widget menus in the composed app: the view-mode menu's rows over a table of
// rights, the hidden-widgets row, what its taps do, and the editor's menu and its pin switch; the
// rounded, shadowed panels of the widget menus and a control's context menu, and their pictures
// (build/screenshots/menus/).
#include "app/account/UserAccountUtils.h"
#include "app/installers/ComposedAppTest.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectMask2D.h"
#include "engine/scene/SceneObject.h"
#include "foundation/account/UserAccountData.h"
#include "menus/dropdowns/DropdownMenuItemView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "menus/dropdowns/WidgetEditorDropdownMenuController.h"
#include "menus/dropdowns/WidgetViewDropdownMenuController.h"
#include "model/layouts/ApplicationLayoutModel.h"
#include "model/layouts/WidgetVisibility.h"
#include "model/widgets/WidgetTestKit.h"
#include "network/events/NetworkEvents.h"
#include "shell/GUIView.h"
#include "support/PhonePicture.h"
#include "shell/states/DropdownMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/selection/UiSwitch.h"
#include "toolkit/theme/GlobalUiSettings.h"
#include "toolkit/theme/WidgetContextDropdownMenuUiSettings.h"
#include "toolkit/theme/WidgetEditorDropdownMenuUiSettings.h"
#include "toolkit/theme/WidgetViewDropdownMenuUiSettings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace WidgetMenusTest {
namespace {

using PVA::GUI::DropdownMenuStateType;
using PVA::User::UserPrivilegeType;
using State = PVA::GUI::InteractableComponentStateType;
using CommandType = PVA::Network::ActionCommandParser::CommandType;
using Texts = std::vector<std::string>;

// Gives each test the composed app, a main panel with a button for the context menu, and a record
// of the types of the action commands published. Tests either open the app's own menus through
// Dropdowns() or build a second panel with a controller whose answers they choose.
class WidgetMenusTest : public pva_test::ComposedAppTest {
protected:
    void SetUp() override
    {
        ComposedAppTest::SetUp();
        // The phone's density before the views are built, for the corners and the pictures.
        picture_ = std::make_unique<pva_test::PhonePicture>(scene_);
        Compose();
        ModelTest::Attach(main_, button_);
        // Only the type is kept, so the tests tell which command a tap published but not what it
        // carried.
        commands_ = PVA::Core::Signals::ActionCommandEvent::SubscribeToken(
            [this](const auto& data) { published_.push_back(data.CommandObject.CommandType); });
    }
    // The account data is one instance for the whole process, so rights granted in a test would
    // reach the next one if they were not cleared. The open menu is closed and given a frame
    // before the app goes down, with the recording already stopped.
    void TearDown() override
    {
        commands_.Dispose();
        PVA::User::UserAccountData::Instance()->Clear();
        Dropdowns().SetState(DropdownMenuStateType::Default);
        Frame();
        ComposedAppTest::TearDown();
        picture_.reset();
    }
    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    // Writes a delimiter as "-", so a single comparison covers the rows, their order and the place
    // of the line between them.
    static Texts Shown(const PVA::GUI::DropdownMenuPanelView& view)
    {
        Texts texts;
        for (const auto* row : view.MenuItems()) {
            texts.push_back(row->Type() == PVA::GUI::UiMenuItemType::Delimiter ? "-" : row->Text());
        }
        return texts;
    }
    // The first row with exactly this text. If there is none, the test is marked as failed with
    // the missing text and the result is null.
    static PVA::GUI::DropdownMenuItemView* Row(const PVA::GUI::DropdownMenuPanelView& view, const std::string& text)
    {
        for (auto* row : view.MenuItems()) {
            if (row->Text() == text) {
                return row;
            }
        }
        ADD_FAILURE() << "no row " << text;
        return nullptr;
    }
    // The menus' fades run their course.
    void Settle()
    {
        for (int i = 0; i < 30; ++i) {
            Frame();
        }
    }
    // Finds a menu the app has built itself, by the name of its scene object, in contrast to the
    // "TestWidgetMenu" panels that some tests build.
    static PVA::GUI::DropdownMenuPanelView& ComposedView(engine::Scene& scene, const char* name)
    {
        return *scene.FindObject(name)->GetComponent<PVA::GUI::DropdownMenuPanelView>();
    }

    std::unique_ptr<pva_test::PhonePicture> picture_;
    std::shared_ptr<PVA::Core::Models::ControlModel> main_ = WidgetTest::NewTyped("main", PVA::Core::Models::ControlType::MainPanel);
    std::shared_ptr<PVA::Core::Models::ControlModel> button_ = WidgetTest::NewTyped("button", PVA::Core::Models::ControlType::Button);
    std::vector<CommandType> published_;
    engine::Subscription commands_;
};

// The account's rights over the shown widget "w1", and the rows they leave.
struct RightsCase {
    const char* name;
    // Rights come in two layers: `global` holds the account's grants and `widget` the grants for
    // "w1" alone. Some rows need both.
    std::vector<UserPrivilegeType> global;
    std::vector<UserPrivilegeType> widget;
    // False leaves the menu without a current widget, and the edit check is then asked about an
    // empty id.
    bool hasWidget;
    // The rows are compared in order, the enabled ones as a set.
    Texts rows;
    std::set<std::string> enabled;
};

// GoogleTest finds this function by the argument's type and prints the case's name in place of the
// raw bytes of the struct.
void PrintTo(const RightsCase& c, std::ostream* out) { *out << c.name; }

// This list and the next differ in the last row alone: a user who may delete the widget gets
// Delete, everyone else gets Unsubscribe, enabled or not.
const Texts kOwnerRows{"Edit", "Information", "Share", "New widget", "Duplicate", "Hidden widgets", "Refresh", "Screenshot", "-", "Delete"};
const Texts kMemberRows{"Edit", "Information", "Share", "New widget", "Duplicate", "Hidden widgets", "Refresh", "Screenshot", "-", "Unsubscribe"};
// Enabled in every case of the table, even with no widget. "Hidden widgets" is not among them: the
// rights test has no active layout, so that row stays disabled there.
const std::set<std::string> kAlways{"Information", "Duplicate", "Refresh", "Screenshot"};

// Takes the set by value, so the shared rows are added to a copy.
std::set<std::string> With(std::set<std::string> more)
{
    more.insert(kAlways.begin(), kAlways.end());
    return more;
}

class ViewMenuRights : public WidgetMenusTest, public ::testing::WithParamInterface<RightsCase> {};

TEST_P(ViewMenuRights, TheRightsChooseAndEnableTheRows)
{
    const auto& c = GetParam();
    auto layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    auto widget = WidgetTest::NewWidget("w1");
    // Editable, and below the active widget of the layout, so the cases differ in nothing but
    // their rights and in whether there is a widget.
    widget->SetIsEditable(true);
    widget->SetParent(layout);
    layout->AddChild(widget);
    layout->SetActiveWidget(widget);
    auto& rights = PVA::User::UserAccountData::Instance()->Privileges;
    // Account grants are stored by the id looked up for the type, widget grants by the type
    // together with the widget's id.
    for (const auto type : c.global) {
        rights.SetGlobalPrivilege(PVA::User::UserPrivilegeService().GetPrivilegeUid(type));
    }
    for (const auto type : c.widget) {
        rights.SetWidgetPrivilege(type, "w1");
    }
    using PVA::Core::UserAccountUtils;
    // The menu asks these functions for everything it needs to know. The test supplies the widget
    // and the layout, while the decisions on rights are the app's own functions, so the table
    // checks the real rules.
    PVA::GUI::WidgetViewDropdownMenuController::Services services;
    // The return type is spelled out because the two branches, a WidgetModel pointer and nullptr,
    // have to become one pointer to the interface.
    services.CurrentWidget = [&]() -> std::shared_ptr<PVA::Core::Models::IWidget> { return c.hasWidget ? widget : nullptr; };
    services.ActiveLayout = [] { return nullptr; };
    services.CanEditWidget = [&] { return UserAccountUtils::CanEditWidget(layout, c.hasWidget ? "w1" : ""); };
    services.CanCreateWidget = &UserAccountUtils::CanCreateWidget;
    services.CanShareWidget = &UserAccountUtils::CanShareWidget;
    services.CanDeleteWidget = &UserAccountUtils::CanDeleteWidget;
    services.CanUnsubscribeWidget = &UserAccountUtils::CanUnsubscribeWidget;
    // A panel of its own under the app's root, so the menu the app has composed is left alone.
    auto& view = PVA::GUI::DropdownMenuPanelView::Build(scene_, container_->Resolve<PVA::GUI::GUIView>().Owner(), "TestWidgetMenu");
    // Declared after `services` and the locals its lambdas refer to, so it is destroyed before
    // them.
    PVA::GUI::WidgetViewDropdownMenuController menu(view, *PVA::GUI::WidgetViewDropdownMenuUiSettings::Instance(), Dropdowns(), services);
    menu.UpdateDropdownUi();

    // The texts are read from the view and the states from the models below, so both the drawn
    // rows and the logic behind them are covered.
    EXPECT_EQ(Shown(view), c.rows);
    std::set<std::string> enabled;
    for (const auto& model : menu.Models()) {
        // A delimiter cannot be tapped, so it is left out whatever its state.
        if (model.MenuItemType != PVA::GUI::UiMenuItemType::Delimiter && model.State() != State::Disabled) {
            enabled.insert(model.Text);
        }
    }
    EXPECT_EQ(enabled, c.enabled);
}

// Delete needs the grant in both layers: Owner has both, while EditorWithoutAccountDelete lacks
// the account's and NoWidget the widget's. Edit stays off with the account's grant alone
// (CreatorWithoutWidgetRights), whereas Share needs only the widget's (SharerWhoIsNoMember). The
// last argument turns each case's name into part of the test's name, so names must be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rights, ViewMenuRights,
    ::testing::Values(
        RightsCase{"Owner",
                   {UserPrivilegeType::ModifyWidget, UserPrivilegeType::DeleteWidget, UserPrivilegeType::CreateWidget},
                   {UserPrivilegeType::ModifyWidget, UserPrivilegeType::DeleteWidget, UserPrivilegeType::ShareWidget},
                   true, kOwnerRows, With({"Edit", "Share", "New widget", "Delete"})},
        // Deleting needs the account's grant too: without it the owner's row is Unsubscribe.
        RightsCase{"EditorWithoutAccountDelete", {UserPrivilegeType::ModifyWidget}, {UserPrivilegeType::ModifyWidget, UserPrivilegeType::DeleteWidget},
                   true, kMemberRows, With({"Edit"})},
        // A member who may only look still leaves the widget: membership, not sharing, decides.
        RightsCase{"ReadOnlyMember", {}, {UserPrivilegeType::ViewWidget, UserPrivilegeType::UnsubscribeFromWidget}, true, kMemberRows,
                   With({"Unsubscribe"})},
        RightsCase{"SharerWhoIsNoMember", {}, {UserPrivilegeType::ShareWidget}, true, kMemberRows, With({"Share"})},
        RightsCase{"CreatorWithoutWidgetRights", {UserPrivilegeType::CreateWidget, UserPrivilegeType::ModifyWidget}, {}, true, kMemberRows,
                   With({"New widget"})},
        RightsCase{"NoWidget", {UserPrivilegeType::DeleteWidget}, {}, false, kMemberRows, With({})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WidgetMenusTest, TheHiddenWidgetsRowFollowsTheLayoutAndTheDisplaySwitch)
{
    auto layout = std::make_shared<PVA::Core::Models::ApplicationLayoutModel>();
    auto widget = WidgetTest::NewWidget("w1");
    layout->AddChild(widget);
    // The services refer to these two flags, so the test changes the menu's world between readings
    // without building a new menu.
    bool displayed = false;
    bool hasLayout = true;
    // Only the two services this row depends on are filled in; the rest keep their defaults.
    PVA::GUI::WidgetViewDropdownMenuController::Services services;
    services.ActiveLayout = [&]() -> std::shared_ptr<PVA::Core::Models::ILayout> { return hasLayout ? layout : nullptr; };
    services.DisplayHiddenWidgets = [&] { return displayed; };
    auto& view = PVA::GUI::DropdownMenuPanelView::Build(scene_, container_->Resolve<PVA::GUI::GUIView>().Owner(), "TestWidgetMenu");
    PVA::GUI::WidgetViewDropdownMenuController menu(view, *PVA::GUI::WidgetViewDropdownMenuUiSettings::Instance(), Dropdowns(), services);
    // Updates the menu and returns the state the row has now. Selected stands for a missing row:
    // no check expects it, so a row that disappears fails.
    const auto hiddenRow = [&] {
        menu.UpdateDropdownUi();
        for (const auto& model : menu.Models()) {
            if (model.Text == "Hidden widgets") {
                return model.State();
            }
        }
        return State::Selected;
    };
    EXPECT_EQ(hiddenRow(), State::Disabled) << "no widget is hidden";
    displayed = true;
    EXPECT_EQ(hiddenRow(), State::Active) << "shown while they are displayed, hidden or not";
    displayed = false;
    // Hides "w1" by an attribute on the widget itself. The row was disabled before because there
    // was nothing to show, and now becomes enabled.
    WidgetTest::AddAttribute(widget, PVA::Core::Models::PropertyType::General, PVA::Core::Models::AttributeType::Hidden,
                             PVA::Core::Models::DynamicValue(true));
    EXPECT_EQ(hiddenRow(), State::Enabled);
    // The widget is still hidden, but without a layout that no longer counts.
    hasLayout = false;
    EXPECT_EQ(hiddenRow(), State::Disabled) << "no layout";
}

// The composed menu with no widget shown: the rows that need none act, the rest ignore taps.
TEST_F(WidgetMenusTest, ViewMenuTapsActThenCloseAndDisabledRowsIgnoreThem)
{
    auto& view = ComposedView(scene_, "WidgetViewDropdownMenu");
    // Used again after each row that closes the menu. A failed ASSERT leaves this lambda only, not
    // the test.
    const auto open = [&] {
        Dropdowns().SetState(DropdownMenuStateType::WidgetView);
        Frame();
        ASSERT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetView);
    };
    open();
    EXPECT_TRUE(view.Panel()->ActiveInHierarchy()) << "the panel fades in";
    // With no widget shown and no rights the last row is Unsubscribe, as in the NoWidget case
    // above.
    Row(view, "Edit")->RowButton()->OnClick.Invoke();
    Row(view, "Unsubscribe")->RowButton()->OnClick.Invoke();
    EXPECT_TRUE(published_.empty()) << "no widget: editing and leaving are disabled";
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetView) << "and the menu stays open";

    // An enabled row does both things in one tap: it publishes its command and closes the menu.
    Row(view, "Refresh")->RowButton()->OnClick.Invoke();
    EXPECT_EQ(published_, std::vector<CommandType>{CommandType::LayoutRefresh});
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::Default);

    open();
    published_.clear();
    Row(view, "Screenshot")->RowButton()->OnClick.Invoke();
    // Compared as a whole list, so a second listener left over from the first opening would show
    // as a second command.
    EXPECT_EQ(published_, std::vector<CommandType>{CommandType::TakeScreenshot}) << "one listener per row after reopening";
    open();
    Row(view, "Information")->RowButton()->OnClick.Invoke();
    // One controller holds one current state at a time, so opening the sheet is also what closes
    // the menu.
    EXPECT_NE(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetView) << "the info sheet takes the menu's place";
}

TEST_F(WidgetMenusTest, EditorMenuRowsPublishTheirCommandsAndThePinRowFlipsItsSwitch)
{
    auto& view = ComposedView(scene_, "WidgetEditorDropdownMenu");
    Dropdowns().SetState(DropdownMenuStateType::WidgetEditor);
    Frame();
    EXPECT_EQ(Shown(view), (Texts{"Rename", "Change icon", "Pin to the tool bar", "Properties", "Description", "-", "Delete widget",
                                  "Leave the editor"}));
    EXPECT_TRUE(published_.empty()) << "opening publishes nothing";
    auto* pin = Row(view, "Pin to the tool bar");
    // The pointer is used many times below, so the test stops here if the row is missing.
    ASSERT_NE(pin, nullptr);
    EXPECT_FALSE(pin->Switch()->IsOn()) << "no widget is pinned";
    // The tap goes to the row, not to the switch, and still publishes exactly one command while
    // the switch turns on.
    pin->RowButton()->OnClick.Invoke();
    EXPECT_EQ(published_, std::vector<CommandType>{CommandType::SetWidgetPinnedState}) << "a switch row's label flips its switch";
    EXPECT_TRUE(pin->Switch()->IsOn());
    published_.clear();
    // The switch is on by now. Setting it directly publishes the same command as a tap on the row
    // does.
    pin->Switch()->SetState(State::Enabled, false);
    EXPECT_EQ(published_, std::vector<CommandType>{CommandType::SetWidgetPinnedState});
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::WidgetEditor) << "pinning leaves the menu open";

    // "Delete widget" stands last on purpose for the check after the loop: the state found there
    // is the one that deleting leaves behind. Keep it last when adding rows.
    const std::vector<std::pair<std::string, CommandType>> rows{{"Rename", CommandType::EditWidgetName},
        {"Change icon", CommandType::EditWidgetIcon}, {"Description", CommandType::EditWidgetInfo},
        {"Leave the editor", CommandType::ExitEditor}, {"Properties", CommandType::OpenWidgetPropertiesDropdown},
        {"Delete widget", CommandType::DeleteActiveWidget}};
    for (const auto& [text, command] : rows) {
        // Opened anew for every row, because a command may have closed the menu or put another in
        // its place. The record is cleared after the opening, so it holds only what the tap
        // published.
        Dropdowns().SetState(DropdownMenuStateType::WidgetEditor);
        published_.clear();
        Row(view, text)->RowButton()->OnClick.Invoke();
        EXPECT_EQ(published_, std::vector<CommandType>{command}) << text;
    }
    EXPECT_EQ(Dropdowns().CurrentType(), DropdownMenuStateType::Default) << "deleting closes the menu";
}

// Each menu opened the way the app opens it, with the corner value its theme gives.
struct PanelCase {
    const char* name;
    const char* object;
    // A function, because the menus open differently: the context menu needs a control along with
    // its state, the other two just the state.
    std::function<void(PVA::GUI::DropdownMenuStateController&)> open;
    // Each theme has its own getter for the corner. Wrapping it gives the tests one way to ask,
    // and the value is read only when it is needed.
    std::function<float()> corner;
};

// `target` is the control whose context menu opens; it outlives the cases.
std::vector<PanelCase> Panels(const std::shared_ptr<PVA::Core::Models::ControlModel>& target)
{
    using namespace PVA::GUI;
    // The second text of each case is the name of a scene object that the app builds, and
    // ComposedView finds the panel by it. The context menu's case keeps its own shared pointer to
    // `target`.
    return {
        {"widget-view-menu", "WidgetViewDropdownMenu", [](auto& menus) { menus.SetState(DropdownMenuStateType::WidgetView); },
         [] { return WidgetViewDropdownMenuUiSettings::Instance()->GetDropdownMenuRoundedCornerMultiplier(); }},
        {"widget-editor-menu", "WidgetEditorDropdownMenu", [](auto& menus) { menus.SetState(DropdownMenuStateType::WidgetEditor); },
         [] { return WidgetEditorDropdownMenuUiSettings::Instance()->GetMenuPanelRoundedCornerMultiplier(); }},
        {"widget-context-menu", "WidgetContextDropdownMenu",
         [target](auto& menus) { menus.SetState(DropdownMenuStateType::WidgetEditorControlContext, target); },
         [] { return WidgetContextDropdownMenuUiSettings::Instance()->GetRoundedCornerMultiplier(); }},
    };
}

// The ground's pixels-per-unit multiplier is 4 - the theme's corner value (limited to 1..3), the
// shadow's half of it; the shadow reaches past each edge by the global overlaps, in the global
// shadow colour, under the ground and outside the rows' clip, so it is drawn beside the panel.
TEST_F(WidgetMenusTest, EachMenusPanelIsRoundedAndCastsTheThemesShadow)
{
    const auto& global = *PVA::GUI::GlobalUiSettings::Instance();
    const auto overlap = global.GetShadowOverlap();
    // With an overlap of 0 the position checks would also pass for a shadow that ends level with
    // the panel's lower edge.
    ASSERT_GT(overlap.ShadowOverlapBottomPx, 0.0f);
    for (const auto& c : Panels(button_)) {
        c.open(Dropdowns());
        // Fades and sizes have to come to rest before anything is measured.
        Settle();
        auto& view = ComposedView(scene_, c.object);
        auto* ground = view.Background();
        auto* shadow = view.Shadow();
        ASSERT_NE(ground, nullptr) << c.name;
        ASSERT_NE(shadow, nullptr) << c.name;
        // A corner value of 1.5 gives 2.5 for the ground and 1.25 for the shadow. A value of 0.5
        // would give 3.5 and is cut to 3, one of 3.5 would give 0.5 and is raised to 1. The check
        // below 3 therefore asks for a corner value above 1.
        const float multiplier = std::clamp(4 - c.corner(), 1.0f, 3.0f);
        EXPECT_LT(multiplier, 3.0f) << c.name << ": the shipped corner is a visible rounding";
        EXPECT_NEAR(ground->PixelsPerUnitMultiplier(), multiplier, 1e-4f) << c.name;
        EXPECT_NEAR(shadow->PixelsPerUnitMultiplier(), multiplier / 2, 1e-4f) << c.name;
        // A sliced image keeps its corners in shape only within its borders; with borders of 0 the
        // whole picture would be stretched and no rounding would be left.
        for (auto* image : {ground, shadow}) {
            EXPECT_EQ(image->GetType(), engine::Image::Type::Sliced) << c.name;
            EXPECT_GT(image->SlicedBorders().left, 0.0f) << c.name << ": its corners are drawn round";
        }
        EXPECT_EQ(shadow->GetColor(), global.GetShadowColor()) << c.name;

        // Brings the layout up to date, since the corners read next depend on it.
        scene_.ForceUpdateCanvases();
        const auto panel = view.Panel()->Transform().GetWorldCorners();
        const auto cast = shadow->Owner().Transform().GetWorldCorners();
        // Corner 0 is the lower-left and corner 2 the upper-right. Each difference is ordered so
        // that it is positive when the shadow reaches past the panel, which is why the left and
        // bottom subtract the other way round from the right and top.
        EXPECT_NEAR(panel[0].x - cast[0].x, overlap.ShadowOverlapLeftPx, 0.5f) << c.name;
        EXPECT_NEAR(panel[0].y - cast[0].y, overlap.ShadowOverlapBottomPx, 0.5f) << c.name;
        EXPECT_NEAR(cast[2].x - panel[2].x, overlap.ShadowOverlapRightPx, 0.5f) << c.name;
        EXPECT_NEAR(cast[2].y - panel[2].y, overlap.ShadowOverlapTopPx, 0.5f) << c.name;
        // The search covers the shadow's own object and all its parents; a mask on any of them
        // would clip the part outside the panel.
        EXPECT_EQ(shadow->Owner().GetComponentInParent<engine::RectMask2D>(), nullptr) << c.name << ": no clip cuts the shadow off";
        // Siblings are drawn in order, so the lower index puts the shadow beneath the ground.
        EXPECT_LT(shadow->Owner().SiblingIndex(), ground->Owner().SiblingIndex()) << c.name;
        // Closed and settled before the next case, so each menu is measured alone.
        Dropdowns().SetState(DropdownMenuStateType::Default);
        Settle();
    }
}

// Each menu opens the way the app opens it. None is pictured here: this fixture draws no widget,
// and its pictures showed the connection screen behind a widget's menus. The view menu is pictured
// over the desktop's page by taps (SheetsOverThePageTest), the editor's menu and a control's menu
// over the drawn widget (dropdowns/editor-menu-*, dropdowns/control-context-*).
TEST_F(WidgetMenusTest, EachMenuOpensItsPanel)
{
    Settle(); // the screen laid out, as it is long before a finger opens a menu
    for (const auto& c : Panels(button_)) {
        c.open(Dropdowns());
        Settle();
        // Asks for the panel being active together with all its parents, so a panel switched on
        // below a hidden object would fail.
        EXPECT_TRUE(ComposedView(scene_, c.object).Panel()->ActiveInHierarchy()) << c.name;
        // Back to the default state between cases, so every menu opens from a closed one and not
        // from its predecessor.
        Dropdowns().SetState(DropdownMenuStateType::Default);
        Settle();
    }
}

} // namespace
} // namespace WidgetMenusTest
