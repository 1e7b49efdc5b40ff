#pragma once

#include "engine/reactive/Disposable.h"
#include "model/attributes/Attribute.h"

namespace PVA::Core::Services {
class ILogger;
} // namespace PVA::Core::Services

namespace PVA::Core::Signals {
struct CloneableAttributeChangedEventData;
} // namespace PVA::Core::Signals

namespace PVA::Core::Models {

// Mirrors the control's IsCloneable flag both ways, and lets the parent scroll while the
// control is cloneable.
class CloneableAttribute final : public AttributeOf<CloneableAttribute> {
public:
    explicit CloneableAttribute(Services::ILogger& logger) : AttributeOf(AttributeType::Cloneable), logger_(&logger) {}
    // A clone has no bus registration and no pending wait of its own.
    CloneableAttribute(const CloneableAttribute& other) : AttributeOf(other), logger_(other.logger_) {}

    void Initialize() override;
    void Dispose() override;

protected:
    void OnAttributeChangedCallback(const AttributeChangeCommandData& data) override;

private:
    void OnControlIsCloneableChanged(const Signals::CloneableAttributeChangedEventData& data);
    void EnableParentScroll(const std::shared_ptr<ControlModel>& parent, bool value);
    static void ApplyScroll(ControlModel& control, bool value);

    Services::ILogger* logger_;
    std::weak_ptr<ControlModel> control_;
    engine::Subscription busSubscription_;
    engine::Subscription waiter_;
};

} // namespace PVA::Core::Models
