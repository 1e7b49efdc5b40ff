/*
 * Plays pointer input into a headless scene and checks which gesture recognisers report, in which
 * order and with what values. Add registers a recogniser with the host and logs its state reports,
 * so most tests compare the whole log with an expected sequence. The order matters: it shows how
 * competing recognisers are settled, with losers reporting Failed before the winner's Began or
 * Ended. Input is handled as frames are stepped, and thresholds are in units of 100 pixels, so a
 * threshold of 0.1 is 10 pixels. The derived fixtures set up groups of recognisers that compete or
 * run together.
 */
#include "GestureTestSupport.h"

#include "engine/scene/Image.h"
#include "engine/scene/gestures/LongPressGestureRecognizer.h"
#include "engine/scene/gestures/PanGestureRecognizer.h"
#include "engine/scene/gestures/ScaleGestureRecognizer.h"
#include "engine/scene/gestures/SwipeGestureRecognizer.h"
#include "engine/scene/gestures/TapGestureRecognizer.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::GestureState;
using engine::Vector2;
using gesture_test::Log;

// Objects placed at anchored position zero on the root canvas are centred here, which the view
// test relies on.
constexpr Vector2 kCentre{540, 960};

class GestureTest : public ::testing::Test, public gesture_test::GestureFixture {};

TEST_F(GestureTest, TapReportsBeginOnlyWhenAsked)
{
    auto plain = Add<engine::TapGestureRecognizer>("plain");
    auto eager = Add<engine::TapGestureRecognizer>("eager");
    eager->SetSendBeginState(true);
    // Permission from one side is enough for both taps to end on the same lift.
    plain->AllowSimultaneousExecution(eager);
    harness.PointerDown(kCentre);
    EXPECT_EQ(log, (Log{"eager:Began"}));
    // A slip of 3 pixels still counts as a tap, and the reported position is where the finger went
    // down, not where it lifted.
    harness.PointerUp(kCentre + Vector2{3, 0});
    EXPECT_EQ(log, (Log{"eager:Began", "plain:Ended", "eager:Ended"}));
    EXPECT_EQ(plain->TapPosition(), kCentre);
    // The state has already gone back to Possible here, so Ended can only be seen from inside a
    // callback.
    EXPECT_EQ(plain->State(), GestureState::Possible) << "ready for the next tap";
}

TEST_F(GestureTest, TapFailsWhenHeldOrMoved)
{
    auto tap = Add<engine::TapGestureRecognizer>("tap");
    harness.PointerDown(kCentre);
    // 0.6 s is 36 frames, long enough to fail the tap by time alone; the drag below fails the next
    // one by distance.
    Wait(0.6);
    harness.PointerUp(kCentre);
    harness.Drag(kCentre, kCentre + Vector2{40, 0}, 4);
    EXPECT_EQ(log, (Log{"tap:Failed", "tap:Failed"}));
    harness.Tap(kCentre);
    EXPECT_EQ(log.back(), "tap:Ended") << "a failed tap does not spoil the next one";
}

TEST_F(GestureTest, PanWinsOverATapThatReportedItsBegin)
{
    auto tap = Add<engine::TapGestureRecognizer>("tap");
    tap->SetSendBeginState(true);
    // The drag covers 30 pixels, which stays within the tap's 50 but passes the pan's 10. The tap
    // therefore fails because the pan begins, not because of its own limit.
    tap->SetThresholdUnits(0.5f);
    auto pan = Add<engine::PanGestureRecognizer>("pan");
    pan->SetThresholdUnits(0.1f);
    pan->SetClearTrackedTouchesOnEndOrFail(true);
    harness.Drag(kCentre, kCentre + Vector2{30, 0}, 3);
    EXPECT_EQ(log, (Log{"tap:Began", "tap:Failed", "pan:Began", "pan:Executing", "pan:Ended"}));
}

// Two taps compete for the same touches: the single one may end only after the double one has
// failed.
class TapVersusDoubleTap : public GestureTest {
protected:
    // The base class is complete before this body runs, so the host that Add needs already exists.
    TapVersusDoubleTap()
    {
        single = Add<engine::TapGestureRecognizer>("single");
        twice = Add<engine::TapGestureRecognizer>("double");
        twice->SetNumberOfTapsRequired(2);
        single->RequireGestureRecognizerToFail(twice);
    }
    std::shared_ptr<engine::TapGestureRecognizer> single;
    std::shared_ptr<engine::TapGestureRecognizer> twice;
};

