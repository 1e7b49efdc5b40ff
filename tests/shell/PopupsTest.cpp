// The popup layer and the GUI mode: popups made on first request, popup mode hiding the others,
// the "open_ui_menu" command, and the GUI mode following the last popup closed.
#include "ShellFixture.h"

#include "network/events/NetworkEvents.h"
#include "shell/GUIView.h"
#include "shell/GuiController.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "shell/popups/PopupController.h"

namespace PopupsTest {
namespace {

using PVA::Core::Signals::PopupType;
using PVA::Core::Signals::ShowPopupEvent;
using PVA::GUI::GuControlModellerState;
using PVA::GUI::PopupMode;

// The only state that matters here is active_, and Show is the only method that changes it.
// HasConflict and CanShow give fixed answers, so this popup never refuses a request, and which
// popups end up open is decided by the controller under test.
class FakePopup final : public PVA::GUI::IPopup {
public:
    FakePopup(PopupType type, PopupMode mode) : type_(type), mode_(mode) {}
    PopupType Type() const override { return type_; }
    PopupMode Mode() const override { return mode_; }
    bool IsActive() const override { return active_; }
    bool HasConflict(const std::vector<IPopup*>&) const override { return false; }
    bool CanShow() const override { return true; }
    void SetCustomMode(PVA::Core::Signals::CustomMode mode) override { custom_ = mode; }
    void Show(bool show, const PVA::Core::Signals::AnyObject&, const ShowPopupEvent::Callback&) override { active_ = show; }
    // Leaves active_ untouched and raises a hide request for its own type instead. The popup
    // becomes inactive only when that request comes back as Show(false), so a test that sees it
    // closed has seen the whole round trip through the event.
    void HideExplicit() override
    {
        ShowPopupEvent::SignalData hide;
        hide.Type = type_;
        ShowPopupEvent::Invoke(hide);
    }

private:
    PopupType type_;
    PopupMode mode_;
    bool active_ = false;
    PVA::Core::Signals::CustomMode custom_{};
};

// Builds the three popups that exist: two in popup mode, one as a dialog.
class FakeFactory final : public PVA::GUI::IPopupFactory {
public:
    // Returns null for a type without a popup class. A request for such a type must leave the
    // provider empty, which the first test checks with UserSettings.
    std::unique_ptr<PVA::GUI::IPopup> Create(PopupType type) override
    {
        switch (type) {
        case PopupType::AppSettings: return std::make_unique<FakePopup>(type, PopupMode::Popup);
        case PopupType::PresetsMenu: return std::make_unique<FakePopup>(type, PopupMode::Popup);
        case PopupType::HiddenControlsMenu: return std::make_unique<FakePopup>(type, PopupMode::Dialog);
        default: return nullptr;
        }
    }
};

// The members are declared in order of dependence: the provider refers to the factory and the
// placed counter, the controller to the provider, and gui to everything before it. Destruction
// runs in reverse, so gui goes first while all that it points to is still alive.
class PopupsTest : public ShellTest::ShellFixture {
protected:
    // Runs in the constructor body because every member, gui included, exists by then.
    PopupsTest() { gui.Initialize(); }

    void Request(PopupType type, bool show)
    {
        ShowPopupEvent::SignalData data;
        data.Type = type;
        data.Show = show;
        ShowPopupEvent::Invoke(data);
    }
    // A type that has no popup counts as closed, because the null pointer is tested before
    // IsActive is called.
    bool Open(PopupType type)
    {
        auto* popup = provider.GetEntity(type);
        return popup && popup->IsActive();
    }
    // Takes the path of a real action command: the value is the command's argument, and the popup
    // type must be found from that text.
    void Command(const std::string& value)
    {
        PVA::Core::Signals::ActionCommandEvent::Invoke(
            PVA::Core::Signals::ActionCommandEventSignalData({"open_ui_menu", value}, nullptr, ""));
    }

