/*
 * Sends preset changes to the desktop and takes in the presets it sends back. Create, update,
 * delete and restore each describe the preset in a PresetInfo, have the encoder wrap it in a
 * container with its gateways and an action, and pass it to Send, which also schedules a fresh
 * catalogue request. Create and update work on a clone, so the edited control keeps its uids.
 * Standard exceptions raised while encoding or sending end as a logged warning. Received data goes
 * the other way: privileges, decoding, image archives, then an event with the decoded presets.
 */
#include "editor/saving/PresetSaver.h"

#include "editor/saving/IAssetArchiveSource.h"
#include "editor/saving/PresetsDecoder.h"
#include "editor/saving/PresetsEncoder.h"
#include "engine/loop/Scheduler.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/app/AppModeType.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/states/StateManager.h"
#include "foundation/utils/EnumText.h"
#include "link/info/LayoutInfo.h"
#include "link/info/PresetInfo.h"
#include "link/info/WidgetLayoutInfo.h"
#include "link/session/IProtocol.h"
#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/presets/IControlModelPreset.h"
#include "model/services/LegacyNetworkHelper.h"
#include "network/NetworkController.h"
#include "network/events/NetworkEvents.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamItemWrapperFactory.h"
#include "plugins/GatewayParamValidator.h"
#include "plugins/UiVersionService.h"

#include <algorithm>
#include <charconv>
#include <exception>

