/*
 * Runs the preloader, the hint and the grid mesh in a simulated scene. Time moves only when Run
 * steps the scene in 10 ms frames, so a test can stop a tween halfway and look at it. Views with
 * animations get the fixture's tween manager by hand before they are started, and it works on the
 * same scheduler as the scene.
 */
#include "engine/scene/Image.h"
#include "engine/scene/LineMesh.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/tween/TweenManager.h"
#include "foundation/android/AndroidMetrics.h"
#include "presentation/grid/GridMesh.h"
#include "presentation/views/HintView.h"
#include "presentation/rendering/PreloaderView.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ExtraViewsTest {
namespace {

using namespace std::chrono_literals;

class ExtraViews : public ::testing::Test {
protected:
    ExtraViews()
    {
        // A density of 1 keeps density-scaled distances equal to their plain numbers.
        PVA::Core::AndroidMetrics::SetDensity(1);
        engine::Scheduler::SetCurrent(&scene.GetScheduler());
    }
    // The current scheduler is global and belongs to this fixture's scene. It is cleared while the
    // scene still exists, so that no pointer to a destroyed scheduler stays behind.
    ~ExtraViews() override { engine::Scheduler::SetCurrent(nullptr); }
    // Frames of 10 ms until `seconds` have passed.
    void Run(double seconds) { scene.Step(static_cast<int>(seconds * 100 + 0.5), 10ms); }

    engine::SceneHarness scene;
    engine::TweenManager tweens{scene.GetScheduler()};
};

TEST_F(ExtraViews, APreloaderStoppedDuringItsThirdStepPutsThatFadeBackAndLetsTheOtherRunOn)
{
    auto& object = scene.GetScene().CreateObject("Preloader", &scene.RootCanvas());
    auto& view = object.AddComponent<PVA::GUI::PreloaderView>();
    view.Tweens = &tweens;
    for (int i = 0; i < 3; ++i) {
        auto& frame = scene.GetScene().CreateObject("Frame", &object).AddComponent<engine::Image>();
        frame.SetAlpha(0);
        view.Frames.emplace_back(&frame);
    }
    object.SetActive(false);
    view.StartAnimation();
    EXPECT_FALSE(view.IsRunning()) << "an inactive preloader starts nothing";
    // Ending an animation that never started must do no harm, and the proper start below must
    // still work.
    view.EndAnimation();

    object.SetActive(true);
    view.StartAnimation();
    EXPECT_TRUE(view.IsRunning());
    Run(0.45); // inside step 3: frame 2 is fading in on the first handle
    EXPECT_GT(view.Frames[2]->Alpha(), 0);
    // Steps take turns on two fade handles. Ending resets the fade on the first handle, so frame 2
    // returns to 0, but leaves the second handle alone, and frame 1 goes on to reach 1.
    view.EndAnimation();
    EXPECT_FALSE(view.IsRunning());
    EXPECT_FLOAT_EQ(view.Frames[2]->Alpha(), 0) << "back where step 3 began";
    Run(0.5);
    EXPECT_FLOAT_EQ(view.Frames[1]->Alpha(), 1) << "the second handle's fade ran on";
    EXPECT_FLOAT_EQ(view.Frames[2]->Alpha(), 0) << "and nothing more started";
}

TEST_F(ExtraViews, AHintGrowsFromTheTouchTowardTheCentreAndShrinksBackWhenHidden)
{
    auto& object = scene.GetScene().CreateObject("Hint", &scene.RootCanvas());
    object.Transform().SetSizeDelta({200, 100});
    auto& hint = object.AddComponent<PVA::GUI::HintView>();
    hint.Tweens = &tweens;
    int closed = 0;
    hint.SubscribeToCloseClick([&] { ++closed; });

    // The touch comes before ShowHint because the hint takes its place from the current pointer
    // position.
    scene.PointerDown({900, 1700});
    hint.ShowHint("Tap and hold to edit");
    EXPECT_EQ(object.Transform().Pivot(), (engine::Vector2{1, 1})) << "upper right extends toward the centre";
    Run(0.6);
    const engine::Vector2 moved = object.Transform().AnchoredPosition() - engine::Vector2{900, 1700};
    // Checks the length of the shift and not its direction, so a diagonal move counts as 20 in
    // total and not 20 on each axis.
    EXPECT_NEAR(moved.Magnitude(), 20, 0.01F);
    EXPECT_EQ(object.Transform().LocalScale(), (engine::Vector3{1, 1, 1}));
    scene.PointerUp({900, 1700});

    hint.Hide();
    Run(0.6);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(object.Transform().AnchoredPosition(), (engine::Vector2{900, 1700}));
    engine::PointerEventData data;
    hint.OnPointerDown(data);
    // The count is 1 after both Hide and a press on the hint, so hiding alone does not report a
    // close click.
    EXPECT_EQ(closed, 1);

    scene.PointerDown({100, 100});
    hint.ShowHint("again");
    // The second show picks the pivot anew: a touch at the lower left lets the hint grow up and to
    // the right.
    EXPECT_EQ(object.Transform().Pivot(), (engine::Vector2{0, 0}));
}

TEST_F(ExtraViews, AGridMeshHasTwoLinesPerStep)
{
    for (const auto& [size, lines] : {std::pair{0, 0u}, std::pair{3, 6u}}) {
        auto& object = scene.GetScene().CreateObject("Mesh");
        // The object is inactive while the component is added, so GridSize is set before
        // activation builds the lines. A size of 3 gives 2 * 3 = 6 segments, and 0 gives an empty
        // mesh that still exists.
        object.SetActive(false);
        object.AddComponent<PVA::GUI::GridMesh>().GridSize = size;
        object.SetActive(true);
        ASSERT_NE(object.GetComponent<engine::LineMesh>(), nullptr);
        EXPECT_EQ(object.GetComponent<engine::LineMesh>()->Segments().size(), lines) << size;
    }
}

} // namespace
} // namespace ExtraViewsTest
