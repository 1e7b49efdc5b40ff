/*
 * Two static calculations of EditorViewZoom, the position limit and the scale limit, are checked
 * from tables of plain numbers. The panning tests instead run the object in a scene: pointer input
 * goes through the harness, gesture events are raised by hand, and Update then moves the view. The
 * view is registered with the screen helper before the zoom object starts, because the zoom object
 * is not handed one. Stop has to bring the view back to rest.
 */
#include "editor/states/EditorViewZoom.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneHarness.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/gestures/ScaleGestureRecognizer.h"
#include "foundation/events/catalogue/AppEvents.h"
#include "presentation/grid/ScreenHelper.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using PVA::Core::States::EditorViewZoom;

// Position is the offset of the layout from the centre of the canvas, so {0, 0} is at rest.
struct PositionCase {
    const char* what;
    engine::Vector2 position;
    engine::Vector2 scale;
    engine::Vector2 expected;
};

// A 200 x 100 canvas.
class Validation : public ::testing::TestWithParam<PositionCase> {};

// The reach on an axis is half of what the scaled layout has in excess of the canvas: size *
// (scale - 1) / 2. For 200 x 100 at scale 2 that is 100 across and 50 up or down. An offset beyond
// it would uncover a strip of screen and is cut back to it.
TEST_P(Validation, KeepsTheScaledLayoutOverTheScreen)
{
    const auto& c = GetParam();
    const engine::Vector2 got = EditorViewZoom::ValidatedPosition(c.position, c.scale, {200, 100});
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
}

// The axes are limited separately. With scale {3, 1} the reach is 200 by 0, so {250, 10} becomes
// {200, 0}. Below scale 1 the formula would go negative; the reach is then zero and the layout
// stays centred, as y does with scale {2, 0.5}, where x still may go to 100.
INSTANTIATE_TEST_SUITE_P(EditorViewZoom, Validation,
                         ::testing::Values(PositionCase{"scale 1 at rest", {0, 0}, {1, 1}, {0, 0}},
                                           PositionCase{"scale 1 moved back to the centre", {30, -20}, {1, 1}, {0, 0}},
                                           PositionCase{"zoomed, inside the reach", {50, 20}, {2, 2}, {50, 20}},
                                           PositionCase{"zoomed, on the reach", {100, -50}, {2, 2}, {100, -50}},
                                           PositionCase{"too far right", {150, 0}, {2, 2}, {100, 0}},
                                           PositionCase{"too far left", {-150, 0}, {2, 2}, {-100, 0}},
                                           PositionCase{"too far up", {0, 80}, {2, 2}, {0, 50}},
                                           PositionCase{"too far down", {0, -80}, {2, 2}, {0, -50}},
                                           PositionCase{"each axis by its own scale", {250, 10}, {3, 1}, {200, 0}},
                                           PositionCase{"both axes at once", {-400, 400}, {3, 3}, {-200, 100}},
                                           PositionCase{"zoomed out stays centred", {10, -5}, {0.5F, 0.5F}, {0, 0}},
                                           PositionCase{"zoomed out on one axis only", {150, 30}, {2, 0.5F}, {100, 0}}));

// One multiplier serves both axes, while each axis starts from its own scale.
struct ScaleCase {
    const char* what;
    engine::Vector2 scale;
    float multiplier;
    engine::Vector2 expected;
};

// Takes a scale, a multiplier and bounds that differ per axis, so that one axis can hit its limit
// while the other is still inside.
class Zoom : public ::testing::TestWithParam<ScaleCase> {};

// Bounds (0.5, 1) to (3, 2).
TEST_P(Zoom, StaysWithinTheBounds)
{
    const auto& c = GetParam();
    const engine::Vector2 got = EditorViewZoom::ZoomedScale(c.scale, c.multiplier, {0.5F, 1}, {3, 2});
    EXPECT_FLOAT_EQ(got.x, c.expected.x) << c.what;
    EXPECT_FLOAT_EQ(got.y, c.expected.y) << c.what;
}

