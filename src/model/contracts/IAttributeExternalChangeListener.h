#pragma once

#include <memory>

namespace PVA::Core::Models {

class IAttribute;

// A control that hears about attribute values set from outside the editor.
class IAttributeExternalChangeListener {
public:
    virtual ~IAttributeExternalChangeListener() = default;
    virtual void OnAttributeChanged(const std::shared_ptr<IAttribute>& attribute) = 0;
};

} // namespace PVA::Core::Models
