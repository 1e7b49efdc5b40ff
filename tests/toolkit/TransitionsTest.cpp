/*
 * Checks the fade, slide and colour-alpha transitions and the factory that hands them out, on a
 * small panel built anew for every test. A test gives a component its transition data, calls Enter
 * or Exit, then lets scene time pass with Run and reads back scale, alpha, position and active
 * state. Data has to be set before the first Enter or Exit, since durations and end values come
 * from it. Run times go slightly past the duration, such as 0.21 for 0.2, so that the last step
 * has surely been made.
 */
#include "KitScene.h"
#include "toolkit/gui/animation/ColorAlphaTransitionAnimation.h"
#include "toolkit/gui/animation/FadeTransitionAnimation.h"
#include "toolkit/gui/animation/ITransitionAnimationEventReceiver.h"
#include "toolkit/gui/animation/SlideTransitionAnimation.h"
#include "toolkit/gui/animation/TransitionAnimationFactory.h"
#include "toolkit/theme/TransitionAnimationUiSettings.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace TransitionsTest {
namespace {

using PVA::GUI::SlideTransitionOrigin;
using PVA::GUI::TransitionAnimationState;
using PVA::GUI::TransitionAnimationType;

// Sits on the panel next to the transition and records its notifications in order, so a test can
// check both which ones arrived and when.
class Receiver : public engine::Component, public PVA::GUI::ITransitionAnimationEventReceiver {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Receiver>(*this); }
    void OnTransitionEnter() override { calls.emplace_back("enter"); }
    void OnTransitionExit() override { calls.emplace_back("exit"); }
    std::vector<std::string> calls;
};

// A 400 x 300 panel with a background and a half-transparent child picture.
class Transitions : public ThemeTests::KitScene {
protected:
    // The picture is parented to the panel's object, so a fade of the panel has to reach it too.
    // Its alpha of 0.5 differs from the panel's 1, which shows whether a fade restores separate
    // values or writes a single one.
    Transitions()
    {
        background_ = &ImageOn("Panel", nullptr, {400, 300});
        child_ = &ImageOn("Picture", &background_->Owner(), {50, 50});
        child_->SetAlpha(0.5f);
        receiver_ = &Panel().AddComponent<Receiver>();
        Frame();
    }
    engine::SceneObject& Panel() const { return background_->Owner(); }
    // Reads x only, so these tests say nothing about the y and z scale.
    float Scale() const { return Panel().Transform().LocalScale().x; }

    PVA::GUI::TransitionAnimationFactory factory_;
    engine::Image* background_ = nullptr;
    engine::Image* child_ = nullptr;
    Receiver* receiver_ = nullptr;
};

// Create reuses a component already on the object and leaves its data alone. An overload that
// doesn't fit the requested type gives null instead of an exception: slide takes an origin, fade
// takes a graphic.
TEST_F(Transitions, TheFactoryReturnsTheSameComponentWithItsFirstDataAndNoneForTheWrongOverload)
{
    auto* first = factory_.Create(TransitionAnimationType::Fade, Panel(), background_);
    auto* second = factory_.Create(TransitionAnimationType::Fade, Panel(), child_);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first->Type(), TransitionAnimationType::Fade);
    EXPECT_EQ(factory_.Create(TransitionAnimationType::Slide, Panel(), background_), nullptr);
    EXPECT_EQ(factory_.Create(TransitionAnimationType::Fade, Panel(), SlideTransitionOrigin::Left), nullptr);

    // The first call stores Right, and the later call with Left gets the same component back,
    // still set to Right.
    auto* slide = factory_.Create(TransitionAnimationType::Slide, Panel(), SlideTransitionOrigin::Right, 0.4f);
    EXPECT_EQ(factory_.Create(TransitionAnimationType::Slide, Panel(), SlideTransitionOrigin::Left), slide);
    EXPECT_EQ(static_cast<PVA::GUI::SlideTransitionAnimation*>(slide)->Origin(), SlideTransitionOrigin::Right);
}

