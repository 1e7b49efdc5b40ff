// Screen-wide gestures in the composed app: in the editor a pinch zooms and neither pans nor
// drags, and a swipe on a slider does nothing else; in View mode the gestures keep their meaning.
#include "app/installers/ComposedLayoutPointerFixture.h"
#include "editor/commands/EditorUndoRedoStackService.h"
#include "editor/services/ControlInputManager.h"
#include "editor/states/GridState.h"
#include "editor/states/GridStateController.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/gestures/GestureHost.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "model/contracts/ILayout.h"
#include "model/controls/ControlModel.h"
#include "presentation/grid/ScreenHelper.h"
#include "shell/GuiInstallerSettings.h"
#include "presentation/facades/ControlFacade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

namespace ComposedGesturesTest {
namespace {

using Type = PVA::Core::Signals::GlobalInputEventGestureType;
using Types = std::vector<Type>;
using PVA::GUI::ControlFacade;

class Gestures : public pva_test::ComposedLayoutPointerFixture {
protected:
    void Listen()
    {
        listening_ = PVA::Core::Signals::GlobalInputEvent::SubscribeToken([this](const auto& data) { raised_.push_back(data.Type); });
    }
    Types Only(std::initializer_list<Type> kinds) const
    {
        Types kept;
        for (Type type : raised_) {
            // Repeated steps of one gesture count once in a row.
            if (std::find(kinds.begin(), kinds.end(), type) != kinds.end() && (kept.empty() || kept.back() != type)) {
                kept.push_back(type);
            }
        }
        return kept;
    }
    Types Swipes() const { return Only({Type::SwipeLeft, Type::SwipeRight, Type::SwipeUp, Type::SwipeDown}); }
    // A quick flick: three frames, then the lift.
    void Flick(engine::Vector2 from, engine::Vector2 by)
    {
        scene_.PointerDown(0, from);
        Frame();
        for (int step = 1; step <= 3; ++step) {
            scene_.PointerMove(0, from + by * (step / 3.0F));
            Frame();
        }
        scene_.PointerUp(0, from + by);
        Frames(3);
    }
    void Hold(engine::Vector2 at)
    {
        scene_.PointerDown(0, at);
        Frames(50);
        scene_.PointerUp(0, at);
        Frames(3);
    }
    // Two fingers `from` apart around `at` spread to `to` apart, in eight steps, then lift.
    void Pinch(engine::Vector2 at, float from, float to)
    {
        const engine::Vector2 half{from / 2, 0};
        scene_.PointerDown(0, at - half);
        scene_.PointerDown(1, at + half);
        Frame();
        for (int step = 1; step <= 8; ++step) {
            const engine::Vector2 now{(from + (to - from) * (step / 8.0F)) / 2, 0};
            scene_.PointerMove(0, at - now);
            scene_.PointerMove(1, at + now);
            Frames(2);
        }
        scene_.PointerUp(0, at - engine::Vector2{to / 2, 0});
        scene_.PointerUp(1, at + engine::Vector2{to / 2, 0});
        Frames(3);
    }
    const engine::RectTransform& EditorView() const { return PVA::GUI::ScreenHelper::Instance()->EditorView()->Transform(); }
    engine::Vector2 ViewScale() const { return {EditorView().LocalScale().x, EditorView().LocalScale().y}; }
    std::string ActiveWidget() const { return layout_->GetActiveWidget() ? layout_->GetActiveWidget()->Uid() : std::string(); }
    std::shared_ptr<ControlFacade> Selected() const
    {
        return container_->Resolve<PVA::Core::Services::ControlInputManager>().SelectedControl();
    }
    engine::Vector2 At(const std::string& uid) const { return Control(uid)->Position().Value(); }
    bool GridIsDefault() const { return container_->Resolve<PVA::Core::Services::ControlInputManager>().IsGridDefault(); }

