/*
 * Implements the tree node that sits between a control and its attributes. Lookups scan the
 * attribute or sub-property list in order and return the first match or null, so insertion order
 * decides between duplicates. Upward links are weak pointers while the lists hold shared ones,
 * which keeps parent and child from owning each other. SetParent, Dispose and FindChildByUID use
 * shared_from_this, so the object must already be held by a shared pointer. Dispose works from the
 * children upwards and may run once; Clone rebuilds the lists and commands that a member-wise copy
 * would share.
 */
#include "model/properties/Property.h"

#include "model/ObjectDisposedException.h"
#include "model/controls/ControlHelper.h"
#include "model/controls/ControlModel.h"
#include "foundation/utils/EnumText.h"

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

namespace PVA::Core::Models {

Property::Property(PVA::Core::Models::PropertyType type) : Property(Kind{type})
{
}

// The attribute and enable commands and the disposables are made at once because Enable and
// Dispose use them without a null check; the disposal command stays null until OnDisposed is asked
// for it.
Property::Property(const Kind& kind)
    : isEditable_(kind.IsEditable), isSubProperty_(kind.IsSubProperty), entityType_(kind.EntityType),
      propertyType_(kind.Type), onAttributeChanged_(std::make_shared<AttributeChangedCommand>()),
      onEnable_(std::make_shared<EnableCommand>()), disposables_(std::make_shared<engine::CompositeDisposable>())
{
}

const std::shared_ptr<EntityDisposedCommand>& Property::OnDisposed() const
{
    // Made on first use: most properties never get a subscriber.
    if (!onDisposed_) {
        onDisposed_ = std::make_shared<EntityDisposedCommand>();
    }
    return onDisposed_;
}

void Property::SetParent(const std::shared_ptr<IEntityModel>& parent)
{
    parent_ = parent;
    // The cast gives null for a parent that is not a control, such as a property or a widget, and
    // SetDirty then marks only this property. GetParentControl works from parent_ instead and can
    // climb through properties.
    controlParent_ = std::dynamic_pointer_cast<ControlModel>(parent);
    const auto self = shared_from_this();
    for (const auto& attribute : attributes_) {
        attribute->SetParent(self);
    }
}

void Property::AddChild(const std::shared_ptr<IEntityModel>& child)
{
    // A null child also fails the cast, so it ends in the same exception instead of entering the
    // list, where later loops would dereference it.
    auto attribute = std::dynamic_pointer_cast<IAttribute>(child);
    if (!attribute) {
        throw std::bad_cast();
    }
    AddAttribute(attribute);
}

void Property::RemoveAttribute(AttributeType type)
{
    const auto it = std::find_if(attributes_.begin(), attributes_.end(),
                                 [&](const auto& attribute) { return attribute->GetAttributeType() == type; });
    if (it != attributes_.end()) {
        // The erased attribute is neither disposed nor unparented; whoever still holds it goes on
        // using it as it was.
        attributes_.erase(it);
    }
}

void Property::Enable(bool enable)
{
    enabled_ = enable;
    // Runs on each call, even when the flag does not change, so subscribers may hear the same
    // state twice in a row.
    onEnable_->Execute(enable);
}

void Property::RemoveChild(const std::shared_ptr<IEntityModel>& child)
{
    // Matches by object identity, not by uid or type; a child that is not in the list is ignored.
    const auto it = std::find_if(attributes_.begin(), attributes_.end(),
                                 [&](const auto& attribute) { return attribute == child; });
    if (it != attributes_.end()) {
        attributes_.erase(it);
    }
}

std::shared_ptr<IEntityModel> Property::FindChildByUID(const std::string& uid)
{
    // The property answers for itself before asking its attributes, and the search stops at the
    // first hit.
    if (!uid_.empty() && uid_ == uid) {
        return shared_from_this();
    }
    for (const auto& attribute : attributes_) {
        if (auto found = attribute->FindChildByUID(uid)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<IEntityModel>> Property::GetChildren() const
{
    return {attributes_.begin(), attributes_.end()};
}

void Property::Dispose()
{
    if (disposed_) {
        throw ObjectDisposedException(ToString());
    }
    for (const auto& attribute : attributes_) {
        attribute->Dispose();
    }
    for (const auto& sub : subProperties_) {
        sub->Dispose();
    }
    // The order matters to OnDisposed subscribers: they run after the children and the disposables
    // are gone, but can still read the attribute list and the parent, and IsDisposed still answers
    // false.
    disposables_->Dispose();
    if (onDisposed_) {
        onDisposed_->Execute(shared_from_this());
    }
    // Attributes that change later find the command disposed and tell nobody.
    onAttributeChanged_->Dispose();
    // Cleared before SetParent(nullptr), whose loop would otherwise call SetParent on attributes
    // that are already disposed.
    attributes_.clear();
    SetParent(nullptr);
    disposed_ = true;
}

void Property::BeginEdit()
{
    trackChanges_ = true;
    for (const auto& attribute : attributes_) {
        attribute->BeginEdit();
    }
}

void Property::EndEdit()
{
    trackChanges_ = false;
    for (const auto& attribute : attributes_) {
        attribute->EndEdit();
    }
}

void Property::CancelEdit()
{
    trackChanges_ = false;
    for (const auto& attribute : attributes_) {
        attribute->CancelEdit();
    }
}

void Property::SetDirty(bool dirty)
{
    isDirty_ = dirty;
    if (const auto control = controlParent_.lock()) {
        control->SetDirty(dirty);
    }
}

std::shared_ptr<IAttribute> Property::GetAttribute(AttributeType type) const
{
    for (const auto& attribute : attributes_) {
        if (attribute->GetAttributeType() == type) {
            return attribute;
        }
    }
    return nullptr;
}

std::shared_ptr<IAttribute> Property::GetAttributeByMacrotypeUid(const std::string& macrotypeUid) const
{
    for (const auto& attribute : attributes_) {
        if (attribute->ControlParamUID() == macrotypeUid) {
            return attribute;
        }
    }
    return nullptr;
}

std::shared_ptr<IAttribute> Property::GetAttribute(AttributeType type, ActionType actionType) const
{
    for (const auto& attribute : attributes_) {
        if (attribute->GetAttributeType() == type && attribute->GetActionType() == actionType) {
            return attribute;
        }
    }
    return nullptr;
}

std::shared_ptr<IProperty> Property::GetSubProperty(PVA::Core::Models::PropertyType type) const
{
    for (const auto& sub : subProperties_) {
        if (sub->GetPropertyType() == type) {
            return sub;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<IAttribute>> Property::GetAttributesEditable() const
{
    std::vector<std::shared_ptr<IAttribute>> result;
    for (const auto& attribute : attributes_) {
        if (!attribute->IsEditable()) {
            continue;
        }
        // Cloneable needs a second check against the attribute's control; the other types pass on
        // their own IsEditable flag.
        if (attribute->GetAttributeType() == AttributeType::Cloneable &&
            !PVA::GUI::ControlHelper::CanBeCloneable(attribute->Control())) {
            continue;
        }
        result.push_back(attribute);
    }
    return result;
}

// Asking for ActionType::None returns the first attribute that carries no action, not null.
std::shared_ptr<IAttribute> Property::GetAction(ActionType actionType) const
{
    for (const auto& attribute : attributes_) {
        if (attribute->GetActionType() == actionType) {
            return attribute;
        }
    }
    return nullptr;
}

std::shared_ptr<ControlModel> Property::GetParentControl() const
{
    const auto parent = parent_.lock();
    // Climbs through nested properties: for a State0 option inside a State property of a control,
    // the first call finds State and the second finds the control. An expired or null parent fails
    // both casts and gives null.
    if (const auto property = std::dynamic_pointer_cast<IProperty>(parent)) {
        return property->GetParentControl();
    }
    return std::dynamic_pointer_cast<ControlModel>(parent);
}

std::shared_ptr<IProperty> Property::Clone() const
{
    // CloneSelf copies member by member, so uid, flags and parent links stay equal to the
    // source's, and both lists still point at the source's children. They must be cleared before
    // the cloned children are added, or the copy would hold both sets.
    auto copy = CloneSelf();
    // A copy has its own disposal notification: disposing it must not tell the source's subscribers.
    copy->onDisposed_ = nullptr;
    copy->onAttributeChanged_ = std::make_shared<AttributeChangedCommand>();
    copy->onEnable_ = std::make_shared<EnableCommand>();
    copy->attributes_.clear();
    copy->subProperties_.clear();
    copy->attributes_.reserve(attributes_.size());
    for (const auto& attribute : attributes_) {
        auto cloned = attribute->Clone();
        cloned->SetParent(copy);
        copy->attributes_.push_back(std::move(cloned));
    }
    for (const auto& sub : subProperties_) {
        auto cloned = sub->Clone();
        cloned->SetParent(copy);
        copy->subProperties_.push_back(std::move(cloned));
    }
    return copy;
}

std::shared_ptr<Property> Property::CloneSelf() const
{
    // The copy constructor is protected, so std::make_shared cannot reach it; a plain new inside
    // the member can. PropertyOf overrides this method so that a kind is not cut down to a bare
    // Property.
    return std::shared_ptr<Property>(new Property(*this));
}

std::string Property::ToString() const
{
    return "PropertyType: " + EnumText(propertyType_) + "; AttributeCount: " + std::to_string(attributes_.size());
}

} // namespace PVA::Core::Models