TEST_F(Transitions, AMissingThemeSettingIsNamedInTheError)
{
    const PVA::GUI::TransitionAnimationSettingsInstaller::TransitionSettings empty;
    PVA::GUI::TransitionAnimationUiSettings settings(empty);
    try {
        // No duration is passed here, so Create has to look up the ColorAlpha settings, and the
        // empty set makes that lookup throw.
        factory_.Create(TransitionAnimationType::ColorAlpha, Panel(), background_);
        FAIL() << "no error";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Settings for transition animation ColorAlpha was not found!");
    }
    // The component is added before the settings are read, so it stays on the panel even though
    // Create threw.
    EXPECT_NE(Panel().GetComponent<PVA::GUI::ColorAlphaTransitionAnimation>(), nullptr);
}

TEST_F(Transitions, AFadeEnterGrowsThePanelAndBringsEachGraphicBackToItsOwnAlpha)
{
    auto& fade = Panel().AddComponent<PVA::GUI::FadeTransitionAnimation>();
    fade.SetTransitionData(background_, 0.2f, 0.5f);
    bool done = false;
    // Enter applies the start values inside the call: scale 0.5 from the data and alpha 0 on both
    // graphics. The checks below therefore need no frame in between.
    fade.Enter([&] { done = true; });
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_FLOAT_EQ(background_->Alpha(), 0);
    EXPECT_FLOAT_EQ(child_->Alpha(), 0);
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_EQ(receiver_->calls, std::vector<std::string>{"enter"}); // at the start, not the end
    Run(0.21);
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(background_->Alpha(), 1);
    EXPECT_FLOAT_EQ(child_->Alpha(), 0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(fade.State(), TransitionAnimationState::Entered);
}

// Exit doesn't continue from the half-faded values. It first jumps to scale 1 and the authored
// alphas, then runs its full 0.2 seconds.
TEST_F(Transitions, AFadeExitInTheMiddleOfAnEnterRestartsFromFullAndThenHidesAndShrinks)
{
    auto& fade = Panel().AddComponent<PVA::GUI::FadeTransitionAnimation>();
    fade.SetTransitionData(background_, 0.2f, 0.5f);
    fade.Enter({});
    Run(0.1);
    bool done = false;
    fade.Exit([&] { done = true; });
    EXPECT_FLOAT_EQ(Scale(), 1);
    EXPECT_FLOAT_EQ(child_->Alpha(), 0.5f);
    // The state changes as soon as Exit is called, while the panel is still visible, so Exited
    // doesn't mean that the panel is hidden yet.
    EXPECT_EQ(fade.State(), TransitionAnimationState::Exited);
    // Halfway through 0.2 seconds the picture has gone from 0.5 to about 0.25. The panel must stay
    // active until the end, or the fade would not be seen.
    Run(0.1);
    EXPECT_NEAR(child_->Alpha(), 0.25f, 0.01f);
    EXPECT_TRUE(Panel().ActiveSelf());
    Run(0.11);
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
    EXPECT_TRUE(done);
    EXPECT_EQ(receiver_->calls, (std::vector<std::string>{"enter", "exit"}));

    fade.ResetToDefaultValues(); // shown at full size with the authored alphas
    EXPECT_TRUE(Panel().ActiveSelf());
    EXPECT_FLOAT_EQ(child_->Alpha(), 0.5f);
}

// Zero-length transitions end inside the call; the steps after them still run.
TEST_F(Transitions, AnInstantExitStillHidesThePanelAndCallsBack)
{
    auto& fade = Panel().AddComponent<PVA::GUI::FadeTransitionAnimation>();
    fade.SetTransitionData(background_, 0, 0.5f);
    bool done = false;
    fade.Exit([&] { done = true; });
    EXPECT_FALSE(Panel().ActiveSelf());
    EXPECT_TRUE(done);

    auto& blocker = ImageOn("Blocker", nullptr, {1080, 1920}).Owner().AddComponent<PVA::GUI::ColorAlphaTransitionAnimation>();
    // With no graphic to fade and a duration of 0, hiding the object is all that is left for Exit
    // to do.
    blocker.SetTransitionData(nullptr, 0, 0.6f, 0);
    blocker.Exit({});
    EXPECT_FALSE(blocker.Owner().ActiveSelf());
}

// The duration is 0.2, yet no frame is run: with nothing to fade there is no tween to wait for, so
// hiding and the callback happen inside Exit.
TEST_F(Transitions, AFadeExitOfAPanelWithoutGraphicsHidesItAtOnce)
{
    auto& bare = Object("Bare");
    auto& fade = bare.AddComponent<PVA::GUI::FadeTransitionAnimation>();
    fade.SetTransitionData(nullptr, 0.2f, 0.5f);
    bool done = false;
    fade.Exit([&] { done = true; });
    EXPECT_FALSE(bare.ActiveSelf());
    EXPECT_TRUE(done);
}

TEST_F(Transitions, AColourAlphaBlockerShowsAtOnceFadesInAndHidesAfterFadingOut)
{
    auto& image = ImageOn("Blocker", nullptr, {1080, 1920});
    image.SetColor({0, 0, 0, 0});
    auto& blocker = image.Owner().AddComponent<PVA::GUI::ColorAlphaTransitionAnimation>();
    // The data reads as graphic, duration, alpha when shown and alpha when hidden: Enter ends at
    // 0.6 and Exit at 0.1.
    blocker.SetTransitionData(&image, 0.15f, 0.6f, 0.1f);
    image.Owner().SetActive(false);
    blocker.Enter({});
    EXPECT_TRUE(image.Owner().ActiveSelf());
    Run(0.16);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.6f);
    int done = 0;
    blocker.Exit([&] { ++done; });
    // At 0.1 of 0.15 seconds the object must still be active. The next 0.06 bring the total to
    // 0.16, past the end, where it is hidden and the callback has run once.
    Run(0.1);
    EXPECT_TRUE(image.Owner().ActiveSelf());
    Run(0.06);
    EXPECT_FLOAT_EQ(image.Alpha(), 0.1f);
    EXPECT_FALSE(image.Owner().ActiveSelf());
    EXPECT_EQ(done, 1);
}

