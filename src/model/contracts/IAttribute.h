#pragma once

#include "model/contracts/ICustomEditableObject.h"
#include "model/contracts/IEntityModel.h"
#include "model/enums/ActionType.h"
#include "model/enums/AttributeEditTypeLegacy.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PluginParamDirection.h"
#include "model/values/AttributeValue.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace PVA::Core::Models {

class ControlModel;
class IParentGridListener;
class IProperty;
class IWidget;

// Plugin parameter value types an attribute accepts ("color", "boolean", ...).
using ValueTypeNameSet = std::set<std::string, std::less<>>;

namespace detail {
// Logs "GetValue<{0}> failed for {1} with value {2} of type {3}".
void LogValueKindMismatch(std::string_view requested, AttributeType type, const DynamicValue& value);
} // namespace detail

// The leaf of the model tree: one typed value of a property.
class IAttribute : public IEntityModel, public ICustomEditableObject {
public:
    // The control that owns the attribute's property, or null.
    virtual std::shared_ptr<ControlModel> Control() const = 0;
    virtual std::shared_ptr<IWidget> ParentWidget() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    // The value was last pushed from the desktop rather than edited on the device.
    virtual bool IsExternal() const = 0;
    virtual void SetIsExternal(bool external) = 0;
    virtual bool IsEditable() const = 0;
    virtual void SetIsEditable(bool editable) = 0;
    // Uid of the plugin link bound to this attribute; empty when there is none.
    virtual const std::string& GatewayUid() const = 0;
    virtual void SetGatewayUid(std::string uid) = 0;
    virtual const std::string& ControlParamUID() const = 0;
    virtual const ValueTypeNameSet& ValueTypeNames() const = 0;
    virtual void SetValueTypeNames(std::shared_ptr<const ValueTypeNameSet> names) = 0;
    virtual AttributeEditTypeLegacy AttributeEditType() const = 0;
    virtual void SetAttributeEditType(AttributeEditTypeLegacy editType) = 0;
    virtual PVA::Network::PluginParamDirection PluginParamDirection() const = 0;
    virtual void SetPluginParamDirection(PVA::Network::PluginParamDirection direction) = 0;
    virtual std::shared_ptr<IProperty> GetProperty() const = 0;
    virtual bool CanEdit() const = 0;
    virtual void SetValue(const std::shared_ptr<AttributeValue>& value, bool setDirty) = 0;
    virtual void SetOriginalValue() = 0;
    virtual void ForgetOriginalValue() = 0;
    virtual void RememberOriginalValue(std::shared_ptr<AttributeValue> value) = 0;
    virtual void SetValues(const std::shared_ptr<AttributeValue>& value) = 0;
    virtual void SetValues(const std::shared_ptr<AttributeValue>& value, bool external) = 0;
    virtual void Initialize() = 0;
    // The value holder itself (possibly of the empty kind).
    virtual const std::shared_ptr<AttributeValue>& GetValue() const = 0;
    virtual int ParseInt() const = 0;
    virtual int Parse(const DynamicValue& value) const = 0;
    virtual AttributeType GetAttributeType() const = 0;
    virtual ActionType GetActionType() const = 0;
    virtual void SetDefaultValue(const std::shared_ptr<AttributeValue>& value) = 0;
    virtual bool IsArrayType() const = 0;
    virtual std::shared_ptr<ControlModel> GetParentControl() const = 0;
    virtual void SetControlParamUID(std::string uid) = 0;
    virtual std::shared_ptr<IAttribute> Clone() const = 0;
    // The kinds that follow their control's parent grid answer themselves; asked without a cast,
    // as a parent asks every attribute of its children.
    virtual IParentGridListener* AsParentGridListener() { return nullptr; }

    // The held value when it is a T; T's default when there is no value; otherwise an error is
    // logged and T's default returned.
    template <class T>
    T GetValue() const
    {
        const DynamicValue& value = HeldValue();
        if (!value.HasValue()) {
            return T{};
        }
        if (auto held = value.As<T>()) {
            return *held;
        }
        detail::LogValueKindMismatch(DynamicValue::TypeNameOf<T>(), GetAttributeType(), value);
        return T{};
    }

    // The held value taken as a T; the caller guarantees the kind (else std::bad_variant_access).
    template <class T>
    T GetValueUnsafe() const
    {
        return HeldValue().GetUnsafe<T>();
    }

    // The member of T named exactly by the held value's text, or fallback.
    template <MerrowinLab::ReflectedEnum T>
    T GetEnumValue(T fallback) const
    {
        const std::string text = HeldValue().ToString();
        if (text.empty()) {
            return fallback;
        }
        return MerrowinLab::EnumUtils::TryParse<T>(text).value_or(fallback);
    }

private:
    const DynamicValue& HeldValue() const
    {
        static const DynamicValue none;
        const auto& holder = GetValue();
        return holder ? holder->Value : none;
    }
};

} // namespace PVA::Core::Models