TEST_F(TapVersusDoubleTap, SingleTapWaitsForTheDoubleTapToFail)
{
    harness.Tap(kCentre);
    EXPECT_TRUE(log.empty()) << "the single tap waits while a second tap may follow";
    // With no second tap in these 30 frames, the double tap gives up, and its failure releases the
    // single tap that was held back.
    Wait(0.5);
    EXPECT_EQ(log, (Log{"double:Failed", "single:Ended"}));
}

TEST_F(TapVersusDoubleTap, DoubleTapWinsAndTheSingleFails)
{
    harness.Tap(kCentre);
    // Three frames are 0.05 s, well inside the time allowed for a second tap, and the 10, 10
    // offset below is near enough to count.
    harness.Step(3);
    harness.Tap(kCentre + Vector2{10, 10});
    Wait(0.5);
    EXPECT_EQ(log, (Log{"single:Failed", "double:Ended"}));
    EXPECT_EQ(twice->TapCount(), 0) << "the sequence starts over";
}

TEST_F(TapVersusDoubleTap, TapsTooFarApartAreTwoSingles)
{
    harness.Tap(kCentre);
    harness.Step(3);
    harness.Tap(kCentre + Vector2{200, 0});
    Wait(0.5);
    // The far tap breaks the double tap, which lets the first single through in time for the
    // single to see the second tap too.
    EXPECT_EQ(log, (Log{"double:Failed", "single:Ended", "single:Ended"}));
}

// The press tolerates 10 pixels of movement and the pan needs 20, so a moving finger fails the
// press before the pan can begin. Neither allows the other to run beside it.
class LongPressVersusPan : public GestureTest {
protected:
    LongPressVersusPan()
    {
        press = Add<engine::LongPressGestureRecognizer>("press");
        press->SetMinimumDurationSeconds(0.5);
        press->SetThresholdUnits(0.1f);
        pan = Add<engine::PanGestureRecognizer>("pan");
        pan->SetThresholdUnits(0.2f);
    }
    std::shared_ptr<engine::LongPressGestureRecognizer> press;
    std::shared_ptr<engine::PanGestureRecognizer> pan;
};

TEST_F(LongPressVersusPan, HoldingStillIsALongPress)
{
    harness.PointerDown(kCentre);
    // 24 frames are 0.4 s, still short of the 0.5 s minimum; the next 12 bring the hold to 0.6 s.
    Wait(0.4);
    EXPECT_TRUE(log.empty());
    Wait(0.2);
    EXPECT_EQ(log, (Log{"pan:Failed", "press:Began"}));
    // Once the press has begun, its 10 pixel limit no longer applies: moving 100 pixels continues
    // the gesture instead of failing it.
    harness.PointerMove(kCentre + Vector2{0, 50});
    harness.PointerMove(kCentre + Vector2{0, 100});
    harness.PointerUp(kCentre + Vector2{0, 100});
    EXPECT_EQ(log, (Log{"pan:Failed", "press:Began", "press:Executing", "press:Ended"}));
}

TEST_F(LongPressVersusPan, MovingFirstIsAPan)
{
    float movedAtEnd = 0;
    auto sub = pan->StateUpdated([&](engine::GestureRecognizer& g) {
        // The movement is read while Ended is being reported, because the recogniser goes back to
        // Possible afterwards.
        if (g.State() == GestureState::Ended) {
            movedAtEnd = g.TotalMovement().x;
        }
    });
    harness.DragAndHold(kCentre, kCentre + Vector2{30, 0}, 3);
    EXPECT_EQ(log, (Log{"press:Failed", "pan:Began", "pan:Executing"}));
    // Holding still for longer than the press needs must not revive it, since it has already
    // failed for this touch.
    Wait(1.0);
    harness.PointerMove(kCentre + Vector2{45, 0});
    harness.PointerMove(kCentre + Vector2{60, 0});
    harness.PointerUp(kCentre + Vector2{60, 0});
    EXPECT_EQ(log, (Log{"press:Failed", "pan:Began", "pan:Executing", "pan:Ended"}));
    // Movement counts from where the finger went down, not from where the pan passed its
    // threshold, so the total is the full 60.
    EXPECT_NEAR(movedAtEnd, 60, 1e-3f);
}