TEST_F(Transitions, ASlideExitTakesHalfTheEnterTimeAndAnEnterDuringItSlidesBackFromThere)
{
    auto& slide = Panel().AddComponent<PVA::GUI::SlideTransitionAnimation>();
    slide.SetTransitionData(0.2f, SlideTransitionOrigin::Left);
    // Starts one panel width to the left. Enter moves x to 0 and leaves y at 20, so the slide is
    // purely horizontal.
    Panel().Transform().SetAnchoredPosition({-400, 20});
    slide.Enter({});
    Run(0.21);
    EXPECT_EQ(Panel().Transform().AnchoredPosition(), (engine::Vector2{0, 20}));
    slide.Exit({});
    // The exit lasts 0.1 seconds, half of 0.2, so after 0.05 the panel is halfway to -400, at
    // about -200.
    Run(0.05);
    const float x = Panel().Transform().AnchoredPosition().x;
    EXPECT_NEAR(x, -200, 1);
    slide.Enter({});
    // The stopped exit would have ended 0.05 seconds into this run, so a panel that is still
    // active proves its hiding step was dropped. The new enter takes the full 0.2 seconds from
    // -200.
    Run(0.1);
    EXPECT_TRUE(Panel().ActiveSelf()); // the exit was stopped before it could hide the panel
    Run(0.11);
    EXPECT_EQ(Panel().Transform().AnchoredPosition(), (engine::Vector2{0, 20}));

    slide.Exit({});
    Run(0.11);
    EXPECT_EQ(Panel().Transform().AnchoredPosition(), (engine::Vector2{-400, 20}));
    EXPECT_FALSE(Panel().ActiveSelf());
}

TEST_F(Transitions, ARightSlideLeavesByItsOwnWidthToTheRight)
{
    // The origin also sets the exit direction: Right ends at +400, the panel's width, where Left
    // ends at -400. Half of 0.2 seconds is enough to get there.
    auto* slide = factory_.Create(TransitionAnimationType::Slide, Panel(), SlideTransitionOrigin::Right, 0.2f);
    slide->Exit({});
    Run(0.11);
    EXPECT_EQ(Panel().Transform().AnchoredPosition(), (engine::Vector2{400, 0}));
}

} // namespace
} // namespace TransitionsTest
