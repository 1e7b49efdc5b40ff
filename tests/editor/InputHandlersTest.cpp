// The screen-wide gestures: which touches the view and the editor report as app-wide input, and
// which controls under the finger keep a press or a swipe for themselves.
#include "model/widgets/WidgetTestKit.h"

#include "editor/input/EditorInputHandler.h"
#include "editor/input/GlobalInputHandler.h"
#include "editor/input/ViewInputHandler.h"
#include "engine/scene/Image.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/gestures/GestureHost.h"
#include "model/controls/ControlModel.h"
#include "presentation/facades/ControlFacade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace InputHandlersTest {
namespace {

using namespace PVA::Core::Models;
using PVA::Core::Services::EditorInputHandler;
using PVA::Core::Services::ViewInputHandler;
using Type = PVA::Core::Signals::GlobalInputEventGestureType;
using Types = std::vector<Type>;
using engine::Vector2;

constexpr Vector2 kCentre{540, 960};
constexpr float kPressDelay = 0.5F;

// A 100 dpi host, so one unit is 100 pixels. The editor view covers the upper half of the screen.
class InputHandlersTest : public ::testing::Test {
protected:
    InputHandlersTest()
    {
        auto& view = harness_.GetScene().CreateObject("EditorView", &harness_.RootCanvas());
        view.AddComponent<engine::Image>();
        auto& rect = view.Transform();
        rect.SetAnchorMin({0, 0.5F});
        rect.SetAnchorMax({1, 1});
        rect.SetSizeDelta({0, 0});
        editorView_ = &view;
        ViewInputHandler::Services services;
        services.controlsUnderScreenPos = [this](Vector2) { return below_; };
        services.isOverToolBar = [](Vector2 at) { return at.y < 200; };
        viewHandler_ = std::make_unique<ViewInputHandler>(host_, harness_.GetScene(), kPressDelay, std::move(services));
        editorHandler_ = std::make_unique<EditorInputHandler>(host_, harness_.GetScene(), editorView_);
        global_ = std::make_unique<PVA::Core::Services::GlobalInputHandler>(*viewHandler_, *editorHandler_);
        listening_ = PVA::Core::Signals::GlobalInputEvent::SubscribeToken([this](const auto& data) {
            // Repeated steps of one gesture are logged once in a row.
            if (raised_.empty() || raised_.back() != data.Type || (data.Type != Type::Pan && data.Type != Type::ZoomIn)) {
                raised_.push_back(data.Type);
            }
            EXPECT_NE(data.Gesture, nullptr) << "every report carries its recogniser";
        });
        harness_.Step();
    }
    ~InputHandlersTest() override
    {
        for (const auto& facade : facades_) {
            facade->Control()->SetFacade(nullptr);
        }
    }

    // Makes the pointer land on a control of that kind.
    std::shared_ptr<ControlModel> Below(ControlType type)
    {
        auto control = WidgetTest::NewTyped("below", type);
        auto facade = std::make_shared<PVA::GUI::ControlFacade>(control);
        control->SetFacade(facade);
        facades_.push_back(facade);
        below_ = {facade};
        return control;
    }
    // A quick flick of 300 px in five frames.
    void Flick(Vector2 from, Vector2 by) { harness_.Drag(from, from + by, 5); }
    bool Raised(Type type) const { return std::find(raised_.begin(), raised_.end(), type) != raised_.end(); }
    Types Only(std::initializer_list<Type> kinds) const
    {
        Types kept;
        std::copy_if(raised_.begin(), raised_.end(), std::back_inserter(kept),
                     [&kinds](Type t) { return std::find(kinds.begin(), kinds.end(), t) != kinds.end(); });
        return kept;
    }

