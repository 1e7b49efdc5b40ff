#pragma once

#include "engine/reactive/Disposable.h"
#include "model/attributes/Attribute.h"

namespace PVA::Core::Signals {
struct ControlGridPropertyChangedEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Models {

// Grows its control into its parent's free space whenever the parent's inner size changes.
class ExtendAttribute final : public AttributeOf<ExtendAttribute> {
public:
    ExtendAttribute();
    // A clone does not listen to grid changes.
    ExtendAttribute(const ExtendAttribute& other) : AttributeOf(other) {}

    void Dispose() override;

private:
    void OnGridPropertyChanged(const Signals::ControlGridPropertyChangedEventSignalData& data);

    engine::Subscription gridSubscription_;
};

} // namespace PVA::Core::Models
