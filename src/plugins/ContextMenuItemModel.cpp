/*
 * Keeps one context-menu entry's cached caption, icon name and menu type in step with its three
 * shared gateways. An edit goes to the cache, then to the gateway if there is one, then marks the
 * entry and its control's parent widget dirty. Linking and renumbering swap the gateway pointers
 * and publish each swap as a link command, while removal goes straight to the gateway collection.
 * An entry may also live with no gateways: its caption and icon name then sit in the cache and are
 * handed to the factory when SetGateway first links it.
 */
#include "plugins/ContextMenuItemModel.h"

#include "model/contracts/IWidget.h"
#include "model/controls/ControlModel.h"
#include "model/events/ExecuteCommandEvent.h"
#include "plugins/ContextMenuGatewayParamWrapperFactory.h"
#include "plugins/GatewayParamItemWrapperCollection.h"
#include "plugins/LinkMenuItemParamFromEditor.h"

#include <utility>

namespace PVA::Network {

namespace {

// The caption gateway's input value, else its value in its own direction.
std::string CaptionOf(const GatewayParamItemWrapper* gateway)
{
    if (!gateway) {
        return {};
    }
    // An empty input value counts as missing: with input "" and a Value() of "Mute" the caption is
    // "Mute".
    const auto& input = gateway->GatewayItem().IParamValue();
    return input && !input->empty() ? *input : gateway->Value();
}

void PublishLink(const ContextMenuItemModel::AttributePtr& attribute, const ContextMenuItemModel::Gateway& gateway, bool deleteExisting)
{
    PVA::Core::Signals::ExecuteCommandEvent::Invoke(
        {std::make_shared<PVA::Core::Commands::LinkMenuItemParamFromEditor>(attribute, gateway, deleteExisting)});
}

void WriteValue(GatewayParamItemWrapper* gateway, const std::string& value)
{
    if (gateway) {
        gateway->SetDirty(true);
        gateway->UpdateGatewayItemsValue(gateway->Direction(), value);
    }
}

// The part of a gateway's control-parameter uid after the entry's uid ("_ca").
std::string PostfixOf(const GatewayParamItemWrapper& gateway, const std::string& uid)
{
    const auto controlParam = gateway.ControlParamUid();
    // With uid "item1", "item1_ca" gives "_ca". A control-parameter uid that does not start with
    // the entry's uid gives an empty postfix, so ChangeUid then keys the copy by the bare new uid.
    return controlParam.starts_with(uid) ? controlParam.substr(uid.size()) : std::string();
}

} // namespace

// The cached values are read from the gateway members, not from the parameters, which are already
// moved from by then. This relies on the class declaring the three gateways before caption_,
// iconName_ and contextMenuType_, since members are initialised in declaration order.
ContextMenuItemModel::ContextMenuItemModel(std::string uid, std::int32_t index, Gateway actionGateway, Gateway captionGateway, Gateway iconGateway,
                                           ControlPtr control, PVA::GUI::InteractableComponentStateType state,
                                           const ContextMenuGatewayParamWrapperFactory* gatewayParamWrapperFactory)
    : factory_(gatewayParamWrapperFactory),
      uid_(std::move(uid)),
      index_(index),
      control_(std::move(control)),
      actionGateway_(std::move(actionGateway)),
      captionGateway_(std::move(captionGateway)),
      iconGateway_(std::move(iconGateway)),
      caption_(CaptionOf(captionGateway_.get())),
      iconName_(iconGateway_ ? iconGateway_->Value() : std::string()),
      contextMenuType_(actionGateway_ ? actionGateway_->GetContextMenuType() : GatewayContextMenuType::None),
      state_(state)
{
}

ContextMenuItemModel::ContextMenuItemModel(std::string uid, std::int32_t index, ControlPtr control,
                                           const ContextMenuGatewayParamWrapperFactory* gatewayParamWrapperFactory)
    : factory_(gatewayParamWrapperFactory), uid_(std::move(uid)), index_(index), control_(std::move(control)), state_(PVA::GUI::InteractableComponentStateType::Enabled)
{
}

ContextMenuItemModel ContextMenuItemModel::Empty(std::string uid, std::int32_t index, ControlPtr control, PVA::GUI::InteractableComponentStateType state,
                                                 const ContextMenuGatewayParamWrapperFactory* gatewayParamWrapperFactory,
                                                 const std::string& defaultCaption)
{
    ContextMenuItemModel item(std::move(uid), index, std::move(control), gatewayParamWrapperFactory);
    item.state_ = state;
    // No gateway exists yet, so this only stores the text and marks the entry and its widget
    // dirty; a placeholder entry therefore starts out dirty.
    item.ChangeCaption(defaultCaption);
    return item;
}

void ContextMenuItemModel::SetDirty()
{
    isDirty_ = true;
    // The entry's own flag is set even without a control or widget; only the passing on to the
    // widget is skipped.
    if (const auto widget = control_ ? control_->GetParentWidget() : nullptr) {
        widget->SetDirty(true);
    }
}

void ContextMenuItemModel::ChangeCaption(const std::string& caption)
{
    caption_ = caption;
    WriteValue(captionGateway_.get(), caption);
    SetDirty();
}

void ContextMenuItemModel::ChangeIcon(const std::string& iconName)
{
    iconName_ = iconName;
    WriteValue(iconGateway_.get(), iconName);
    SetDirty();
}

void ContextMenuItemModel::SetGateway(const Gateway& actionGateway, const ControlPtr& control, const AttributePtr& attribute,
                                      const NetworkPluginParamsModel* pluginParam)
{
    // Gateways are compared by uid, not by pointer, so another wrapper of the same gateway is
    // ignored too. Null is also ignored and cannot be used to unlink; RemoveGateways does that.
    if (!actionGateway || (actionGateway_ && actionGateway_->GatewayItem().GatewayUId() == actionGateway->GatewayItem().GatewayUId())) {
        return;
    }
    actionGateway_ = actionGateway;
    PublishLink(attribute, actionGateway_, true);
    const auto widget = control ? control->GetParentWidget() : nullptr;
    // An existing caption or icon gateway is kept when the entry is linked to another parameter.
    // Creating one dereferences the attribute, which must not be null here.
    if (!captionGateway_ && factory_ && widget) {
        captionGateway_ = factory_->GenerateGatewayForRemoteCaptionContextMenu(uid_, caption_, *widget, control, *attribute, pluginParam);
        PublishLink(attribute, captionGateway_, true);
    }
    if (!iconGateway_ && factory_ && widget) {
        iconGateway_ = factory_->GenerateGatewayForRemoteIconContextMenu(uid_, iconName_, *widget, control, *attribute, pluginParam);
        PublishLink(attribute, iconGateway_, true);
    }
    // The cache is refreshed only after the factory calls above, which take the old caption and
    // icon name as starting values for the new gateways.
    caption_ = CaptionOf(captionGateway_.get());
    iconName_ = iconGateway_ ? iconGateway_->Value() : std::string();
    contextMenuType_ = actionGateway_->GetContextMenuType();
    SetDirty();
}

void ContextMenuItemModel::ChangeUid(const std::string& newUid, std::int32_t newIndex, const AttributePtr& attribute)
{
    // Kept because PostfixOf must strip the old uid after uid_ has been overwritten. Moving "a1"
    // to "a2" turns "a1_ca" into "a2_ca".
    const auto oldUid = uid_;
    uid_ = newUid;
    index_ = newIndex;
    // The list holds pointers to the members, so the assignment in the loop replaces the entry's
    // own gateways and not copies of them.
    for (auto* gateway : {&actionGateway_, &captionGateway_, &iconGateway_}) {
        if (!*gateway) {
            continue;
        }
        auto copy = ContextMenuGatewayParamWrapperFactory::GenerateGatewayForRemoteContextMenu(newUid + PostfixOf(**gateway, oldUid), **gateway);
        *gateway = copy;
        PublishLink(attribute, copy, false);
        copy->SetDirty(true);
    }
    SetDirty();
}

void ContextMenuItemModel::RemoveAllGatewayParameters()
{
    // The entry keeps its pointers, so HasActionGateway() still answers true after this call.
    for (const auto* gateway : {&actionGateway_, &captionGateway_, &iconGateway_}) {
        if (*gateway) {
            GatewayParamItemWrapperCollection::RemoveGatewayParam(*gateway);
        }
    }
}

void ContextMenuItemModel::RemoveGateways()
{
    // Must come before the resets, because null gateways are skipped and nothing would be taken
    // out of the collection. The cached caption, icon name and menu type keep their last values.
    RemoveAllGatewayParameters();
    actionGateway_.reset();
    captionGateway_.reset();
    iconGateway_.reset();
}

} // namespace PVA::Network
