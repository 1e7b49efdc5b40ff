#include "presentation/controls/CaptionBesideMark.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "model/controls/ControlModel.h"
#include "presentation/controlviews/CheckboxView.h"
#include "presentation/controlviews/LabelView.h"
#include "presentation/facades/ControlFacade.h"

#include <algorithm>

namespace PVA::GUI {

namespace {

using Core::Models::ControlType;

// Past the box's right edge, as far as the control's own caption starts past it.
constexpr float GapAfterBox = 8;

float IndentFor(const Core::Models::ControlModel& label)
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
    return std::min(0.0F, boxRight + GapAfterBox - labelLeft);
}

} // namespace

void CaptionBesideMark::Place(const Core::Models::ControlModel& label, LabelView& view)
{
    view.SetTextIndent(IndentFor(label));
}

} // namespace PVA::GUI
