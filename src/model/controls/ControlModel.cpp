/*
 * Implements the tree node behind every control: it holds geometry, visibility, properties and
 * children, and tells observers when they change. Parents own their children through shared
 * pointers, while links upward are weak, so queries such as IsHidden or GetParentWidget climb the
 * tree and stop where a link is missing. Attribute changes arrive through the property
 * subscriptions, may set the dirty flag, and go out again as PropertyChangedEventData. The dirty
 * flag moves only while tracking is on, which BeginEdit starts. The object must be owned by a
 * shared pointer before BindOwnParts or any method that uses Self is called.
 */
#include "model/controls/ControlModel.h"

#include "model/events/ControlEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/RuntimeHelper.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IControlFacade.h"
#include "model/contracts/IParentGridListener.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlFilter.h"
#include "model/controls/ControlModelOrientationProperties.h"
#include "model/controls/ControlVisibilityChangedEvent.h"
#include "foundation/utils/EnumText.h"
#include "plugins/ControlMacrotype.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <stdexcept>
#include <typeinfo>
#include <utility>

namespace PVA::Core::Models {

using PVA::Control::Dynamic::ControlRole;
using PVA::Core::Signals::ControlGridPropertyChangedEvent;

// The filter starts without an owner, because a shared pointer to this object cannot be had while
// it is being constructed. BindOwnParts supplies it afterwards.
ControlModel::ControlModel(std::string uid, ControlType controlType)
    : uid_(std::move(uid)), isEnabled_(true), nestingLevel_(0), controlType_(controlType),
      filter_(std::make_shared<ControlFilter>()), isScrollable_(false), position_(engine::Vector2()),
      outerSize_(GSize()), innerSize_(GSize()), isVisible_(true),
      onPropertyChanged_(std::make_shared<PropertyChangedCommand>()), cellSize_(0.0f),
      orientation_(std::make_shared<ControlModelOrientationProperties>(controlType))
{
}

ControlModel::~ControlModel() = default;

void ControlModel::BindOwnParts()
{
    // The current targets are handed back in, since UpdateProps replaces all three links and a
    // null would clear them.
    filter_->UpdateProps(Self(), filter_->TargetPanel(), filter_->TargetControl());
}

std::shared_ptr<ControlModel> ControlModel::Self() const
{
    // The const cast lets const queries return a usable control. If no shared pointer owns the
    // object, shared_from_this throws std::bad_weak_ptr, so this cannot be used in the constructor
    // or the destructor.
    return std::static_pointer_cast<ControlModel>(std::const_pointer_cast<IEntityModel>(shared_from_this()));
}

std::string ControlModel::PresetUiVersion() const
{
    return CreatedFromMacrotype ? CreatedFromMacrotype->UIVersionPVA : std::string();
}

bool ControlModel::IsCompoundChild() const
{
    // The walk starts at the parent, so a compound control counts as a compound child only when it
    // sits inside another compound.
    for (auto parent = ParentControl(); parent; parent = parent->ParentControl()) {
        if (parent->IsCompound) {
            return true;
        }
    }
    return false;
}

// Commands that most controls never hear from are made on first use.
const std::shared_ptr<ControlModel::Command>& ControlModel::OnDummyModEnabled() const
{
    if (!onDummyModEnabled_) {
        onDummyModEnabled_ = std::make_shared<Command>();
    }
    return onDummyModEnabled_;
}

const std::shared_ptr<ControlModel::Command>& ControlModel::OnGridCellsChanged() const
{
    if (!onGridCellsChanged_) {
        onGridCellsChanged_ = std::make_shared<Command>();
    }
    return onGridCellsChanged_;
}

const std::shared_ptr<ControlModel::Command>& ControlModel::OnControlDeleted() const
{
    if (!onControlDeleted_) {
        onControlDeleted_ = std::make_shared<Command>();
    }
    return onControlDeleted_;
}

const std::shared_ptr<EntityDisposedCommand>& ControlModel::OnDisposed() const
{
    if (!onDisposed_) {
        onDisposed_ = std::make_shared<EntityDisposedCommand>();
    }
    return onDisposed_;
}

void ControlModel::SetOnPropertyChanged(std::shared_ptr<PropertyChangedCommand> command)
{
    // Property subscriptions read this field when they fire, so they execute the new command
    // without subscribing again. It must not be null, as both they and Dispose use it untested.
    onPropertyChanged_ = std::move(command);
}

// Visibility is worked out by climbing: a control whose own flag is true still counts as hidden
// when its grandparent's flag is false.
bool ControlModel::IsHidden() const
{
    if (!isVisible_->Value()) {
        return true;
    }
    const auto parent = ParentControl();
    return parent && parent->IsHidden();
}

// Only the list changes here. The child's link to this control is set separately by SetParent,
// which RefreshNestingLevel relies on.
void ControlModel::AddChildModel(const std::shared_ptr<ControlModel>& child)
{
    if (!child) {
        return;
    }
    // A control fresh from the factory has no uid yet: it duplicates only itself, or a parent
    // would take just the first of its new children. That search is a plain pointer search, as a
    // layout's build adds every control so.
    const bool present = child->Uid().empty()
                             ? std::find(children_.begin(), children_.end(), child) != children_.end()
                             : std::any_of(children_.begin(), children_.end(), [&](const auto& existing) { return existing->Equals(child.get()); });
    if (!present) {
        children_.push_back(child);
    }
}

void ControlModel::RemoveChildModel(const std::shared_ptr<ControlModel>& child)
{
    if (!child) {
        return;
    }
    // Removing a child in any other lifetime state does not mark this control as changed.
    if (child->EntityLifetimeState() == EntityLifetimeState::Default) {
        SetDirty(true);
    }
    // The object itself first: several children may share an (empty) uid.
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        // The second search goes by uid, so a caller may pass another object that stands for the
        // same control.
        it = std::find_if(children_.begin(), children_.end(), [&](const auto& existing) { return existing->Equals(child.get()); });
    }
    if (it != children_.end()) {
        children_.erase(it);
    }
}

