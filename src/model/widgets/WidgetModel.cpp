/*
 * Holds a widget's controls and properties and runs its edit sessions. BeginEdit turns tracking on
 * and keeps a clone as a snapshot; CancelEdit moves the snapshot's controls and properties back
 * into the widget, while EndEdit drops it. Attribute changes arrive through the subscriptions
 * AddProperty makes, mark the widget dirty if they ask for it, and go out through one property
 * command. SetDirty acts only while tracking is on, so the session methods depend on when they
 * switch it.
 */
#include "model/widgets/WidgetModel.h"

#include "model/events/LayoutEvents.h"
#include "foundation/logging/AppLogger.h"
#include "model/widgets/WidgetExtensions.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/ILayout.h"
#include "model/contracts/IProperty.h"
#include "model/controls/ControlFilter.h"
#include "model/controls/ControlModel.h"
#include "model/controls/extensions/ControlModelExtensions.h"
#include "model/widgets/IEntityWithPropertiesExtensions.h"
#include "model/widgets/WidgetDynamicControlDisposeSystem.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

namespace PVA::Core::Models {

using MerrowinLab::Utils::AppLogger;

WidgetModel::WidgetModel()
    : pinnedLayoutUid_(std::make_shared<engine::ReactiveProperty<std::string>>(std::string())),
      onDisposed_(std::make_shared<EntityDisposedCommand>()),
      onOrientationChanged_(std::make_shared<engine::ReactiveCommand<>>()),
      onPropertyChanged_(std::make_shared<PropertyChangedCommand>())
{
    pinnedWatch_ = pinnedLayoutUid_->Subscribe([this](const std::string& uid) { OnPinnedChanged(uid); });
}

// Leaves the reactive members null for Clone to fill and sets no watch on the pinned uid, so a
// clone does not react to pin changes.
WidgetModel::WidgetModel(CloneTag) {}

std::shared_ptr<WidgetModel> WidgetModel::Self() const
{
    // Needs a shared pointer that already owns the widget, so it cannot be used in a constructor.
    // The const cast lets const methods use it too.
    return std::static_pointer_cast<WidgetModel>(std::const_pointer_cast<IEntityModel>(shared_from_this()));
}

const std::string& WidgetModel::UiVersion() const
{
    static const std::string version = "0.0.1";
    return version;
}

void WidgetModel::SetPinnedLayoutUid(std::shared_ptr<engine::ReactiveProperty<std::string>> uid)
{
    pinnedLayoutUid_ = std::move(uid);
}

void WidgetModel::SetParent(const std::shared_ptr<IEntityModel>& parent)
{
    parent_ = parent;
    // Empty when the parent is not a layout, in which case IsActive answers false.
    parentLayout_ = std::dynamic_pointer_cast<ILayout>(parent);
}

void WidgetModel::AddChild(const std::shared_ptr<IEntityModel>& child)
{
    auto control = std::dynamic_pointer_cast<ControlModel>(child);
    // A null child fails the cast too and throws like a child of another type.
    if (!control) {
        throw std::bad_cast();
    }
    children_.push_back(std::move(control));
}

void WidgetModel::RemoveChild(const std::shared_ptr<IEntityModel>& child)
{
    const auto control = std::dynamic_pointer_cast<ControlModel>(child);
    // Matched through Equals rather than by pointer. At most one entry goes, and the removed
    // control is not disposed here.
    const auto it = std::find_if(children_.begin(), children_.end(),
                                 [&](const auto& existing) { return existing->Equals(control.get()); });
    if (it != children_.end()) {
        children_.erase(it);
    }
}

std::shared_ptr<IEntityModel> WidgetModel::FindChildByUID(const std::string& uid)
{
    // The widget answers to its own uid before any control is searched.
    if (uid == uid_) {
        return shared_from_this();
    }
    for (const auto& control : children_) {
        if (auto found = control->FindChildByUID(uid)) {
            return found;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<IEntityModel>> WidgetModel::GetChildren() const
{
    return {children_.begin(), children_.end()};
}

void WidgetModel::Dispose()
{
    if (isDisposed_) {
        return;
    }
    // Set before anything is released, so a handler that calls Dispose again returns at once.
    isDisposed_ = true;
    // Keeps the widget alive to the end of this method, even if a handler drops the last outside
    // reference.
    const auto self = Self();
    // The list is taken out before the controls are disposed, so code that runs meanwhile sees a
    // widget without children and cannot disturb the loop.
    const auto children = std::move(children_);
    children_.clear();
    for (const auto& control : children) {
        control->Dispose();
    }
    const auto properties = std::move(properties_);
    properties_.clear();
    for (const auto& property : properties) {
        if (property && !property->IsDisposed()) {
            property->Dispose();
        }
    }
    for (auto& subscription : disposables_) {
        subscription.Dispose();
    }
    disposables_.clear();
    pinnedWatch_.Dispose();
    // The facade holds its widget, so holding it back would keep both alive.
    facade_.reset();
    // The session's clone holds copies of everything; it goes with the widget.
    if (const auto original = std::exchange(originalState_, nullptr)) {
        original->Dispose();
    }
    // Subscribers are told while the command is still open. By now the widget has no controls or
    // properties left to read.
    onDisposed_->Execute(self);
    onDisposed_->Dispose();
    onOrientationChanged_->Dispose();
    onPropertyChanged_->Dispose();
    pinnedLayoutUid_->Dispose();
}

void WidgetModel::SetName(std::string name)
{
    // The old name is saved for the event; listeners that read the widget already find the new
    // one.
    auto oldName = std::exchange(name_, std::move(name));
    PVA::Core::WidgetNameChangedEvent::Invoke({Self(), std::move(oldName)});
    // A preset passes its name on to the first control inside its main panel, if there is one.
    if (isPreset_) {
        const auto mainPanel = GetMainPanel();
        if (mainPanel && !mainPanel->Children().empty()) {
            mainPanel->Children().front()->Name = name_;
        }
    }
}

void WidgetModel::SetDescription(std::string description)
{
    description_ = std::move(description);
    if (isPreset_) {
        const auto mainPanel = GetMainPanel();
        if (mainPanel && !mainPanel->Children().empty()) {
            mainPanel->Children().front()->Description = description_;
        }
    }
}

bool WidgetModel::IsActive() const
{
    const auto layout = parentLayout_.lock();
    // Compared by address, so a clone with the same uid is not taken for the active widget. A
    // layout that is gone gives false.
    return layout && layout->GetActiveWidget().get() == this;
}

bool WidgetModel::DisableGatewaysOnUnload() const
{
    return !isDisposed_ && !IsPinned();
}

std::vector<std::shared_ptr<ControlModel>> WidgetModel::GetAllControls() const
{
    std::vector<std::shared_ptr<ControlModel>> result;
    for (const auto& control : children_) {
        ControlModelExtensions::GetAllControlsRecursive(control, result);
    }
    // The top-level controls are put at the end, after what the recursion collected.
    result.insert(result.end(), children_.begin(), children_.end());
    return result;
}

std::shared_ptr<ControlModel> WidgetModel::GetMainPanel() const
{
    // The main panel is known only by its place as the first child, so the order of children_
    // matters.
    return children_.empty() ? nullptr : children_.front();
}

std::shared_ptr<ILayout> WidgetModel::GetLayout() const
{
    return std::dynamic_pointer_cast<ILayout>(parent_.lock());
}

bool WidgetModel::HasControl(const std::string& controlUid) const
{
    // The const cast is needed only because FindChildByUID is not const.
    return const_cast<WidgetModel*>(this)->FindChildByUID(controlUid) != nullptr;
}

bool WidgetModel::HasControl(const std::shared_ptr<ControlModel>& control) const
{
    return control && HasControl(control->Uid());
}

bool WidgetModel::IsPinned() const
{
    return pinnedLayoutUid_ && !pinnedLayoutUid_->Value().empty();
}

std::shared_ptr<IWidget> WidgetModel::Clone() const
{
    auto clone = std::shared_ptr<WidgetModel>(new WidgetModel(CloneTag{}));
    clone->uid_ = uid_;
    clone->name_ = name_;
    clone->description_ = description_;
    clone->isDisposed_ = isDisposed_;
    clone->lifetimeState_ = lifetimeState_;
    clone->parent_ = parent_;
    clone->legacyData_ = legacyData_;
    clone->facade_ = facade_;
    clone->isEdited_ = isEdited_;
    clone->isTemporary_ = isTemporary_;
    clone->isEditable_ = isEditable_;
    clone->isPreset_ = isPreset_;
    clone->sortingOrder_ = sortingOrder_;
    clone->widgetMetadataHash_ = widgetMetadataHash_;
    clone->widgetMetadataUid_ = widgetMetadataUid_;
    clone->isDirty_ = isDirty_;
    clone->trackChanges_ = trackChanges_;
    clone->parentLayout_ = parentLayout_;
    // A separate property with the present value, so later pin changes on the widget do not reach
    // the clone. OnPinnedChanged and RevertChanges rely on the two being able to differ.
    clone->pinnedLayoutUid_ = std::make_shared<engine::ReactiveProperty<std::string>>(pinnedLayoutUid_->Value());
    // New commands, so the subscribers of the source widget are not carried over to the clone.
    clone->onDisposed_ = std::make_shared<EntityDisposedCommand>();
    clone->onOrientationChanged_ = std::make_shared<engine::ReactiveCommand<>>();
    clone->onPropertyChanged_ = std::make_shared<PropertyChangedCommand>();

    clone->properties_.reserve(properties_.size());
    for (const auto& property : properties_) {
        auto cloned = property->Clone();
        if (cloned) {
            cloned->SetParent(clone);
        }
        // Added directly and not through AddProperty, so the clone does not listen to its
        // properties. RevertChanges makes the subscriptions when the widget takes them over.
        clone->properties_.push_back(std::move(cloned));
    }
    clone->children_.reserve(children_.size());
    for (const auto& control : children_) {
        if (auto cloned = control->Clone()) {
            clone->children_.push_back(std::move(cloned));
        }
    }
    // Must come after the children are copied, because the filter targets are looked up among the
    // clone's own controls.
    clone->FixClonedControlFilters();
    return clone;
}

void WidgetModel::FixClonedControlFilters()
{
    const auto find = [this](const std::shared_ptr<ControlModel>& original) -> std::shared_ptr<ControlModel> {
        // Null when there was no target, or when its uid leads to no control in this widget.
        return original ? std::dynamic_pointer_cast<ControlModel>(FindChildByUID(original->Uid())) : nullptr;
    };
    PVA::Core::WidgetExtensions::IterateAllControls(*this, [&](const std::shared_ptr<ControlModel>& control) {
        const auto& filter = control->Filter();
        if (filter) {
            // The old targets serve only for their uids; the filter is then pointed at the
            // controls of this widget with those uids.
            filter->UpdateProps(control, find(filter->TargetPanel()), find(filter->TargetControl()));
        }
    });
}

bool WidgetModel::IsDirty() const
{
    return isDirty_ || std::any_of(children_.begin(), children_.end(), [](const auto& control) { return control->IsDirty(); });
}

void WidgetModel::SetDirty(bool dirty)
{
    // While tracking is off, marks are neither set nor cleared here.
    if (!trackChanges_) {
        return;
    }
    isDirty_ = dirty;
    PVA::Core::WidgetExtensions::IterateAllControls(*this, [dirty](const auto& control) { control->SetDirty(dirty); });
}

void WidgetModel::ResetChanges()
{
    SetDirty(false);
    for (const auto& control : children_) {
        control->ResetChanges();
    }
}

void WidgetModel::TrackChanges()
{
    // Runs before the clone is made, so that during a session the snapshot is copied with the
    // widget's dirty mark already cleared.
    ResetChanges();
    for (const auto& control : children_) {
        control->BeginEdit();
    }
    for (const auto& property : properties_) {
        property->BeginEdit();
    }
    // A second call during a session replaces the earlier snapshot, which is disposed first.
    if (originalState_) {
        originalState_->Dispose();
    }
    originalState_ = std::static_pointer_cast<WidgetModel>(Clone());
}

void WidgetModel::BeginEdit()
{
    isEdited_ = true;
    // Must be on before TrackChanges, whose reset goes through SetDirty and would otherwise leave
    // the widget's mark as it was.
    trackChanges_ = true;
    TrackChanges();
}

void WidgetModel::EndEdit()
{
    isEdited_ = false;
    trackChanges_ = false;
    ResetChanges();
    // The snapshot holds the facade the widget had at BeginEdit, which holds the widget: kept past
    // the edit, the three would keep one another alive once the facade is gone.
    if (const auto original = std::exchange(originalState_, nullptr)) {
        original->Dispose();
    }
}

void WidgetModel::CancelEdit()
{
    // Switched off before the revert, so attribute changes raised during it cannot mark the widget
    // dirty.
    trackChanges_ = false;
    RevertChanges();
}

void WidgetModel::RevertChanges()
{
    // Taken, not kept: its controls and properties become the widget's own, and reverting to
    // them a second time would dispose what the widget now shows.
    const auto original = std::exchange(originalState_, nullptr);
    // Without a snapshot there is nothing to go back to, so a repeated call does nothing.
    if (!original) {
        return;
    }
    try {
        name_ = original->name_;
        const auto current = std::move(children_);
        children_.clear();
        for (const auto& control : current) {
            control->Dispose();
        }
        // The controls change hands instead of being copied. A moved-from list has no promised
        // content, so it is cleared to make sure the snapshot lets go of them.
        children_ = std::move(original->children_);
        original->children_.clear();
        // The restored tree may hold slave controls cloned with the rest; they are taken out
        // again.
        PVA::Control::Dynamic::WidgetDynamicControlDisposeSystem::DisposeDynamicControls(*this);
        const auto properties = std::move(properties_);
        properties_.clear();
        // The subscriptions go before the properties, because their handlers hold raw property
        // pointers and would pass on changes raised during disposal.
        for (auto& subscription : disposables_) {
            subscription.Dispose();
        }
        disposables_.clear();
        for (const auto& property : properties) {
            if (property && !property->IsDisposed()) {
                property->Dispose();
            }
        }
        const auto self = Self();
        const auto originalProperties = std::move(original->properties_);
        original->properties_.clear();
        for (const auto& property : originalProperties) {
            if (property) {
                // Makes the subscription this property lacked in the snapshot, so its later
                // changes reach this widget. Its parent, until now the clone, is then set to the
                // widget.
                AddProperty(property);
                property->SetParent(self);
            }
        }
        // originalState_ is already null here, so OnPinnedChanged does not take the restored value
        // for an edit.
        pinnedLayoutUid_->SetValue(original->pinnedLayoutUid_->Value());
        sortingOrder_ = original->sortingOrder_;
        ResetChanges();
    } catch (const std::exception& error) {
        // The exception is logged and goes no further; steps finished before it are not undone.
        AppLogger::PrintException(error);
    }
}

void WidgetModel::OnPinnedChanged(const std::string& pinnedUid)
{
    // Compared with the snapshot, not with the previous value: if the snapshot has no pin, pinning
    // to "A" marks the widget dirty. Going back to the snapshot's value does not clear the mark.
    if (isEdited_ && originalState_ && originalState_->pinnedLayoutUid_->Value() != pinnedUid) {
        SetDirty(true);
    }
}

void WidgetModel::AddProperty(const std::shared_ptr<IProperty>& prop)
{
    // The property joins the list even when its command cannot be subscribed to; its changes then
    // go unheard.
    properties_.push_back(prop);
    const auto& command = prop->OnAttributeChanged();
    if (!command || command->IsDisposed()) {
        AppLogger::PrintError("Subscribe on disposed property attempt");
        return;
    }
    // A raw pointer, since a shared one in the handler could let the property's own command keep
    // the property alive.
    IProperty* property = prop.get();
    disposables_.push_back(command->Subscribe([this, property](const AttributeChangeCommandData& data) {
        // Marked before the change is announced, so during a session a listener that asks IsDirty
        // gets the new answer.
        if (data.SetDirty) {
            SetDirty(true);
        }
        onPropertyChanged_->Execute(PropertyChangedEventData{property->GetPropertyType(), data.AttributeType});
    }));
}

void WidgetModel::AddProperty(const std::shared_ptr<IProperty>& subProp, const std::shared_ptr<IProperty>& /*parentProp*/)
{
    // The parent property plays no part: sub-properties go into the same flat list.
    AddProperty(subProp);
}

std::string WidgetModel::ToString() const
{
    const auto general = PVA::Network::IEntityWithPropertiesExtensions::GetProperty(*this, PropertyType::General);
    const auto hidden = general ? general->GetAttribute(AttributeType::Hidden) : nullptr;
    // Null when the property, the attribute or its value is missing; the text then ends right
    // after "IsHidden: ".
    const auto& holder = hidden ? hidden->GetValue() : nullptr;
    return "WidgetUid: " + uid_ + ", WidgetName " + name_ + ", IsPinned: " + (IsPinned() ? "True" : "False") +
           " , IsHidden: " + (holder ? holder->Value.ToString() : std::string());
}

} // namespace PVA::Core::Models
