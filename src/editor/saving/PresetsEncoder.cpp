/*
 * Encode builds a layout container around a single preset widget, and the action decides what goes
 * into it. Create makes new uids and moves the gateways over to them, Update keeps the stored uids
 * and adds the pending deletions, and Delete sends the stored uids with no gateways and no JSON.
 * The model supplies name, description and group when there is one; the JSON comes from the preset
 * info. No state is kept in the encoder, but an Update removes gateways from the shared store, and
 * filling in default values changes gateway objects.
 */
#include "editor/saving/PresetsEncoder.h"

#include "foundation/logging/AppLogger.h"
#include "foundation/utils/EnumText.h"
#include "model/controls/ControlModel.h"
#include "model/presets/ControlPresetsProvider.h"
#include "model/services/LegacyNetworkHelper.h"
#include "network/LayoutEncodeException.h"
#include "plugins/GatewayParamItemExtensions.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/GatewayParamItemWrapperValueDistributor.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/UiVersionService.h"
#include "plugins/openonpc/OpenOnPcValueCheck.h"

#include <algorithm>
#include <cmath>

namespace PVA::Core::Controllers {

namespace {

using MerrowinLab::Utils::AppLogger;
using Network::GatewayParamItemWrapper;
namespace Message = Pavox::Network::Proto;

std::string Text(const NetworkCore::InfoText& text) { return text.value_or(""); }

// The control of that uid in the model's tree, or none.
const Models::ControlModel* FindControl(const Models::ControlModel* model, const std::string& uid)
{
    // A catalogue entry has no model, so the default value below is then asked for with a null
    // control.
    if (!model) {
        return nullptr;
    }
    for (const auto& control : model->GetChildrenAndSelfRecursive()) {
        if (control && control->Uid() == uid) {
            return control.get();
        }
    }
    return nullptr;
}

} // namespace

// The two id lists are paired by position. With old ids {a, b} and new ids {x, y}, a gateway of b
// has index 1 and is copied for y; a gateway of x is not among the old ids, is found at 0 in the
// new ones and stays with x.
PresetsEncoder::GatewayList PresetsEncoder::CreateGatewaysForNewControlUIDs(const GatewayList& gateways, const std::string& widgetUid,
                                                                            const std::vector<std::string>& originalIds,
                                                                            const std::vector<std::string>& newIds)
{
    GatewayList copies;
    for (const auto& gateway : gateways) {
        const auto controlUid = gateway->GatewayItem().ControlUId().value_or("");
        auto at = std::find(originalIds.begin(), originalIds.end(), controlUid);
        auto index = at - originalIds.begin();
        if (at == originalIds.end()) {
            const auto inNew = std::find(newIds.begin(), newIds.end(), controlUid);
            index = inNew - newIds.begin();
            if (inNew == newIds.end()) {
                AppLogger::PrintError("Not found control for gateway, skip saving "
                                      + Network::GatewayParamItemExtensions::ToShortDebugData(gateway->GatewayItem()));
                continue;
            }
        }
        // The old list may be longer than the new one: index 2 with two new ids has no partner.
        // This check keeps newIds[index] below in range.
        if (static_cast<std::size_t>(index) >= newIds.size()) {
            AppLogger::PrintError("Not found control for gateway, skip saving "
                                  + Network::GatewayParamItemExtensions::ToShortDebugData(gateway->GatewayItem()));
            continue;
        }
        copies.push_back(Network::GatewayParamItemWrapperFactory::GenerateNewParam(widgetUid, newIds[index], *gateway));
    }
    return copies;
}

NetworkCore::LayoutInfo PresetsEncoder::Encode(const Models::ControlModel* model, const std::vector<std::string>& oldControlIds,
                                               const std::vector<std::string>& newControlIds, const NetworkCore::PresetInfo* info,
                                               const NetworkCore::WidgetInfo* widget, GatewayList gateways, PresetEncodeAction action) const
{
    // Both checks come first because the code below dereferences info throughout, and the widget
    // for Update and Delete.
    if (!info) {
        throw Network::LayoutEncodeException("PresetInfo is null!");
    }
    const bool create = action == PresetEncodeAction::Create;
    if (!create && !widget) {
        throw Network::LayoutEncodeException("The preset " + Text(info->UId()) + " has no stored record to update or delete");
    }
    // The source supplies the editable flag and the hash, and for Update and Delete also the
    // metadata uid. A widget stored without metadata gets a fresh uid and counts as editable.
    const NetworkCore::WidgetMetadataInfo source = widget && !widget->Metadata().empty()
        ? widget->Metadata().front()
        : NetworkCore::WidgetMetadataInfo(Services::LegacyNetworkHelper::GetUId(), std::string(), true, std::string(), std::string(),
              Text(info->Description()));

    GatewayList deletions;
    if (widget && action == PresetEncodeAction::Update) {
        for (const auto& pending : Network::GatewayParamItemWrapperDistributor::GetGatewayParamsForPresetToRemove(Text(widget->UId()))) {
            deletions.push_back(Network::GatewayParamItemWrapperDistributor::CreateGatewayForDeletion(*pending));
        }
    }

    std::string widgetUid;
    std::string metadataUid;
    float sortingOrder = 0.0f;
    if (create) {
        // A new preset gets temporary uids for both widget and metadata; the other actions reuse
        // the stored ones, which tie the record to the existing preset.
        widgetUid = "tmp" + Services::LegacyNetworkHelper::GetUId();
        metadataUid = "tmp" + Services::LegacyNetworkHelper::GetUId();
        const auto* presets = Services::ControlPresetsProvider::Instance();
        // Without a presets provider the order falls back to 1.
        sortingOrder = static_cast<float>(presets ? presets->GetNextSortingOrder() : 1U);
    } else {
        widgetUid = Text(widget->UId());
        metadataUid = Text(source.UId());
        // The fraction is cut off, not rounded: a stored 3.7 is sent as 3.
        sortingOrder = std::trunc(widget->SortingOrder());
    }
    // This is the container's version. The widget record below prefers the version of the stored
    // widget, so the two can differ.
    const std::uint32_t uiVersion = model ? Network::UiVersionService::GetPresetUiVersion(*model) : info->UIVersionPVA();

    NetworkCore::LayoutInfo container(uiVersion, PassportUid, PassportHash, LayoutUid, std::string(), std::string(), Message::TcpMessage::LayoutPreset,
        {}, std::string(), std::string());
    if (info->Asset()) {
        container.AddAsset(*info->Asset());
    }
    const std::string name = model ? model->Name : std::string();
    const std::string description = model ? model->Description : std::string();
    const std::string group = model ? Models::EnumText(model->GetControlGroup()) : std::string();

    const auto& asset = info->Asset();
    const std::string assetHash = asset ? asset->hash() : std::string();
    // The asset name is sent only when the asset has no hash. An asset with a hash goes out with
    // an empty name and that hash, and without an asset both are empty. Version, permissions and
    // update text are carried over from the stored widget so that an update does not blank them.
    NetworkCore::WidgetInfo record(widget ? widget->UIVersionPVA() : uiVersion, widgetUid, group, widget ? Text(widget->Version()) : std::string(),
        WidgetDescription, asset && assetHash.empty() ? NetworkCore::InfoText(asset->name()) : NetworkCore::InfoText(std::string()), assetHash,
        sortingOrder, std::string(), widget ? widget->Permissions() : std::vector<std::string>{},
        widget ? Text(widget->VersionUpdated()) : std::string());

    // This has to run before the loop below, so that the record receives the copies with the new
    // widget and control uids.
    if (create) {
        gateways = CreateGatewaysForNewControlUIDs(gateways, widgetUid, oldControlIds, newControlIds);
    }
    if (action != PresetEncodeAction::Delete) {
        for (const auto& gateway : gateways) {
            // A refused gateway is left out of the record altogether; the preset is still encoded.
            if (openOnPc_ && !openOnPc_->Accepts(gateway->GatewayItem())) {
                continue;
            }
            // Only a route-bearing gateway without a value gets a default, and it gets it before
            // its item is added to the record. The list was passed by value but holds pointers, so
            // on an Update the caller's gateway objects change too.
            if (values_ && gateway->Value().empty() && Network::GatewayParamValidator::IsRouteBearing(*gateway)) {
                const auto* control = FindControl(model, gateway->GatewayItem().ControlUId().value_or(""));
                gateway->UpdateGatewayItemsValue(gateway->Direction(), values_->GetExternalGatewayDefaultValue(*gateway, control));
            }
            record.AddGatewayParam(gateway->GatewayItem());
        }
        // The list is empty unless the action is Update. Each gateway leaves the store here, while
        // encoding, and not on an answer from the desktop.
        for (const auto& deletion : deletions) {
            record.AddGatewayParam(deletion->GatewayItem());
            Network::GatewayParamItemWrapperCollection::RemoveGatewayPermanent(deletion->GatewayItem().GatewayUId().value_or(""));
        }
    }
    // An empty JSON goes out for a Delete. Otherwise the text comes from the info, so changes made
    // only in the model reach the record as name, description and group.
    record.AddMetadata(NetworkCore::WidgetMetadataInfo(metadataUid, name, source.IsEditable(), Text(source.Hash()),
        action == PresetEncodeAction::Delete ? std::string() : Text(info->Json()), description));
    container.AddWidget(std::move(record));
    return container;
}

} // namespace PVA::Core::Controllers
