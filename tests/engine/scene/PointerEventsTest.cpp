/*
 * Feeds presses, moves and releases into a scene and compares what the handlers hear, in exact
 * order, with a written list. A pointer position picks the graphic under it, the event goes to a
 * handler on that object or above it, and recorder components push "<object>:<event>" to a log
 * shared with the fixture. Some tests read values kept by a recorder, or the scene's raw touches,
 * instead. Input given straight to the scene needs a harness step before its results are checked.
 */
#include "SceneTestSupport.h"

#include "engine/scene/EventSystem.h"
#include "engine/scene/EventTrigger.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/ScrollRect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using namespace scene_test;
using engine::SceneObject;
using engine::TouchPhase;
using engine::Vector2;
using ::testing::ElementsAre;

// Objects made on the root canvas without an offset lie under this point, so the tests give their
// other positions relative to it.
const Vector2 kCentre{540, 960};

class PointerEventsTest : public ::testing::Test {
protected:
    engine::SceneHarness harness;
    engine::Scene& scene = harness.GetScene();
    Log log = NewLog();
};

// The click falls between up and exit, and the exit is part of the tap: once the finger is lifted,
// the pointer no longer rests on the button.
TEST_F(PointerEventsTest, TapGivesEnterDownUpClickExit)
{
    engine::Image& button = MakeImage(scene, "button", &harness.RootCanvas(), {100, 100});
    button.Owner().AddComponent<PointerRecorder>(log);
    harness.Tap(kCentre);
    EXPECT_THAT(*log, ElementsAre("button:enter", "button:down", "button:up", "button:click", "button:exit"));
}

TEST_F(PointerEventsTest, EventsBubbleToTheFirstHandlerUpTheTree)
{
    SceneObject& row = MakeBox(scene, "row", &harness.RootCanvas(), {300, 100});
    row.AddComponent<PointerRecorder>(log);
    // The icon is what the pointer hits, but it has no handler, so the events rise to the row and
    // are logged under the row's name.
    MakeImage(scene, "icon", &row, {50, 50});
    harness.Tap(kCentre);
    EXPECT_THAT(*log, ElementsAre("row:enter", "row:down", "row:up", "row:click", "row:exit"));
}

TEST_F(PointerEventsTest, ReleaseOutsideThePressedObjectGivesNoClick)
{
    engine::Image& button = MakeImage(scene, "button", &harness.RootCanvas(), {100, 100});
    button.Owner().AddComponent<PointerRecorder>(log);
    harness.PointerDown(kCentre);
    // The release lies 300 to the side, well past the button's half width of 50. The pointer
    // leaves first, hence exit before up, but the up still goes to the object that was pressed.
    harness.PointerUp(kCentre + Vector2(300, 0));
    EXPECT_THAT(*log, ElementsAre("button:enter", "button:down", "button:exit", "button:up"));
}

TEST_F(PointerEventsTest, DragStartsOnlyPastTheThresholdAndThenNoClickFollows)
{
    engine::Image& pad = MakeImage(scene, "pad", &harness.RootCanvas(), {600, 600});
    auto& rec = pad.Owner().AddComponent<DragRecorder>(log);
    // Three moves of 3 end 9 away from the press, which is still within the threshold, so the
    // gesture stays a tap and clicks.
    harness.Drag(kCentre, kCentre + Vector2(9, 0), 3);
    EXPECT_THAT(*log, ElementsAre("pad:enter", "pad:down", "pad:potential", "pad:up", "pad:click", "pad:exit"));

    log->clear();
    // Four moves of 10 give four drag events, so the very first move, at a distance of 10, already
    // begins the drag. The pad hears both up and end, but no click.
    harness.Drag(kCentre, kCentre + Vector2(0, 40), 4);
    EXPECT_THAT(*log, ElementsAre("pad:enter", "pad:down", "pad:potential", "pad:begin", "pad:drag", "pad:drag", "pad:drag",
                                  "pad:drag", "pad:up", "pad:end", "pad:exit"));
    // The delta is that of the last move alone, 40 / 4 = 10, not the whole way from the press.
    EXPECT_EQ(rec.lastDelta, Vector2(0, 10));

    log->clear();
    // With the threshold raised to 50, the same 40 that dragged before is a tap again.
    scene.Events().SetPixelDragThreshold(50);
    harness.Drag(kCentre, kCentre + Vector2(0, 40), 4);
    EXPECT_THAT(*log, ElementsAre("pad:enter", "pad:down", "pad:potential", "pad:up", "pad:click", "pad:exit"));
}

