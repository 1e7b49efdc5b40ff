/*
 * Defines how a control or widget exposes grouped attributes. Attributes can be looked up by type,
 * by action or by macrotype uid, and their value changes travel through a command held by the
 * property. ControlModel subscribes to that command, marks itself dirty when the change data asks
 * for it, and passes the change on to its own observers.
 */
#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "model/contracts/AttributeChangeCommandData.h"
#include "model/contracts/ICustomEditableObject.h"
#include "model/contracts/IEntityChangeObserver.h"
#include "model/contracts/IEntityModel.h"
#include "model/enums/ActionType.h"
#include "model/enums/AttributeType.h"
#include "model/enums/PropertyType.h"

#include <memory>
#include <string>
#include <vector>

namespace PVA::Core::Models {

class ControlModel;
class IAttribute;

using AttributeChangedCommand = engine::ReactiveCommand<AttributeChangeCommandData>;

// A named group of attributes of a control or widget, possibly with sub-properties.
class IProperty : public IEntityModel, public ICustomEditableObject, public IEntityChangeObserver {
public:
    // Executed by an attribute of this property after each value change.
    virtual const std::shared_ptr<AttributeChangedCommand>& OnAttributeChanged() const = 0;
    virtual bool IsSubProperty() const = 0;
    // The result can be null, so test it before reading a value, as
    // ControlModel::IsPropertyEnabled does.
    virtual std::shared_ptr<IAttribute> GetAttribute(AttributeType type) const = 0;
    virtual std::shared_ptr<IAttribute> GetAttributeByMacrotypeUid(const std::string& macrotypeUid) const = 0;
    virtual std::shared_ptr<IAttribute> GetAttribute(AttributeType type, ActionType actionType) const = 0;
    virtual const std::vector<std::shared_ptr<IAttribute>>& GetAttributes() const = 0;
    virtual std::shared_ptr<IProperty> GetSubProperty(PropertyType type) const = 0;
    virtual const std::vector<std::shared_ptr<IProperty>>& GetSubProperties() const = 0;
    virtual std::vector<std::shared_ptr<IAttribute>> GetAttributesEditable() const = 0;
    virtual PropertyType GetPropertyType() const = 0;
    // This alone does not make a control listen to the sub-property: ControlModel::AddProperty
    // calls it and then subscribes to the sub-property's own command.
    virtual void AddSubProperty(const std::shared_ptr<IProperty>& sub) = 0;
    virtual std::shared_ptr<IAttribute> GetAction(ActionType actionType) const = 0;
    virtual std::shared_ptr<ControlModel> GetParentControl() const = 0;
    virtual std::shared_ptr<IProperty> Clone() const = 0;
};

} // namespace PVA::Core::Models