TEST_F(LongPressVersusPan, AllowedTogetherBothRun)
{
    press->AllowSimultaneousExecution(pan);
    harness.PointerDown(kCentre);
    Wait(0.6);
    // 5 pixels are within the press's limit and short of the pan's 20, so only the press goes on.
    // The 40 pixel move then starts the pan beside it.
    harness.PointerMove(kCentre + Vector2{5, 0});
    harness.PointerMove(kCentre + Vector2{40, 0});
    EXPECT_EQ(log, (Log{"press:Began", "press:Executing", "pan:Began"}));
}

// Two fingers at `a` and `b` move to `a2` and `b2` in `steps` frames, then lift.
void Pinch(gesture_test::GestureFixture& f, Vector2 a, Vector2 b, Vector2 a2, Vector2 b2, int steps)
{
    // Both fingers go down before the frame is stepped, so neither is seen alone first, which
    // could fail a pinch as a lone finger.
    f.Scene().PointerDown(0, a);
    f.Scene().PointerDown(1, b);
    f.harness.Step();
    for (int i = 1; i <= steps; ++i) {
        // Runs from 1 / steps to exactly 1, so the last frame puts both fingers on their end
        // points before they lift.
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        f.Scene().PointerMove(0, Vector2::Lerp(a, a2, t));
        f.Scene().PointerMove(1, Vector2::Lerp(b, b2, t));
        f.harness.Step();
    }
    f.Scene().PointerUp(0, a2);
    f.Scene().PointerUp(1, b2);
    f.harness.Step();
}

TEST_F(GestureTest, PinchScaleFactorMultipliesToTheDistanceRatio)
{
    auto scale = Add<engine::ScaleGestureRecognizer>("scale");
    scale->SetThresholdUnits(0.01f);
    float product = 1;
    Vector2 focus;
    auto sub = scale->StateUpdated([&](engine::GestureRecognizer&) {
        // Each multiplier is the change since the previous report, so the product is the whole
        // change. The distance grows from 200 to 400 pixels in steps of 25: 225/200 * 250/225 *
        // ... * 400/375 = 2. A report without new movement has to contribute 1.
        product *= scale->ScaleMultiplier();
        focus = scale->FocusPosition();
    });
    Pinch(*this, kCentre - Vector2{100, 0}, kCentre + Vector2{100, 0}, kCentre - Vector2{200, 0},
          kCentre + Vector2{200, 0}, 8);
    EXPECT_EQ(log, (Log{"scale:Began", "scale:Executing", "scale:Ended"}));
    EXPECT_NEAR(product, 2.0f, 1e-3f);
    // The fingers move apart evenly, so the midpoint between them stays at the centre.
    EXPECT_NEAR(focus.x, kCentre.x, 1e-3f);

    product = 1;
    scale->SetZoomSpeed(2);
    // One step only, because the speed applies to each step's ratio. Two steps, 400 to 300 to 200
    // pixels, would give 0.5 * 0.333, about 0.167, by the same formula.
    Pinch(*this, kCentre - Vector2{200, 0}, kCentre + Vector2{200, 0}, kCentre - Vector2{100, 0},
          kCentre + Vector2{100, 0}, 1);
    EXPECT_NEAR(product, 0.0f, 1e-3f) << "speed 2 doubles the change: 1 + (0.5 - 1) * 2";
}

TEST_F(GestureTest, LoneFingerIsNotAPinch)
{
    auto scale = Add<engine::ScaleGestureRecognizer>("scale");
    harness.DragAndHold(kCentre, kCentre + Vector2{20, 0}, 2);
    EXPECT_EQ(log, (Log{"scale:Failed"}));
    // The first finger is still down, so the second makes two, yet the recogniser that failed on
    // one finger does not join in late.
    harness.PointerDown(kCentre + Vector2{200, 0}, 1);
    harness.PointerMove(kCentre + Vector2{300, 0}, 1);
    EXPECT_EQ(log, (Log{"scale:Failed"})) << "it waits for the fingers to lift";
}