// The new size is stored before anyone is told, so event handlers and the children's attributes
// can read it from this control. The test for an equal size also stops a listener that sets the
// same size again from starting another round. Unlike ResizeOuter, this accepts the main panel.
void ControlModel::ResizeInner(GSize newSize)
{
    if (newSize == innerSize_->Value()) {
        return;
    }
    innerSize_->SetValueAndForceNotify(newSize);
    ControlGridPropertyChangedEvent::Invoke({Self(), GridPropType::InnerSize});
    TellChildrenOfInnerSize();
    SetDirty(true);
}

void ControlModel::TellChildrenOfInnerSize()
{
    const auto self = Self();
    // A copy: a listener may move a child. Indices, not iterators, for the property and attribute
    // lists a listener may grow.
    const auto children = children_;
    for (const auto& child : children) {
        const auto& properties = child->Properties();
        for (std::size_t p = 0; p < properties.size(); ++p) {
            // The copied pointer keeps the property alive while its attributes are walked, even if
            // a listener changes the property list.
            const auto property = properties[p];
            const auto& attributes = property->GetAttributes();
            for (std::size_t a = 0; a < attributes.size(); ++a) {
                if (auto* listener = attributes[a]->AsParentGridListener()) {
                    listener->OnParentInnerSizeChanged(self);
                }
            }
        }
    }
}

// Returns true only when the size was stored. An equal size and a main panel both give false, with
// no event and no dirty mark.
bool ControlModel::ResizeOuter(GSize newSize)
{
    if (newSize == outerSize_->Value() || controlType_ == ControlType::MainPanel) {
        return false;
    }
    outerSize_->SetValueAndForceNotify(newSize);
    ControlGridPropertyChangedEvent::Invoke({Self(), GridPropType::OuterSize});
    SetDirty(true);
    return true;
}

