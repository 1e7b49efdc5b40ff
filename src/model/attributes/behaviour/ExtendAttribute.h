#pragma once

#include "model/attributes/Attribute.h"
#include "model/contracts/IParentGridListener.h"

namespace PVA::Core::Models {

// Grows its control into its parent's free space whenever the parent's inner size changes.
class ExtendAttribute final : public AttributeOf<ExtendAttribute>, public IParentGridListener {
public:
    ExtendAttribute();
    // A clone does not follow its parent's grid.
    ExtendAttribute(const ExtendAttribute& other) : AttributeOf(other), IParentGridListener(other), listens_(false) {}

    IParentGridListener* AsParentGridListener() override { return this; }
    void OnParentInnerSizeChanged(const std::shared_ptr<ControlModel>& parent) override;

private:
    bool listens_ = true;
};

} // namespace PVA::Core::Models
