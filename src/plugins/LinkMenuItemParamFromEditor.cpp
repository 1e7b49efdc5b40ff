/*
 * An undoable step that puts a context-menu gateway into the shared store. Do remembers what the
 * store may lose, in sameUid_ or replaced_, and Undo uses that to bring the store back. sameUid_
 * is looked for only without deleteExistingGateway_; replaced_ is whatever the collection hands
 * back.
 */
#include "plugins/LinkMenuItemParamFromEditor.h"

#include "model/contracts/IAttribute.h"
#include "plugins/GatewayParamItemWrapper.h"
#include "plugins/GatewayParamItemWrapperCollection.h"

#include <stdexcept>

namespace PVA::Core::Commands {

using PVA::Network::GatewayParamItemWrapperCollection;

LinkMenuItemParamFromEditor::LinkMenuItemParamFromEditor(std::shared_ptr<Models::IAttribute> context,
                                                         std::shared_ptr<PVA::Network::GatewayParamItemWrapper> gateway,
                                                         bool deleteExistingGateway)
    : context_(std::move(context)), gateway_(std::move(gateway)), deleteExistingGateway_(deleteExistingGateway)
{
    // Do and Undo use the gateway without a null test and rely on this check.
    if (!context_ || !gateway_) {
        throw std::invalid_argument("LinkMenuItemParamFromEditor needs an attribute and a gateway");
    }
}

std::shared_ptr<Models::ICustomEditableObject> LinkMenuItemParamFromEditor::Context() const
{
    return context_;
}

void LinkMenuItemParamFromEditor::Do()
{
    // Drops what an earlier run found, so Undo cannot restore a gateway from a previous Do.
    sameUid_.reset();
    const auto& item = gateway_->GatewayItem();
    const auto& stored = GatewayParamItemWrapperCollection::GatewayParams();
    // The search has to come before the add, which may replace the gateway it looks for.
    if (const auto entry = stored.find(item.WidgetUId().value_or(std::string())); !deleteExistingGateway_ && entry != stored.end()) {
        for (const auto& each : entry->second) {
            // The command's own gateway is skipped, as it may already be stored. Two missing uids
            // compare equal, and the last match is kept.
            if (each != gateway_ && each->GatewayItem().GatewayUId() == item.GatewayUId()) {
                sameUid_ = each;
            }
        }
    }
    auto replaced = GatewayParamItemWrapperCollection::AddGatewayParamForContextMenu(gateway_, deleteExistingGateway_);
    // An empty result leaves an earlier replaced_ alone, so a repeated Do does not forget the
    // gateway the first one displaced.
    if (replaced) {
        replaced_ = std::move(replaced);
    }
}

void LinkMenuItemParamFromEditor::Undo()
{
    if (sameUid_) {
        // Replacing in place keeps the desktop's record: removing would queue its deletion.
        GatewayParamItemWrapperCollection::AddGatewayParam(sameUid_->GatewayItem().WidgetUId().value_or(std::string()), sameUid_);
        sameUid_.reset();
        return;
    }
    // Own gateway first: the replaced one may share its uid, and removing afterwards would take
    // the restored gateway out again.
    GatewayParamItemWrapperCollection::RemoveGatewayParam(gateway_);
    if (replaced_) {
        GatewayParamItemWrapperCollection::AddGatewayParam(replaced_->GatewayItem().WidgetUId().value_or(std::string()), replaced_);
        replaced_.reset();
    }
}

} // namespace PVA::Core::Commands
