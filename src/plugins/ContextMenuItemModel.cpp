#include "plugins/ContextMenuItemModel.h"

#include <utility>

namespace PVA::Network {

namespace {

// The caption gateway's input value, else its value in its own direction.
std::string CaptionOf(const GatewayParamItemWrapper* gateway)
{
    if (!gateway) {
        return {};
    }
    const auto& input = gateway->GatewayItem().IParamValue();
    return input && !input->empty() ? *input : gateway->Value();
}

} // namespace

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

} // namespace PVA::Network
