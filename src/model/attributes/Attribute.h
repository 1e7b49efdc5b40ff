#pragma once

#include "engine/reactive/Disposable.h"
#include "model/contracts/AttributeChangeCommandData.h"
#include "model/contracts/IAttribute.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {

class IProperty;

// The one implementation of IAttribute. Each attribute kind derives from it (through AttributeOf)
// and fixes its AttributeType; behaviour kinds react to changes in OnAttributeChangedCallback.
class Attribute : public IAttribute {
public:
    class CustomFactory;

    ~Attribute() override = default;

    // IEntityModel
    // A new GUID until replaced; made when first read.
    const std::string& Uid() const override;
    void SetUid(std::string uid) override
    {
        uid_ = std::move(uid);
        uidSet_ = true;
    }
    bool IsDisposed() const override { return disposed_; }
    const std::shared_ptr<EntityDisposedCommand>& OnDisposed() const override;
    void SetOnDisposed(std::shared_ptr<EntityDisposedCommand> command) override { onDisposed_ = std::move(command); }
    // The parent must be a property (anything else throws std::bad_cast); re-initialises.
    void SetParent(const std::shared_ptr<IEntityModel>& parent) override;
    void AddChild(const std::shared_ptr<IEntityModel>& child) override;
    void RemoveChild(const std::shared_ptr<IEntityModel>& child) override;
    int GetChildrenCount() const override { return children_ ? static_cast<int>(children_->size()) : 0; }
    std::shared_ptr<IEntityModel> FindChildByUID(const std::string& uid) override;
    std::shared_ptr<IEntityModel> GetParent() const override;
    std::vector<std::shared_ptr<IEntityModel>> GetChildren() const override;
    EntityType GetEntityType() const override { return EntityType::Attribute; }
    // Fails with ObjectDisposedException when already disposed.
    void Dispose() override;

    // ICustomEditableObject
    void BeginEdit() override;
    void EndEdit() override { trackChanges_ = false; }
    void CancelEdit() override { trackChanges_ = false; }
    bool InEditMode() const override { return trackChanges_; }

    // IAttribute
    std::shared_ptr<ControlModel> Control() const override { return GetParentControl(); }
    std::shared_ptr<IWidget> ParentWidget() const override;
    bool IsEnabled() const override { return isEnabled_; }
    void SetIsEnabled(bool enabled) override { isEnabled_ = enabled; }
    bool IsExternal() const override { return isExternal_; }
    void SetIsExternal(bool external) override { isExternal_ = external; }
    bool IsEditable() const override { return isEditable_; }
    void SetIsEditable(bool editable) override { isEditable_ = editable; }
    const std::string& GatewayUid() const override;
    void SetGatewayUid(std::string uid) override { Link().GatewayUid = std::move(uid); }
    const std::string& ControlParamUID() const override;
    const ValueTypeNameSet& ValueTypeNames() const override { return *valueTypeNames_; }
    void SetValueTypeNames(std::shared_ptr<const ValueTypeNameSet> names) override;
    AttributeEditTypeLegacy AttributeEditType() const override { return editType_; }
    void SetAttributeEditType(AttributeEditTypeLegacy editType) override { editType_ = editType; }
    PVA::Network::PluginParamDirection PluginParamDirection() const override { return direction_; }
    void SetPluginParamDirection(PVA::Network::PluginParamDirection direction) override { direction_ = direction; }
    std::shared_ptr<IProperty> GetProperty() const override { return parent_.lock(); }
    bool CanEdit() const override { return isEditable_; }
    void SetValue(const std::shared_ptr<AttributeValue>& value, bool setDirty) override;
    void SetOriginalValue() override;
    void ForgetOriginalValue() override { originalValue_.reset(); }
    void RememberOriginalValue(std::shared_ptr<AttributeValue> value) override { originalValue_ = std::move(value); }
    // As SetValue(value, true), but a remembered original value stays in place.
    void SetValues(const std::shared_ptr<AttributeValue>& value) override;
    void SetValues(const std::shared_ptr<AttributeValue>& value, bool external) override;
    // Drops the attribute's own subscriptions; kinds call it first and then subscribe anew.
    void Initialize() override;
    const std::shared_ptr<AttributeValue>& GetValue() const override;
    int ParseInt() const override;
    int Parse(const DynamicValue& value) const override;
    AttributeType GetAttributeType() const override { return attributeType_; }
    ActionType GetActionType() const override;
    // Stores an initial or default value and tells nobody.
    void SetDefaultValue(const std::shared_ptr<AttributeValue>& value) override { StoreValue(value); }
    bool IsArrayType() const override;
    std::shared_ptr<ControlModel> GetParentControl() const override;
    void SetControlParamUID(std::string uid) override { Link().ControlParamUid = std::move(uid); }

    virtual std::string ToString() const;

protected:
    explicit Attribute(PVA::Core::Models::AttributeType type);
    // The copy of a clone: same fields, but its own copy of the value holder, its own empty
    // subscription and child lists, and not tracking.
    Attribute(const Attribute& other);
    Attribute& operator=(const Attribute&) = delete;

    // Runs after the property has been told of a change.
    virtual void OnAttributeChangedCallback(const AttributeChangeCommandData& data);
    // Subscriptions the attribute owns; disposed on Initialize and Dispose.
    std::vector<engine::Subscription>& Disposables();
    // The owning property's parent: a control, a widget, or the parent property.
    std::shared_ptr<IEntityModel> GrandParent() const;

private:
    void StoreValue(const std::shared_ptr<AttributeValue>& value);
    void Assign(const std::shared_ptr<AttributeValue>& value, bool setDirty);
    void DisposeSubscriptions();

    // The plugin-link uids; most attributes have none, so they live apart.
    struct PluginLink {
        std::string GatewayUid;
        std::string ControlParamUid;
    };
    PluginLink& Link();

    mutable std::string uid_;
    mutable bool uidSet_ = false;
    mutable std::shared_ptr<EntityDisposedCommand> onDisposed_;
    bool isEnabled_ = false;
    bool isEditable_ = true;
    bool isExternal_ = false;
    bool disposed_ = false;
    bool trackChanges_ = false;
    AttributeEditTypeLegacy editType_ = AttributeEditTypeLegacy::NotDefined;
    PVA::Network::PluginParamDirection direction_ = PVA::Network::PluginParamDirection::Output;
    PVA::Core::Models::AttributeType attributeType_;
    std::unique_ptr<PluginLink> link_;
    std::shared_ptr<const ValueTypeNameSet> valueTypeNames_;
    std::weak_ptr<IProperty> parent_;
    std::unique_ptr<std::vector<std::shared_ptr<IEntityModel>>> children_;
    mutable std::shared_ptr<AttributeValue> value_;
    std::shared_ptr<AttributeValue> originalValue_;
    std::unique_ptr<std::vector<engine::Subscription>> disposables_;
};

// Base of every attribute kind: gives the kind a Clone of its own class. Base is Attribute or
// another kind (ImageColorAttribute builds on ColorAttribute).
template <class Derived, class Base = Attribute>
class AttributeOf : public Base {
public:
    std::shared_ptr<IAttribute> Clone() const override
    {
        return std::make_shared<Derived>(static_cast<const Derived&>(*this));
    }

protected:
    using Base::Base;
    AttributeOf(const AttributeOf&) = default;
};

} // namespace PVA::Core::Models
