#pragma once

// Desktop link and command events.

#include "foundation/events/EventBase.h"
#include "foundation/utils/EnumTraits.h"
#include "foundation/events/catalogue/AnyObject.h"
#include "network/events/NetworkDisconnectReason.h"
#include "network/ActionCommandParser.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network {
class GatewayParamItemWrapper;
} // namespace PVA::Network

namespace PVA::Core::Signals {

// What a NetworkEvent carries (1 to 3 are not used).
enum class NetworkEventSignalType : std::int32_t {
    None = 0,
    ReceiveDefaultLayout = 4,
    SendControlPropertyData = 5,
    ReceivePropertyData = 6,
    ReceiveControlPresetData = 7,
    DeleteControl = 8,
    DeletePreset = 9,
    LayoutLoaded = 10,
};

// The payload of NetworkEvent.
struct NetworkEventSignalData {
    AnyObject Data;
    NetworkEventSignalType Type{};

    NetworkEventSignalData() = default;
    NetworkEventSignalData(AnyObject data, NetworkEventSignalType type) : Data(std::move(data)), Type(std::move(type)) {}


    // The payload's text form, for logs.
    std::string ToString() const;
};

// Something arrived from or went to the desktop; Type says what Data is.
class NetworkEvent : public MerrowinLab::Events::EventBase<NetworkEvent, NetworkEventSignalData> {
public:
    using SignalData = NetworkEventSignalData;
    using SignalType = NetworkEventSignalType;
};

// The payload of NetworkDisconnectedEvent.
struct NetworkDisconnectedEventSignalData {
    NetworkDisconnectReason Reason{};
};

// The link to the desktop was closed.
class NetworkDisconnectedEvent : public MerrowinLab::Events::EventBase<NetworkDisconnectedEvent, NetworkDisconnectedEventSignalData> {
public:
    using SignalData = NetworkDisconnectedEventSignalData;
};

// A layout arrived from the desktop.
class NetworkLayoutReceivedEvent : public MerrowinLab::Events::EventBase<NetworkLayoutReceivedEvent> {};

// The payload of NetworkUserAuthorizationResponseEvent.
struct NetworkUserAuthorizationResponseEventData {
    bool IsAuthorized = false;
    std::string Message;
};

// The desktop answered with the user's rights.
class NetworkUserAuthorizationResponseEvent : public MerrowinLab::Events::EventBase<NetworkUserAuthorizationResponseEvent, NetworkUserAuthorizationResponseEventData> {
public:
    using Data = NetworkUserAuthorizationResponseEventData;
};

// The payload of ActionCommandEvent.
struct ActionCommandEventSignalData {
    PVA::Network::ActionCommandParser::ActionCommand CommandObject;
    std::shared_ptr<PVA::Core::Models::ControlModel> Target;
    std::string ControlUid;

    ActionCommandEventSignalData() = default;
    ActionCommandEventSignalData(PVA::Network::ActionCommandParser::ActionCommand commandObject, std::shared_ptr<PVA::Core::Models::ControlModel> target, std::string controlUid) : CommandObject(std::move(commandObject)), Target(std::move(target)), ControlUid(std::move(controlUid)) {}

    // The payload's text form, for logs.
    std::string ToString() const;
};

// Run a named app command.
class ActionCommandEvent : public MerrowinLab::Events::EventBase<ActionCommandEvent, ActionCommandEventSignalData> {
public:
    using SignalData = ActionCommandEventSignalData;
};

// The payload of GatewayMenuItemActonEvent.
struct GatewayMenuItemActonEventSignalData {
    std::shared_ptr<PVA::Core::Models::ControlModel> Target;
    std::shared_ptr<PVA::Network::GatewayParamItemWrapper> Action;
};

// A route item of the widget context menu was chosen.
class GatewayMenuItemActonEvent : public MerrowinLab::Events::EventBase<GatewayMenuItemActonEvent, GatewayMenuItemActonEventSignalData> {
public:
    using SignalData = GatewayMenuItemActonEventSignalData;
};

// A gateway for widget properties was added.
class OnGatewayAddedToWidget : public MerrowinLab::Events::EventBase<OnGatewayAddedToWidget, std::shared_ptr<PVA::Network::GatewayParamItemWrapper>> {};

// Any other gateway was added.
class OnGatewayAddedToControl : public MerrowinLab::Events::EventBase<OnGatewayAddedToControl, std::shared_ptr<PVA::Network::GatewayParamItemWrapper>> {};

// A gateway for widget properties was removed.
class OnGatewayRemovedFromWidget : public MerrowinLab::Events::EventBase<OnGatewayRemovedFromWidget, std::shared_ptr<PVA::Network::GatewayParamItemWrapper>> {};

// Any other gateway was removed.
class OnGatewayRemovedFromControl : public MerrowinLab::Events::EventBase<OnGatewayRemovedFromControl, std::shared_ptr<PVA::Network::GatewayParamItemWrapper>> {};

} // namespace PVA::Core::Signals

template <>
struct MerrowinLab::EnumTraits<PVA::Core::Signals::NetworkEventSignalType> {
    static constexpr std::array<EnumMember<PVA::Core::Signals::NetworkEventSignalType>, 8> Members{{
        {PVA::Core::Signals::NetworkEventSignalType::None, "None"},
        {PVA::Core::Signals::NetworkEventSignalType::ReceiveDefaultLayout, "ReceiveDefaultLayout"},
        {PVA::Core::Signals::NetworkEventSignalType::SendControlPropertyData, "SendControlPropertyData"},
        {PVA::Core::Signals::NetworkEventSignalType::ReceivePropertyData, "ReceivePropertyData"},
        {PVA::Core::Signals::NetworkEventSignalType::ReceiveControlPresetData, "ReceiveControlPresetData"},
        {PVA::Core::Signals::NetworkEventSignalType::DeleteControl, "DeleteControl"},
        {PVA::Core::Signals::NetworkEventSignalType::DeletePreset, "DeletePreset"},
        {PVA::Core::Signals::NetworkEventSignalType::LayoutLoaded, "LayoutLoaded"},
    }};
};
