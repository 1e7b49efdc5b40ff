/*
 * Answers questions about a control tree and makes small changes to it, walking up through the
 * parents or down through the children. The cluster lookups share one upward search for a
 * cloneable control, the uid lookups share one matching rule, and the dynamic-data methods read,
 * apply or clear what each control holds. Nothing is stored here; results and changes live in the
 * models passed in. Unless a method tests for null itself, it dereferences its control at once, so
 * callers must pass a live one.
 */
#include "model/controls/extensions/ControlModelExtensions.h"

#include "foundation/logging/AppLogger.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IControlFacade.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlFilter.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/controls/DynamicControlData.h"

namespace PVA::Core::Models {

using PVA::Control::Dynamic::ControlRole;

namespace {

// A partial uid is enough: "12" is found in "a123". An empty part is found in every text.
bool Contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

// The first cloneable control of the cluster chain.
std::shared_ptr<ControlModel> FirstCloneableOnChain(const std::shared_ptr<ControlModel>& control)
{
    if (!control) {
        return nullptr;
    }
    // A slave is looked up through its master's ancestors, not its own, so all slaves of one
    // master get the same cluster key.
    const auto& start = control->MasterControl() ? control->MasterControl() : control;
    for (const auto& link : start->ParentTree()) {
        if (link->IsCloneable()) {
            return link;
        }
    }
    return nullptr;
}

// The child matches by its own uid (when masters count) or by its master's.
bool MatchesMasterUid(const ControlModel& child, const std::string& uid, bool includeMaster)
{
    if (includeMaster && Contains(child.Uid(), uid)) {
        return true;
    }
    // A child that fails on its own uid can still match here, and with includeMaster off this is
    // the only way to match.
    const auto& master = child.MasterControl();
    return master && Contains(master->Uid(), uid);
}

} // namespace

std::optional<std::string> ControlModelExtensions::GetDynamicClusterKey(const ControlPtr& control)
{
    if (const auto master = FirstCloneableOnChain(control)) {
        return master->Uid();
    }
    return std::nullopt;
}

ControlModelExtensions::ControlPtr ControlModelExtensions::GetDynamicClusterMasterControl(const ControlPtr& control)
{
    return FirstCloneableOnChain(control);
}

std::string ControlModelExtensions::GetDynamicControlNetworkId(const ControlPtr& control)
{
    return control && control->DynamicData() ? control->DynamicData()->Id() : std::string();
}

ControlModelExtensions::ControlPtr ControlModelExtensions::GetMasterControl(const ControlPtr& controlModel)
{
    // A master answers with itself; any other role gives its MasterControl(), which is null for a
    // control outside a cluster.
    return controlModel->ControlRole() == ControlRole::Master ? controlModel : controlModel->MasterControl();
}

bool ControlModelExtensions::IsDynamicSelfOrChildOfDynamic(const ControlPtr& controlModel)
{
    return controlModel->GetSelfOrParentCloneable() != nullptr;
}

bool ControlModelExtensions::IsDynamicParent(const ControlPtr& controlModel)
{
    // Only direct children count; a cloneable master deeper down does not make this control a
    // dynamic parent.
    for (const auto& child : controlModel->Children()) {
        if (child->ControlRole() == ControlRole::Master && child->IsCloneable()) {
            return true;
        }
    }
    return false;
}

// The control is taken by value so that the coroutine frame keeps it alive between pulls; a
// reference could dangle once the caller's pointer is gone.
ControlSequence ControlModelExtensions::GetSlaves(ControlPtr controlModel)
{
    for (const auto& child : controlModel->Children()) {
        if (child->ControlRole() == ControlRole::Slave) {
            co_yield child;
        }
    }
}

bool ControlModelExtensions::IsDynamicDataInitialized(const ControlPtr& controlModel)
{
    return controlModel->DynamicData() != nullptr;
}

void ControlModelExtensions::ClearDynamicData(const ControlPtr& controlModel)
{
    controlModel->SetDynamicData(nullptr);
    for (const auto& child : controlModel->Children()) {
        ClearDynamicData(child);
    }
}

std::string ControlModelExtensions::FindDynamicHashInSelfAndChildren(const ControlPtr& controlModel)
{
    // The first non-empty hash in walk order wins. Empty text means that no control in the subtree
    // holds one.
    for (const auto& control : controlModel->GetChildrenAndSelfRecursive()) {
        const auto& data = control->DynamicData();
        if (data && !data->Hash().empty()) {
            return data->Hash();
        }
    }
    return {};
}

void ControlModelExtensions::TryApplyDynamicAttributeData(const ControlPtr& target)
{
    // Taken up front: a change callback may reshape the tree while values are set.
    std::vector<ControlPtr> controls;
    for (const auto& control : target->GetChildrenAndSelfRecursive()) {
        if (control->DynamicData()) {
            controls.push_back(control);
        }
    }
    for (const auto& control : controls) {
        // Read again because setting a value on an earlier control may have cleared this one's
        // data since the list was taken.
        const auto data = control->DynamicData();
        if (!data) {
            continue;
        }
        for (const auto& entry : data->TargetAttributes()) {
            // An entry without a value leaves the attribute as it is rather than blanking it.
            if (!entry.AttributeValue || !entry.AttributeValue->Value.HasValue()) {
                continue;
            }
            const auto property = control->GetPropertyEditable(entry.PropertyType);
            const auto attribute = property ? property->GetAttribute(entry.AttributeType) : nullptr;
            if (attribute) {
                attribute->SetValue(entry.AttributeValue, false);
            }
        }
    }
}

bool ControlModelExtensions::IsFilterControl(const ControlPtr& model)
{
    // Null has to be answered first, since IsDynamicSelfOrChildOfDynamic dereferences its
    // argument. A filter control outside any dynamic control does not count.
    if (!model || !IsDynamicSelfOrChildOfDynamic(model)) {
        return false;
    }
    const auto& filter = model->Filter();
    return filter && filter->Mode == PVA::Network::ControlFilterMode::FilterControl;
}

ControlModelExtensions::ControlPtr ControlModelExtensions::TryGetFilterControl(const ControlPtr& controlModel)
{
    if (IsFilterControl(controlModel)) {
        return controlModel;
    }
    // Depth first: a filter control deep inside the first child is found before one that is itself
    // the second child. Only the starting control may be null without harm when it has no children
    // to visit, so pass a live one.
    for (const auto& child : controlModel->Children()) {
        if (auto found = TryGetFilterControl(child)) {
            return found;
        }
    }
    return nullptr;
}

ControlModelExtensions::ControlPtr ControlModelExtensions::GetCompoundBaseControl(const ControlPtr& controlModel)
{
    for (const auto& control : controlModel->ParentTree()) {
        if (control->IsCompound) {
            return control;
        }
    }
    return nullptr;
}

// Never gives null for a live control: when no ancestor is accepted, the starting control itself
// comes back.
ControlModelExtensions::ControlPtr ControlModelExtensions::GetThisOrAnyBaseControl(const ControlPtr& control,
                                                                                   const ControlPredicate& filter)
{
    if (filter(control)) {
        return control;
    }
    for (auto current = control; current; current = current->ParentControl()) {
        // A compound root ends the climb before the filter is asked about it. For a label in a
        // panel in a compound root, a filter that accepts only the root therefore returns the
        // label.
        if (current->IsCompound && !current->ParentControl()) {
            return control;
        }
        if (filter(current)) {
            return current;
        }
    }
    return control;
}

bool ControlModelExtensions::IsParentCompoundAllowSelectingChild(const ControlPtr& controlModel)
{
    // The climb starts at the parent, so the control's own flag has no influence on the answer.
    for (auto parent = controlModel->ParentControl(); parent; parent = parent->ParentControl()) {
        if (parent->IsCompoundAllowSelectingChild) {
            return true;
        }
    }
    return false;
}

// Appends to result without clearing it, so several trees can be gathered in one vector. The
// parent itself is not added.
void ControlModelExtensions::GetAllControlsRecursive(const ControlPtr& parent, std::vector<ControlPtr>& result)
{
    for (const auto& child : parent->Children()) {
        if (child->IsCloneable()) {
            continue;
        }
        result.push_back(child);
        GetAllControlsRecursive(child, result);
    }
}

ControlSequence ControlModelExtensions::GetAllAllControlsRecursive(ControlPtr parent)
{
    for (const auto& child : parent->Children()) {
        co_yield child;
        // Each level runs a coroutine of its own, so a control three levels below the parent
        // passes through three co_yields before the caller sees it.
        for (const auto& descendant : GetAllAllControlsRecursive(child)) {
            co_yield descendant;
        }
    }
}

void ControlModelExtensions::IterateAllControlsRecursive(const ControlPtr& parent, const ControlAction& action)
{
    const auto count = parent->Children().size();
    // Controls added by the action are not visited; removed ones end the walk instead of
    // reading past the list.
    for (std::size_t i = 0; i < count && i < parent->Children().size(); ++i) {
        // Copied rather than referenced, so the child outlives its removal by the action and its
        // own children can still be walked.
        const auto child = parent->Children()[i];
        action(child);
        IterateAllControlsRecursive(child, action);
    }
}

// Yields the control's own attributes, property by property, before those of its children. The
// by-value parameter keeps the control alive while the sequence is suspended.
AttributeSequence ControlModelExtensions::GetAllAttributesRecursive(ControlPtr controlModel)
{
    for (const auto& property : controlModel->Properties()) {
        for (const auto& attribute : property->GetAttributes()) {
            co_yield attribute;
        }
    }
    for (const auto& child : controlModel->Children()) {
        for (const auto& attribute : GetAllAttributesRecursive(child)) {
            co_yield attribute;
        }
    }
}

bool ControlModelExtensions::HasChildren(const ControlPtr& controlModel)
{
    return !controlModel->Children().empty();
}

bool ControlModelExtensions::ContainsControlWithUid(const ControlPtr& controlModel, const std::string& targetControlUid)
{
    for (const auto& control : controlModel->GetChildrenAndSelfRecursive()) {
        if (control->Uid() == targetControlUid) {
            return true;
        }
    }
    return false;
}

int ControlModelExtensions::GetIndexOfControl(const ControlPtr& control)
{
    const auto parent = control->ParentControl();
    if (!parent) {
        MerrowinLab::Utils::AppLogger::PrintError("Control parent is null");
        return -1;
    }
    int index = 0;
    for (const auto& sibling : parent->Children()) {
        // Siblings of other types do not advance the index. With the children label, button,
        // label, the second label gets 1, not 2.
        if (sibling->GetControlType() != control->GetControlType()) {
            continue;
        }
        if (sibling->Equals(control.get())) {
            return index;
        }
        ++index;
    }
    // Also reached when the parent's list does not hold the control; unlike the missing parent,
    // this case logs nothing.
    return -1;
}

std::vector<ControlModelExtensions::ControlPtr> ControlModelExtensions::GetSlaveChildrenByMasterUid(
    const ControlPtr& controlModel, const std::string& uid, bool includeMaster)
{
    std::vector<ControlPtr> result;
    for (const auto& child : controlModel->Children()) {
        // Each direct child adds at most one entry: itself when it matches, else the first match
        // below it. Further matches in the same subtree are not collected.
        if (MatchesMasterUid(*child, uid, includeMaster)) {
            result.push_back(child);
        } else if (auto found = SearchInChildrenByMasterUid(child, uid, includeMaster)) {
            result.push_back(std::move(found));
        }
    }
    return result;
}

ControlModelExtensions::ControlPtr ControlModelExtensions::SearchInChildrenByMasterUid(const ControlPtr& controlModel,
                                                                                       const std::string& uid,
                                                                                       bool includeMaster)
{
    for (const auto& child : controlModel->Children()) {
        if (MatchesMasterUid(*child, uid, includeMaster)) {
            return child;
        }
        // Passing true means that includeMaster governs only the direct children of the control
        // given by the caller; further down a control's own uid counts as well.
        if (auto found = SearchInChildrenByMasterUid(child, uid, true)) {
            return found;
        }
    }
    return nullptr;
}

ControlModelExtensions::ControlPtr ControlModelExtensions::SearchInSelfOrChildrenByMasterUid(const ControlPtr& controlModel,
                                                                                             const std::string& uid)
{
    if (MatchesMasterUid(*controlModel, uid, true)) {
        return controlModel;
    }
    return SearchInChildrenByMasterUid(controlModel, uid, true);
}

void ControlModelExtensions::SynchronizeOrientationPropertiesFromPropertyToControl(const ControlPtr& controlModel,
                                                                                   States::ApplicationOrientation orientation)
{
    controlModel->OrientationProperties()->SynchronizeOrientationPropertiesFromPropertyToControl(*controlModel, orientation);
}

void ControlModelExtensions::SynchronizeOrientationPropertiesFromControlToProperty(const ControlPtr& controlModel,
                                                                                   States::ApplicationOrientation orientation)
{
    controlModel->OrientationProperties()->CopyFrom(*controlModel, orientation);
}

void ControlModelExtensions::EnableBorderCircles(const ControlPtr& control)
{
    // The main panel is left alone, and a control without a facade has nothing to switch.
    if (!control || control->GetControlType() == ControlType::MainPanel || !control->Facade()) {
        return;
    }
    control->Facade()->EnableResize(true);
    control->Facade()->DisableBorderResizeCircle();
}

// Makes no exception for the main panel, so resizing is turned off there too.
void ControlModelExtensions::DisableBorderCircles(const ControlPtr& control)
{
    if (control && control->Facade()) {
        control->Facade()->EnableResize(false);
    }
}

bool ControlModelExtensions::IsLocked(const ControlPtr& controlModel)
{
    // One locked control on the way up is enough, so locking a container locks everything inside
    // it.
    for (const auto& control : controlModel->ParentTree()) {
        if (control->GetAttributeValueBool(PropertyType::General, AttributeType::Locked, false)) {
            return true;
        }
    }
    return false;
}

std::optional<engine::Color> ControlModelExtensions::GetBackgroundColor(const ControlPtr& controlModel)
{
    const auto property = controlModel->GetProperty(PropertyType::Background);
    const auto attribute = property ? property->GetAttribute(AttributeType::Color) : nullptr;
    // A missing property and a missing attribute both end here, which lets the caller tell "no
    // background colour" from an actual colour.
    if (!attribute) {
        return std::nullopt;
    }
    return attribute->GetValue<engine::Color>();
}

GSize ControlModelExtensions::GetMinOutherSize(const ControlPtr& controlModel)
{
    // The zero minimum lets a line be completely flat; other kinds keep at least one unit each
    // way.
    return controlModel->GetControlType() == ControlType::Line ? GSize(0, 0) : GSize(1, 1);
}

} // namespace PVA::Core::Models
