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
};

Box BoxOf(const ScreenHelper& screen, const engine::SceneObject& object)
{
    Box box;
    box.Add(screen.GetRectCenter(object.Transform()), screen.GetRectSize(object.Transform()));
    return box;
}

bool Unzoomed(const engine::SceneObject& view)
{
    const engine::Vector3 scale = view.Transform().LocalScale();
    return std::abs(scale.x - 1) < 1e-4F && std::abs(scale.y - 1) < 1e-4F;
}

} // namespace

float EditedControlInSight::ShiftClear(float left, float right, float panelLeft, float screenLeft, float margin)
{
    if (right + margin <= panelLeft) {
        return 0;
    }
    // A control wider than the room left of the panels keeps its left part in sight.
    return std::min(0.0F, std::max(panelLeft - margin - right, screenLeft + margin - left));
}

void EditedControlInSight::Update()
{
    const auto* screen = ScreenHelper::Instance();
    engine::SceneObject* view = screen ? screen->EditorView() : nullptr;
    if (!view) {
        return;
    }
    if (!Unzoomed(*view)) {
        applied_ = 0;
        return;
    }
    const auto orientation = Core::StateManager::GetAppOrientation();
    const auto control = control_ ? control_() : nullptr;
    const auto* facade = control ? dynamic_cast<const ControlFacade*>(control->Facade().get()) : nullptr;
    const ControlView* controlView = facade ? facade->GetControlView() : nullptr;
    Box panels;
    for (const engine::SceneObject* panel : Owner().Children()) {
        if (panel->ActiveInHierarchy()) {
            const Box box = BoxOf(*screen, *panel);
            panels.Add({(box.left + box.right) / 2, (box.bottom + box.top) / 2}, {box.right - box.left, box.top - box.bottom});
        }
    }
    if (orientation != Core::States::ApplicationOrientation::L || !controlView || panels.Empty()) {
        MoveBy(0);
        return;
    }
    // Measured where the control stands without this component's shift.
    Box edited = BoxOf(*screen, controlView->Owner());
    edited.left -= applied_;
    edited.right -= applied_;
    if (edited.top <= panels.bottom || edited.bottom >= panels.top) {
        MoveBy(0);
        return;
    }
    const float margin = 8 * Core::AndroidMetrics::Density();
    MoveBy(ShiftClear(edited.left, edited.right, panels.left, -screen->UICanvasSize().width / 2, margin));
}

void EditedControlInSight::OnDisable() { MoveBy(0); }

void EditedControlInSight::MoveBy(float shift)
{
    const auto* screen = ScreenHelper::Instance();
    engine::SceneObject* view = screen ? screen->EditorView() : nullptr;
    if (!view || std::abs(shift - applied_) < 0.5F) {
        return;
    }
    auto& rect = view->Transform();
    rect.SetAnchoredPosition({rect.AnchoredPosition().x - applied_ + shift, rect.AnchoredPosition().y});
    applied_ = shift;
}

} // namespace PVA::GUI
