#pragma once

#include "engine/container/Inject.h"

#include "plugins/GatewayParamItemWrapper.h"

#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {

class EmptyGatewayParamItemWrapperValuesFixer;

// Wraps wire gateway records and copies gateways for other controls and menu items.
class GatewayParamItemWrapperFactory {
public:
    using Inject = engine::Inject<EmptyGatewayParamItemWrapperValuesFixer&>;

    explicit GatewayParamItemWrapperFactory(const EmptyGatewayParamItemWrapperValuesFixer& valuesFixer) : valuesFixer_(valuesFixer) {}

    // A new wrapper over a copy of the record.
    static std::shared_ptr<GatewayParamItemWrapper> Create(const NetworkCore::GatewayParamItem& gatewayItem);
    // A copy for another widget and control: new temporary gateway uid and control-side
    // parameter uid; the plugin side, values and control-param uids carried over.
    static std::shared_ptr<GatewayParamItemWrapper> GenerateNewParam(const std::string& widgetUid, const std::string& controlUid,
                                                                     const GatewayParamItemWrapper& gway);
    // The same gateway re-keyed to another control-param uid (a renumbered menu item): the
    // gateway uid stays, so adding it replaces the old one.
    static std::shared_ptr<GatewayParamItemWrapper> GenerateNewParam(const std::string& controlParamUid, const GatewayParamItemWrapper& gway);
    // A template's copy for a control, replacing (and queuing the deletion of) the control's
    // gateway of the same control-param uid; empty values filled from the control.
    std::shared_ptr<GatewayParamItemWrapper> GenerateNewParam(const PVA::Core::Models::IWidget& widget,
                                                              const PVA::Core::Models::ControlModel& control,
                                                              const GatewayParamItemWrapper& gway) const;

private:
    const EmptyGatewayParamItemWrapperValuesFixer& valuesFixer_;
};

} // namespace PVA::Network