// Four swipes that differ only in direction see the same touches, so each drag gets one verdict
// from each of them.
class SwipeTest : public GestureTest {
protected:
    SwipeTest()
    {
        const std::pair<const char*, engine::SwipeDirection> directions[] = {
            {"left", engine::SwipeDirection::Left}, {"right", engine::SwipeDirection::Right},
            {"up", engine::SwipeDirection::Up}, {"down", engine::SwipeDirection::Down}};
        // The table order fixes the indices in swipes: left 0, right 1, up 2, down 3. The velocity
        // test reads index 3.
        for (const auto& [name, direction] : directions) {
            auto s = Add<engine::SwipeGestureRecognizer>(name);
            s->SetDirection(direction);
            // 70 pixels at no less than 200 pixels per second.
            s->SetMinimumDistanceUnits(0.7f);
            s->SetMinimumSpeedUnits(2);
            s->SetEndMode(engine::SwipeEndMode::EndImmediately);
            s->SetClearTrackedTouchesOnEndOrFail(true);
            swipes.push_back(s);
        }
        for (auto& a : swipes) {
            for (auto& b : swipes) {
                // Every pair may run together, so a swipe fails on its own direction, distance or
                // speed and not because another one won.
                if (a != b) {
                    a->AllowSimultaneousExecution(b);
                }
            }
        }
    }
    std::vector<std::shared_ptr<engine::SwipeGestureRecognizer>> swipes;
};

TEST_F(SwipeTest, DirectionAndVelocity)
{
    // Positive y is up. The cases with 10 or 5 pixels of sideways drift show that a swipe need not
    // be exactly straight.
    const struct {
        Vector2 move;
        const char* winner;
    } cases[] = {
        {{100, 0}, "right:Ended"},
        {{-100, 10}, "left:Ended"},
        {{5, 100}, "up:Ended"},
        {{0, -100}, "down:Ended"},
    };
    for (const auto& c : cases) {
        log.clear();
        // 80 px a frame: 0.8 units in 1/60 s is far above the minimum speed.
        harness.Drag(kCentre, kCentre + c.move, 1);
        // Ended has to come from the expected direction, and the next check makes sure that no
        // other direction ended too.
        ASSERT_EQ(std::count(log.begin(), log.end(), std::string(c.winner)), 1) << c.winner;
        EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& e) { return e.ends_with(":Ended"); }), 1)
            << c.winner;
        EXPECT_EQ(log.size(), 4u) << "the other three fail";
    }
    // The last case in the table was the downward drag, so the fourth swipe still holds its
    // velocity: -100 pixels are -1 unit, and -1 / (1/60) = -60.
    EXPECT_NEAR(swipes[3]->VelocityUnits().y, -60.0f, 1e-2f) << "1 unit in one 1/60 s frame";
    EXPECT_EQ(swipes[3]->EndDirection(), engine::SwipeDirection::Down);
}

TEST_F(SwipeTest, SlowOrDiagonalMovesAreNoSwipe)
{
    // 0.8 units over one second: too slow.
    harness.Drag(kCentre, kCentre + Vector2{80, 0}, 60);
    // Long and fast enough, but equal in x and y, so no direction prevails.
    harness.Drag(kCentre, kCentre + Vector2{80, 80}, 2);
    harness.Drag(kCentre, kCentre + Vector2{40, 0}, 1); // too short
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [](const std::string& e) { return e.ends_with(":Ended"); }), 0);
    // Three drags, each failed by all four swipes: 3 * 4 = 12.
    EXPECT_EQ(log.size(), 12u);
}

TEST_F(SwipeTest, ClearingTouchesLetsANewFingerSwipeAgain)
{
    for (const bool clear : {true, false}) {
        for (auto& s : swipes) {
            s->SetClearTrackedTouchesOnEndOrFail(clear);
            // At least one and at most one touch, so a finger that is still tracked leaves no room
            // for another.
            s->SetNumberOfTouchesToTrack(1, 1);
        }
        log.clear();
        harness.DragAndHold(kCentre, kCentre + Vector2{100, 0}, 1);
        // Pointer 1 swipes while pointer 0 is still held down. With clearing on, the first finger
        // was forgotten when its swipe ended and the new one counts, giving two ends; with
        // clearing off, it still fills the only place, giving one.
        harness.DragAndHold(kCentre + Vector2{0, 200}, kCentre + Vector2{100, 200}, 1, 1);
        EXPECT_EQ(std::count(log.begin(), log.end(), "right:Ended"), clear ? 2 : 1) << clear;
        // Both fingers must lift before the next round, or its first drag would start with old
        // touches still down.
        harness.PointerUp(kCentre + Vector2{100, 0});
        harness.PointerUp(kCentre + Vector2{100, 200}, 1);
    }
}

