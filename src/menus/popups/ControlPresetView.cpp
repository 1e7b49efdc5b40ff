/*
 * Classifies one touch on a list item, frame by frame. A pointer-down records the time and
 * position, and Update compares both with the current input until the touch becomes a drag-out,
 * outlasts the hold time or is lifted. Drag events go to the enclosing scroll list whatever Update
 * decides. The outcome stays in swallowTap_ until TakeSwallowedTap collects it.
 */
#include "menus/popups/ControlPresetView.h"

#include "engine/loop/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ScrollRect.h"
#include "foundation/app/ApplicationOrientation.h"
#include "foundation/states/StateManager.h"
#include "foundation/text/InputUtils.h"

#include <cmath>

namespace PVA::GUI {

void ControlPresetView::OnPointerDown(engine::PointerEventData&)
{
    _down = true;
    // A flag left uncollected by the previous touch would otherwise swallow this touch's tap.
    swallowTap_ = false;
    _downAt = GetScene().GetScheduler().Time();
    _initialInputPos = Core::Utils::InputUtils::GetInputPosition(GetScene());
}

void ControlPresetView::OnPointerUp(engine::PointerEventData&) { _down = false; }

void ControlPresetView::Update()
{
    if (!_down) {
        return;
    }
    const auto position = Core::Utils::InputUtils::GetInputPosition(GetScene());
    const auto orientation = Core::StateManager::Container() ? Core::StateManager::GetAppOrientation() : std::nullopt;
    // Portrait counts only a growing y: 400 to 560 gives 160 and drags out, 400 to 240 gives -160
    // and does not. Otherwise x counts both ways.
    const float out = orientation == Core::States::ApplicationOrientation::P ? position.y - _initialInputPos.y : std::abs(position.x - _initialInputPos.x);
    if (out > DragOutDistance) {
        _down = false;
        swallowTap_ = true;
        if (OnDraged) {
            OnDraged();
        }
        return;
    }
    if (std::chrono::duration<float>(GetScene().GetScheduler().Time() - _downAt).count() > PressSeconds) {
        // The hold is judged once per touch: a finger 12 pixels off at this moment gets no press,
        // and its tap is not swallowed.
        _down = false;
        if (std::abs(position.x - _initialInputPos.x) <= PressSlop && std::abs(position.y - _initialInputPos.y) <= PressSlop) {
            swallowTap_ = true;
            if (OnPress) {
                OnPress();
            }
        }
        return;
    }
}

engine::ScrollRect* ControlPresetView::List() const
{
    auto* parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<engine::ScrollRect>() : nullptr;
}

void ControlPresetView::OnBeginDrag(engine::PointerEventData& data)
{
    if (auto* list = List()) {
        list->OnInitializePotentialDrag(data);
        list->OnBeginDrag(data);
    }
}

void ControlPresetView::OnDrag(engine::PointerEventData& data)
{
    if (auto* list = List()) {
        list->OnDrag(data);
    }
}

void ControlPresetView::OnEndDrag(engine::PointerEventData& data)
{
    if (auto* list = List()) {
        list->OnEndDrag(data);
    }
}

bool ControlPresetView::TakeSwallowedTap()
{
    const bool swallowed = swallowTap_;
    swallowTap_ = false;
    return swallowed;
}

} // namespace PVA::GUI