    engine::SceneHarness harness_;
    engine::GestureHost host_{harness_.GetScene(), 100};
    engine::SceneObject* editorView_ = nullptr;
    ViewInputHandler::Facades below_;
    std::vector<std::shared_ptr<PVA::GUI::ControlFacade>> facades_;
    std::unique_ptr<ViewInputHandler> viewHandler_;
    std::unique_ptr<EditorInputHandler> editorHandler_;
    std::unique_ptr<PVA::Core::Services::GlobalInputHandler> global_;
    Types raised_;
    engine::Subscription listening_;
};

TEST_F(InputHandlersTest, ATapIsReportedDownThenUp)
{
    harness_.Tap(kCentre);
    EXPECT_EQ(Only({Type::TapDown, Type::TapUp}), (Types{Type::TapDown, Type::TapUp}));
}

struct PressCase {
    ControlType below;
    bool raised;
};

class LongPress : public InputHandlersTest, public ::testing::WithParamInterface<PressCase> {};

// The kinds that take a long press themselves keep it; elsewhere it is reported.
TEST_P(LongPress, IsReportedUnlessTheControlTakesItItself)
{
    Below(GetParam().below);
    harness_.PointerDown(kCentre);
    harness_.Step(static_cast<int>(kPressDelay * 60) + 6);
    harness_.PointerUp(kCentre);
    harness_.Step();
    EXPECT_EQ(Raised(Type::Press), GetParam().raised);
    EXPECT_EQ(viewHandler_->CurrentGestureType(), Type::None) << "the press is over with the lift";
}

INSTANTIATE_TEST_SUITE_P(InputHandlers, LongPress,
                         ::testing::Values(PressCase{ControlType::Label, true}, PressCase{ControlType::Panel, true},
                                           PressCase{ControlType::Button, false}, PressCase{ControlType::Slider, false},
                                           PressCase{ControlType::Checkbox, false}, PressCase{ControlType::Radiobutton, false},
                                           PressCase{ControlType::Toggle, false},
                                           PressCase{ControlType::ClipboardManagerMainPanel, false},
                                           PressCase{ControlType::DesktopMainPanel, false}));

struct SwipeCase {
    const char* name;
    ControlType below;
    bool horizontalScroll;
    Vector2 from;
    Vector2 by;
    Types raised;
};

class Swipe : public InputHandlersTest, public ::testing::WithParamInterface<SwipeCase> {};

// A quick flick is one swipe in its direction, unless it starts on a control that follows a
// finger sideways or ends on the tool bar.
TEST_P(Swipe, IsReportedOnceUnlessAControlOrTheToolBarKeepsIt)
{
    const auto control = Below(GetParam().below);
    if (GetParam().horizontalScroll) {
        control->IsScrollable().SetValue(true);
        control->ChangeScrollOrientation(Orientation::Horizontal);
    }
    Flick(GetParam().from, GetParam().by);
    EXPECT_EQ(Only({Type::SwipeLeft, Type::SwipeRight, Type::SwipeUp, Type::SwipeDown}), GetParam().raised);
}

INSTANTIATE_TEST_SUITE_P(
    InputHandlers, Swipe,
    ::testing::Values(SwipeCase{"LeftOnALabel", ControlType::Label, false, kCentre, {-300, 0}, {Type::SwipeLeft}},
                      SwipeCase{"RightOnALabel", ControlType::Label, false, kCentre, {300, 0}, {Type::SwipeRight}},
                      SwipeCase{"UpOnALabel", ControlType::Label, false, kCentre, {0, 300}, {Type::SwipeUp}},
                      SwipeCase{"DownOnALabel", ControlType::Label, false, kCentre, {0, -300}, {Type::SwipeDown}},
                      SwipeCase{"OnAVerticallyScrollingPanel", ControlType::Panel, false, kCentre, {-300, 0}, {Type::SwipeLeft}},
                      SwipeCase{"OnASlider", ControlType::Slider, false, kCentre, {-300, 0}, {}},
                      SwipeCase{"OnAnInputField", ControlType::InputField, false, kCentre, {-300, 0}, {}},
                      SwipeCase{"OnATouchpad", ControlType::TouchpadInputEmulator, false, kCentre, {-300, 0}, {}},
                      SwipeCase{"OnAHorizontallyScrollingPanel", ControlType::Panel, true, kCentre, {-300, 0}, {}},
                      SwipeCase{"EndingOnTheToolBar", ControlType::Label, false, {540, 290}, {0, -250}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputHandlersTest, NoSwipeWhileAReportedLongPressLasts)
{
    Below(ControlType::Label);
    harness_.PointerDown(kCentre);
    harness_.Step(static_cast<int>(kPressDelay * 60) + 6);
    ASSERT_TRUE(Raised(Type::Press));
    for (int step = 1; step <= 5; ++step) {
        harness_.PointerMove(kCentre + Vector2{-60.0F * step, 0});
    }
    harness_.PointerUp(kCentre + Vector2{-300, 0});
    harness_.Step();
    EXPECT_FALSE(Raised(Type::SwipeLeft));
}

// A slow drag is no swipe: the view marks a pan, and a flick that starts during it is refused.
TEST_F(InputHandlersTest, ASlowDragIsNoSwipe)
{
    Below(ControlType::Label);
    harness_.Drag(kCentre, kCentre + Vector2{-300, 0}, 180);
    EXPECT_FALSE(Raised(Type::SwipeLeft));
    harness_.DragAndHold(kCentre, kCentre + Vector2{-100, 0}, 60);
    EXPECT_EQ(viewHandler_->CurrentGestureType(), Type::Pan);
    EXPECT_FALSE(viewHandler_->IsGestureAllowed(Type::Press)) << "no press during a pan";
    harness_.PointerUp(kCentre + Vector2{-100, 0});
    harness_.Step();
    EXPECT_EQ(viewHandler_->CurrentGestureType(), Type::None);
}

// Two fingers moving apart zoom and never pan; one finger on the editor view pans it.
TEST_F(InputHandlersTest, APinchZoomsWithoutPanningAndOneFingerPansTheEditorView)
{
    const Vector2 a{440, 1400};
    const Vector2 b{640, 1400};
    harness_.PointerDown(a, 0);
    harness_.PointerDown(b, 1);
    for (int step = 1; step <= 6; ++step) {
        harness_.PointerMove(a - Vector2{20.0F * step, 0}, 0);
        harness_.PointerMove(b + Vector2{20.0F * step, 0}, 1);
    }
    harness_.PointerUp(a - Vector2{120, 0}, 0);
    harness_.PointerUp(b + Vector2{120, 0}, 1);
    harness_.Step();
    EXPECT_EQ(Only({Type::ZoomBegin, Type::ZoomIn, Type::ZoomEnd, Type::PanStart, Type::Pan, Type::PanEnd}),
              (Types{Type::ZoomBegin, Type::ZoomIn, Type::ZoomEnd}));

    raised_.clear();
    harness_.Drag(a, a + Vector2{0, 150}, 60);
    EXPECT_EQ(Only({Type::ZoomBegin, Type::PanStart, Type::Pan, Type::PanEnd}), (Types{Type::PanStart, Type::Pan, Type::PanEnd}));

    raised_.clear();
    harness_.Drag({540, 600}, {540, 750}, 60);
    EXPECT_FALSE(Raised(Type::PanStart)) << "below the editor view nothing pans";
}

// The editor's pan leaves the view's swipes alone: over the editor view a flick is still a swipe.
TEST_F(InputHandlersTest, AFlickOverTheEditorViewIsStillASwipe)
{
    Below(ControlType::Label);
    Flick({540, 1400}, {-300, 0});
    EXPECT_TRUE(Raised(Type::SwipeLeft));
    EXPECT_TRUE(Raised(Type::PanStart));
}

} // namespace
} // namespace InputHandlersTest