TEST_F(PointerEventsTest, AnObjectTakenOffstageMidDragHearsNoMoreOfThatPointer)
{
    // A second root to move the pad under. It is offstage from the start, so reparenting alone
    // takes the pad out in the middle of its drag.
    SceneObject& offstage = scene.CreateObject("offstage");
    offstage.SetOffstage(true);
    engine::Image& pad = MakeImage(scene, "pad", &harness.RootCanvas(), {600, 600});
    pad.Owner().AddComponent<DragRecorder>(log);
    harness.PointerDown(kCentre);
    harness.PointerMove(kCentre + Vector2(0, 40));
    EXPECT_THAT(*log, ElementsAre("pad:enter", "pad:down", "pad:potential", "pad:begin", "pad:drag"));

    log->clear();
    // The finger is still down here and a drag is running. The move and release that follow would
    // normally log drag, up, end and exit.
    pad.Owner().SetParent(&offstage, false);
    harness.PointerMove(kCentre + Vector2(0, 80));
    harness.PointerUp(kCentre + Vector2(0, 80));
    EXPECT_TRUE(log->empty()) << "no drag, up, end, click or exit";
}

TEST_F(PointerEventsTest, DraggingOverAnotherHandlerLiftsThePressTarget)
{
    SceneObject& list = MakeBox(scene, "list", &harness.RootCanvas(), {600, 600});
    list.AddComponent<engine::Image>();
    list.AddComponent<DragRecorder>(log);
    engine::Image& item = MakeImage(scene, "item", &list, {200, 200});
    item.Owner().AddComponent<PointerRecorder>(log);
    // The item takes the press and the list above it takes the drag. When the drag begins, the
    // item gets its up at once, before the first drag event and long before the finger lifts, and
    // so it never clicks. Enter runs from the inner object outwards, and so does exit.
    harness.Drag(kCentre, kCentre + Vector2(0, 30), 2);
    EXPECT_THAT(*log, ElementsAre("item:enter", "list:enter", "item:down", "list:potential", "list:begin", "item:up",
                                  "list:drag", "list:drag", "list:end", "item:exit", "list:exit"));
}

// Takes back the click while the press is being delivered. The other hooks are inherited, so the
// log still shows up and exit, with only the click gone.
class ClickCanceller : public PointerRecorder {
public:
    using PointerRecorder::PointerRecorder;
    // Overridden again because the inherited version would not make a ClickCanceller, and a clone
    // would then let the click through.
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ClickCanceller>(*this); }
    void OnPointerDown(engine::PointerEventData& data) override
    {
        // This override stands in for the recorder's own handler, so it has to log the press
        // itself.
        Add("down");
        data.Use();
        data.eligibleForClick = false;
        // Kept in a field because the event data is only at hand during the call, while the test
        // checks after the tap.
        usedSeen = data.Used();
    }
    bool usedSeen = false;
};

TEST_F(PointerEventsTest, AHandlerCanMarkTheEventUsedAndCancelTheClick)
{
    engine::Image& button = MakeImage(scene, "button", &harness.RootCanvas(), {100, 100});
    auto& canceller = button.Owner().AddComponent<ClickCanceller>(log);
    harness.Tap(kCentre);
    EXPECT_TRUE(canceller.usedSeen);
    EXPECT_THAT(*log, ElementsAre("button:enter", "button:down", "button:up", "button:exit"));
}

TEST_F(PointerEventsTest, QuickSecondTapCountsAsADoubleClick)
{
    engine::Image& button = MakeImage(scene, "button", &harness.RootCanvas(), {100, 100});
    auto& rec = button.Owner().AddComponent<PointerRecorder>(log);
    harness.Tap(kCentre);
    EXPECT_EQ(rec.lastClickCount, 1);
    harness.Tap(kCentre);
    EXPECT_EQ(rec.lastClickCount, 2);
    // Waits long enough for the run of taps to lapse, so the third tap starts again at 1 instead
    // of counting 3.
    harness.Step(30);
    harness.Tap(kCentre);
    EXPECT_EQ(rec.lastClickCount, 1);
}

