// ControlModel: duplicating a control and its roles in a dynamic cluster.

#include "model/controls/ControlModel.h"

#include "model/events/ControlEvents.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlFilter.h"
#include "model/controls/ControlModelOrientationProperties.h"

namespace PVA::Core::Models {

using Role = PVA::Control::Dynamic::ControlRole;

namespace {

// The control's editable General property holds a Cloneable attribute whose value is true.
bool HoldsCloneableTrue(const ControlModel& control)
{
    // Reads the property tree, not isCloneable_, so the two can differ until
    // InitializeCloneableFromAttribute runs. A missing property, attribute or value, or one that
    // is not a bool, counts as false.
    const auto general = control.GetPropertyEditable(PropertyType::General);
    const auto attribute = general ? general->GetAttribute(AttributeType::Cloneable) : nullptr;
    const auto& holder = attribute ? attribute->GetValue() : nullptr;
    return holder && holder->Value.As<bool>().value_or(false);
}

} // namespace

// Works top down: a member-wise copy first, then fresh parts, properties and finally the children
// by recursion. The copy names the source's parent as its own, but it is not added to that
// parent's children_ here; that is left to the caller.
std::shared_ptr<ControlModel> ControlModel::Clone() const
{
    auto copy = CloneSelf();
    if (!copy) {
        return nullptr;
    }
    // Everything the member-wise copy shares and must not is replaced before any step that can
    // fail, so a copy dropped half made reaches nothing of the source's. The reactive members
    // come fresh from the copy itself.
    copy->children_.clear();
    copy->properties_.clear();
    // The plain field was already copied; going through the virtual getter and setter lets a kind
    // that overrides them take part.
    copy->SetCanBeParent(CanBeParent());
    copy->orientation_ = orientation_->Clone();
    copy->facade_.reset();
    copy->filter_ = filter_->Clone();
    // Made at once, unlike the commands below, because OnPropertyChanged() returns the pointer as
    // it stands and creates nothing.
    copy->onPropertyChanged_ = std::make_shared<PropertyChangedCommand>();
    // Made on first use: the copy's own, never the source's.
    copy->onGridCellsChanged_.reset();
    copy->onDisposed_.reset();
    copy->onDummyModEnabled_.reset();
    copy->onControlDeleted_.reset();

    copy->properties_.reserve(properties_.size());
    for (const auto& property : properties_) {
        auto cloned = property->Clone();
        if (cloned) {
            cloned->SetParent(copy);
        }
        copy->properties_.push_back(std::move(cloned));
    }
    // Copying a SubscriptionList yields an empty one, so the copy has to subscribe to its own
    // properties.
    for (const auto& property : copy->properties_) {
        if (property) {
            copy->Subscribe(property);
        }
    }
    copy->SetParent(ParentControl());

    copy->children_.reserve(children_.size());
    for (const auto& child : children_) {
        if (auto cloned = child->Clone()) {
            // The child's own Clone has just pointed it at the source control, so it is
            // re-parented here. Pushing straight into children_ bypasses the overridable
            // AddChildModel.
            cloned->SetParent(copy);
            copy->children_.push_back(std::move(cloned));
        }
    }
    return copy;
}

// Refills this object in place; its uid, names, role, master control and dynamic data stay as they
// were. baseModel must be a different control, since the properties and children here are cleared
// before baseModel's are read.
void ControlModel::CopyFromControl(const ControlModel& baseModel)
{
    for (const auto& property : properties_) {
        property->Dispose();
    }
    properties_.clear();
    const auto self = Self();
    properties_.reserve(baseModel.properties_.size());
    for (const auto& property : baseModel.properties_) {
        auto cloned = property->Clone();
        if (cloned) {
            cloned->SetParent(self);
        }
        properties_.push_back(std::move(cloned));
    }
    onControlDeleted_.reset();

    // Iterates over a snapshot, so the loop stays valid even if disposing a child changes
    // children_.
    const auto children = children_;
    for (const auto& child : children) {
        child->Dispose();
    }
    children_.clear();

    position_.Renew(baseModel.position_);
    isVisible_.Renew(baseModel.isVisible_);
    IsEditable = baseModel.IsEditable;
    // Set directly: SetCloneable would raise the event, change the role and could move the control
    // off the position just copied.
    isCloneable_ = baseModel.isCloneable_;
    isDeleted_ = baseModel.isDeleted_;
    IsCompound = baseModel.IsCompound;
    DynamicOrderChildByIdAscending = baseModel.DynamicOrderChildByIdAscending;
    isEnabled_.Renew(baseModel.isEnabled_);
    SetCanBeParent(baseModel.CanBeParent());
    innerSize_.Renew(baseModel.innerSize_);
    outerSize_.Renew(baseModel.outerSize_);
    cellSize_.Renew(baseModel.cellSize_);
    nestingLevel_.Renew(baseModel.nestingLevel_);
    isScrollable_.Renew(baseModel.isScrollable_);
    scrollOrientation_ = baseModel.scrollOrientation_;
    SetParent(baseModel.ParentControl());
    filter_ = baseModel.filter_->Clone();
    onPropertyChanged_ = std::make_shared<PropertyChangedCommand>();
    onGridCellsChanged_.reset();
    orientation_ = baseModel.orientation_->Clone();
    CreatedFromMacrotype = baseModel.CreatedFromMacrotype;

    // Copies, parented here: sharing baseModel's children would let either control dispose the
    // other's subtree. The clone controller may still replace them with copies of its own.
    children_.reserve(baseModel.children_.size());
    for (const auto& child : baseModel.children_) {
        if (auto cloned = child->Clone()) {
            cloned->SetParent(self);
            children_.push_back(std::move(cloned));
        }
    }
}

void ControlModel::SetRole(Role role)
{
    // Stored before the command runs, so a handler that asks for the role already sees Slave.
    role_ = role;
    if (role == Role::Slave) {
        OnDummyModEnabled()->Execute();
    }
}

void ControlModel::SetCloneable(bool cloneable)
{
    if (role_ == Role::Slave) {
        return;
    }
    const bool previous = isCloneable_;
    isCloneable_ = cloneable;
    // Handlers already see the new flag but still the old role.
    PVA::Core::Signals::CloneableAttributeChangedEvent::Invoke({Self(), cloneable, previous});
    SetRole(cloneable ? Role::Master : Role::None);
    // Only a change from false to true moves the control to (1, 1); true to true keeps its
    // position, though the event and the Master role are repeated.
    if (cloneable && !previous) {
        Move({1, 1});
    }
}

void ControlModel::InitializeCloneableFromAttribute()
{
    SetCloneable(HoldsCloneableTrue(*this));
}

bool ControlModel::HasCloneableChildren() const
{
    // Looks at direct children only, and at their attributes rather than their flags.
    for (const auto& child : children_) {
        if (HoldsCloneableTrue(*child)) {
            return true;
        }
    }
    return false;
}

void ControlModel::IterateCloneableSelfOrChildren(const std::function<void(const std::shared_ptr<ControlModel>&)>& action) const
{
    // A control that fails the test is skipped, but its children are still visited: with a visible
    // master A, a hidden master B inside it and a visible master C inside B, the action runs for
    // A, then C.
    if (role_ == Role::Master && isCloneable_ && isVisible_->Value()) {
        action(Self());
    }
    for (const auto& child : children_) {
        child->IterateCloneableSelfOrChildren(action);
    }
}

bool ControlModel::CanCloneableHighlight() const
{
    if (role_ == Role::Slave || !isCloneable_) {
        return false;
    }
    const auto parent = ParentControl();
    // With one visible child in the parent the answer is true, with two it is false; a control
    // without a parent control passes.
    return !parent || parent->GetVisibleChildrenCount() < 2;
}

std::shared_ptr<ControlModel> ControlModel::GetSelfOrParentCloneable() const
{
    return isCloneable_ ? Self() : GetParentCloneable();
}

std::shared_ptr<ControlModel> ControlModel::GetParentCloneable() const
{
    // The nearest cloneable ancestor wins, and the control itself is not considered.
    for (auto parent = ParentControl(); parent; parent = parent->ParentControl()) {
        if (parent->isCloneable_) {
            return parent;
        }
    }
    return nullptr;
}

void ControlModel::SetDummyMode()
{
    // Set before the command, so its handlers see Temporary; the role is left alone, unlike when
    // SetRole fires the same command.
    lifetimeState_ = EntityLifetimeState::Temporary;
    OnDummyModEnabled()->Execute();
}

} // namespace PVA::Core::Models
