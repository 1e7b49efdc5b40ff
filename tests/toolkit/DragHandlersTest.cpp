/*
 * Drives the drag and gesture components with a simulated pointer and checks where their views end
 * up, what their events report and whether their recognisers are dropped. A base fixture supplies
 * a fake screen helper and a gesture host; two fixtures built on it each add one component,
 * subscribe to it and run a frame before the test body starts. Pointer input is given in screen
 * pixels, while positions and deltas are checked in GUI units of two pixels. Tests let simulated
 * time pass between steps, so the length of each wait is part of what is checked.
 */
#include "KitScene.h"
#include "engine/scene/PointerEventData.h"
#include "engine/scene/gestures/GestureHost.h"
#include "toolkit/gui/Button.h"
#include "toolkit/gui/drag/DraggableButton.h"
#include "toolkit/gui/drag/DynamicPositionButton.h"
#include "toolkit/gui/scalers/GuiComponentScaler.h"
#include "toolkit/gui/drag/IGuiScreenHelper.h"
#include "toolkit/gui/drag/InputTaskService.h"
#include "toolkit/gui/drag/PaginatorCurtainHandler.h"
#include "toolkit/gui/drag/PopupResizer.h"
#include "toolkit/gui/drag/UIDragHandler.h"

#include <chrono>
#include <optional>
#include <vector>

namespace DragHandlersTest {
namespace {

using V = engine::Vector2;
using GestureType = PVA::GUI::PaginatorCurtainHandler::GestureType;

// Two screen pixels a GUI unit, origin at the screen centre.
class HalfScreen : public PVA::GUI::IGuiScreenHelper {
public:
    // Two pixels a unit here and the factor 0.5 below state the same scale, so they must change
    // together.
    V ScreenToGuiAspect() const override { return {2, 2}; }
    // The pixel (580, 960) becomes (40, 0) * 0.5 = (20, 0), and the centre (540, 960) becomes (0,
    // 0).
    V ScreenPosToGui(V p) const override { return (p - V{540, 960}) * 0.5f; }
    void NormalizeGuiContent(engine::RectTransform&, V) const override { ++normalised; }
    // Mutable because the overridden method is const and still has to count its calls.
    mutable int normalised = 0;
};

class DragHandlers : public ThemeTests::KitScene {
protected:
    // A handle at the screen centre, a 100 x 100 picture a drag can start on.
    engine::SceneObject& Handle(engine::SceneObject& parent) { return ImageOn("Handle", &parent).Owner(); }

    HalfScreen screen_;
    // Takes its scene from the inherited harness_, which is built before this member. Being
    // declared after screen_, it is destroyed before it.
    engine::GestureHost gestures_{harness_.GetScene()};
};

TEST_F(DragHandlers, ADragMovesTheViewInGuiUnitsButNotWhileHeldAndReleasingLandsItWhereTheDragWent)
{
    auto& handler = Object("Dragged").AddComponent<PVA::GUI::UIDragHandler>();
    handler.Constructor(screen_);
    std::vector<V> drags;
    auto sub = handler.OnDragAction.Subscribe([&](V d) { drags.push_back(d); });
    engine::PointerEventData data;
    handler.OnBeginDrag(data);
    // A delta of (20, -10) pixels moves the view by (10, -5) units.
    data.delta = {20, -10};
    handler.OnDrag(data);
    EXPECT_EQ(handler.Transform().AnchoredPosition(), (V{10, -5}));
    EXPECT_EQ(screen_.normalised, 1);
    // Hold places the view at (100, 0) at once. The two drags that follow leave it there but are
    // still added up, so Release puts it at 3 * (10, -5) = (30, -15), with nothing left of the
    // held position.
    handler.Hold({100, 0});
    EXPECT_EQ(handler.Transform().AnchoredPosition(), (V{100, 0}));
    handler.OnDrag(data);
    handler.OnDrag(data);
    EXPECT_EQ(handler.Transform().AnchoredPosition(), (V{100, 0}));
    handler.Release();
    EXPECT_EQ(handler.Transform().AnchoredPosition(), (V{30, -15}));
    // The action reports each drag's own delta, not the running total, and goes on doing so while
    // the view is held: one entry before Hold and two during it.
    EXPECT_EQ(drags, (std::vector<V>{{10, -5}, {10, -5}, {10, -5}}));
}

class Curtain : public DragHandlers {
protected:
    Curtain()
    {
        auto& object = Object("Curtain");
        curtain_ = &object.AddComponent<PVA::GUI::PaginatorCurtainHandler>();
        auto& handle = Handle(object);
        curtain_->Handler = handle;
        curtain_->HandlerPic = ImageOn("Pic", &handle, {20, 20});
        // Measured in GUI units, as the two pull tests show: 300 pixels are 150 units and swipe,
        // while 120 pixels are 60 units and do not, although 120 is more than 100.
        curtain_->DistanceThreshold = 100;
        curtain_->FadeRange = {0.2f, 1};
        curtain_->SwipeDirection = GestureType::SwipeUp;
        // The parts and settings above are in place before Constructor and Activate run, and the
        // listeners are added after them, so the counters hold what happens from then on.
        curtain_->Constructor(screen_, &gestures_);
        curtain_->Activate(true);
        subs_.push_back(curtain_->OnSwipe.Subscribe([this](GestureType g) { swipes_.push_back(g); }));
        subs_.push_back(curtain_->OnBeginSwipe.Subscribe([this](GestureType) { ++begins_; }));
        Frame();
    }
    float Alpha() const { return curtain_->HandlerPic->GetColor().a; }
    float Y() const { return curtain_->Transform().AnchoredPosition().y; }