void ControlModel::Move(engine::Vector2 newPos)
{
    if (newPos == position_->Value() || controlType_ == ControlType::MainPanel) {
        return;
    }
    position_->SetValueAndForceNotify(newPos);
    SetDirty(true);
}

// Skips both tests of Move, so it also moves a main panel and notifies subscribers when the
// position stays the same.
void ControlModel::MoveForce(engine::Vector2 newPos)
{
    position_->SetValueAndForceNotify(newPos);
    SetDirty(true);
}

void ControlModel::SetVisibility(bool visible)
{
    if (isVisible_->Value() == visible) {
        return;
    }
    // Only this control's flag changes. Descendants keep theirs and come back as they were when
    // the control is shown again; IsHidden combines the flags.
    isVisible_->SetValueAndForceNotify(visible);
    PVA::Control::ControlVisibilityChangedEvent::Invoke({Self(), visible});
    SetDirty(true);
}

void ControlModel::Dispose()
{
    if (isDisposed_) {
        return;
    }
    // Keeps the control alive to the end of this method, even if a handler or a disposed child
    // drops the last other owner. It also means Dispose needs a live shared owner and cannot be
    // called from the destructor.
    const auto self = Self();
    // Children first, depth first, over the list taken out whole (no copy of a panel's children).
    const auto children = std::exchange(children_, {});
    for (const auto& child : children) {
        child->Dispose();
    }
    children_.clear();

    isVisible_->Dispose();
    filter_->Dispose();
    position_->Dispose();
    outerSize_->Dispose();
    innerSize_->Dispose();
    cellSize_->Dispose();
    // The subscriptions end before the properties do, because their callbacks hold plain pointers
    // to this control and to the property.
    for (auto& subscription : disposables_.Items) {
        subscription.Dispose();
    }
    for (const auto& property : properties_) {
        property->Dispose();
    }
    properties_.clear();
    onPropertyChanged_->Dispose();
    // The field is tested instead of calling the accessor, which would create a command just to
    // dispose of it.
    if (onGridCellsChanged_) {
        onGridCellsChanged_->Dispose();
    }
    if (onControlDeleted_) {
        onControlDeleted_->Dispose();
    }
    // Told while the control still knows its parent.
    if (onDisposed_) {
        onDisposed_->Execute(self);
    }
    SetParent(nullptr);
    dynamicData_.reset();
    // The facade holds its model, so holding it back would keep both alive.
    facade_.reset();
    isDisposed_ = true;
}

// Clears the flag through SetDirty, so it has no effect on the flag of a control that is not
// tracking. Properties are linked to this control again on the way, and the whole subtree is
// visited.
void ControlModel::ResetChanges()
{
    SetDirty(false);
    const auto self = Self();
    for (const auto& property : properties_) {
        property->SetParent(self);
    }
    for (const auto& child : children_) {
        child->ResetChanges();
    }
}

// A null parent only drops the link and leaves the nesting level as it was. A control directly
// under a widget gets level 1, its child 2 and its grandchild 3. The weak link to the widget
// itself is not set here.
void ControlModel::SetParent(const std::shared_ptr<IEntityModel>& parent)
{
    if (!parent) {
        parentControl_.reset();
        return;
    }
    if (parent->GetEntityType() == EntityType::Control) {
        auto control = std::dynamic_pointer_cast<ControlModel>(parent);
        if (!control) {
            throw std::bad_cast();
        }
        parentControl_ = control;
        RefreshNestingLevel();
    } else {
        nestingLevel_->SetValue(1);
    }
}

void ControlModel::RefreshNestingLevel()
{
    const auto parent = ParentControl();
    // Each child is refreshed through its own parent link, not through this control. A child that
    // was added to the list without a SetParent call would therefore end the refresh with this
    // exception.
    if (!parent) {
        throw std::logic_error("RefreshNestingLevel needs a parent control");
    }
    nestingLevel_->SetValue(parent->NestingLevel().Value() + 1);
    for (const auto& child : children_) {
        child->RefreshNestingLevel();
    }
}

