// The expand arrow of a menu item turns with the item's state: to its selected rotation while
// active or selected, back to its default otherwise (disabled too), over its duration and the
// shortest way round.
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "shell/GuiRect.h"
#include "shell/MenuItemViewExpandAnimation.h"
#include "toolkit/TweenHandlerStaticFactory.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace MenuItemViewExpandAnimationTest {
namespace {

using PVA::GUI::InteractableComponentStateType;
using PVA::GUI::MenuItemViewExpandAnimation;

// The arrow and its animation are built on a headless scene, with a tween manager running on the
// harness's scheduler, so turns advance only when a test calls Step.
class MenuItemViewExpandAnimationTest : public ::testing::Test {
protected:
    MenuItemViewExpandAnimationTest()
    {
        arrow_ = &PVA::GUI::GuiRect::Create(harness_.GetScene(), "Arrow", harness_.RootCanvas(), {0, 0}, {0, 0}, {0, 0}, {0, 0}, {24, 24});
        turn_ = &arrow_->AddComponent<MenuItemViewExpandAnimation>();
        turn_->ExpandIconTransform = arrow_->GetHandle();
        turn_->Duration = 0.2;
    }
    // The registered manager is a member of this fixture, so the static pointer is cleared here,
    // before the members are destroyed and it would dangle.
    ~MenuItemViewExpandAnimationTest() override { PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(nullptr); }
    // Degrees in [0, 360).
    float Rotation() const
    {
        // fmod keeps the sign of its input, so a turn to -10 stays -10 here and becomes 350 on the
        // next line.
        const float turned = std::fmod(arrow_->Transform().LocalRotation(), 360.0f);
        return turned < 0 ? turned + 360.0f : turned;
    }

    engine::SceneHarness harness_;
    engine::TweenManager tweens_{harness_.GetScheduler()};
    // The flag exists only to run the registration during member initialisation, after tweens_ is
    // built and before the constructor body adds the animation.
    bool tweensRegistered_ = (PVA::GUI::TweenHandlerStaticFactory::SetTweenManager(&tweens_), true);
    engine::SceneObject* arrow_ = nullptr;
    MenuItemViewExpandAnimation* turn_ = nullptr;
};

TEST_F(MenuItemViewExpandAnimationTest, EachStateTurnsTheArrowToItsRotationOverTheDuration)
{
    const struct {
        InteractableComponentStateType state;
        float rotation;
    } steps[] = {{InteractableComponentStateType::Active, 180},
                 {InteractableComponentStateType::Disabled, 0},
                 {InteractableComponentStateType::Selected, 180},
                 {InteractableComponentStateType::Enabled, 0}};
    for (const auto& step : steps) {
        const float from = Rotation();
        turn_->UpdateState(step.state);
        harness_.Step(3);
        // A step whose target equals the starting angle has no movement to catch, so the two
        // checks made under way are skipped for it.
        if (from != step.rotation) {
            EXPECT_GT(std::fabs(Rotation() - from), 1.0f) << "under way";
            EXPECT_GT(std::fabs(Rotation() - step.rotation), 1.0f) << "not there at once";
        }
        harness_.Step(20);
        EXPECT_NEAR(Rotation(), step.rotation, 0.01f) << static_cast<int>(step.state);
    }
}

TEST_F(MenuItemViewExpandAnimationTest, TheArrowTurnsTheShortestWayRound)
{
    turn_->DefaultRotation = 10;
    turn_->SelectedRotation = 350;
    // The arrow starts at the default by hand. From 10 to 350 the short way is 20 degrees down
    // through 0, the long way 340 degrees up through 180.
    arrow_->Transform().SetLocalRotation(10);
    turn_->UpdateState(InteractableComponentStateType::Active);
    harness_.Step(6);
    const float halfway = Rotation();
    // Both sides of 0 are accepted because the angle is wrapped: 5 or 355 passes, while 180 fails.
    EXPECT_TRUE(halfway < 10.0f || halfway > 350.0f) << "through 0, not round through 180: " << halfway;
    harness_.Step(20);
    EXPECT_NEAR(Rotation(), 350, 0.01f);
}

} // namespace
} // namespace MenuItemViewExpandAnimationTest