TEST_F(PointerEventsTest, InjectedPressAndReleaseInOneFrameClick)
{
    engine::Image& button = MakeImage(scene, "button", &harness.RootCanvas(), {100, 100});
    button.Owner().AddComponent<PointerRecorder>(log);
    // Both flags are set in one call, so the press and the release wait for the same frame. That
    // single step must still deliver the full sequence, in the order of an ordinary tap.
    scene.InjectPointer(kCentre, true, true);
    harness.Step();
    EXPECT_THAT(*log, ElementsAre("button:enter", "button:down", "button:up", "button:click", "button:exit"));
}

TEST_F(PointerEventsTest, HoverWithoutPressGivesEnterAndExitUpTheTree)
{
    SceneObject& outer = MakeBox(scene, "outer", &harness.RootCanvas(), {400, 400});
    outer.AddComponent<PointerRecorder>(log);
    // The two images span -150 to -50 and 50 to 150 around the centre, so they do not overlap, and
    // both lie inside the outer box of 400.
    engine::Image& a = MakeImage(scene, "a", &outer, {100, 100}, {-100, 0});
    a.Owner().AddComponent<PointerRecorder>(log);
    engine::Image& b = MakeImage(scene, "b", &outer, {100, 100}, {100, 0});
    b.Owner().AddComponent<PointerRecorder>(log);
    // The same pointer id, 7, is used for both moves and the cancel, so they are one pointer
    // travelling. Going from one image to the other stays inside the outer box, which is why that
    // box logs one enter and no exit until the cancel.
    harness.PointerMove(kCentre + Vector2(-100, 0), 7);
    harness.PointerMove(kCentre + Vector2(100, 0), 7);
    scene.PointerCancel(7);
    harness.Step();
    EXPECT_THAT(*log, ElementsAre("a:enter", "outer:enter", "a:exit", "b:enter", "b:exit", "outer:exit"));
}

// Takes drags and hands them to the scroll view above, like a list item that also reacts to taps.
class DragForwarder : public engine::Component,
                      public engine::IInitializePotentialDragHandler,
                      public engine::IBeginDragHandler,
                      public engine::IDragHandler,
                      public engine::IEndDragHandler {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<DragForwarder>(*this); }
    // The search starts at the owner's parent, so it finds a scroll view above this object and not
    // one on it. The hooks use the result as it comes, so a forwarder has to sit below a
    // ScrollRect.
    engine::ScrollRect* Parent() const { return Owner().Parent()->GetComponentInParent<engine::ScrollRect>(); }
    // As the nearest drag handler, this component receives the drag in place of the scroll view.
    // All four hooks pass on the same event data, so the view sees a whole drag, from its
    // preparation to its end.
    void OnInitializePotentialDrag(engine::PointerEventData& d) override { Parent()->OnInitializePotentialDrag(d); }
    void OnBeginDrag(engine::PointerEventData& d) override { Parent()->OnBeginDrag(d); }
    void OnDrag(engine::PointerEventData& d) override { Parent()->OnDrag(d); }
    void OnEndDrag(engine::PointerEventData& d) override { Parent()->OnEndDrag(d); }
};

TEST_F(PointerEventsTest, ChildForwardsItsDragToTheParentScrollView)
{
    SceneObject& view = MakeBox(scene, "view", &harness.RootCanvas(), {400, 400});
    view.AddComponent<engine::Image>();
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    SceneObject& content = MakeBox(scene, "content", &view, {400, 1000});
    // Anchored to the view's top edge, stretched across it and with its pivot at the top, the
    // content rests at y = 0 and its y grows as it is pushed up. Its centre is 500 below the top,
    // so an item 300 higher lies 200 below, the middle of the 400 high view.
    content.Transform().SetAnchorMin({0, 1});
    content.Transform().SetAnchorMax({1, 1});
    content.Transform().SetPivot({0.5f, 1});
    content.Transform().SetSizeDelta({0, 1000});
    scroll.SetContent(&content);
    scroll.SetHorizontal(false);
    // The content is 600 taller than the view, so a scroll of 120 is far from either limit and
    // clamping does not alter it. Without inertia nothing is added after the release, and the
    // position can be compared exactly.
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scroll.SetInertia(false);
    // Centred in the view while the content sits at the top.
    engine::Image& item = MakeImage(scene, "item", &content, {400, 100}, {0, 300});
    item.Owner().AddComponent<DragForwarder>();

    // Five moves of 30. The first one begins the drag and becomes the starting point for the
    // scroll, so the content follows the remaining 150 - 30 = 120.
    harness.Drag(kCentre, kCentre + Vector2(0, 150), 5);
    EXPECT_EQ(content.Transform().AnchoredPosition().y, 120) << "the scroll follows from where the drag began";
}

