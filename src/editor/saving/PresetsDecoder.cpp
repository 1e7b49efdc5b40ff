/*
 * Decode passes each of the desktop's widgets to ReadPreset and wraps the control record it gets
 * back in a preset, together with copies of the widget and the layout. ReadPreset parses the JSON
 * of the first metadata entry, registers the widget's gateways in the shared gateway store, fills
 * in what comes from the widget and the macrotype catalogue, and repairs unset placements. The
 * class holds no results itself, but decoding does change that store.
 */
#include "editor/saving/PresetsDecoder.h"

#include "foundation/app/AppModeStateController.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumText.h"
#include "model/controls/ControlPositionData.h"
#include "model/presets/ControlPreset.h"
#include "network/converters/SmallJsonConverter.h"
#include "network/models/NetworkEntityModel.h"
#include "network/models/NetworkWidgetModel.h"
#include "plugins/ControlMacrotype.h"
#include "plugins/ControlMacrotypeDataDistributor.h"
#include "plugins/ControlMacrotypeManager.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperClearer.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperFactory.h"

#include <exception>

namespace PVA::Core::Controllers {

namespace {

using MerrowinLab::Utils::AppLogger;

// A placement of the current orientation that was never set is taken from the other one.
void FixGridProperties(Network::NetworkEntityModel& record)
{
    const auto fix = [](Network::NetworkEntityModel& each) {
        // A missing placement is left alone. Only one that still has its default values is filled,
        // so a placement that was set is not overwritten.
        const auto& current = each.GetGridProps(States::ApplicationOrientation::None);
        if (current && current->IsDefault()) {
            current->SetValuesFromProp(each.GetNonDefaultGridProps().get());
        }
    };
    fix(record);
    record.IterateChildrenRecursive(fix);
}

} // namespace

std::optional<Network::NetworkEntityModel> PresetsDecoder::ReadPreset(const NetworkCore::WidgetInfo& widget) const
{
    if (widget.Metadata().empty() || widget.Metadata().front().JSON().value_or("").empty()) {
        return std::nullopt;
    }
    const auto& metadata = widget.Metadata().front();
    const std::string json = metadata.JSON().value_or("");
    auto record = Network::SmallJsonConverter::DeserializeEntityModel(json);
    // The JSON comes in two shapes, a bare control or a whole widget. Type None after the first
    // parse selects the second shape.
    if (record.ControlType == Models::ControlType::None) {
        // A preset kept as a whole widget: its control is the first child of the main panel.
        auto asWidget = Network::SmallJsonConverter::DeserializeWidgetModel(json);
        if (asWidget.Children.empty() || !asWidget.Children.front().Children || asWidget.Children.front().Children->empty()) {
            return std::nullopt;
        }
        record = asWidget.Children.front().Children->front();
    }
    const std::string uid = widget.UId().value_or("");
    // The returns above come before this loop, so a widget stopped by them leaves no gateways in
    // the store.
    for (const auto& item : widget.GatewayParams()) {
        auto gateway = Network::GatewayParamItemWrapperFactory::Create(item);
        gateway->IsPresetGateway = true;
        if (clearer_) {
            clearer_->ClearGatewayValueForExternalArrayType(*gateway);
        }
        Network::GatewayParamItemWrapperCollection::AddGatewayParam(uid, gateway);
    }
    record.IsEditable = metadata.IsEditable();
    record.PresetUid = uid;
    // Without a known macrotype for the control type the version is 0. It has to be set before the
    // FindMacrotype call below, which searches by type and version.
    const auto highest = macrotypes_.GetControlMacrotypeHiestVersion(record.ControlType);
    record.PresetUidVersion = highest ? highest->GetUiVersion() : 0;
    record.Description = widget.Description().value_or("");
    if (!record.Parameters) {
        record.Parameters = Network::NetworkEntityModelFilter();
    }
    record.Parameters->PreviewImage = std::string();
    // A uid from the JSON wins over the lookup. A failed lookup is logged and the preset is still
    // kept.
    if (record.MacrotypeUid.empty()) {
        if (const auto macrotype = catalogue_.FindMacrotype(record.ControlType, record.PresetUidVersion)) {
            record.MacrotypeUid = macrotype->Uid;
        } else {
            AppLogger::PrintError("Preset " + uid + " has no macrotype uid! ControlType: " + Models::EnumText(record.ControlType)
                                  + ", PresetUidVersion: " + std::to_string(record.PresetUidVersion));
        }
    }
    FixGridProperties(record);
    // The type of a control taken out of a whole widget has not been checked until here.
    if (record.ControlType == Models::ControlType::None) {
        return std::nullopt;
    }
    return record;
}

std::vector<std::shared_ptr<Models::IControlModelPreset>> PresetsDecoder::Decode(const std::vector<NetworkCore::WidgetInfo>& data,
                                                                                 const NetworkCore::LayoutInfo& layout) const
{
    const auto* modes = AppModeStateController::Instance();
    if (!modes || !modes->CurrentEditingWidget()) {
        AppLogger::PrintError("Current editing widget is null");
        return {};
    }
    // One copy of the layout is shared by the presets, while each widget gets a copy of its own.
    const auto container = std::make_shared<const NetworkCore::LayoutInfo>(layout);
    std::vector<std::shared_ptr<Models::IControlModelPreset>> presets;
    for (const auto& widget : data) {
        // The try sits inside the loop: if B of the widgets A, B and C throws, the result is A and
        // C, in that order.
        try {
            if (auto record = ReadPreset(widget)) {
                presets.push_back(Models::ControlPreset::Create(*record, std::make_shared<const NetworkCore::WidgetInfo>(widget), container));
            }
        } catch (const std::exception&) {
            // A preset that cannot be read is left out; the others still arrive.
        }
    }
    return presets;
}

} // namespace PVA::Core::Controllers