class EditorGestures : public GestureTest {
protected:
    EditorGestures()
    {
        pan = Add<engine::PanGestureRecognizer>("pan");
        pan->SetThresholdUnits(0.1f);
        scale = Add<engine::ScaleGestureRecognizer>("scale");
        scale->SetThresholdUnits(0.01f);
        // Scaling tolerates any partner, but a test can still make the pan wait for it to fail.
        scale->AllowSimultaneousExecutionWithAllGestures();
    }
    std::shared_ptr<engine::PanGestureRecognizer> pan;
    std::shared_ptr<engine::ScaleGestureRecognizer> scale;
};

TEST_F(EditorGestures, PanAfterScaleFailedOneFinger)
{
    pan->RequireGestureRecognizerToFail(scale);
    // One finger cannot pinch, so the scale fails and thereby lets the waiting pan begin.
    harness.Drag(kCentre, kCentre + Vector2{60, 0}, 6);
    EXPECT_EQ(log, (Log{"scale:Failed", "pan:Began", "pan:Executing", "pan:Ended"}));
}

TEST_F(EditorGestures, PanAfterScaleFailedPinch)
{
    pan->RequireGestureRecognizerToFail(scale);
    // Each finger moves over 100 pixels, far past the pan's 10, yet the pan has to wait for the
    // scale to fail. The scale begins instead, and that fails the pan.
    Pinch(*this, kCentre - Vector2{100, 0}, kCentre + Vector2{100, 0}, kCentre - Vector2{200, 30},
          kCentre + Vector2{200, 30}, 6);
    EXPECT_EQ(log, (Log{"pan:Failed", "scale:Began", "scale:Executing", "scale:Ended"}));
}

TEST_F(EditorGestures, SimultaneousPanAndScale)
{
    int bothExecuting = 0;
    auto sub = pan->StateUpdated([&](engine::GestureRecognizer&) {
        // Adds 1 for each pan report made while both recognisers are executing, which proves that
        // they overlap and do not merely take turns.
        bothExecuting += scale->State() == GestureState::Executing && pan->State() == GestureState::Executing;
    });
    // Both fingers rise by 200 pixels while each moves 50 outwards, so the same input is a pan and
    // a pinch.
    Pinch(*this, kCentre - Vector2{100, 0}, kCentre + Vector2{100, 0}, kCentre - Vector2{150, -200},
          kCentre + Vector2{150, 200}, 6);
    // Only the first two entries have a fixed order; after that the reports of the two gestures
    // mix.
    EXPECT_EQ(std::vector<std::string>(log.begin(), log.begin() + 2), (Log{"pan:Began", "scale:Began"}));
    EXPECT_NE(std::find(log.begin(), log.end(), "pan:Ended"), log.end());
    EXPECT_NE(std::find(log.begin(), log.end(), "scale:Ended"), log.end());
    EXPECT_GT(bothExecuting, 0);
    // The focus is the midpoint of the two fingers, which rises by 200 along with them.
    EXPECT_NEAR(pan->FocusPosition().y, kCentre.y + 200, 1e-3f);
}

TEST_F(GestureTest, SimultaneityRules)
{
    // No host is involved: CanRunWith answers from the permissions held by the two recognisers.
    auto a = std::make_shared<engine::PanGestureRecognizer>();
    auto b = std::make_shared<engine::PanGestureRecognizer>();
    auto c = std::make_shared<engine::PanGestureRecognizer>();
    EXPECT_FALSE(a->CanRunWith(*b));
    a->AllowSimultaneousExecution(b);
    EXPECT_TRUE(a->CanRunWith(*b));
    EXPECT_TRUE(b->CanRunWith(*a)) << "one side allowing is enough";
    c->AllowSimultaneousExecutionWithAllGestures();
    EXPECT_TRUE(c->CanRunWith(*a));
    a->DisallowSimultaneousExecution(c);
    EXPECT_FALSE(c->CanRunWith(*a)) << "a refusal beats allow-all";
}

