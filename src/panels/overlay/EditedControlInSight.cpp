/*
 * Slides the editor view so that the control being edited is not hidden by the open panels. Update
 * joins the active child panels into one box, measures the control as it would stand unshifted,
 * works out a move to the left and a move down, and takes the one that shows more of the control.
 * MoveTo is the only place that moves the view, and applied_ records how much of its position
 * comes from here. When there is nothing to avoid, or the component is disabled, the shift is
 * taken back.
 */
#include "panels/overlay/EditedControlInSight.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "foundation/states/StateManager.h"
#include "model/controls/ControlModel.h"
#include "presentation/facades/ControlFacade.h"
#include "presentation/grid/ScreenHelper.h"
#include "presentation/views/ControlView.h"
#include "foundation/android/AndroidMetrics.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace PVA::GUI {

namespace {

// A rectangle that starts inside out, so the first Add sets all four edges and adding an empty box
// changes nothing. Shifted and ShownArea list the fields in the order left, right, bottom, top;
// reordering them would silently swap edges.
struct Box {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();
    float bottom = std::numeric_limits<float>::max();
    float top = std::numeric_limits<float>::lowest();

    bool Empty() const { return left > right; }
    void Add(engine::Vector2 centre, engine::Vector2 size)
    {
        left = std::min(left, centre.x - size.x / 2);
        right = std::max(right, centre.x + size.x / 2);
        bottom = std::min(bottom, centre.y - size.y / 2);
        top = std::max(top, centre.y + size.y / 2);
    }
    void Add(const Box& other)
    {
        left = std::min(left, other.left);
        right = std::max(right, other.right);
        bottom = std::min(bottom, other.bottom);
        top = std::max(top, other.top);
    }
    Box Shifted(engine::Vector2 by) const { return {left + by.x, right + by.x, bottom + by.y, top + by.y}; }
};

Box BoxOf(const ScreenHelper& screen, const engine::SceneObject& object)
{
    Box box;
    box.Add(screen.GetRectCenter(object.Transform()), screen.GetRectSize(object.Transform()));
    return box;
}

// How much of `box`, moved by `shift`, lies inside `room` and outside `cover`.
float ShownArea(const Box& box, engine::Vector2 shift, const Box& cover, const Box& room)
{
    // Ranges that are apart give 0 rather than a negative length; otherwise two negative lengths
    // would multiply to a positive area.
    const auto overlap = [](float low, float high, float otherLow, float otherHigh) { return std::max(0.0F, std::min(high, otherHigh) - std::max(low, otherLow)); };
    const auto [left, right, bottom, top] = box.Shifted(shift);
    const float inRoom = overlap(left, right, room.left, room.right) * overlap(bottom, top, room.bottom, room.top);
    // The box is cut to the room first, so a part both outside the room and under the panels is
    // not subtracted twice. A box of 100 by 100 inside the room with its right 40 covered counts
    // 10000 - 4000 = 6000.
    const float covered = overlap(std::max(left, room.left), std::min(right, room.right), cover.left, cover.right)
                        * overlap(std::max(bottom, room.bottom), std::min(top, room.top), cover.bottom, cover.top);
    return inRoom - covered;
}

bool Unzoomed(const engine::SceneObject& view)
{
    const engine::Vector3 scale = view.Transform().LocalScale();
    // Compared with a small tolerance, as a scale that has been calculated may miss 1 by a
    // rounding error.
    return std::abs(scale.x - 1) < 1e-4F && std::abs(scale.y - 1) < 1e-4F;
}

} // namespace

// Works on one axis and returns zero or a negative shift, never one towards the panels. With a
// control from 700 to 900, panels from 800, a room from 0 and a margin of 10, the candidates are
// -110 and -690; -110 wins and the control ends at 790. A control from 100 to 900 with panels from
// 500 gets -90, which leaves its start at 10 and its end covered.
float EditedControlInSight::ShiftClear(float low, float high, float panelLow, float roomLow, float margin)
{
    if (high + margin <= panelLow) {
        return 0;
    }
    // A control longer than the room before the panels keeps its start in sight.
    return std::min(0.0F, std::max(panelLow - margin - high, roomLow + margin - low));
}

void EditedControlInSight::Update()
{
    const auto* screen = ScreenHelper::Instance();
    engine::SceneObject* view = screen ? screen->EditorView() : nullptr;
    if (!view) {
        return;
    }
    if (!Unzoomed(*view)) {
        // The shift is forgotten without moving the view: wherever the view stands after zooming
        // counts as its unshifted position.
        applied_ = {};
        return;
    }
    const auto control = control_ ? control_() : nullptr;
    const auto* facade = control ? dynamic_cast<const ControlFacade*>(control->Facade().get()) : nullptr;
    const ControlView* controlView = facade ? facade->GetControlView() : nullptr;
    if (Core::StateManager::GetAppOrientation() != Core::States::ApplicationOrientation::L || !controlView || !Owner().Parent()) {
        MoveTo({});
        return;
    }
    // One box around all active panels, so a gap between two of them counts as covered too.
    Box panels;
    for (const engine::SceneObject* panel : Owner().Children()) {
        if (panel->ActiveInHierarchy()) {
            panels.Add(BoxOf(*screen, *panel));
        }
    }
    if (panels.Empty()) {
        MoveTo({});
        return;
    }
    // Measured where the control stands without this component's shift.
    const Box edited = BoxOf(*screen, controlView->Owner()).Shifted({-applied_.x, -applied_.y});
    // Touching edges count as clear. The margin plays no part in this test; it is only added once
    // the control really overlaps.
    if (edited.top <= panels.bottom || edited.bottom >= panels.top || edited.right <= panels.left) {
        MoveTo({});
        return;
    }
    // Left, out from under the column; a panel across the whole width (the keystroke field)
    // leaves room only below it, down to the tool bar. The shift that shows more of it wins.
    const float margin = 8 * Core::AndroidMetrics::Density();
    // The parent's rectangle limits how far the control may go; its existence was checked above.
    const Box room = BoxOf(*screen, *Owner().Parent());
    const engine::Vector2 left{ShiftClear(edited.left, edited.right, panels.left, room.left, margin), 0};
    const engine::Vector2 down{0, ShiftClear(edited.bottom, edited.top, panels.bottom, room.bottom, margin)};
    // For panels across the full width, starting at 0 like the room, a control from 300 to 500 can
    // only go left by 290 with a margin of 10 and stays covered, so moving down wins if it
    // uncovers anything. On a tie the move is to the left.
    MoveTo(ShownArea(edited, left, panels, room) >= ShownArea(edited, down, panels, room) ? left : down);
}

void EditedControlInSight::OnDisable() { MoveTo({}); }

void EditedControlInSight::MoveTo(engine::Vector2 shift)
{
    const auto* screen = ScreenHelper::Instance();
    engine::SceneObject* view = screen ? screen->EditorView() : nullptr;
    // A change below half a unit on both axes is skipped. applied_ then keeps its old value, so it
    // still matches what the view really carries.
    if (!view || (std::abs(shift.x - applied_.x) < 0.5F && std::abs(shift.y - applied_.y) < 0.5F)) {
        return;
    }
    auto& rect = view->Transform();
    // Replaces the old shift instead of adding to it, which keeps any other movement of the view.
    // At 100 with -110 applied, a new shift of -50 gives 100 + 110 - 50 = 160.
    rect.SetAnchoredPosition(rect.AnchoredPosition() - applied_ + shift);
    // Update takes this off the measured control. Without it a control already moved clear would
    // need no shift, and the next call would send it back under the panels.
    applied_ = shift;
}

} // namespace PVA::GUI
