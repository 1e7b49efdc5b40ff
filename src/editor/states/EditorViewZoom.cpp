/*
 * Turns pinch and pan gestures into the scale and position of the editor view. Gesture events
 * arrive through OnInput and Handle: zoom events change the view at once, while pan events only
 * arm or disarm the pan that Update carries out frame by frame. Both ways of moving end in
 * Validate, which pulls the position back to where the view covers the canvas. Zooming also
 * decides, through canScaleMove_, whether a pan may move anything. Handle looks the view up anew
 * for each gesture, and the zoom helpers rely on its null check.
 */
#include "editor/states/EditorViewZoom.h"

#include "editor/events/EditorEvents.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/gestures/ScaleGestureRecognizer.h"
#include "presentation/grid/ScreenHelper.h"

#include <cmath>

namespace PVA::Core::States {

namespace {

engine::Vector2 Flat(engine::Vector3 scale) { return {scale.x, scale.y}; }

// The midpoint of the first two touches in GUI units; one touch: that touch.
engine::Vector2 PointBetweenFingers(const engine::GestureRecognizer& gesture, const GUI::ScreenHelper& screen)
{
    const auto& touches = gesture.TrackedTouches();
    if (touches.size() >= 2) {
        return screen.ScreenPosToGui((touches[0].position + touches[1].position) / 2);
    }
    // Without a tracked touch, the gesture's own focus position stands in.
    return screen.ScreenPosToGui(touches.empty() ? gesture.FocusPosition() : touches[0].position);
}

} // namespace

engine::Vector2 EditorViewZoom::ZoomedScale(engine::Vector2 scale, float multiplier, engine::Vector2 minScale, engine::Vector2 maxScale)
{
    // With a maximum of 2.5 on both axes, scale 2 times 1.5 gives 3 and comes back as 2.5. The
    // minimum is tested last, so it wins should the two bounds ever cross.
    engine::Vector2 next = scale * multiplier;
    if (next.x > maxScale.x || next.y > maxScale.y) {
        next = maxScale;
    }
    if (next.x < minScale.x || next.y < minScale.y) {
        next = minScale;
    }
    return next;
}

engine::Vector2 EditorViewZoom::ValidatedPosition(engine::Vector2 position, engine::Vector2 scale, Models::GSize canvas)
{
    const float b = position.x;
    const float c = position.y;
    // f and h are half the canvas, e and l half the scaled content. The position may stray from 0
    // by at most e - f across and l - h down. Canvas width 100 at scale 2 gives f = 50 and e =
    // 100: position 70 puts b + f at 120, 20 too far, and becomes 50; -70 becomes -50 in the same
    // way. At scale 1 the limit is 0.
    const float f = canvas.width / 2;
    const float h = canvas.height / 2;
    const float e = canvas.width * scale.x / 2;
    const float l = canvas.height * scale.y / 2;
    const float g = b - f < -e ? b + (std::abs(b - f) - e) : b;
    const float x = b + f > e ? g - (std::abs(b + f) - e) : g;
    const float m = c + h > l ? c - (std::abs(c + h) - l) : c;
    const float y = c - h < -l ? m + (std::abs(c - h) - l) : m;
    // Zoomed out below the screen's size on an axis, the rule above flips the position's sign on
    // every step (the view shook from side to side while panned): such an axis stays centred.
    return {e < f ? 0.0F : x, l < h ? 0.0F : y};
}

void EditorViewZoom::Start()
{
    zoomPoint_ = {};
    previousZoomPoint_ = {};
    distance_ = {};
    canScaleMove_ = false;
    canPan_ = false;
    currentGesture_ = GestureType::None;
    // Subscribed last, so that no gesture meets values left from an earlier run. panDeltaPosition_
    // needs no reset, as canPan_ turns true only after Pointer has written it.
    input_ = Signals::GlobalInputEvent::SubscribeToken([this](const Signals::GlobalInputEventSignalData& data) { OnInput(data); });
}

void EditorViewZoom::Stop()
{
    // The subscription goes first, so no later gesture can move the view once it is back in place.
    input_ = {};
    if (engine::SceneObject* view = View()) {
        view->Transform().SetAnchoredPosition({0, 0});
        view->Transform().SetLocalScale({1, 1, 1});
    }
    platform_ = nullptr;
    currentGesture_ = GestureType::None;
    canPan_ = false;
}

engine::SceneObject* EditorViewZoom::View() const
{
    const auto* screen = GUI::ScreenHelper::Instance();
    return screen ? screen->EditorView() : nullptr;
}

bool EditorViewZoom::ScaledAwayFromOne() const
{
    const engine::Vector3 scale = platform_->Transform().LocalScale();
    const float dx = scale.x - 1;
    const float dy = scale.y - 1;
    const float dz = scale.z - 1;
    // Compares squared lengths, so the scale counts as 1 while it is less than about 0.00001 away.
    // The caller must have set platform_.
    return dx * dx + dy * dy + dz * dz >= 1e-10F;
}

// Gives a position in screen units, and leaves the argument untouched when it returns false.
bool EditorViewZoom::Pointer(engine::Vector2& position) const
{
    const engine::SceneObject* view = View();
    if (!view || view->GetScene().Touches().empty()) {
        return false;
    }
    position = view->GetScene().Touches().front().position;
    return true;
}

void EditorViewZoom::OnInput(const Signals::GlobalInputEventSignalData& data)
{
    try {
        Handle(data);
    } catch (...) {
        // Swallowed: a gesture the view cannot follow leaves the view as it was.
    }
}

void EditorViewZoom::Handle(const Signals::GlobalInputEventSignalData& data)
{
    platform_ = View();
    // Stored for every type, even those without a case below: Update follows the finger only while
    // the latest gesture is Pan.
    currentGesture_ = data.Type;
    if (!platform_) {
        return;
    }
    switch (data.Type) {
    case GestureType::ZoomBegin:
        BeginZoom(data.Gesture.get());
        break;
    case GestureType::ZoomIn:
    case GestureType::ZoomOut:
        ZoomStep(data.Gesture.get());
        // Read again after each step, so pinching back to scale 1 also switches panning off.
        canScaleMove_ = ScaledAwayFromOne();
        break;
    case GestureType::PanStart:
        // Without an inputInGui hook the finger counts as being over the layout, so the pan is
        // allowed here; MoveBy treats its own missing hook the other way round.
        canPan_ = Pointer(panDeltaPosition_) && !(services_.inputInGui && services_.inputInGui());
        break;
    case GestureType::PanEnd:
    case GestureType::PanFailed:
        canPan_ = false;
        break;
    default:
        break;
    }
}

void EditorViewZoom::BeginZoom(const engine::GestureRecognizer* gesture)
{
    const auto* scale = dynamic_cast<const engine::ScaleGestureRecognizer*>(gesture);
    const auto* screen = GUI::ScreenHelper::Instance();
    if (!scale || !screen) {
        return;
    }
    // Cuts to two decimals, towards zero: 1.004 becomes 1 and counts as no change, while 0.996
    // becomes 0.99 and counts as one.
    const float multiplier = std::trunc(scale->ScaleMultiplier() * 100) / 100;
    if (!ScaledAwayFromOne() || multiplier == 1) {
        canScaleMove_ = false;
        return;
    }
    canScaleMove_ = true;
    const engine::RectTransform& rect = platform_->Transform();
    const engine::Vector2 viewScale = Flat(rect.LocalScale());
    const engine::Vector2 anchored = rect.AnchoredPosition();
    zoomPoint_ = PointBetweenFingers(*scale, *screen);
    // Works out in unscaled content units which point the pinch aims at. With scale 2 and anchored
    // x -100, the content point at the origin is 50; fingers at GUI x 40 are 20 further on, so
    // zoomPoint_ ends as 70. ZoomStep multiplies it by the scale again to get a position.
    previousZoomPoint_ = {-anchored.x / viewScale.x, -anchored.y / viewScale.y};
    distance_ = {zoomPoint_.x / viewScale.x, zoomPoint_.y / viewScale.y};
    zoomPoint_ = distance_ + previousZoomPoint_;
}

void EditorViewZoom::ZoomStep(const engine::GestureRecognizer* gesture)
{
    const auto* scale = dynamic_cast<const engine::ScaleGestureRecognizer*>(gesture);
    if (!scale) {
        return;
    }
    engine::RectTransform& rect = platform_->Transform();
    const engine::Vector2 before = Flat(rect.LocalScale());
    if (canScaleMove_) {
        // Brings the pinched point to the origin: point 70 at scale 2 gives -140. Skipped when the
        // pinch began at scale 1, so the first step only scales.
        rect.SetAnchoredPosition({before.x * -zoomPoint_.x, before.y * -zoomPoint_.y});
    }
    const engine::Vector2 next = ZoomedScale(before, scale->ScaleMultiplier(), services_.minScale, services_.maxScale);
    rect.SetLocalScale({next.x, next.y, 1});
    // Listeners run when the new scale is set but the position has not yet been limited to it.
    Signals::EditorScaleEvent::Invoke({{next.x, next.y, 1}, scale->ScaleMultiplier()});
    Validate();
}

void EditorViewZoom::Update()
{
    if (currentGesture_ != GestureType::Pan || !canPan_) {
        return;
    }
    engine::Vector2 pointer;
    const auto* screen = GUI::ScreenHelper::Instance();
    if (!screen || !Pointer(pointer)) {
        return;
    }
    // Both points are converted before subtracting, so the delta is in GUI units like the anchored
    // position.
    MoveBy(screen->ScreenPosToGui(pointer) - screen->ScreenPosToGui(panDeltaPosition_));
    // Moves on even if MoveBy refused the step; otherwise the view would jump by the whole missed
    // distance once it may move again.
    panDeltaPosition_ = pointer;
}

void EditorViewZoom::MoveBy(engine::Vector2 delta)
{
    // A missing viewMayMove hook means the view never pans. platform_ can be null here, because
    // Update does not look the view up itself.
    if (!canScaleMove_ || !platform_ || !(services_.viewMayMove && services_.viewMayMove())) {
        return;
    }
    engine::RectTransform& rect = platform_->Transform();
    rect.SetAnchoredPosition(rect.AnchoredPosition() + delta);
    Validate();
}

// Call it after the scale is set, since the limits follow from the scale. platform_ must not be
// null; without a screen helper the position stays as it is.
void EditorViewZoom::Validate()
{
    const auto* screen = GUI::ScreenHelper::Instance();
    if (!screen) {
        return;
    }
    engine::RectTransform& rect = platform_->Transform();
    rect.SetAnchoredPosition(ValidatedPosition(rect.AnchoredPosition(), Flat(rect.LocalScale()), screen->UICanvasSize()));
}

} // namespace PVA::Core::States
