#include "presentation/controls/CaptionBesideMark.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "model/controls/ControlModel.h"
#include "presentation/controlviews/CheckboxView.h"
#include "presentation/facades/ControlFacade.h"

#include <algorithm>

namespace PVA::GUI {

namespace {

using Core::Models::ControlType;

// Between the box's right edge and the caption's view, whose text keeps its padding past it.
constexpr float GapAfterBox = 8;

float WideningFor(const Core::Models::ControlModel& label)
{
    const auto parent = label.ParentControl();
    if (!parent || (parent->GetControlType() != ControlType::Checkbox && parent->GetControlType() != ControlType::Radiobutton)) {
        return 0;
    }
    const auto facade = ControlFacade::Of(*parent);
    const auto* view = facade ? dynamic_cast<const CheckboxView*>(facade->GetControlView()) : nullptr;
    const PanelView* box = view ? view->PanelSwitch.Get() : nullptr;
    if (!box) {
        return 0;
    }
    // The box is anchored at the control's left edge; the label's cells start its column in.
    const auto& boxTransform = box->Owner().Transform();
    const float boxRight = boxTransform.AnchoredPosition().x + boxTransform.SizeDelta().x;
    const float labelLeft = (label.Position().Value().x - 1) * parent->CellSize().Value();
    return std::max(0.0F, labelLeft - boxRight - GapAfterBox);
}

} // namespace

void CaptionBesideMark::Place(const Core::Models::ControlModel& label, ControlView& view)
{
    const float widening = WideningFor(label);
    engine::RectTransform* rect = widening > 0 ? view.GetRectTransform() : nullptr;
    if (!rect) {
        return;
    }
    // The grid sets size and place afresh at each draw, so this never adds up.
    const engine::Vector2 size = rect->SizeDelta();
    rect->SetSizeDelta({size.x + widening, size.y});
    const engine::Vector3 at = rect->LocalPosition();
    rect->SetLocalPosition({at.x - widening * (1 - rect->Pivot().x), at.y, at.z});
}

} // namespace PVA::GUI
