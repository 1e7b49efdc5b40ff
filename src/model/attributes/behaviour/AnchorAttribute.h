#pragma once

#include "model/attributes/Attribute.h"
#include "model/contracts/IParentGridListener.h"
#include "model/enums/ControlAnchorOption.h"
#include "model/services/FrameActions.h"

namespace PVA::Core::Models {

// Keeps its control at the left or right edge of its parent: applied on the frame after its own
// change and after every inner-size change of the parent.
class AnchorAttribute final : public AttributeOf<AnchorAttribute>, public IParentGridListener {
public:
    AnchorAttribute();
    // A clone does not follow its parent's grid.
    AnchorAttribute(const AnchorAttribute& other) : AttributeOf(other), IParentGridListener(other), listens_(false) {}

    void Dispose() override;
    IParentGridListener* AsParentGridListener() override { return this; }
    void OnParentInnerSizeChanged(const std::shared_ptr<ControlModel>& parent) override;

protected:
    void OnAttributeChangedCallback(const AttributeChangeCommandData& data) override;

private:
    void ApplyAnchor(const std::shared_ptr<ControlModel>& control, ControlAnchorOption anchor);
    static void AlignCompoundLabel(const std::shared_ptr<ControlModel>& control, ControlAnchorOption anchor);
    ControlAnchorOption Anchor() const { return GetEnumValue(ControlAnchorOption::None); }

    bool listens_ = true;
    FrameActions frames_;
};

} // namespace PVA::Core::Models