void ControlModel::AddChild(const std::shared_ptr<IEntityModel>& child)
{
    if (!child) {
        return;
    }
    auto control = std::dynamic_pointer_cast<ControlModel>(child);
    // A node of another kind is a caller's error and throws, while a null was already ignored
    // above.
    if (!control) {
        throw std::bad_cast();
    }
    AddChildModel(control);
}

void ControlModel::RemoveChild(const std::shared_ptr<IEntityModel>& child)
{
    auto control = std::dynamic_pointer_cast<ControlModel>(child);
    // A null child passes this test and is then ignored by RemoveChildModel, so only a node that
    // is not a control throws.
    if (child && !control) {
        throw std::bad_cast();
    }
    RemoveChildModel(control);
}

// Searches this control first and then each subtree in child order, returning the first match. An
// empty uid matches the first control that has none yet, so callers should not search for one.
std::shared_ptr<IEntityModel> ControlModel::FindChildByUID(const std::string& uid)
{
    if (uid_ == uid) {
        return shared_from_this();
    }
    for (const auto& child : children_) {
        if (auto found = child->FindChildByUID(uid)) {
            return found;
        }
    }
    return nullptr;
}

// The widget is returned only for a control with no parent control; for a nested one the result is
// the control above it.
std::shared_ptr<IEntityModel> ControlModel::GetParent() const
{
    if (auto parent = ParentControl()) {
        return parent;
    }
    return GetParentWidget();
}