namespace PVA::Core::Controllers {

namespace {

using MerrowinLab::Utils::AppLogger;
using GatewayList = Network::ILegacyLayoutEncoder::GatewayList;

// Unlike a plain number, the optional keeps a real 0 apart from a failure: "0" gives 0, while "",
// "7x", "-1" and a number beyond 32 bits give none.
std::optional<std::uint32_t> ParseUnsigned(const std::string& text)
{
    std::uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty() ? std::optional(value) : std::nullopt;
}

// A control outside any widget gives an empty text.
std::string WidgetUidOf(const Models::ControlModel& control)
{
    const auto widget = control.GetParentWidget();
    return widget ? widget->Uid() : std::string();
}

// The descendants' uids, then the control's own.
std::vector<std::string> TreeUids(const Models::ControlModel& control)
{
    // The order is a contract: CreatePreset builds its list of new uids in the same order and
    // pairs the two lists by index.
    std::vector<std::string> uids;
    for (const auto& child : control.GetChildrenRecursive()) {
        uids.push_back(child->Uid());
    }
    uids.push_back(control.Uid());
    return uids;
}

// Without an archive source the preset is sent with no images instead of failing.
std::optional<IAssetArchiveSource::AssetInfo> Archive(const Models::ControlModel& preset, PresetEncodeAction action)
{
    auto* archives = IAssetArchiveSource::Instance();
    return archives ? archives->GetAsset(preset, action) : std::nullopt;
}

} // namespace

// Hands the network an empty receiver so that it holds no callback into a saver that is gone.
PresetSaver::~PresetSaver()
{
    s_.Network.SetPresetReceiver({});
}

// False means there was no link and nothing was sent. True means only that the container was
// handed to the protocol, not that the desktop accepted it.
bool PresetSaver::Send(const NetworkCore::LayoutInfo& container)
{
    auto* protocol = s_.Network.Protocol();
    if (!protocol) {
        AppLogger::PrintWarning("No desktop link: the preset is not sent");
        return false;
    }
    protocol->SendControlPreset(&container);
    RequestCatalogueLater();
    return true;
}

// Does nothing without a scheduler. The delayed call runs on this object, and its handle is kept
// in followUp_, which each new request overwrites.
void PresetSaver::RequestCatalogueLater()
{
    if (!s_.Scheduler) {
        return;
    }
    followUp_ = s_.Scheduler->After(CatalogueFollowUp, [this] { s_.Network.RequestPresetCatalog(); });
}

// Makes a new preset from a control. The clone gets new uids throughout, and the gateways of the
// original are copied onto those uids, so the preset shares no control uid with its source.
void PresetSaver::CreatePreset(const std::shared_ptr<Models::ControlModel>& model)
{
    if (!model) {
        return;
    }
    try {
        const auto clone = model->Clone();
        if (!clone) {
            return;
        }
        // Has to be read before the loop below overwrites the uids.
        std::vector<std::string> oldIds = TreeUids(*clone);
        std::vector<std::string> newIds;
        for (const auto& control : clone->GetChildrenRecursive()) {
            control->SetUid(Services::LegacyNetworkHelper::GetUId());
            newIds.push_back(control->Uid());
        }
        clone->SetUid(Services::LegacyNetworkHelper::GetUId());
        newIds.push_back(clone->Uid());
        clone->IsEditable = true;

        const std::string widgetUid = WidgetUidOf(*model);
        GatewayList gateways;
        // Gateways are looked up by the original control, since the new uids of the clone are not
        // known to the distributor.
        for (const auto& gateway : Network::GatewayParamItemWrapperDistributor::GetGatewayParamsForPreset(widgetUid, *model)) {
            if (!Network::GatewayParamValidator::IsRouteBearing(*gateway)) {
                continue;
            }
            const auto controlUid = gateway->GatewayItem().ControlUId().value_or("");
            const auto at = std::find(oldIds.begin(), oldIds.end(), controlUid);
            // Old uids {a, b, root} and new uids {x, y, z} turn a gateway of b, at index 1, into a
            // new one for y. A gateway whose control is not in the tree is passed on unchanged.
            gateways.push_back(at == oldIds.end() ? gateway
                                                  : Network::GatewayParamItemWrapperFactory::GenerateNewParam(widgetUid, newIds[at - oldIds.begin()], *gateway));
        }
        // EncodePreset also adds the clone's local gateways to the list and strips unedited ones,
        // so it must run before the list goes to the encoder.
        const std::string json = s_.Layouts.EncodePreset(*clone, gateways, {});
        // The version text must be a whole number. This is checked on the source control, and
        // nothing has been sent yet.
        if (!ParseUnsigned(model->PresetUiVersion())) {
            AppLogger::PrintWarning("The control " + model->Uid() + " has no catalogue version: it is not kept as a preset");
            return;
        }
        const NetworkCore::PresetInfo info(clone->PresetUid, UserCategory, std::string(), json, "preset",
            Network::UiVersionService::GetPresetUiVersion(*clone), Archive(*model, PresetEncodeAction::Create));
        Send(s_.Encoder.Encode(clone.get(), oldIds, newIds, &info, clone->PresetLegacyWidgetData.get(), gateways, PresetEncodeAction::Create));
    } catch (const std::exception& error) {
        AppLogger::PrintWarning(std::string("The preset was not made: ") + error.what());
    }
}

// Sends the current state of an existing preset under its own uids. Only route-bearing gateways
// that are new are collected; the local copies are removed once the container has been sent.
void PresetSaver::UpdatePreset(const std::shared_ptr<Models::ControlModel>& model)
{
    if (!model) {
        return;
    }
    try {
        const auto ids = TreeUids(*model);
        const auto clone = model->Clone();
        if (!clone) {
            return;
        }
        clone->IsEditable = true;
        GatewayList gateways;
        for (const auto& gateway : Network::GatewayParamItemWrapperDistributor::GetGatewayParamsForPreset(WidgetUidOf(*model), *model)) {
            if (Network::GatewayParamValidator::IsRouteBearing(*gateway) && s_.Validator.IsNew(*gateway)) {
                gateways.push_back(gateway);
            }
        }
        // Copied before EncodePreset alters the list, so that the clean-up at the end covers
        // exactly the gateways collected above and not the ones added while encoding.
        const GatewayList sentNew = gateways;
        const std::string json = s_.Layouts.EncodePreset(*clone, gateways, {});
        if (!ParseUnsigned(model->PresetUiVersion())) {
            AppLogger::PrintWarning("The preset " + model->PresetUid + " has no catalogue version: it is not sent");
            return;
        }
        // Old and new uids are the same list here, as an update renames nothing.
        const NetworkCore::PresetInfo info(clone->PresetUid, UserCategory, std::string(), json, std::string(),
            Network::UiVersionService::GetPresetUiVersion(*clone), Archive(*clone, PresetEncodeAction::Update));
        if (!Send(s_.Encoder.Encode(clone.get(), ids, ids, &info, clone->PresetLegacyWidgetData.get(), gateways, PresetEncodeAction::Update))) {
            // Not sent: the new links stay for the next try.
            return;
        }
        for (const auto& gateway : sentNew) {
            Network::GatewayParamItemWrapperCollection::RemoveGatewayParamLocal(gateway);
        }
    } catch (const std::exception& error) {
        AppLogger::PrintWarning(std::string("The preset was not updated: ") + error.what());
    }
}

// Shared end of both delete paths. The event is raised only after a successful send, so without a
// link, or after an exception, listeners are not told that the preset is gone.
void PresetSaver::Delete(const std::string& presetUid, const NetworkCore::PresetInfo& info, const NetworkCore::WidgetInfo* widget)
{
    try {
        if (!Send(s_.Encoder.Encode(nullptr, {}, {}, &info, widget, {}, PresetEncodeAction::Delete))) {
            return;
        }
    } catch (const std::exception& error) {
        AppLogger::PrintWarning(std::string("The preset was not deleted: ") + error.what());
        return;
    }
    Signals::NetworkEvent::Invoke(Signals::NetworkEventSignalData(Signals::AnyObject(presetUid), Signals::NetworkEventSignalType::DeletePreset));
}

// Entities that are not controls, and null, are ignored. The clone stays alive until Delete
// returns, because the widget pointer passed on belongs to it.
void PresetSaver::DeletePreset(const std::shared_ptr<Models::IEntityModel>& model)
{
    const auto control = std::dynamic_pointer_cast<Models::ControlModel>(model);
    const auto clone = control ? control->Clone() : nullptr;
    if (!clone) {
        return;
    }
    // A version that cannot be read becomes 0 here, whereas create and update refuse such a
    // preset. The JSON stays empty, since a deletion carries no structure.
    const NetworkCore::PresetInfo info(clone->PresetUid, std::string(), std::string(), std::string(), Models::EnumText(clone->GetControlType()),
        ParseUnsigned(clone->PresetUiVersion()).value_or(0), std::nullopt);
    Delete(clone->PresetUid, info, clone->PresetLegacyWidgetData.get());
}

void PresetSaver::DeletePreset(const Models::IControlModelPreset& preset)
{
    const NetworkCore::PresetInfo info(preset.PresetUid(), std::string(), std::string(), std::string(), Models::EnumText(preset.ControlType()),
        preset.PresetUiVersion(), std::nullopt);
    Delete(preset.PresetUid(), info, preset.LegacyWidgetData().get());
}

void PresetSaver::SendDeletePreset(const std::shared_ptr<Models::IControlModelPreset>& preset)
{
    if (preset) {
        DeletePreset(*preset);
    }
}

void PresetSaver::SendRestorePreset(const std::shared_ptr<Models::IControlModelPreset>& preset)
{
    // The first metadata entry holds the JSON to send back, so a preset without a widget record or
    // metadata has nothing to restore from.
    const auto* widget = preset ? preset->LegacyWidgetData().get() : nullptr;
    if (!widget || widget->Metadata().empty()) {
        AppLogger::PrintWarning("The deleted preset has no stored record: it cannot be restored");
        return;
    }
    // The desktop keeps it again under its uid, with the record it had.
    GatewayList gateways;
    for (const auto& item : widget->GatewayParams()) {
        gateways.push_back(Network::GatewayParamItemWrapperFactory::Create(item));
    }
    const NetworkCore::PresetInfo info(preset->PresetUid(), UserCategory, std::string(), widget->Metadata().front().JSON(), std::string(),
        preset->PresetUiVersion(), std::nullopt);
    // Goes out as an update with no control and no uid lists: the stored JSON and gateways are
    // sent as they are. No event is raised here.
    try {
        Send(s_.Encoder.Encode(nullptr, {}, {}, &info, widget, gateways, PresetEncodeAction::Update));
    } catch (const std::exception& error) {
        AppLogger::PrintWarning(std::string("The preset was not restored: ") + error.what());
    }
}

// Handles presets sent by the desktop. Outside the editor mode the data is dropped; the container
// is tested first, before the mode is asked for.
void PresetSaver::ControlPresetDataReceived(const NetworkCore::WidgetLayoutInfo& data)
{
    if (!StateManager::Container() || StateManager::AppModeStateType() != States::AppModeType::Editor) {
        return;
    }
    auto* account = User::UserAccountData::Instance();
    for (const auto& widget : data.LayoutConfig.GetWidgets()) {
        if (account) {
            for (const auto& permission : widget.Permissions()) {
                account->Privileges.SetWidgetPrivilege(permission, widget.UId().value_or(""));
            }
        }
    }
    // Comes after the privileges are set, so they are already in place when listeners get the
    // presets.
    auto presets = s_.Decoder.Decode(data.LayoutConfig.GetWidgets(), data.LayoutConfig);
    if (auto* archives = IAssetArchiveSource::Instance()) {
        for (const auto& preset : presets) {
            const auto* widget = preset->LegacyWidgetData().get();
            const auto& assets = data.LayoutConfig.GetAssets();
            // Archives are matched by hash. A preset without a widget record matches none, and one
            // whose archive did not come with this message is passed on without loading.
            const auto asset = std::find_if(assets.begin(), assets.end(), [&](const auto& each) { return widget && each.hash() == widget->AssetHash().value_or(""); });
            if (asset != assets.end()) {
                archives->TryLoadAsset(*widget, *asset);
            }
        }
    }
    // Raised last, when the archives have been offered for loading, and because the list is moved
    // into the event and cannot be used afterwards.
    Signals::NetworkEvent::Invoke(
        Signals::NetworkEventSignalData(Signals::AnyObject(std::move(presets)), Signals::NetworkEventSignalType::ReceiveControlPresetData));
}

} // namespace PVA::Core::Controllers