    FakeFactory factory;
    int placed = 0;
    // The callback runs for a popup that the provider has made, so placed tells a newly made popup
    // from a reused one.
    PVA::GUI::PopupProvider provider{factory, [this](PVA::GUI::IPopup&) { ++placed; }};
    PVA::GUI::PopupController popups{provider};
    PVA::GUI::GUIView guiView;
    PVA::GUI::NavigationDrawerStateController drawer;
    // Dereferencing appMode in a member initialiser is valid because the base class ShellFixture
    // has already resolved it in its own constructor.
    PVA::GUI::GuiController gui{popups, *appMode, {&guiView, nullptr, &dropdowns, &drawer}};
};

TEST_F(PopupsTest, OpenUiMenuOpensAPopupByItsExactTypeName)
{
    EXPECT_EQ(gui.CurrentState(), GuControlModellerState::View);
    Command("UserSettings");
    // Differs from the real type name only in case, so a lookup that ignored case would open the
    // popup here and fail the empty check.
    Command("appsettings");
    EXPECT_TRUE(provider.GetAll().empty()) << "no popup class for UserSettings, and names match exactly";
    Command("AppSettings");
    EXPECT_TRUE(Open(PopupType::AppSettings));
    EXPECT_EQ(gui.CurrentState(), GuControlModellerState::Popup);
    Request(PopupType::AppSettings, true);
    EXPECT_EQ(placed, 1) << "made once, then reused";
}

TEST_F(PopupsTest, APopupModePopupHidesTheOthersAndOnlyTheLastCloseEndsPopupState)
{
    Request(PopupType::HiddenControlsMenu, true);
    Request(PopupType::AppSettings, true);
    EXPECT_FALSE(Open(PopupType::HiddenControlsMenu)) << "popup mode hides the open dialog first";
    EXPECT_TRUE(Open(PopupType::AppSettings));
    // Opens the dialog again, this time over the popup. The outcome depends on the mode of the
    // popup being opened, not on that of the one already open.
    Request(PopupType::HiddenControlsMenu, true);
    EXPECT_TRUE(Open(PopupType::AppSettings)) << "a dialog leaves the others open";

    Request(PopupType::HiddenControlsMenu, false);
    EXPECT_EQ(gui.CurrentState(), GuControlModellerState::Popup) << "one popup still open";
    // The app mode changes while AppSettings is still open. The last close must therefore end in
    // Editor; a state remembered from the time of opening would give View.
    appMode->SetAppModeState(PVA::Core::States::AppModeType::Editor, std::string("w1"));
    gui.OnPopupState();
    Request(PopupType::AppSettings, false);
    EXPECT_EQ(gui.CurrentState(), GuControlModellerState::Editor) << "the last close follows the app mode";
}

TEST_F(PopupsTest, ADragHidesEveryPopupThroughItsOwnHideRequest)
{
    Request(PopupType::HiddenControlsMenu, true);
    Request(PopupType::PresetsMenu, true);
    // The second request is needed because PresetsMenu, being in popup mode, has just hidden this
    // dialog. Now both are open and the hide below has two popups to close.
    Request(PopupType::HiddenControlsMenu, true);
    ASSERT_FALSE(popups.IsAllPopupsInactive());
    popups.HideAllExplicit();
    EXPECT_TRUE(popups.IsAllPopupsInactive());
    EXPECT_EQ(gui.CurrentState(), GuControlModellerState::View);
}

TEST_F(PopupsTest, TheRightMenuButtonOpensTheWidgetMenuOfTheAppMode)
{
    guiView.OnRightMenuClick();
    EXPECT_EQ(dropdowns.CurrentType(), ShellTest::DropdownMenuStateType::WidgetView);
    // The same button is pressed again after the mode change, so the mode alone accounts for the
    // different menu.
    appMode->SetAppModeState(PVA::Core::States::AppModeType::Editor, std::string("w1"));
    guiView.OnRightMenuClick();
    EXPECT_EQ(dropdowns.CurrentType(), ShellTest::DropdownMenuStateType::WidgetEditor);
    int backs = 0;
    auto back = guiView.OnActionBarBackButtonClick.Subscribe([&] { ++backs; });
    guiView.OnBackButtonClick();
    guiView.OnUndoClick(); // no undo service: nothing happens
    EXPECT_EQ(backs, 1);
}

TEST_F(PopupsTest, TheLeftMenuButtonTogglesTheDrawerOutsideTheEditorOnly)
{
    using Drawer = PVA::GUI::NavigationDrawerStateType;
    guiView.OnLeftMenuClick();
    EXPECT_EQ(drawer.CurrentType(), Drawer::ViewSettings);
    guiView.OnLeftMenuClick();
    EXPECT_EQ(drawer.CurrentType(), Drawer::Default) << "a second press closes it";
    appMode->SetAppModeState(PVA::Core::States::AppModeType::Editor, std::string("w1"));
    guiView.OnLeftMenuClick();
    EXPECT_EQ(drawer.CurrentType(), Drawer::Default) << "the editor ignores the left menu button";
    // Back in View the drawer opens again, which gives the static close something to do. The
    // ASSERT matters: with a drawer already at Default the last check would pass without any
    // close.
    appMode->SetAppModeState(PVA::Core::States::AppModeType::View);
    guiView.OnLeftMenuClick();
    ASSERT_EQ(drawer.CurrentType(), Drawer::ViewSettings);
    PVA::GUI::INavigationDrawer::Instance()->CloseDrawer();
    EXPECT_EQ(drawer.CurrentType(), Drawer::Default) << "commands close it through the static instance";
}

} // namespace
} // namespace PopupsTest
