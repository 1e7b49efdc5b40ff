/*
 * Builds the small models that the model tests start from: bare controls with a uid, a control
 * with one property and one attribute, and value holders. A link is made from both ends, the child
 * learning its parent and the parent listing its child, because the model keeps the two
 * separately.
 */
#pragma once

#include "engine/log/LogCapture.h"
#include "model/attributes/AttributeFactory.h"
#include "model/attributes/AttributeKinds.h"
#include "model/controls/DefaultControlModel.h"
#include "model/properties/Property.h"
#include "model/values/ActionAttributeValue.h"

#include <algorithm>
#include <memory>
#include <string>

namespace ModelTest {

using namespace PVA::Core::Models;

// A control with one property of the given type holding one attribute of the given kind.
struct ControlWithAttribute {
    // Only the control exists in a plain instance; property and attribute stay null until Make
    // fills them.
    std::shared_ptr<DefaultControlModel> control = ControlModel::Make<DefaultControlModel>();
    std::shared_ptr<Property> property;
    std::shared_ptr<IAttribute> attribute;

    template <class Kind = TextAttribute>
    static ControlWithAttribute Make(PropertyType propertyType = PropertyType::Text)
    {
        // The attribute gets no value here, so a test that reads one has to set it first.
        ControlWithAttribute result;
        result.property = std::make_shared<Property>(propertyType);
        result.property->SetParent(result.control);
        result.control->AddProperty(result.property);
        auto attribute = std::make_shared<Kind>();
        result.property->AddChild(attribute);
        attribute->SetParent(result.property);
        result.attribute = attribute;
        return result;
    }
};

inline std::shared_ptr<AttributeValue> Holder(DynamicValue value)
{
    return std::make_shared<AttributeValue>(std::move(value));
}

inline std::shared_ptr<DefaultControlModel> NewControl(const std::string& uid)
{
    auto control = ControlModel::Make<DefaultControlModel>();
    control->SetUid(uid);
    return control;
}

// Attaches child under parent as the factory does.
inline void Attach(const std::shared_ptr<ControlModel>& parent, const std::shared_ptr<ControlModel>& child)
{
    // Adding refuses a uid that is already present, and by then the parent link is set. A refused
    // child therefore still points at the parent.
    child->SetParent(parent);
    parent->AddChild(child);
}

inline bool Logged(const engine::LogCapture& capture, const std::string& text)
{
    // Holds the lines in one local, so that begin and end belong to the same container. The text
    // may stand anywhere within a line.
    const auto texts = capture.Texts();
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace ModelTest
