/*
 * Turns an anchor value into a grid call made on the next frame. Both triggers, the attribute's
 * own change and the parent's size change, end in ApplyAnchor, which queues the work in frames_.
 * When the frame comes, the grid moves the control, and a compound checkbox or radio button also
 * gets its label text aligned to the same side.
 */
#include "model/attributes/behaviour/AnchorAttribute.h"

#include "model/contracts/IGridController.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/controls/kinds/CheckboxModel.h"
#include "model/controls/kinds/RadiobuttonModel.h"

namespace PVA::Core::Models {

AnchorAttribute::AnchorAttribute() : AttributeOf(AttributeType::Anchor) {}

void AnchorAttribute::Dispose()
{
    Attribute::Dispose();
    // Drops queued work, so an anchor requested just before disposal is not applied afterwards.
    frames_.Cancel();
}

void AnchorAttribute::OnParentInnerSizeChanged(const std::shared_ptr<ControlModel>& parent)
{
    if (!listens_ || IsDisposed() || Anchor() == ControlAnchorOption::None) {
        return;
    }
    const auto control = std::dynamic_pointer_cast<ControlModel>(GrandParent());
    // Reacts only to the control's current parent, which matters once the control has been moved
    // elsewhere.
    if (!control || !parent || control->ParentControl() != parent) {
        return;
    }
    ApplyAnchor(control, Anchor());
}

// Does not look at listens_, so a clone still applies a change of its own anchor.
void AnchorAttribute::OnAttributeChangedCallback(const AttributeChangeCommandData&)
{
    const auto control = std::dynamic_pointer_cast<ControlModel>(GrandParent());
    if (control && Anchor() != ControlAnchorOption::None) {
        ApplyAnchor(control, Anchor());
    }
}

void AnchorAttribute::ApplyAnchor(const std::shared_ptr<ControlModel>& control, ControlAnchorOption anchor)
{
    // The anchor is captured by value at queueing time, and the control weakly, so a waiting frame
    // does not keep it alive.
    frames_.NextFrame([weak = std::weak_ptr(control), anchor] {
        const auto target = weak.lock();
        auto* grid = IGridController::Instance();
        if (!target || target->IsDisposed() || grid == nullptr) {
            return;
        }
        grid->AnchorControlInsideParent(target, anchor);
        if (target->IsCompound || target->IsCompoundChild()) {
            AlignCompoundLabel(target, anchor);
        }
    });
}

void AnchorAttribute::AlignCompoundLabel(const std::shared_ptr<ControlModel>& control, ControlAnchorOption anchor)
{
    const auto base = ControlModelExtensions::GetCompoundBaseControl(control);
    if (!base) {
        return;
    }
    const bool isToggle = (base->GetControlType() == ControlType::Radiobutton &&
                           std::dynamic_pointer_cast<RadiobuttonModel>(base)) ||
                          (base->GetControlType() == ControlType::Checkbox && std::dynamic_pointer_cast<CheckboxModel>(base));
    if (!isToggle) {
        return;
    }
    const auto label = ToggleModel::GetChildRecursive(base, ControlType::Label);
    const auto text = label ? label->GetProperty(PropertyType::Text) : nullptr;
    const auto alignment = text ? text->GetAttribute(AttributeType::Alignment) : nullptr;
    if (alignment) {
        // Anchors other than Left give MiddleRight; None never gets this far, since both callers
        // filter it out.
        alignment->SetValue(std::make_shared<AttributeValue>(anchor == ControlAnchorOption::Left ? "MiddleLeft" : "MiddleRight"),
                            true);
    }
}

} // namespace PVA::Core::Models
