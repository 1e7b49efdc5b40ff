#pragma once

#include "model/enums/InteractableComponentStateType.h"
#include "plugins/GatewayParamItemWrapper.h"

#include <cstdint>
#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network {

class ContextMenuGatewayParamWrapperFactory;

// One linked entry of a control's context menu: its slot uid and index, and the action, caption
// and icon gateways that make it. Caption, icon and menu type are read from the gateways once, at
// construction.
class ContextMenuItemModel {
public:
    using Gateway = std::shared_ptr<GatewayParamItemWrapper>;
    using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;

    ContextMenuItemModel(std::string uid, std::int32_t index, Gateway actionGateway, Gateway captionGateway, Gateway iconGateway, ControlPtr control,
                         PVA::GUI::InteractableComponentStateType state, const ContextMenuGatewayParamWrapperFactory* gatewayParamWrapperFactory);

    const std::string& Uid() const { return uid_; }
    std::int32_t Index() const { return index_; }
    const ControlPtr& Control() const { return control_; }
    const Gateway& ActionGateway() const { return actionGateway_; }
    const Gateway& CaptionGateway() const { return captionGateway_; }
    const Gateway& IconGateway() const { return iconGateway_; }
    bool HasActionGateway() const { return actionGateway_ != nullptr; }
    const std::string& Caption() const { return caption_; }
    const std::string& IconName() const { return iconName_; }
    GatewayContextMenuType ContextMenuType() const { return contextMenuType_; }
    PVA::GUI::InteractableComponentStateType State() const { return state_; }
    bool IsDirty() const { return isDirty_; }
    const ContextMenuGatewayParamWrapperFactory* GatewayParamWrapperFactory() const { return factory_; }

private:
    const ContextMenuGatewayParamWrapperFactory* factory_;
    std::string uid_;
    std::int32_t index_;
    ControlPtr control_;
    Gateway actionGateway_;
    Gateway captionGateway_;
    Gateway iconGateway_;
    std::string caption_;
    std::string iconName_;
    bool isDirty_ = false;
    GatewayContextMenuType contextMenuType_ = GatewayContextMenuType::None;
    PVA::GUI::InteractableComponentStateType state_;
};

} // namespace PVA::Network