    PVA::GUI::PaginatorCurtainHandler* curtain_ = nullptr;
    std::vector<GestureType> swipes_;
    int begins_ = 0;
    // Declared last, so the subscriptions are destroyed before the vector and the counter that
    // their lambdas write to.
    std::vector<engine::Subscription> subs_;
};

TEST_F(Curtain, PullingItByTheThresholdSwipesOnceAndItSpringsBack)
{
    harness_.DragAndHold({540, 960}, {540, 1260}, 30); // 150 GUI units up over 0.3 s
    // The finger is still down here, so the swipe checked below comes from passing the threshold
    // and not from letting go.
    Run(0.2);
    EXPECT_EQ(begins_, 1);
    EXPECT_EQ(swipes_, std::vector<GestureType>{GestureType::SwipeUp});
    harness_.PointerUp({540, 1260});
    // Position and fade run on different clocks: the curtain is back at exactly 0 after 0.6 s, but
    // the handle's alpha is read only after 1.1 s in all.
    Run(0.6);
    EXPECT_EQ(swipes_.size(), 1u);
    EXPECT_EQ(Y(), 0);
    Run(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 1);
}

TEST_F(Curtain, ReleasedEarlyItSwipesNothingAndMovesBackInHalfASecondWhileTheHandleFadesInOverOne)
{
    harness_.DragAndHold({540, 960}, {540, 1080}, 12); // 60 GUI units
    Run(0.1);
    EXPECT_GT(Y(), 30);
    EXPECT_LT(Alpha(), 0.8f);
    harness_.PointerUp({540, 1080});
    // Times from the release: at about 0.25 s the curtain is still on its way, at 0.55 s it is
    // home while the handle is still partly faded, and at 1.05 s the handle is opaque again.
    Frame();
    Run(0.25);
    EXPECT_GT(Y(), 0);
    Run(0.3);
    EXPECT_EQ(Y(), 0);
    EXPECT_LT(Alpha(), 1);
    Run(0.5);
    EXPECT_FLOAT_EQ(Alpha(), 1);
    EXPECT_TRUE(swipes_.empty());
}

TEST_F(Curtain, WithoutAGestureHostItStaysInert)
{
    auto& object = Object("Inert");
    auto& inert = object.AddComponent<PVA::GUI::PaginatorCurtainHandler>();
    inert.Handler = Handle(object);
    inert.Constructor(screen_, nullptr);
    inert.Activate(true);
    // The fixture's own curtain_ is active as well, so this count includes its gestures and is not
    // expected to be zero.
    const int before = gestures_.GestureCount();
    harness_.Drag({540, 960}, {540, 1400}, 20);
    EXPECT_EQ(gestures_.GestureCount(), before);
    // Recycling curtain_ alone brings the count to 0, which shows that the inert handler holds no
    // gesture on the host.
    curtain_->Recycle();
    EXPECT_EQ(gestures_.GestureCount(), 0);
}

TEST_F(DragHandlers, APortraitResizerGrowsThePopupByTheDistanceTheHandleMovesDown)
{
    auto& popup = Object("Popup", nullptr, {600, 400});
    auto& object = Object("Resizer", &popup);
    auto& resizer = object.AddComponent<PVA::GUI::PopupResizer>();
    resizer.Handler = Handle(object);
    PVA::GUI::InputTaskService polling(harness_.GetScene(), screen_);
    resizer.Constructor(popup.Transform(), &gestures_, polling);
    resizer.Activate(true);
    harness_.DragAndHold({540, 960}, {540, 930}, 3); // the pan begins on the way
    Run(0.1);
    // Read once the pan is under way, because its start may already have changed the height. From
    // here the finger goes from 930 to 870, which is 60 pixels or 30 units.
    const float before = popup.Transform().SizeDelta().y;
    harness_.PointerMove({540, 870}); // then 30 GUI units down
    Run(0.1);
    harness_.PointerUp({540, 870});
    Run(0.1);
    EXPECT_EQ(popup.Transform().SizeDelta(), (V{600, before + 30}));
    resizer.Orientation = PVA::Core::States::ApplicationOrientation::L;
    // In this orientation the x of the delta is subtracted from the width and y is ignored: 600 -
    // (-20) = 620. The sign fits the pointer poll, which reports a finger moving right as a
    // negative x.
    resizer.ResizePopup({-20, 5});
    EXPECT_EQ(popup.Transform().SizeDelta(), (V{620, before + 30}));
    // Deactivating does two things: it switches off the resizer's own object and takes its
    // gestures off the host.
    resizer.Activate(false);
    EXPECT_FALSE(object.ActiveSelf());
    EXPECT_EQ(gestures_.GestureCount(), 0);
}

// The pointer poll reports every 50 ms how far the finger went since the last poll, backwards:
// a resting finger gives (0, 0), one moving right a negative x; disposing stops it.
TEST_F(DragHandlers, ThePointerPollReportsTheFingersMovementEvery50Ms)
{
    PVA::GUI::InputTaskService polling(harness_.GetScene(), screen_);
    harness_.PointerDown({540, 960});
    std::vector<V> deltas;
    std::vector<V> gui;
    // Held in an optional so that the test can end the task midway with reset(). The first
    // callback gets the movement, the last one the finger's position in GUI units.
    std::optional<PVA::GUI::InputTaskService::TaskData> task =
        polling.StartTask([&deltas](V d) { deltas.push_back(d); }, nullptr, [&gui](V p) { gui.push_back(p); });
    harness_.Step(6, std::chrono::milliseconds(50));
    // The first poll gives (0, 0) too, so the starting position is not reported as a movement.
    EXPECT_EQ(deltas, (std::vector<V>(6, V{0, 0}))) << "a resting finger";
    deltas.clear();
    harness_.PointerMove({580, 960});
    harness_.Step(1, std::chrono::milliseconds(50));
    // The finger went 40 pixels right, 20 units: the delta is negated to -20, while the position
    // keeps its sign.
    EXPECT_EQ(deltas, (std::vector<V>{{-20, 0}}));
    EXPECT_EQ(gui.back(), (V{20, 0}));
    task.reset();
    deltas.clear();
    harness_.Step(4, std::chrono::milliseconds(50));
    EXPECT_TRUE(deltas.empty());
    harness_.PointerUp({580, 960});
}

} // namespace
} // namespace DragHandlersTest

