#pragma once

// Clipboard events.

#include "foundation/events/EventBase.h"
#include "runtime/events/ClipboardValueType.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {
class DynamicControlData;
} // namespace PVA::Core::Models

namespace PVA::Network {
class LegacyNetworkControlPropertyModel;
} // namespace PVA::Network

namespace PVA::Core::Signals {

// The payload of ReceiveClipboardEvent.
struct ReceiveClipboardEventSignalData {
    std::vector<std::shared_ptr<PVA::Core::Models::DynamicControlData>> Data;
    std::shared_ptr<PVA::Network::LegacyNetworkControlPropertyModel> NetworkData;

    ReceiveClipboardEventSignalData() = default;
    ReceiveClipboardEventSignalData(std::vector<std::shared_ptr<PVA::Core::Models::DynamicControlData>> data, std::shared_ptr<PVA::Network::LegacyNetworkControlPropertyModel> networkData) : Data(std::move(data)), NetworkData(std::move(networkData)) {}
};

// Clipboard data arrived from the desktop.
class ReceiveClipboardEvent : public MerrowinLab::Events::EventBase<ReceiveClipboardEvent, ReceiveClipboardEventSignalData> {
public:
    using SignalData = ReceiveClipboardEventSignalData;
};

// The desktop cleared its clipboard.
class ReceiveClearClipboardEvent : public MerrowinLab::Events::EventBase<ReceiveClearClipboardEvent> {};

// A clipboard cache changed.
class UpdateClipboardCacheEvent : public MerrowinLab::Events::EventBase<UpdateClipboardCacheEvent, ClipboardValueType> {};

} // namespace PVA::Core::Signals
