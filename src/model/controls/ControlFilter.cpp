/*
 * Stores what a control filters and which panel and control it acts on, without keeping any of
 * those controls alive. The target panel is held twice, as a weak link and as a uid;
 * GetTargetPanel uses the link while it is good and otherwise searches the owner's widget for the
 * uid. That search works only once an owner is set, by the constructor or by UpdateProps.
 */
#include "model/controls/ControlFilter.h"

#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"

namespace PVA::Core::Models {

const std::shared_ptr<ControlFilter::ApplyFilterCommand>& ControlFilter::ApplyFilter() const
{
    // Nothing executes or subscribes to it today, so it is made only when asked for.
    if (!applyFilter_) {
        applyFilter_ = std::make_shared<ApplyFilterCommand>();
    }
    return applyFilter_;
}

void ControlFilter::SetContentType(PVA::Core::Models::ContentType value)
{
    if (contentType_ != value) {
        contentType_ = value;
    }
}

void ControlFilter::SetApplicationHash(const std::string& value)
{
    if (applicationHash_ != value) {
        applicationHash_ = value;
    }
}

void ControlFilter::SetGraphControlFilter(PVA::Core::Models::GraphControlFilter value)
{
    if (graphControlFilter_ != value) {
        graphControlFilter_ = value;
    }
}

void ControlFilter::SetFilter(PVA::Network::ControlFilterMode mode, ControlFilterType type, const std::string& hash,
                              const std::shared_ptr<PVA::Core::Models::ControlModel>& targetPanel,
                              const std::shared_ptr<PVA::Core::Models::ControlModel>& targetControl)
{
    SetApplicationHash(hash);
    Mode = mode;
    FilterType = type;
    // A null target keeps the earlier link, so a call can change the mode without losing the
    // panel. UpdateProps differs: there a null clears the link.
    if (targetPanel) {
        SetTargetPanel(targetPanel);
    }
    if (targetControl) {
        targetControl_ = targetControl;
    }
}

void ControlFilter::SetFilter(ControlFilterType, PVA::Core::Models::ContentType contentType)
{
    SetContentType(contentType);
}

void ControlFilter::SetFilter(ControlFilterType, const std::string& hash)
{
    SetApplicationHash(hash);
}

void ControlFilter::SetFilter(ControlFilterType, PVA::Core::Models::GraphControlFilter graphFilter)
{
    SetGraphControlFilter(graphFilter);
}

void ControlFilter::UpdateProps(const std::shared_ptr<PVA::Core::Models::ControlModel>& control,
                                const std::shared_ptr<PVA::Core::Models::ControlModel>& targetPanel,
                                const std::shared_ptr<PVA::Core::Models::ControlModel>& targetControl)
{
    owner_ = control;
    SetTargetPanel(targetPanel);
    targetControl_ = targetControl;
}

std::shared_ptr<PVA::Core::Models::ControlModel> ControlFilter::GetTargetPanel()
{
    auto panel = targetPanel_.lock();
    // A disposed panel can still be held by someone, so a successful lock alone does not prove
    // that it is usable.
    if (panel && !panel->IsDisposed()) {
        return panel;
    }
    if (targetPanelUid_.empty()) {
        return nullptr;
    }
    const auto owner = owner_.lock();
    const auto widget = owner ? owner->GetParentWidget() : nullptr;
    auto found = widget ? std::dynamic_pointer_cast<PVA::Core::Models::ControlModel>(widget->FindChildByUID(targetPanelUid_))
                        : nullptr;
    // The find is kept, so the next call needs no search. A failed search also forgets the uid,
    // and later calls return null at once until a new panel is set; this includes a search made
    // while the owner has no widget.
    targetPanel_ = found;
    if (!found) {
        targetPanelUid_.clear();
    }
    return found;
}

bool ControlFilter::IsReceiverSelfOrInChildren() const
{
    if (Mode == PVA::Network::ControlFilterMode::ReceiverControl) {
        return true;
    }
    const auto owner = owner_.lock();
    if (!owner) {
        return false;
    }
    // The search goes down through the filters of the children. A panel in mode None whose
    // grandchild is in mode ReceiverControl yields true, provided the filter of the child between
    // them knows its owner.
    for (const auto& child : owner->Children()) {
        const auto& filter = child->Filter();
        if (filter && filter->IsReceiverSelfOrInChildren()) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<ControlFilter> ControlFilter::Clone() const
{
    auto copy = std::make_shared<ControlFilter>(*this);
    // The member-wise copy shares the command pointer. Dropping it makes ApplyFilter create a
    // separate command for the copy when first asked.
    copy->applyFilter_.reset();
    return copy;
}

void ControlFilter::Dispose()
{
    owner_.reset();
    targetPanel_.reset();
    // With link and uid both gone, GetTargetPanel returns null until another panel is set.
    targetPanelUid_.clear();
    targetControl_.reset();
    Mode = PVA::Network::ControlFilterMode::None;
}

void ControlFilter::SetTargetPanel(const std::shared_ptr<PVA::Core::Models::ControlModel>& panel)
{
    // Link and uid must change together, or GetTargetPanel could fall back to the uid of an
    // earlier panel.
    targetPanel_ = panel;
    targetPanelUid_ = panel ? panel->Uid() : std::string();
}

} // namespace PVA::Core::Models
