// A dropdown's fading screen blocker in the composed app: the blocker's own fade tells the view on
// the blocker, which leaves it alone, so the fade-out runs to its end before the blocker goes;
// the menu's own close still takes it away.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "engine/scene/SceneObject.h"
#include "menus/dropdowns/DropdownMenuFadeBlockScreenView.h"
#include "menus/dropdowns/DropdownMenuPanelView.h"
#include "shell/states/DropdownMenuStateController.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/animation/ColorAlphaTransitionAnimation.h"

#include <gtest/gtest.h>

namespace DropdownMenuFadeBlockScreenViewTest {
namespace {

using PVA::GUI::DropdownMenuStateType;

class FadingBlockerTest : public pva_test::ComposedLayoutPointerFixture {
protected:
    void SetUp() override
    {
        SetUpLayout(true);
        Frames(3);
    }
    PVA::GUI::DropdownMenuStateController& Dropdowns() { return container_->Resolve<PVA::GUI::DropdownMenuStateController>(); }
    engine::SceneObject& Blocker() const
    {
        auto& view = *scene_.FindObject("WidgetPropertiesDropdownMenu")->GetComponent<PVA::GUI::DropdownMenuPanelView>();
        return view.Parts().ScreenBlocker->Owner();
    }
};

TEST_F(FadingBlockerTest, TheBlockersOwnFadeOutRunsToItsEndAndTheMenusCloseStillTakesItAway)
{
    Dropdowns().SetState(DropdownMenuStateType::WidgetProperties);
    Frames(30);
    auto& blocker = Blocker();
    ASSERT_TRUE(blocker.ActiveSelf()) << "the sheet dims the screen behind it";
    EXPECT_NE(blocker.GetComponent<PVA::GUI::DropdownMenuFadeBlockScreenView>(), nullptr);
    auto* fade = blocker.GetComponent<PVA::GUI::ColorAlphaTransitionAnimation>();
    ASSERT_NE(fade, nullptr) << "the sheet's blocker fades";

    fade->Exit(nullptr);
    EXPECT_TRUE(blocker.ActiveSelf()) << "told to the menu's view, the fade's start hid the blocker at once";
    Frames(60);
    EXPECT_FALSE(blocker.ActiveSelf()) << "the finished fade-out puts the blocker away";

    fade->Enter(nullptr);
    Frames(30);
    ASSERT_TRUE(blocker.ActiveSelf());
    Dropdowns().SetState(DropdownMenuStateType::Default);
    Frames(60);
    EXPECT_FALSE(blocker.ActiveSelf()) << "closing the sheet takes the blocker away";
}

} // namespace
} // namespace DropdownMenuFadeBlockScreenViewTest