// When one axis leaves the bounds, the whole result becomes that bound instead of a per-axis
// clamp. {1, 1.5} times 1.5 is {1.5, 2.25}: y is over 2, so the answer is {3, 2} and not {1.5, 2}.
// Likewise {1, 1.2} times 0.8 is {0.8, 0.96}: y is under 1, so the answer is {0.5, 1}.
INSTANTIATE_TEST_SUITE_P(EditorViewZoom, Zoom,
                         ::testing::Values(ScaleCase{"within", {1, 1}, 1.5F, {1.5F, 1.5F}},
                                           ScaleCase{"no change", {2, 1.5F}, 1, {2, 1.5F}},
                                           ScaleCase{"one axis over its maximum gives the maximum", {1, 1.5F}, 1.5F, {3, 2}},
                                           ScaleCase{"both over", {2.5F, 1.9F}, 2, {3, 2}},
                                           ScaleCase{"one axis under its minimum gives the minimum", {1, 1.2F}, 0.8F, {0.5F, 1}},
                                           ScaleCase{"both under", {0.6F, 1.1F}, 0.5F, {0.5F, 1}}));

// The three conditions of a pan and its outcome. The view moves only if it is zoomed, moving is
// permitted and the finger did not start over the GUI; each failing case breaks just one of these.
struct PanCase {
    const char* what;
    bool zoomed;
    bool mayMove;
    bool overGui;
    bool moves;
};

// A zoomed editor view covering the screen; one finger moves 60 pixels right and 40 down.
class Panning : public ::testing::TestWithParam<PanCase> {
protected:
    using Type = PVA::Core::Signals::GlobalInputEventGestureType;

    Panning()
    {
        auto& view = harness_.GetScene().CreateObject("EditorView", &harness_.RootCanvas());
        // Filling the canvas makes an anchored position of {0, 0} the resting place that the
        // offsets are measured from.
        view.Transform().StretchToFill();
        view_ = &view;
        screen_.SetEditorView(view_);
    }
    // Gesture events are raised directly, with a recognizer that was fed no touches, so the test
    // decides when a pan or zoom step happens.
    void Raise(Type type) { PVA::Core::Signals::GlobalInputEvent::Invoke({type, pinch_}); }

    // The harness comes first because the screen helper is built on its root canvas, and it
    // outlives the helper. The view pointer does not own: the object belongs to the harness's
    // scene.
    engine::SceneHarness harness_;
    PVA::GUI::ScreenHelper screen_{harness_.RootCanvas()};
    engine::SceneObject* view_ = nullptr;
    std::shared_ptr<engine::ScaleGestureRecognizer> pinch_ = std::make_shared<engine::ScaleGestureRecognizer>();
};

TEST_P(Panning, MovesOnlyAZoomedViewOverTheLayoutWhileTheGridAndPopupsRest)
{
    const auto& c = GetParam();
    // The arguments are the smallest scale, the largest scale, the check for GUI under the finger
    // and the check for permission to move. The last two stand in the opposite order to the fields
    // of PanCase.
    EditorViewZoom zoom({{0.5F, 0.5F}, {3, 3}, [&c] { return c.overGui; }, [&c] { return c.mayMove; }});
    zoom.Start();
    if (c.zoomed) {
        view_->Transform().SetLocalScale({2, 2, 1});
        Raise(Type::ZoomIn); // a step that keeps the scale, as a still pinch does
    }
    const engine::Vector2 from{540, 960};
    // From (540, 960) to (600, 920). Screen y grows upwards, so -40 is a move down.
    const engine::Vector2 to = from + engine::Vector2{60, -40};
    // The press is stepped through the scene before PanStart, and the move before Pan, so that
    // each event finds the pointer already where it belongs.
    harness_.GetScene().PointerDown(0, from);
    harness_.Step();
    Raise(Type::PanStart);
    harness_.GetScene().PointerMove(0, to);
    harness_.Step();
    Raise(Type::Pan);
    zoom.Update();

    // The expected offset is converted from screen to GUI units, as the canvas may be scaled
    // against the screen. At scale 2 the reach is half the canvas, so a move this small is not cut
    // off.
    const engine::Vector2 expected = c.moves ? screen_.ScreenPosToGui(to) - screen_.ScreenPosToGui(from) : engine::Vector2{};
    EXPECT_EQ(view_->Transform().AnchoredPosition(), expected) << c.what;
    // Stop must undo both offset and scale, also in the case where the pan did move the view.
    zoom.Stop();
    EXPECT_EQ(view_->Transform().AnchoredPosition(), (engine::Vector2{0, 0}));
    EXPECT_EQ(view_->Transform().LocalScale(), (engine::Vector3{1, 1, 1}));
}

INSTANTIATE_TEST_SUITE_P(EditorViewZoom, Panning,
                         ::testing::Values(PanCase{"zoomed, over the layout", true, true, false, true},
                                           PanCase{"at scale 1", false, true, false, false},
                                           PanCase{"grid dragging or a popup open", true, false, false, false},
                                           PanCase{"begun over the app's chrome", true, true, true, false}));

} // namespace