std::shared_ptr<IWidget> ControlModel::GetParentWidget() const
{
    if (auto widget = parentWidget_.lock()) {
        return widget;
    }
    // The nearest ancestor with a widget link decides, so a nested control needs no link of its
    // own.
    for (auto parent = ParentControl(); parent; parent = parent->ParentControl()) {
        if (auto widget = parent->parentWidget_.lock()) {
            return widget;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<IEntityModel>> ControlModel::GetChildren() const
{
    return {children_.begin(), children_.end()};
}

// Yields all direct children before any deeper level of them. With children A and B, where A holds
// A1 and A1 holds A2, the order is A, B, A1, A2. The walk keeps iterators into the child lists
// between steps, so take a copy of the results before adding or removing children.
ControlSequence ControlModel::GetChildrenRecursive() const
{
    const auto self = Self(); // keeps the control alive while the walk is suspended
    for (const auto& child : self->children_) {
        co_yield child;
    }
    for (const auto& child : self->children_) {
        for (const auto& descendant : child->GetChildrenRecursive()) {
            co_yield descendant;
        }
    }
}

// Here each control comes directly before its own subtree: for the same A, A1, A2 and B the order
// is this control, A, A1, A2, B.
ControlSequence ControlModel::GetChildrenAndSelfRecursive() const
{
    const auto self = Self();
    co_yield self;
    for (const auto& child : self->children_) {
        for (const auto& descendant : child->GetChildrenAndSelfRecursive()) {
            co_yield descendant;
        }
    }
}

ControlSequence ControlModel::ParentTree() const
{
    // Starts with the control itself and ends at its topmost parent control; the widget is not
    // part of the sequence.
    for (auto control = Self(); control; control = control->ParentControl()) {
        co_yield control;
    }
}

bool ControlModel::EqualOrHasChild(const std::shared_ptr<ControlModel>& control) const
{
    if (!control) {
        return false;
    }
    // The comparison goes by uid, so another object with the same uid is found too, and two
    // controls that both lack a uid match each other.
    if (Equals(control.get())) {
        return true;
    }
    return std::any_of(children_.begin(), children_.end(),
                       [&](const auto& child) { return child->EqualOrHasChild(control); });
}

bool ControlModel::IsPartOfPreset(const std::shared_ptr<ControlModel>& control) const
{
    // Without an argument the walk starts at this control. The starting control counts as well, so
    // a preset is part of itself.
    for (auto current = control ? control : Self(); current; current = current->ParentControl()) {
        if (current->isPreset_) {
            return true;
        }
    }
    return false;
}

bool ControlModel::IsParentRelative(const std::shared_ptr<ControlModel>& parent) const
{
    for (auto current = Self(); current;) {
        auto up = current->ParentControl();
        if (!up) {
            return false;
        }
        if (current == parent) {
            return true;
        }
        current = std::move(up);
    }
    return false;
}

ControlSequence ControlModel::GetVisibleChildren() const
{
    // Most controls are leaves: they need no walk, and so no coroutine frame.
    return children_.empty() ? ControlSequence::Empty() : WalkVisibleChildren();
}

ControlSequence ControlModel::WalkVisibleChildren() const
{
    const auto self = Self();
    for (const auto& child : self->children_) {
        if (!child->isVisible_->Value()) {
            continue;
        }
        const auto& facade = child->facade_;
        // A view that exists but is not shown removes the child even though the model flag says
        // visible. Tabs are exempt, so a tab with a hidden view still counts. A child that has no
        // facade or no view yet is judged by the model flag alone.
        if (facade && facade->HasView() && !facade->IsViewVisible() && child->controlType_ != ControlType::Tab) {
            continue;
        }
        co_yield child;
    }
}

int ControlModel::GetVisibleChildrenCount() const
{
    int count = 0;
    for ([[maybe_unused]] const auto& child : GetVisibleChildren()) {
        ++count;
    }
    return count;
}

ControlSequence ControlModel::GetVisibleChildrenExcludingSlaves() const
{
    const auto self = Self();
    for (const auto& child : self->children_) {
        // Views are not consulted here, so a child whose view is hidden is still listed, unlike in
        // GetVisibleChildren.
        if (child->isVisible_->Value() && child->role_ != ControlRole::Slave) {
            co_yield child;
        }
    }
}

void ControlModel::AddProperty(const std::shared_ptr<IProperty>& prop)
{
    SetDirty(true);
    properties_.push_back(prop);
    Subscribe(prop);
}

// The sub-property is stored in its parent property, not in this control's list, so GetProperty
// does not find it. It reports through its own command, which is why it needs a subscription here.
void ControlModel::AddProperty(const std::shared_ptr<IProperty>& subProp, const std::shared_ptr<IProperty>& parentProp)
{
    SetDirty(true);
    parentProp->AddSubProperty(subProp);
    Subscribe(subProp);
}

void ControlModel::Subscribe(const std::shared_ptr<IProperty>& prop)
{
    // The subscription is owned by this control, so it never outlives it; the property type is the
    // subscribed property's own.
    IProperty* property = prop.get();
    disposables_.Items.push_back(prop->OnAttributeChanged()->Subscribe([this, property](const AttributeChangeCommandData& data) {
        // The flag is set before observers are told, so they already find the control dirty when
        // tracking is on. A change can also be announced without marking the control.
        if (data.SetDirty) {
            SetDirty(true);
        }
        onPropertyChanged_->Execute(PropertyChangedEventData{property->GetPropertyType(), data.AttributeType});
    }));
}

// Meant for properties that are in the list without a subscription. For one that came through
// AddProperty this adds a second one, and each change would then be announced twice.
// Sub-properties are not visited.
void ControlModel::SubscribePropertyChange()
{
    for (const auto& property : properties_) {
        Subscribe(property);
    }
}

std::shared_ptr<IProperty> ControlModel::GetProperty(PropertyType type) const
{
    for (const auto& property : properties_) {
        if (property->GetPropertyType() == type) {
            return property;
        }
    }
    return nullptr;
}

namespace {

bool HasEditableAttribute(const IProperty& property)
{
    const auto& attributes = property.GetAttributes();
    return std::any_of(attributes.begin(), attributes.end(), [](const auto& attribute) { return attribute->IsEditable(); });
}

} // namespace

// The control's own property wins if at least one of its attributes is editable. Otherwise the
// search goes into the children, but only for a compound or a control inside one, and the first
// match in depth-first order is returned.
std::shared_ptr<IProperty> ControlModel::GetPropertyEditable(PropertyType type) const
{
    if (type == PropertyType::None) {
        return nullptr;
    }
    for (const auto& property : properties_) {
        if (property->GetPropertyType() == type && HasEditableAttribute(*property)) {
            return property;
        }
    }
    if (!IsCompound && !IsCompoundChild()) {
        return nullptr;
    }
    // Tested after the control's own properties, so this setting hides those of the children but
    // not its own.
    if (IgnoreChildProperties) {
        return nullptr;
    }
    for (const auto& child : children_) {
        if (auto found = child->GetPropertyEditable(type)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<IProperty>> ControlModel::GetPropertiesEditableRecurcive() const
{
    // A control outside any compound returns its full list, including properties with no editable
    // attribute. The same holds for one that ignores its children's properties; the filter below
    // applies only to the merged list of a compound.
    if ((!IsCompound && !IsCompoundChild()) || IgnoreChildProperties) {
        return properties_;
    }
    std::vector<std::shared_ptr<IProperty>> result;
    for (const auto& property : properties_) {
        if (HasEditableAttribute(*property)) {
            result.push_back(property);
        }
    }
    for (const auto& child : children_) {
        const auto childProperties = child->GetPropertiesEditableRecurcive();
        result.insert(result.end(), childProperties.begin(), childProperties.end());
    }
    return result;
}

// A missing property, attribute or value counts as not enabled, and so does a value that is not a
// bool.
bool ControlModel::IsPropertyEnabled(PropertyType type) const
{
    const auto property = GetProperty(type);
    const auto attribute = property ? property->GetAttribute(AttributeType::Enabled) : nullptr;
    if (!attribute || !attribute->GetValue()) {
        return false;
    }
    return attribute->GetValue()->Value.As<bool>().value_or(false);
}

bool ControlModel::GetAttributeValueBool(PropertyType property, AttributeType attribute, bool fallback) const
{
    const auto prop = GetProperty(property);
    const auto attr = prop ? prop->GetAttribute(attribute) : nullptr;
    // The fallback covers only a missing property or attribute. An attribute that holds false
    // gives false even when the fallback is true.
    return attr ? attr->GetValue<bool>() : fallback;
}

void ControlModel::SetEnabled(bool enabled)
{
    // Subscribers are notified even when the value stays the same, and the control is not marked
    // dirty.
    isEnabled_->SetValueAndForceNotify(enabled);
}

namespace {

// False only when the widget's General property holds Enabled false. A widget without that
// attribute does not disable its controls.
bool WidgetDisables(const std::shared_ptr<IWidget>& widget)
{
    if (!widget) {
        return false;
    }
    for (const auto& property : widget->Properties()) {
        // The first General property decides, and the search ends there even if it has no Enabled
        // attribute.
        if (property->GetPropertyType() == PropertyType::General) {
            const auto enabled = property->GetAttribute(AttributeType::Enabled);
            return enabled && !enabled->GetValue<bool>();
        }
    }
    return false;
}

} // namespace

bool ControlModel::IsDisabledRecursive() const
{
    for (auto control = Self(); control; control = control->ParentControl()) {
        // Each step reads the control's direct widget link instead of GetParentWidget, which would
        // climb the same ancestors again at each level. One disabled ancestor or widget is enough
        // for true.
        if (WidgetDisables(control->parentWidget_.lock()) || !control->isEnabled_->Value()) {
            return true;
        }
    }
    return false;
}

void ControlModel::Delete()
{
    if (isDeleted_) {
        return;
    }
    try {
        // Subscribers are told before Dispose, while parent, children and properties are still in
        // place. If one of them throws, the deleted flag stays false and a later call tries again.
        // If Dispose throws, the flag is already set and a later call does nothing.
        OnControlDeleted()->Execute();
        isDeleted_ = true;
        Dispose();
    } catch (const std::exception& error) {
        // Deleting never fails the caller; the control stays as far as it got.
        MerrowinLab::Utils::AppLogger::PrintException(error);
    }
}

bool ControlModel::IsDirty() const
{
    // Changes are not passed upward when they happen; the parent asks its children instead. A
    // changed grandchild thus makes every control above it report dirty while their own flags stay
    // false.
    return isDirty_ || std::any_of(children_.begin(), children_.end(), [](const auto& child) { return child->IsDirty(); });
}

void ControlModel::SetDirty(bool dirty)
{
    // With tracking off both true and false are ignored, so adding properties or moving a control
    // before BeginEdit leaves its flag untouched.
    if (trackChanges_) {
        isDirty_ = dirty;
    }
}

void ControlModel::BeginEdit()
{
    // Tracking must be on first, or the reset in TrackChanges could not clear an old flag.
    trackChanges_ = true;
    TrackChanges();
}

void ControlModel::TrackChanges()
{
    // The reset also reaches children whose tracking may still be off, where it cannot clear the
    // flag. The BeginEdit call on each child below turns its tracking on and resets it again.
    ResetChanges();
    for (const auto& child : children_) {
        child->BeginEdit();
    }
    for (const auto& property : properties_) {
        property->BeginEdit();
    }
}

void ControlModel::EndEdit()
{
    trackChanges_ = false;
    for (const auto& property : properties_) {
        property->EndEdit();
    }
    ResetChanges();
}

void ControlModel::CancelEdit()
{
    // Tracking is turned off first, so calls to SetDirty on this control during the revert have no
    // effect.
    trackChanges_ = false;
    RevertChanges();
}

bool ControlModel::Equals(const ControlModel* other) const
{
    if (other == nullptr) {
        return false;
    }
    // Two different controls that both have an empty uid compare equal. AddChildModel and
    // RemoveChildModel therefore look at the object itself where the uid may be empty.
    return other == this || uid_ == other->uid_;
}

bool ControlModel::EqualsObject(const IEntityModel* other) const
{
    if (other == nullptr) {
        return false;
    }
    if (other == this) {
        return true;
    }
    // The exact types must match, so a control and one of a derived class differ here even with
    // the same uid, while Equals ignores the type. The test also makes the static cast below
    // valid.
    if (typeid(*other) != typeid(*this)) {
        return false;
    }
    return uid_ == static_cast<const ControlModel*>(other)->uid_;
}

std::size_t ControlModel::GetHashCode() const
{
    // Built from the uid alone, so controls that are equal by uid get the same hash. The hash
    // changes if the uid does.
    return uid_.empty() ? 0 : std::hash<std::string>{}(uid_);
}

std::string ControlModel::ToString() const
{
    const auto position = position_->Value();
    return "Id:[" + uid_ + "], Type:[" + EnumText(controlType_) + "], Pos:[" + DynamicValue(position).ToString() + "]";
}

bool ControlModelComparer::Equals(const std::shared_ptr<ControlModel>& x, const std::shared_ptr<ControlModel>& y) const
{
    // Two null pointers are not equal here, so a null never matches an entry, not even another
    // null.
    if (!x || !y) {
        return false;
    }
    return x == y || x->Uid() == y->Uid();
}

std::int32_t ControlModelComparer::GetHashCode(const std::shared_ptr<ControlModel>& control) const
{
    // A null control hashes like one with an empty uid; the two share a hash, but Equals still
    // keeps them apart.
    return MerrowinLab::Utils::RuntimeHelper::GetHashCode32(control ? control->Uid() : std::string());
}

} // namespace PVA::Core::Models
