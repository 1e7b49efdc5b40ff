#pragma once

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCommand.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {

// A named group of attributes of a control or widget. It owns its attributes, relays their
// changes through OnAttributeChanged and marks its control dirty. Always owned by a shared pointer.
class Property : public IProperty {
public:
    class CustomFactory;
    using EnableCommand = engine::ReactiveCommand<bool>;

    explicit Property(PVA::Core::Models::PropertyType type);

    // IEntityModel
    const std::string& Uid() const override { return uid_; }
    void SetUid(std::string uid) override { uid_ = std::move(uid); }
    bool IsDisposed() const override { return disposed_; }
    const std::shared_ptr<EntityDisposedCommand>& OnDisposed() const override;
    void SetOnDisposed(std::shared_ptr<EntityDisposedCommand> command) override { onDisposed_ = std::move(command); }
    // Re-parents every attribute to this property too; sub-properties keep their parent.
    void SetParent(const std::shared_ptr<IEntityModel>& parent) override;
    // The child must be an attribute (anything else throws std::bad_cast).
    void AddChild(const std::shared_ptr<IEntityModel>& child) override;
    void RemoveChild(const std::shared_ptr<IEntityModel>& child) override;
    int GetChildrenCount() const override { return static_cast<int>(attributes_.size()); }
    // An unset uid never matches the property itself; sub-properties are not searched.
    std::shared_ptr<IEntityModel> FindChildByUID(const std::string& uid) override;
    std::shared_ptr<IEntityModel> GetParent() const override { return parent_.lock(); }
    std::vector<std::shared_ptr<IEntityModel>> GetChildren() const override;
    EntityType GetEntityType() const override { return entityType_; }
    // Fails with ObjectDisposedException when already disposed.
    void Dispose() override;

    // ICustomEditableObject
    void BeginEdit() override;
    void EndEdit() override;
    void CancelEdit() override;
    bool InEditMode() const override { return trackChanges_; }

    // IEntityChangeObserver: the originals are kept by the control, not here.
    PVA::Core::Models::EntityLifetimeState EntityLifetimeState() const override { return lifetimeState_; }
    void SetEntityLifetimeState(PVA::Core::Models::EntityLifetimeState state) override { lifetimeState_ = state; }
    std::shared_ptr<IEntityChangeObserver> GetOriginalState() const override { return nullptr; }
    bool IsDirty() const override { return isDirty_; }
    // Also marks the owning control (which records it only while tracking).
    void SetDirty(bool dirty) override;
    void TrackChanges() override {}
    void ResetChanges() override {}
    void RevertChanges() override {}

    // IProperty
    const std::shared_ptr<AttributeChangedCommand>& OnAttributeChanged() const override { return onAttributeChanged_; }
    bool IsSubProperty() const override { return isSubProperty_; }
    std::shared_ptr<IAttribute> GetAttribute(AttributeType type) const override;
    std::shared_ptr<IAttribute> GetAttributeByMacrotypeUid(const std::string& macrotypeUid) const override;
    std::shared_ptr<IAttribute> GetAttribute(AttributeType type, ActionType actionType) const override;
    const std::vector<std::shared_ptr<IAttribute>>& GetAttributes() const override { return attributes_; }
    std::shared_ptr<IProperty> GetSubProperty(PVA::Core::Models::PropertyType type) const override;
    const std::vector<std::shared_ptr<IProperty>>& GetSubProperties() const override { return subProperties_; }
    std::vector<std::shared_ptr<IAttribute>> GetAttributesEditable() const override;
    PVA::Core::Models::PropertyType GetPropertyType() const override { return propertyType_; }
    void AddSubProperty(const std::shared_ptr<IProperty>& sub) override { subProperties_.push_back(sub); }
    std::shared_ptr<IAttribute> GetAction(ActionType actionType) const override;
    std::shared_ptr<ControlModel> GetParentControl() const override;
    // A deep copy of the property's own content, of the same class, still naming the source's
    // parent; the copy has commands of its own, so the source's subscribers do not hear it.
    std::shared_ptr<IProperty> Clone() const override;

    // Appends without setting the attribute's parent (the caller does).
    void AddAttribute(const std::shared_ptr<IAttribute>& attribute) { attributes_.push_back(attribute); }
    // Removes the first attribute of the type, if any.
    void RemoveAttribute(AttributeType type);
    bool IsEditable() const { return isEditable_; }
    bool CanEdit() const { return isEditable_; }
    void Enable(bool enable);
    bool IsEnabled() const { return enabled_; }
    const std::shared_ptr<EnableCommand>& OnEnable() const { return onEnable_; }
    // Owned by the property and disposed with it; a clone shares them.
    engine::CompositeDisposable& Disposables() const { return *disposables_; }
    std::string ToString() const;

protected:
    // What the kinds fix besides the type.
    struct Kind {
        PVA::Core::Models::PropertyType Type;
        PVA::Core::Models::EntityType EntityType = EntityType::Property;
        bool IsSubProperty = false;
        bool IsEditable = true;
    };
    explicit Property(const Kind& kind);
    // A member-wise copy; Clone replaces what a copy must not share.
    Property(const Property& other) = default;
    Property& operator=(const Property&) = delete;

    virtual std::shared_ptr<Property> CloneSelf() const;

private:
    std::string uid_;
    mutable std::shared_ptr<EntityDisposedCommand> onDisposed_;
    PVA::Core::Models::EntityLifetimeState lifetimeState_ = EntityLifetimeState::Default;
    bool isDirty_ = false;
    bool isEditable_ = true;
    bool disposed_ = false;
    bool isSubProperty_ = false;
    bool trackChanges_ = false;
    std::weak_ptr<IEntityModel> parent_;
    EntityType entityType_ = EntityType::Property;
    PVA::Core::Models::PropertyType propertyType_;
    std::vector<std::shared_ptr<IAttribute>> attributes_;
    std::vector<std::shared_ptr<IProperty>> subProperties_;
    std::shared_ptr<AttributeChangedCommand> onAttributeChanged_;
    std::shared_ptr<EnableCommand> onEnable_;
    std::shared_ptr<engine::CompositeDisposable> disposables_;
    bool enabled_ = true;
    std::weak_ptr<ControlModel> controlParent_;
};

// Base of every property kind: gives the kind a clone of its own class.
template <class Derived>
class PropertyOf : public Property {
protected:
    using Property::Property;
    PropertyOf(const PropertyOf&) = default;

    std::shared_ptr<Property> CloneSelf() const override
    {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }
};

} // namespace PVA::Core::Models
