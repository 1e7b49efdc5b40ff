#pragma once

#include "engine/container/Hooks.h"
#include "engine/reactive/Disposable.h"
#include "foundation/app/AppModeType.h"
#include "model/enums/AttributeType.h"
#include "model/values/DynamicValue.h"

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace PVA::Core::Controllers {
class AppModeStateController;
} // namespace PVA::Core::Controllers

namespace PVA::Core::Models {
class IWidget;
} // namespace PVA::Core::Models

namespace PVA::Network {
class ControlMacrotypeDataDistributor;
class GatewayParamItemWrapper;
} // namespace PVA::Network

namespace PVA::Core::Services {

// Remembers the current widget's attribute values on entering editor mode, so that saving sends
// only the widget properties that differ from their macrotype defaults.
class EditorWidgetPropertySaveTracker : public engine::IInitializable {
public:
    using GatewayList = std::vector<std::shared_ptr<PVA::Network::GatewayParamItemWrapper>>;

    EditorWidgetPropertySaveTracker(Controllers::AppModeStateController& appModeStateController,
                                    PVA::Network::ControlMacrotypeDataDistributor& dataDistributor);

    void Initialize() override;
    // Drops widget-property gateways that are at their default now; those that were not at their
    // default on entering the editor are turned into deletions.
    void StripWidgetPropertiesGateways(const Models::IWidget& widget, GatewayList& gatewaysToSave, GatewayList& gatewaysToDelete) const;

private:
    void OnEditorStateChanged(States::AppModeType mode);
    bool IsDefaultData(const Models::DynamicValue& value, const PVA::Network::GatewayParamItemWrapper& gateway) const;

    Controllers::AppModeStateController& appModeStateController_;
    PVA::Network::ControlMacrotypeDataDistributor& dataDistributor_;
    std::optional<std::map<Models::AttributeType, Models::DynamicValue>> initial_;
    engine::Subscription subscription_;
};

} // namespace PVA::Core::Services