// A row that reacts to presses and drags, as a list item does, and logs whether its release was its tap.
class PressableRow : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler {
public:
    explicit PressableRow(Log log) : log_(std::move(log)) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<PressableRow>(*this); }
    // The entries say "row" whatever the owner is called, so the inner part of the card below logs
    // as "row" too.
    void OnPointerDown(engine::PointerEventData&) override { log_->push_back("row:down"); }
    // Whether the release counts as a tap is settled before this hook runs: the flag is down if a
    // drag has begun or if the click belongs to a button further in.
    void OnPointerUp(engine::PointerEventData& data) override { log_->push_back(data.eligibleForClick ? "row:tap" : "row:up"); }
    void OnBeginDrag(engine::PointerEventData&) override { log_->push_back("row:begin"); }
    // Leaves no entry, so a drag shows in the expected lists as a single "row:begin" however many
    // moves it has.
    void OnDrag(engine::PointerEventData&) override {}

private:
    Log log_;
};

// Hears clicks only, as the toolkit's button does.
class ClickOnly : public engine::Component, public engine::IPointerClickHandler {
public:
    explicit ClickOnly(Log log) : log_(std::move(log)) {}
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ClickOnly>(*this); }
    // Uses the owner's name, so a click on the card would be told apart from one on the button.
    void OnPointerClick(engine::PointerEventData&) override { log_->push_back(Owner().Name() + ":click"); }

private:
    Log log_;
};

// A button inside a pressable row takes the tap and the row does not; elsewhere the row taps; a
// drag from the button clicks nothing; a click handler above the press target gets no click.
TEST_F(PointerEventsTest, AClickGoesToTheButtonUnderTheFingerInsideAPressableRow)
{
    // The row spans the centre; its button sits at its right end, a plain icon at its left.
    SceneObject& row = MakeBox(scene, "row", &harness.RootCanvas(), {600, 100});
    // Gives the row a graphic of its own to hit. The button covers 200 to 300 and the icon -300 to
    // -200, so a tap at the centre meets the row itself.
    row.AddComponent<engine::Image>();
    row.AddComponent<PressableRow>(log);
    MakeImage(scene, "button", &row, {100, 100}, {250, 0}).Owner().AddComponent<ClickOnly>(log);
    MakeImage(scene, "icon", &row, {100, 100}, {-250, 0});
    // Below it a clickable card whose inner part reacts to presses.
    SceneObject& card = MakeBox(scene, "card", &harness.RootCanvas(), {300, 200}, {0, -400});
    // The card lies 400 below the row and is 200 high, so the two do not overlap and each case
    // touches only one of them.
    card.AddComponent<engine::Image>();
    card.AddComponent<ClickOnly>(log);
    MakeImage(scene, "inner", &card, {100, 100}).Owner().AddComponent<PressableRow>(log);

    const Vector2 button = kCentre + Vector2(250, 0);
    const Vector2 icon = kCentre + Vector2(-250, 0);
    const Vector2 inner = kCentre + Vector2(0, -400);
    // Each case is a press, a number of moves and a release. In the first, the press rises to the
    // row because the button hears no presses, yet the click stays with the button; in the last,
    // the card's click handler stays silent.
    const struct {
        const char* name;
        Vector2 down;
        Vector2 up;
        int moves;
        std::vector<std::string> expected;
    } cases[] = {
        {"tap on the button", button, button, 0, {"row:down", "row:up", "button:click"}},
        {"tap on the row's icon", icon, icon, 0, {"row:down", "row:tap"}},
        {"tap on the row", kCentre, kCentre, 0, {"row:down", "row:tap"}},
        {"drag from the button", button, button + Vector2(0, 40), 4, {"row:down", "row:begin", "row:up"}},
        {"press-only part of a clickable card", inner, inner, 0, {"row:down", "row:tap"}},
    };
    for (const auto& c : cases) {
        // The cases share one scene and one log, so each has to start from an empty list.
        log->clear();
        harness.PointerDown(c.down);
        // Spreads the moves evenly and lands the last one on the release point: 40 in 4 moves
        // gives 10, 20, 30 and 40. With no moves the loop is skipped, and so is its division by
        // zero. The casts keep 1 / 4 from becoming 0.
        for (int step = 1; step <= c.moves; ++step) {
            harness.PointerMove(c.down + (c.up - c.down) * (static_cast<float>(step) / static_cast<float>(c.moves)));
        }
        harness.PointerUp(c.up);
        EXPECT_EQ(*log, c.expected) << c.name;
    }
}

