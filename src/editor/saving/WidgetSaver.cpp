/*
 * A save runs in two halves. On a SaveLayoutEvent, SaveWidget checks the account's privilege and
 * Save sorts the widget's stored gateways, encodes and sends the record, and notes under the
 * record's uid what a confirmation will settle. OnSaveAnswered later finds that note by uid and,
 * if the save succeeded, clears the gateways from the store. The map of sent saves is the only
 * link between the halves, so the uid in the answer must be the one that was sent.
 */
#include "editor/saving/WidgetSaver.h"

#include "editor/saving/WidgetInfoExtensions.h"
#include "foundation/account/UserAccountData.h"
#include "foundation/account/UserPrivilegeType.h"
#include "foundation/events/catalogue/PopupEvents.h"
#include "foundation/logging/AppLogger.h"
#include "foundation/utils/SaveLayoutException.h"
#include "link/info/EventInfo.h"
#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"
#include "link/session/IProtocol.h"
#include "model/contracts/IWidget.h"
#include "model/events/LayoutEvents.h"
#include "network/LayoutEncodeException.h"
#include "network/NetworkController.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/GatewayParamItemWrapperDistributor.h"
#include "plugins/GatewayParamValidator.h"

#include <algorithm>

namespace PVA::Core::Controllers {

namespace {

using MerrowinLab::Utils::AppLogger;
using GatewayList = Network::ILegacyLayoutEncoder::GatewayList;
using Network::GatewayParamItemWrapperCollection;
using Network::GatewayParamItemWrapperDistributor;

std::string GatewayUid(const Network::GatewayParamItemWrapper& gateway) { return gateway.GatewayItem().GatewayUId().value_or(""); }

} // namespace

WidgetSaver::WidgetSaver(Network::NetworkController& network, Network::ILegacyLayoutEncoder& encoder, const Network::GatewayParamValidator& validator)
    : network_(network), encoder_(encoder), validator_(validator)
{
    // The handler captures this, so the subscription must not outlive the saver. It is the last
    // member declared and is therefore destroyed first.
    subscription_ = Signals::SaveLayoutEvent::SubscribeToken([this](const Signals::SaveLayoutEventSignalData& data) { SaveWidget(data); });
}

WidgetSaver::~WidgetSaver() = default;

void WidgetSaver::SaveWidget(const Signals::SaveLayoutEventSignalData& data)
{
    const auto* account = User::UserAccountData::Instance();
    // A missing account is treated like a missing privilege: a toast asks for a sign-in and
    // nothing is encoded.
    if (!account || !account->Privileges.IsGlobalPrivilegeValid(User::UserPrivilegeType::ModifyWidget)) {
        Signals::CreateToastEvent::Invoke(Signals::CreateToastEventSignalData(Installers::ToastContextType::SignInToAnyAction,
            [] { AppLogger::Debug("SIGN IN"); }, std::string()));
        return;
    }
    // Only encoding errors become a toast here; other exceptions from Save pass on to whoever
    // raised the event.
    try {
        Save(data);
    } catch (const Network::LayoutEncodeException& e) {
        // Said, never silent: the user may try again.
        AppLogger::PrintError(std::string("The widget cannot be saved: ") + e.what());
        Signals::CreateToastEvent::Invoke(
            Signals::CreateToastEventSignalData(Installers::ToastContextType::GeneralError, std::string("The widget cannot be saved: ") + e.what()));
    }
}

// Returns the deletions to send and also shortens toSave, so the caller must encode after this
// call and not before.
GatewayList WidgetSaver::GatewaysToRemove(const Models::IWidget& widget, GatewayList& toSave) const
{
    const std::string widgetUid = widget.Uid();
    GatewayList orphans;
    for (const auto& gateway : toSave) {
        const auto controlUid = gateway->GatewayItem().ControlUId().value_or("");
        // A gateway without a control uid belongs to no control and is not an orphan. One that
        // names a control the widget no longer has is.
        if (!controlUid.empty() && !widget.HasControl(controlUid)) {
            orphans.push_back(gateway);
        }
    }
    GatewayList removals;
    for (const auto& gateway : GatewayParamItemWrapperDistributor::GetGatewayParamsToRemove(widgetUid)) {
        // A uid with "tmp" anywhere in it gets no deletion record: "tmp12" is skipped, "12" is
        // sent as a deletion.
        if (gateway && GatewayUid(*gateway).find("tmp") == std::string::npos) {
            removals.push_back(GatewayParamItemWrapperDistributor::CreateGatewayForDeletion(*gateway));
        }
    }
    for (const auto& orphan : orphans) {
        GatewayParamItemWrapperCollection::RemoveGatewayParam(orphan);
        removals.push_back(GatewayParamItemWrapperDistributor::CreateGatewayForDeletion(*orphan));
    }
    // An orphan is deleted, not saved as well. The removals stay listed until the desktop has
    // confirmed them, so a refused save sends them again.
    std::erase_if(toSave, [&orphans](const auto& gateway) { return std::find(orphans.begin(), orphans.end(), gateway) != orphans.end(); });
    return removals;
}

void WidgetSaver::Save(const Signals::SaveLayoutEventSignalData& data)
{
    if (!data.Widget) {
        throw SaveLayoutException("Edited Widget is not found!");
    }
    const auto& widget = *data.Widget;
    const std::string widgetUid = widget.Uid();
    // A copy: the store changes below. Cloned gateways are not sent; they and the new ones
    // leave the store once the desktop has confirmed the save.
    const GatewayList stored = GatewayParamItemWrapperDistributor::GetGatewayParams(widgetUid);
    GatewayList toSave;
    std::vector<std::string> dropOnConfirm;
    for (const auto& gateway : stored) {
        if (!gateway) {
            continue;
        }
        // The clone test comes first, so a clone is not sent even if it also counts as new. With a
        // clone c, a new gateway n and another gateway p, c goes on the drop list, n is to be
        // saved, and p is neither sent nor dropped.
        if (validator_.IsTempCloned(*gateway)) {
            dropOnConfirm.push_back(GatewayUid(*gateway));
        } else if (validator_.IsNew(*gateway)) {
            toSave.push_back(gateway);
        }
    }
    const GatewayList toRemove = GatewaysToRemove(widget, toSave);
    // If this throws, nothing has been sent and no save has been noted, and SaveWidget reports the
    // error.
    const auto record = encoder_.Encode(widget, toSave, toRemove);
    auto* protocol = network_.Protocol();
    if (!protocol) {
        // Nothing is sent: the store keeps every gateway for the next attempt.
        AppLogger::PrintError("The widget " + widgetUid + " was not sent: no link to the desktop");
        return;
    }
    for (const auto& widgetRecord : record.GetWidgets()) {
        AppLogger::Debug(WidgetInfoExtensions::ToDebugData(&widgetRecord));
    }
    protocol->SendLayout(&record);
    const std::string recordUid = record.UId().value_or("");
    // Orphans have already left toSave, so only gateways that really went out as saved are added
    // to the clones.
    for (const auto& gateway : toSave) {
        dropOnConfirm.push_back(GatewayUid(*gateway));
    }
    // Sending again under the same record uid replaces the earlier note.
    sentSaves_[recordUid] = SentSave{widgetUid, std::move(dropOnConfirm)};
    network_.AddPvwPreloader(recordUid);
    network_.StartNetworkPreloader();
}

void WidgetSaver::OnSaveAnswered(const NetworkCore::EventInfo& info)
{
    // An answer to a record that was not sent from here, or was already answered, finds no entry
    // and is ignored.
    const auto found = sentSaves_.find(info.LayoutUId.value_or(""));
    if (found == sentSaves_.end()) {
        return;
    }
    // A refusal skips this block, so the gateways stay in the store and the next save collects
    // them anew.
    if (info.Result) {
        for (const auto& uid : found->second.DropOnConfirm) {
            if (!uid.empty()) {
                GatewayParamItemWrapperCollection::RemoveGatewayPermanent(uid);
            }
        }
        GatewayParamItemWrapperCollection::RemoveGatewaysFromParamsToRemove(found->second.WidgetUid);
    }
    // The entry goes whatever the result. This must come last, since found is still read above.
    sentSaves_.erase(found);
}

} // namespace PVA::Core::Controllers
