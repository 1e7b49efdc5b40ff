#pragma once

#include "engine/container/Hooks.h"
#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"
#include "plugins/expressions/AttributeSearcher.h"
#include "plugins/expressions/AttributeValueInCommandInserter.h"
#include "plugins/expressions/Query.h"
#include "plugins/expressions/SetCommandAttributeValueSetter.h"

namespace PVA::Core::Signals {
struct ActionCommandEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Network {

// Runs "set_attribute_value" commands: finds the target attribute, evaluates the expression
// with the referenced values bound, and sets the result. A failed evaluation logs and leaves
// the attribute as it was.
class SetAttributeValueCommandWorker : public engine::IInitializable, public engine::IDisposable {
public:
    using Inject = engine::Inject<AttributeSearcher&, SetCommandAttributeValueSetter&, AttributeValueInCommandInserter&>;

    SetAttributeValueCommandWorker(const AttributeSearcher& attributeSearcher, const SetCommandAttributeValueSetter& setter,
                                   const AttributeValueInCommandInserter& inserter);

    // Subscribes to ActionCommandEvent; the subscription ends with Dispose or the worker.
    void Initialize() override;
    void Dispose() override;

    void OnActionCommand(const PVA::Core::Signals::ActionCommandEventSignalData& data);

private:
    const AttributeSearcher& attributeSearcher_;
    const SetCommandAttributeValueSetter& setCommandAttributeValueSetter_;
    const AttributeValueInCommandInserter& attributeValueInCommandInserter_;
    PVA::Core::SQLlite::Query query_;
    engine::Subscription subscription_;
};

} // namespace PVA::Network
