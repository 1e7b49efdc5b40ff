// The back key in the composed app over a drawn layout in view mode, after a user's taps: the
// drawer, the sheets opened from it and the view's widget menu, each as the user left it.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "shell/NavigationDrawerView.h"
#include "shell/states/ActionBarStateController.h"
#include "shell/states/DialogMenuStateController.h"
#include "shell/states/DropdownMenuStateController.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "support/SceneSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace ComposedBackChainTest {
namespace {

using PVA::GUI::ActionBarStateType;
using PVA::GUI::DialogMenuStateType;
using PVA::GUI::DropdownMenuStateType;
using PVA::GUI::NavigationDrawerStateType;

class ComposedBackChainTest : public pva_test::ComposedLayoutPointerFixture {
protected:
    void SetUp() override
    {
        SetUpLayout(false);
        PutConnectionScreenAway();
        CloseToasts();
    }

public:
    PVA::GUI::NavigationDrawerStateController& Drawer() { return container_->Resolve<PVA::GUI::NavigationDrawerStateController>(); }
    // "#NAME" taps the bar's object of that name, any other text the drawer's row reading it.
    void TapOn(const std::string& what)
    {
        scene_.ForceUpdateCanvases();
        std::optional<engine::Vector2> at;
        if (what.starts_with('#')) {
            if (const auto* object = scene_.FindObject(what.substr(1)); object && object->ActiveInHierarchy()) {
                at = Centre(*object);
            }
        } else {
            at = pva_test::ShownTextCentre(*container_->Resolve<PVA::GUI::NavigationDrawerView>().MenuRect.Get(), what);
        }
        ASSERT_TRUE(at.has_value()) << what << " is not shown";
        Tap(*at);
        // The drawer and the sheets slide into place.
        Frames(60);
    }
    void Back()
    {
        installer_->FireDeviceBackButtonClick();
        Frames(60);
    }
};

struct Case {
    const char* name;
    std::vector<std::string> taps;
    int backs;
    NavigationDrawerStateType drawer;
    DropdownMenuStateType dropdown;
    ActionBarStateType bar;
    bool exitAsked;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class BackChainCases : public ComposedBackChainTest, public ::testing::WithParamInterface<Case> {};

TEST_P(BackChainCases, BackClosesTheInnermostOpenThingAndAsksToExitOnlyWhenNothingIsLeft)
{
    const Case& c = GetParam();
    for (const auto& tap : c.taps) {
        ASSERT_NO_FATAL_FAILURE(TapOn(tap));
    }
    for (int i = 0; i < c.backs; ++i) {
        Back();
    }
    EXPECT_EQ(Drawer().CurrentType(), c.drawer);
    EXPECT_EQ(container_->Resolve<PVA::GUI::DropdownMenuStateController>().CurrentType(), c.dropdown);
    EXPECT_EQ(container_->Resolve<PVA::GUI::ActionBarStateController>().CurrentType(), c.bar);
    const auto dialog = container_->Resolve<PVA::GUI::DialogMenuStateController>().CurrentType();
    EXPECT_EQ(dialog, c.exitAsked ? DialogMenuStateType::Simple : DialogMenuStateType::Default);
    if (c.exitAsked) {
        ASSERT_NE(scene_.FindObject("SimpleDialogMenu"), nullptr);
        EXPECT_TRUE(pva_test::ShownTextCentre(*scene_.FindObject("SimpleDialogMenu"), "Exit the app?").has_value());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Chain, BackChainCases,
    ::testing::Values(
        Case{"NothingOpen", {}, 1, NavigationDrawerStateType::Default, DropdownMenuStateType::Default, ActionBarStateType::WidgetView, true},
        Case{"DrawerOpen", {"#LeftMenuIcon"}, 1, NavigationDrawerStateType::Default, DropdownMenuStateType::Default,
             ActionBarStateType::WidgetView, false},
        Case{"DrawerOpenTwoBacks", {"#LeftMenuIcon"}, 2, NavigationDrawerStateType::Default, DropdownMenuStateType::Default,
             ActionBarStateType::WidgetView, true},
        // The sheets close the drawer as they open; back shows it again under its own title.
        Case{"InfoSheetFromTheDrawer", {"#LeftMenuIcon", "About"}, 1, NavigationDrawerStateType::ViewSettings, DropdownMenuStateType::Default,
             ActionBarStateType::AppSettings, false},
        Case{"SettingsSheetFromTheDrawer", {"#LeftMenuIcon", "Settings"}, 1, NavigationDrawerStateType::ViewSettings,
             DropdownMenuStateType::Default, ActionBarStateType::AppSettings, false},
        Case{"InfoSheetThenTheDrawer", {"#LeftMenuIcon", "About"}, 2, NavigationDrawerStateType::Default, DropdownMenuStateType::Default,
             ActionBarStateType::WidgetView, false},
        Case{"SettingsSheetThenTheDrawer", {"#LeftMenuIcon", "Settings"}, 2, NavigationDrawerStateType::Default,
             DropdownMenuStateType::Default, ActionBarStateType::WidgetView, false},
        // The view's widget menu is not one back closes: the chain goes on to ask.
        Case{"WidgetMenuOpen", {"#RightMenuIcon"}, 1, NavigationDrawerStateType::Default, DropdownMenuStateType::WidgetView,
             ActionBarStateType::WidgetView, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace ComposedBackChainTest