TEST_F(GestureTest, ViewLimitsTheTouchesSeen)
{
    // 200 pixels square around the centre, so it reaches 100 pixels to each side.
    auto& box = Scene().CreateObject("box", &harness.RootCanvas());
    box.Transform().SetSizeDelta({200, 200});
    box.AddComponent<engine::Image>();
    // Covers 50 to 100 pixels right of and above the centre. It is a later sibling of the box, so
    // it lies in front and takes the touch at 75, 75.
    auto& cover = Scene().CreateObject("cover", &harness.RootCanvas());
    cover.Transform().SetSizeDelta({50, 50});
    cover.Transform().SetAnchoredPosition({75, 75});
    cover.AddComponent<engine::Image>();
    auto& child = Scene().CreateObject("child", &box);
    child.Transform().SetSizeDelta({20, 20});
    child.AddComponent<engine::Image>();

    auto tap = Add<engine::TapGestureRecognizer>("tap");
    tap->SetView(&box);
    harness.Tap(kCentre + Vector2{300, 0});   // outside
    harness.Tap(kCentre + Vector2{75, 75});   // over the cover in front of the box
    // Where the touch begins decides: this one starts 50 pixels above the box and ends inside it,
    // but is not seen.
    harness.Drag(kCentre + Vector2{0, 150}, kCentre + Vector2{0, 50}, 1); // begins outside
    EXPECT_TRUE(log.empty());
    harness.Tap(kCentre);                     // the child counts as the box
    harness.Tap(kCentre + Vector2{-60, 0});
    EXPECT_EQ(log, (Log{"tap:Ended", "tap:Ended"}));
    EXPECT_EQ(tap->View(), &box);
    // The box reference is invalid from here on, which is why the view is compared before this
    // line.
    Scene().DestroyImmediate(box);
    harness.Tap(kCentre);
    EXPECT_EQ(log.size(), 2u) << "a destroyed view sees nothing";
}

TEST_F(GestureTest, ResetForgetsTheTouchesUntilTheyLift)
{
    auto pan = Add<engine::PanGestureRecognizer>("pan");
    harness.DragAndHold(kCentre, kCentre + Vector2{40, 0}, 2);
    // Returns to Possible without a report: the log ends at Executing, with neither Ended nor
    // Cancelled.
    pan->Reset();
    EXPECT_EQ(pan->State(), GestureState::Possible);
    // These moves total 100 pixels but belong to the touch that was down at the reset, so they
    // start no new pan.
    harness.PointerMove(kCentre + Vector2{90, 0});
    harness.PointerMove(kCentre + Vector2{140, 0});
    harness.PointerUp(kCentre + Vector2{140, 0});
    EXPECT_EQ(log, (Log{"pan:Began", "pan:Executing"}));
    harness.Drag(kCentre, kCentre + Vector2{40, 0}, 2);
    EXPECT_EQ(log, (Log{"pan:Began", "pan:Executing", "pan:Began", "pan:Executing", "pan:Ended"}));
}

TEST_F(GestureTest, CancelledTouchCancelsARunningGesture)
{
    auto pan = Add<engine::PanGestureRecognizer>("pan");
    auto press = Add<engine::LongPressGestureRecognizer>("press");
    // Without this, the start of the pan would fail the press, and the log would show its failure
    // before the pan's Began.
    press->AllowSimultaneousExecution(pan);
    harness.DragAndHold(kCentre, kCentre + Vector2{40, 0}, 2);
    Scene().PointerCancel(0);
    harness.Step();
    // The pan had begun, so it reports Cancelled; the press never did, so it reports Failed.
    EXPECT_EQ(log, (Log{"pan:Began", "pan:Executing", "press:Failed", "pan:Cancelled"}))
        << "the long press may run with the pan and fails only on its own threshold";
}

TEST_F(GestureTest, RemovedOrDisposedRecognisersStopReporting)
{
    auto pan = Add<engine::PanGestureRecognizer>("pan");
    auto tap = Add<engine::TapGestureRecognizer>("tap");
    EXPECT_EQ(host.GestureCount(), 2);
    // A callback that disposes its own recogniser mid-report.
    auto sub = pan->StateUpdated([&](engine::GestureRecognizer& g) {
        // Disposing at Began must silence the rest of the drag, so neither Executing nor Ended may
        // follow in the log.
        if (g.State() == GestureState::Began) {
            g.Dispose();
        }
    });
    harness.Drag(kCentre, kCentre + Vector2{60, 0}, 3);
    // Disposing also takes the recogniser out of the host, without a call to RemoveGesture.
    EXPECT_FALSE(host.HasGesture(*pan));
    host.RemoveGesture(*tap);
    harness.Tap(kCentre);
    // The tap's failure comes from the drag; the tap made after its removal adds nothing.
    EXPECT_EQ(log, (Log{"tap:Failed", "pan:Began"}));
    EXPECT_EQ(host.GestureCount(), 0);
}

} // namespace
