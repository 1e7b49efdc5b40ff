#pragma once

#include "model/ModelTestKit.h"

#include "model/attributes/Attribute.h"
#include "model/widgets/WidgetModel.h"

#include <memory>
#include <string>

namespace WidgetTest {

using namespace PVA::Core::Models;

// An attribute of any type with no behaviour of its own.
class TypedAttribute final : public AttributeOf<TypedAttribute> {
public:
    explicit TypedAttribute(PVA::Core::Models::AttributeType type) : AttributeOf(type) {}
    TypedAttribute(const TypedAttribute&) = default;
};

// A control of any type with no behaviour of its own.
class TypedControl final : public ControlModelOf<TypedControl> {
public:
    TypedControl(std::string uid, ControlType type) : ControlModelOf(std::move(uid), type) {}
    TypedControl(const TypedControl&) = default;
};

inline std::shared_ptr<TypedControl> NewTyped(const std::string& uid, ControlType type)
{
    return ControlModel::Make<TypedControl>(uid, type);
}

// The owner's property of that type (made and subscribed when missing) with a new editable
// attribute holding value.
template <class Owner>
std::shared_ptr<IAttribute> AddAttribute(const std::shared_ptr<Owner>& owner, PropertyType propertyType,
                                         AttributeType attributeType, DynamicValue value)
{
    std::shared_ptr<IProperty> property;
    for (const auto& each : owner->Properties()) {
        if (each->GetPropertyType() == propertyType) {
            property = each;
        }
    }
    if (!property) {
        property = std::make_shared<Property>(propertyType);
        property->SetParent(owner);
        owner->AddProperty(property);
    }
    auto attribute = std::make_shared<TypedAttribute>(attributeType);
    property->AddChild(attribute);
    attribute->SetParent(property);
    attribute->SetIsEditable(true);
    attribute->SetDefaultValue(ModelTest::Holder(std::move(value)));
    return attribute;
}

inline std::shared_ptr<WidgetModel> NewWidget(const std::string& uid, float sortingOrder = 0, const std::string& pinned = "")
{
    auto widget = std::make_shared<WidgetModel>();
    widget->SetUid(uid);
    widget->SetSortingOrder(sortingOrder);
    widget->PinnedLayoutUid()->SetValue(pinned);
    return widget;
}

// A main panel under the widget, as the widget controller attaches it.
inline std::shared_ptr<DefaultControlModel> AddMainPanel(const std::shared_ptr<WidgetModel>& widget, const std::string& uid)
{
    auto panel = ModelTest::NewControl(uid);
    panel->SetParentWidget(widget);
    panel->SetParent(widget);
    widget->AddChild(panel);
    return panel;
}

} // namespace WidgetTest