namespace DragHandlersTest {
namespace {

class FloatingButton : public DragHandlers {
protected:
    FloatingButton()
    {
        auto& object = Object("Floating");
        object.AddComponent<engine::Image>();
        button_ = &object.AddComponent<PVA::GUI::DynamicPositionButton>();
        button_->Constructor(screen_, &gestures_);
        clicks_ = button_->OnClick.Subscribe([this] { ++clicked_; });
        Frame();
    }
    PVA::GUI::DynamicPositionButton* button_ = nullptr;
    engine::Subscription clicks_;
    int clicked_ = 0;
};

TEST_F(FloatingButton, ItBouncesInThenATapClicksButAPanMovesItWithoutClicking)
{
    // Only the fixture's single frame has passed, so the scale is still near the start of its
    // bounce. It reaches 1 within the next 0.6 s.
    EXPECT_LT(button_->Transform().LocalScale().x, 0.5f);
    Run(0.6);
    EXPECT_FLOAT_EQ(button_->Transform().LocalScale().x, 1);
    harness_.Tap({540, 960});
    Run(0.1);
    EXPECT_EQ(clicked_, 1);
    harness_.Drag({540, 960}, {640, 1060}, 10);
    Run(0.1);
    EXPECT_EQ(clicked_, 1);
    EXPECT_EQ(button_->State, PVA::GUI::DynamicPositionButton::ButtonState::None);
    // The finger went 100 pixels each way, which the screen helper halves to 50 units. The button
    // therefore ends halfway along the finger's path, and the next tap has to aim there.
    EXPECT_EQ(button_->Transform().AnchoredPosition(), (V{50, 50}));
    harness_.Tap({590, 1010}); // the canvas is one pixel a unit: the button now sits there
    Run(0.1);
    EXPECT_EQ(clicked_, 2);
    EXPECT_EQ(button_->Size(), 0);
}

TEST_F(DragHandlers, TheFactoryMakesWorkingFloatingButtonsAndRefusesAViewWithoutOne)
{
    PVA::GUI::DynamicPositionButton::CustomFactory factory(harness_.GetScene(), screen_, gestures_,
                                                          PVA::GUI::DynamicPositionButton::DefaultView());
    EXPECT_TRUE(factory.Validate());
    // Validate builds a button to check the view, so this makes sure that it leaves none in the
    // scene.
    EXPECT_EQ(harness_.GetScene().FindObject("FloatingButton"), nullptr) << "the button made to check is gone";
    auto& button = factory.Create(&harness_.RootCanvas());
    int clicked = 0;
    const auto clicks = button.OnClick.Subscribe([&clicked] { ++clicked; });
    ASSERT_TRUE(button.Background.Get() && button.Image.Get() && button.Label.Get());
    EXPECT_NE(button.Owner().GetComponent<PVA::GUI::GuiComponentScaler>(), nullptr) << "it has its scaler";
    Run(0.6);
    harness_.Tap({540, 960});
    Run(0.1);
    EXPECT_EQ(clicked, 1);

    PVA::GUI::DynamicPositionButton::CustomFactory empty(harness_.GetScene(), screen_, gestures_,
                                                        engine::ViewTemplate{"Plain", [](engine::SceneObject&) {}});
    // A view without the button component is reported by Validate as false and by Create as an
    // exception. The last check shows that neither leaves a half-made object behind.
    EXPECT_FALSE(empty.Validate());
    EXPECT_THROW(empty.Create(), std::logic_error);
    EXPECT_EQ(harness_.GetScene().FindObject("Plain"), nullptr);
}

TEST_F(FloatingButton, ATwoFingerTapDoesNotClickAndDisposalDropsTheRecognisers)
{
    Run(0.6);
    // Two pointers with different ids are down in the same frame, 20 pixels apart around the
    // button's centre.
    harness_.PointerDown({530, 960}, 0);
    harness_.PointerDown({550, 960}, 1);
    Frame();
    harness_.PointerUp({530, 960}, 0);
    harness_.PointerUp({550, 960}, 1);
    Run(0.1);
    EXPECT_EQ(clicked_, 0);
    // The button keeps two recognisers on the host. Dispose has to take off both, and the count is
    // read a frame later.
    EXPECT_EQ(gestures_.GestureCount(), 2);
    button_->Dispose();
    Frame();
    EXPECT_EQ(gestures_.GestureCount(), 0);
}

TEST_F(DragHandlers, ADraggableButtonFollowsTheFingerAndPulsesBackToItsSizeWhenLetGo)
{
    auto& button = Object("Draggable").AddComponent<PVA::GUI::DraggableButton>();
    button.Owner().AddComponent<engine::Image>();
    button.Owner().AddComponent<PVA::GUI::Button>(); // takes the press, so the release comes here
    button.Constructor(screen_);
    // 200 pixels right and 200 down become (100, -100) units.
    harness_.DragAndHold({540, 960}, {740, 760}, 10);
    EXPECT_EQ(button.Transform().AnchoredPosition(), (V{100, -100}));
    harness_.PointerUp({740, 760});
    Run(0.1);
    // The pulse dips below full size first: under 0.95 at 0.1 s, and exactly 1 again by 0.25 s.
    EXPECT_LT(button.Transform().LocalScale().x, 0.95f);
    Run(0.15);
    EXPECT_FLOAT_EQ(button.Transform().LocalScale().x, 1);
}

} // namespace
} // namespace DragHandlersTest