TEST_F(PointerEventsTest, EventTriggerEntriesCanBeAddedAndRemoved)
{
    engine::Image& image = MakeImage(scene, "trigger", &harness.RootCanvas(), {100, 100});
    auto& trigger = image.Owner().AddComponent<engine::EventTrigger>();
    int downs = 0;
    int clicks = 0;
    using Type = engine::EventTrigger::Type;
    // The handlers capture the counters by reference, so the counters are declared first and
    // outlive the subscriptions.
    engine::Subscription down = trigger.Entry(Type::PointerDown).Subscribe([&](engine::PointerEventData&) { ++downs; });
    engine::Subscription click = trigger.Entry(Type::PointerClick).Subscribe([&](engine::PointerEventData&) { ++clicks; });
    harness.Tap(kCentre);
    // Ends only the click entry. The press entry hears both taps, which gives two downs and one
    // click.
    click.Dispose();
    harness.Tap(kCentre);
    EXPECT_EQ(downs, 2);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerEventsTest, RawTouchesReportPhasesAndDeltasPerFrame)
{
    // These calls go to the scene itself, so the touches are looked at only after a step. Finger 1
    // takes index 0 and finger 2 index 1.
    scene.PointerDown(1, {100, 100});
    scene.PointerDown(2, {300, 300});
    harness.Step();
    ASSERT_EQ(scene.Touches().size(), 2u);
    EXPECT_EQ(scene.Touches()[0].phase, TouchPhase::Began);
    // A frame without new input turns a touch that has just begun into a stationary one.
    harness.Step();
    EXPECT_EQ(scene.Touches()[1].phase, TouchPhase::Stationary);

    // Two moves within one frame add up: from 300, 300 by way of 310, 300 to 320, 305 makes a
    // delta of 20, 5. The press position stays where the finger first came down.
    scene.PointerMove(2, {310, 300});
    scene.PointerMove(2, {320, 305});
    harness.Step();
    EXPECT_EQ(scene.Touches()[1].phase, TouchPhase::Moved);
    EXPECT_EQ(scene.Touches()[1].deltaPosition, Vector2(20, 5));
    EXPECT_EQ(scene.Touches()[1].pressPosition, Vector2(300, 300));

    // A lifted finger is still listed for one frame, as Ended, and is gone after the next step.
    // Finger 2 then moves up to index 0, so an index does not identify a finger; fingerId does.
    scene.PointerUp(1, {100, 100});
    harness.Step();
    EXPECT_EQ(scene.Touches()[0].phase, TouchPhase::Ended);
    harness.Step();
    ASSERT_EQ(scene.Touches().size(), 1u);
    EXPECT_EQ(scene.Touches()[0].fingerId, 2);
}

TEST_F(PointerEventsTest, SelectionChangesOnPressElsewhere)
{
    SceneObject& field = MakeBox(scene, "field", &harness.RootCanvas(), {100, 100});
    scene.Events().SetSelectedGameObject(&field);
    EXPECT_EQ(scene.Events().CurrentSelectedGameObject(), &field);
    // This point is near a corner, far from the centred field. Pressing there selects nothing
    // else, so the selection ends up null instead of staying on the field.
    harness.Tap({10, 10});
    EXPECT_EQ(scene.Events().CurrentSelectedGameObject(), nullptr);
}

} // namespace
