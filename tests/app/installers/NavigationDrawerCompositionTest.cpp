// The composed app's navigation drawer: open, its panel slides in from the left over the dimming
// screen blocker; a tap on the blocker closes it and both go away once their transitions end.
#include "app/installers/FirstStartAppTest.h"

#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "shell/NavigationDrawerView.h"
#include "shell/states/NavigationDrawerStateController.h"
#include "toolkit/gui/Button.h"

#include <gtest/gtest.h>

namespace NavigationDrawerCompositionTest {
namespace {

using PVA::GUI::NavigationDrawerStateType;

// The accessors resolve from the container at each call, so they work only after SetUp has
// composed the app.
class NavigationDrawerCompositionTest : public pva_test::FirstStartAppTest {
protected:
    PVA::GUI::NavigationDrawerStateController& Drawer() { return container_->Resolve<PVA::GUI::NavigationDrawerStateController>(); }
    PVA::GUI::NavigationDrawerView& View() { return container_->Resolve<PVA::GUI::NavigationDrawerView>(); }
    engine::SceneObject& Menu() { return *View().MenuRect.Get(); }
    engine::SceneObject& Blocker() { return View().ScreenBlocker.Get()->Owner(); }
    // Corner 0 is the lower left one, so this is the panel's left edge: negative while off screen,
    // about 0 when fully open.
    float MenuLeft() { return Menu().Transform().GetWorldCorners()[0].x; }

};

TEST_F(NavigationDrawerCompositionTest, OpenItSlidesInOverTheDimmedScreenAndATapBesideItClosesIt)
{
    ASSERT_FALSE(Menu().ActiveSelf()) << "the drawer starts closed";
    ASSERT_FALSE(Blocker().ActiveSelf());
    Drawer().Toggle();
    // A single frame catches the transition at its start, with the panel already active but still
    // outside the screen.
    Frame();
    EXPECT_TRUE(Menu().ActiveSelf());
    EXPECT_LT(MenuLeft(), -1.0f) << "the panel starts off the left edge";
    Frames(60);
    EXPECT_NEAR(MenuLeft(), 0.0f, 0.5f) << "and ends at it";
    ASSERT_TRUE(Blocker().ActiveSelf());
    EXPECT_GT(View().BlockerImage.Get()->GetColor().a, 0.05f) << "the screen beside it is dimmed";

    // A tap right of the panel lands on the blocker.
    const auto corners = Blocker().Transform().GetWorldCorners();
    // 40 units in from the blocker's right edge at half height: with that edge at x = 1080 the tap
    // is at 1040, clear of a panel that opens from the left.
    const engine::Vector2 beside{corners[2].x - 40, (corners[0].y + corners[2].y) / 2};
    scene_.ForceUpdateCanvases();
    scene_.PointerDown(0, beside);
    Frame();
    scene_.PointerUp(0, beside);
    Frame();
    // The state changes with the tap, while the objects stay active until their transitions end,
    // hence the further 60 frames before they are checked.
    EXPECT_EQ(Drawer().CurrentType(), NavigationDrawerStateType::Default);
    Frames(60);
    EXPECT_FALSE(Menu().ActiveSelf()) << "the panel is gone once it has slid out";
    EXPECT_FALSE(Blocker().ActiveSelf());

    Drawer().Toggle();
    Frames(60);
    EXPECT_TRUE(Menu().ActiveSelf()) << "a later opening drives the same transitions";
    EXPECT_NEAR(MenuLeft(), 0.0f, 0.5f);
    Drawer().CloseDrawer();
    // Invoked directly and with no frame since the close, so the click arrives before the closing
    // transition has run. A handler that merely toggled would open the drawer again here.
    View().ScreenBlocker.Get()->OnClick.Invoke();
    EXPECT_EQ(Drawer().CurrentType(), NavigationDrawerStateType::Default) << "a closed drawer's blocker opens nothing";
}

} // namespace
} // namespace NavigationDrawerCompositionTest
