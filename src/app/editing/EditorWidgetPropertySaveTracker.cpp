/*
 * Trims widget-property gateways out of a save when they hold their default value. Entering the
 * editor takes a snapshot of the current widget's attribute values, and leaving it throws the
 * snapshot away. At save time both the snapshot value and the gateway's present value are compared
 * with the macrotype default, and the pair of answers decides between keeping, dropping and
 * deleting. Initialize must run before the editor is entered, or there is no snapshot to compare
 * with.
 */
#include "app/editing/EditorWidgetPropertySaveTracker.h"

#include "foundation/app/AppModeStateController.h"
#include "foundation/logging/AppLogger.h"
#include "app/widgets/WidgetUtils.h"
#include "model/contracts/IAttribute.h"
#include "model/contracts/IProperty.h"
#include "model/contracts/IWidget.h"
#include "model/services/AttributeHelper.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/GatewayParamItemExtensions.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperExtensions.h"

#include <algorithm>

namespace PVA::Core::Services {

using MerrowinLab::Utils::AppLogger;
using PVA::Network::GatewayParamItemWrapper;

namespace {

// Both the property type and the attribute type must match, whereas the snapshot is keyed by
// attribute type alone.
bool HasAttribute(const Models::IWidget& widget, const GatewayParamItemWrapper& gateway)
{
    return std::any_of(widget.Properties().begin(), widget.Properties().end(), [&](const auto& property) {
        return property && property->GetPropertyType() == gateway.PropertyType && property->GetAttribute(gateway.AttributeType);
    });
}

} // namespace

EditorWidgetPropertySaveTracker::EditorWidgetPropertySaveTracker(Controllers::AppModeStateController& appModeStateController,
                                                                 PVA::Network::ControlMacrotypeDataDistributor& dataDistributor)
    : appModeStateController_(appModeStateController), dataDistributor_(dataDistributor)
{
}

void EditorWidgetPropertySaveTracker::Initialize()
{
    subscription_ = appModeStateController_.OnStateChanged().Subscribe([this](States::AppModeType mode) { OnEditorStateChanged(mode); });
}

void EditorWidgetPropertySaveTracker::OnEditorStateChanged(States::AppModeType mode)
{
    if (mode != States::AppModeType::Editor) {
        // Without a snapshot, stripping leaves both lists as they are, so it has to be called
        // before the mode changes away from the editor.
        initial_.reset();
        return;
    }
    // Starts from an empty map, so nothing from an earlier session is left. With no current widget
    // it stays empty, and then no gateway is stripped.
    initial_.emplace();
    const auto widget = WidgetUtils::GetCurrentWidget();
    if (!widget) {
        return;
    }
    for (const auto& property : widget->Properties()) {
        for (const auto& attribute : property->GetAttributes()) {
            const auto& holder = attribute->GetValue();
            // One value per attribute type: a later property's attribute of the same type is ignored.
            initial_->emplace(attribute->GetAttributeType(), holder ? holder->Value : Models::DynamicValue());
        }
    }
}

void EditorWidgetPropertySaveTracker::StripWidgetPropertiesGateways(const Models::IWidget& widget, GatewayList& gatewaysToSave,
                                                                    GatewayList& gatewaysToDelete) const
{
    // Iterates over a copy because the loop erases from gatewaysToSave. The copied shared pointers
    // also keep a gateway alive after its erasure, when the deletion is still built from it. Null
    // entries are not picked and stay in the list.
    GatewayList candidates;
    std::copy_if(gatewaysToSave.begin(), gatewaysToSave.end(), std::back_inserter(candidates), [](const auto& gateway) {
        return gateway && PVA::Network::GatewayParamItemWrapperExtensions::IsGatewayForWidgetProperties(*gateway);
    });
    for (const auto& gateway : candidates) {
        if (!initial_) {
            continue;
        }
        const auto snapshot = initial_->find(gateway->AttributeType);
        // An attribute type that was not on the widget at entry has no earlier value to judge by,
        // so its gateway is saved as it is.
        if (snapshot == initial_->end()) {
            continue;
        }
        // This only logs; the gateway is still compared and may still be dropped.
        if (!HasAttribute(widget, *gateway)) {
            AppLogger::PrintError("Missing attribute");
        }
        // With a default of 5: a value that went from 8 to 5 is dropped from the save and deleted,
        // one that stayed 5 is only dropped, and one that went from 5 to 8 is saved.
        const bool wasDefault = IsDefaultData(snapshot->second, *gateway);
        const bool isDefault = IsDefaultData(Models::DynamicValue(gateway->Value()), *gateway);
        if (!isDefault) {
            continue;
        }
        // Compares pointers and not contents, so another gateway with equal values stays in the
        // list.
        if (const auto it = std::find(gatewaysToSave.begin(), gatewaysToSave.end(), gateway); it != gatewaysToSave.end()) {
            gatewaysToSave.erase(it);
        }
        if (!wasDefault) {
            gatewaysToDelete.push_back(PVA::Network::GatewayParamItemWrapperDistributor::CreateGatewayForDeletion(*gateway));
        }
    }
}

bool EditorWidgetPropertySaveTracker::IsDefaultData(const Models::DynamicValue& value, const GatewayParamItemWrapper& gateway) const
{
    const auto macroData = dataDistributor_.GetWidgetMacrotypeProperty(gateway.GatewayItem());
    // Without macrotype data there is no default to compare with. The answer false makes the
    // caller keep the gateway in the save list, so the user's value is not lost.
    if (!macroData) {
        AppLogger::PrintError("macroData is null " + PVA::Network::GatewayParamItemExtensions::ToDebugData(gateway.GatewayItem()));
        return false;
    }
    return AttributeHelper::IsAttributeValuesEqual(value, macroData->defaultValue, gateway.AttributeType);
}

} // namespace PVA::Core::Services
