#pragma once

#include "engine/reactive/Disposable.h"
#include "model/attributes/Attribute.h"
#include "model/enums/ControlAnchorOption.h"
#include "model/services/FrameActions.h"

namespace PVA::Core::Signals {
struct ControlGridPropertyChangedEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Models {

// Keeps its control at the left or right edge of its parent: applied on the frame after its own
// change and after every inner-size change of the parent.
class AnchorAttribute final : public AttributeOf<AnchorAttribute> {
public:
    AnchorAttribute();
    // A clone does not listen to grid changes.
    AnchorAttribute(const AnchorAttribute& other) : AttributeOf(other) {}

    void Dispose() override;

protected:
    void OnAttributeChangedCallback(const AttributeChangeCommandData& data) override;

private:
    void OnGridPropertyChanged(const Signals::ControlGridPropertyChangedEventSignalData& data);
    void ApplyAnchor(const std::shared_ptr<ControlModel>& control, ControlAnchorOption anchor);
    static void AlignCompoundLabel(const std::shared_ptr<ControlModel>& control, ControlAnchorOption anchor);
    ControlAnchorOption Anchor() const { return GetEnumValue(ControlAnchorOption::None); }

    engine::Subscription gridSubscription_;
    FrameActions frames_;
};

} // namespace PVA::Core::Models
