#pragma once

#include "engine/reactive/Disposable.h"
#include "plugins/routes/GatewaySignals.h"

namespace PVA::Core::Signals {
struct WidgetUidChangedEventSignalData;
} // namespace PVA::Core::Signals

namespace PVA::Services {

// When a saved widget gets its desktop uid, its gateways take the desktop's records, the matched
// ones are enabled, and all of them move to the new uid.
class WidgetUidChangePluginUpdater {
public:
    explicit WidgetUidChangePluginUpdater(const GatewaySignals& signals);

    void OnWidgetUidChanged(const PVA::Core::Signals::WidgetUidChangedEventSignalData& data) const;

private:
    const GatewaySignals& signals_;
    engine::Subscription subscription_;
};

} // namespace PVA::Services
