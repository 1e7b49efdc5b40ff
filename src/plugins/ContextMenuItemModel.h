#pragma once

#include "model/enums/InteractableComponentStateType.h"
#include "plugins/GatewayParamItemWrapper.h"

#include <cstdint>
#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
class IAttribute;
} // namespace PVA::Core::Models

namespace PVA::Network {

class ContextMenuGatewayParamWrapperFactory;
class NetworkPluginParamsModel;

// One entry of a control's context menu: its slot uid and index, and the action, caption and icon
// gateways that make it. Every change keeps the gateways in step; links and renumbering are
// published as undoable commands.
class ContextMenuItemModel {
public:
    using Gateway = std::shared_ptr<GatewayParamItemWrapper>;
    using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;
    using AttributePtr = std::shared_ptr<PVA::Core::Models::IAttribute>;

    // A new, unlinked entry: no caption, no icon, no gateways.
    ContextMenuItemModel(std::string uid, std::int32_t index, ControlPtr control, const ContextMenuGatewayParamWrapperFactory* gatewayParamWrapperFactory);
    // The unlinked entry with that state and the editor's placeholder caption for its slot (the
    // caller numbers it from 1: the panels' settings lie above this folder).
    static ContextMenuItemModel Empty(std::string uid, std::int32_t index, ControlPtr control, PVA::GUI::InteractableComponentStateType state,
                                      const ContextMenuGatewayParamWrapperFactory* gatewayParamWrapperFactory, const std::string& defaultCaption);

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

    void ChangeCaption(const std::string& caption);
    void ChangeIcon(const std::string& iconName);
    // Links the entry to a plugin parameter: the action gateway, and on first link the caption and
    // icon gateways, each by its own link command. The same action gateway again does nothing.
    void SetGateway(const Gateway& actionGateway, const ControlPtr& control, const AttributePtr& attribute, const NetworkPluginParamsModel* pluginParam);
    // Moves the entry to another slot: each gateway is replaced by its copy under the new uid.
    void ChangeUid(const std::string& newUid, std::int32_t newIndex, const AttributePtr& attribute);
    // Takes the gateways out of the store, which queues their removal on the desktop; no command.
    void RemoveAllGatewayParameters();
    void RemoveGateways();
    void SetDirty();
    void SetState(PVA::GUI::InteractableComponentStateType state) { state_ = state; }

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