    Types raised_;
    engine::Subscription listening_;
};

class EditorGestures : public Gestures {
protected:
    void SetUp() override
    {
        SetUpLayout(true);
        Listen();
    }
};

class ViewGestures : public Gestures {
protected:
    void SetUp() override
    {
        SetUpLayout(false);
        Listen();
    }
};

// One finger rests on the selected control while another moves away from it, then they lift
// one after the other: the editor hears a zoom and no pan, the control is not dragged, and neither
// lift counts as a tap.
TEST_F(EditorGestures, APinchOnTheSelectedControlZoomsWithoutPanningOrDragging)
{
    Tap(Centre("Checkbox_h-lock"));
    ASSERT_TRUE(ControlFacade::Of(*Control("h-lock"))->IsSelected);
    raised_.clear();
    const engine::Vector2 a = Centre("Checkbox_h-lock");
    const engine::Vector2 b = a + engine::Vector2{0, -Cell() * 1.2F};
    scene_.PointerDown(0, a);
    scene_.PointerDown(1, b);
    Frame();
    bool gridMoved = false;
    for (int step = 1; step <= 4; ++step) {
        scene_.PointerMove(1, b - engine::Vector2{0, Cell() * 0.2F * step});
        Frames(2);
        gridMoved = gridMoved || !GridIsDefault();
    }
    scene_.PointerUp(0, a);
    Frames(2);
    scene_.PointerUp(1, b - engine::Vector2{0, Cell() * 0.8F});
    Frames(3);

    EXPECT_EQ(Only({Type::ZoomBegin, Type::ZoomIn, Type::ZoomEnd, Type::PanStart, Type::Pan, Type::PanEnd}),
              (Types{Type::ZoomBegin, Type::ZoomIn, Type::ZoomEnd}));
    EXPECT_FALSE(gridMoved) << "no drag began under the pinch";
    EXPECT_EQ(At("h-lock"), (engine::Vector2{1, 8}));
    EXPECT_FALSE(container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>().CanUndo());
    EXPECT_TRUE(ControlFacade::Of(*Control("h-lock"))->IsSelected) << "a finger lifting after a pinch is no tap";
}

// A flick over the free cells is a swipe; the same flick on the slider is none, and it changes
// neither the selection nor any control's place, nor the widget shown.
TEST_F(EditorGestures, ASwipeOnASliderDoesNothingElse)
{
    Tap(Centre("Checkbox_h-lock"));
    const auto selected = Selected();
    ASSERT_NE(selected, nullptr);
    const std::string widget = ActiveWidget();
    const engine::Vector2 free = Centre("Checkbox_h-lock") + engine::Vector2{Cell() * 1.5F, -Cell() * 1.5F};
    raised_.clear();
    Flick(free, {-Cell() * 3, 0});
    ASSERT_EQ(Swipes(), (Types{Type::SwipeLeft})) << "a flick here is a swipe";

    raised_.clear();
    Flick(Centre("Slider_h-volume"), {-Cell() * 3, 0});
    EXPECT_EQ(Swipes(), Types{});
    EXPECT_EQ(Selected(), selected);
    EXPECT_FALSE(ControlFacade::Of(*Control("h-volume"))->IsSelected);
    EXPECT_TRUE(GridIsDefault());
    EXPECT_EQ(At("h-volume"), (engine::Vector2{1, 7}));
    EXPECT_FALSE(container_->Resolve<PVA::Core::Services::EditorUndoRedoStackService>().CanUndo());
    EXPECT_EQ(ActiveWidget(), widget);
}

// A wide pinch zooms the editor view in up to the authored bound; one finger then moves the
// zoomed view, as far as the layout still covers the screen. Leaving the editor undoes both.
TEST_F(EditorGestures, APinchZoomsTheEditorViewAndAPanMovesItWithinTheScreen)
{
    const auto& bounds = container_->Resolve<PVA::Installers::GuiInstallerSettings>().MaxScaleForEditor;
    const engine::Vector2 middle{540, 960};
    Pinch(middle, 200, 300);
    const engine::Vector2 zoomed = ViewScale();
    EXPECT_GT(zoomed.x, 1.2F);
    EXPECT_LT(zoomed.x, bounds.x);
    EXPECT_EQ(EditorView().AnchoredPosition(), (engine::Vector2{0, 0})) << "the first pinch zooms about the centre";
    Pinch(middle, 100, 1000);
    EXPECT_EQ(ViewScale(), bounds);

    const auto canvas = PVA::GUI::ScreenHelper::Instance()->UICanvasSize();
    const engine::Vector2 reach{canvas.width * (bounds.x - 1) / 2, canvas.height * (bounds.y - 1) / 2};
    Drag(middle, {200, -150});
    const engine::Vector2 moved = EditorView().AnchoredPosition();
    EXPECT_GT(moved.x, 0);
    EXPECT_LT(moved.y, 0);
    EXPECT_TRUE(GridIsDefault());
    for (int pan = 0; pan < 6; ++pan) {
        Drag(middle - engine::Vector2{400, 0}, {800, 0});
    }
    EXPECT_NEAR(EditorView().AnchoredPosition().x, reach.x, 0.01F) << "the layout's left edge stops at the screen's";
    EXPECT_GE(EditorView().AnchoredPosition().y, -reach.y);

    container_->Resolve<PVA::Core::Controllers::AppModeStateController>().SetAppModeState(PVA::Core::States::AppModeType::View, {});
    Frames(3);
    EXPECT_EQ(ViewScale(), (engine::Vector2{1, 1}));
    EXPECT_EQ(EditorView().AnchoredPosition(), (engine::Vector2{0, 0}));
}

// In View mode a flick on a label is a swipe and on the slider none; a long press on the panel
// is reported and on a button not (the button's own long tap takes it); a tap is down, then up.
TEST_F(ViewGestures, TheGesturesKeepTheirViewMeaning)
{
    // The free rows: the other widgets have no button there either.
    const engine::Vector2 free = Centre("Checkbox_h-lock") + engine::Vector2{0, -Cell() * 1.5F};
    Flick(Centre("Label_h-title"), {-Cell() * 3, 0});
    EXPECT_EQ(Swipes(), (Types{Type::SwipeLeft}));
    raised_.clear();
    Flick(Centre("Slider_h-volume"), {Cell() * 3, 0});
    EXPECT_EQ(Swipes(), Types{});

    raised_.clear();
    Hold(free);
    EXPECT_EQ(Only({Type::Press}), (Types{Type::Press}));
    raised_.clear();
    Hold(Centre("Button_h-lights"));
    EXPECT_EQ(Only({Type::Press}), Types{});

    raised_.clear();
    Tap(Centre("Label_h-title"));
    EXPECT_EQ(Only({Type::TapDown, Type::TapUp}), (Types{Type::TapDown, Type::TapUp}));
}

// Outside the editor a pinch or a pan leaves the view as it is.
TEST_F(ViewGestures, NothingZoomsOrPans)
{
    const engine::Vector2 middle{540, 960};
    raised_.clear();
    Pinch(middle, 100, 1000);
    ASSERT_EQ(Only({Type::ZoomIn}), (Types{Type::ZoomIn})) << "the pinch was recognised";
    Drag(middle, {200, -150});
    EXPECT_EQ(ViewScale(), (engine::Vector2{1, 1}));
    EXPECT_EQ(EditorView().AnchoredPosition(), (engine::Vector2{0, 0}));
}

} // namespace
} // namespace ComposedGesturesTest
