#pragma once

#include "network/IDynamicControlRawDataReceiver.h"

#include <functional>
#include <memory>

namespace PVA::Control::Dynamic {

class DynamicControlRawDataStorage;

// The control runtime's receiver of the list data the desktop pushes for dynamic controls: turns
// a push into a raw record and queues it.
class DynamicControlRawDataReceiver : public PVA::Network::IDynamicControlRawDataReceiver {
public:
    using ControlPtr = std::shared_ptr<PVA::Core::Models::ControlModel>;
    // Whether a control is linked to the clipboard plugin; such controls list their items
    // newest first.
    using ClipboardLinkTest = std::function<bool(const ControlPtr&)>;

    static constexpr const char* ClipboardWidgetUid = "f603643a";
    static constexpr const char* ClipboardPluginUid = "e0f4c944";

    DynamicControlRawDataReceiver(DynamicControlRawDataStorage& storage, ClipboardLinkTest hasClipboardLinks);

    void AddToRawDataQueue(const ControlPtr& control,
                           const std::shared_ptr<PVA::Network::LegacyNetworkControlPropertyModel>& data) override;

private:
    DynamicControlRawDataStorage& dynamicControlManager_;
    ClipboardLinkTest hasClipboardLinks_;
};

} // namespace PVA::Control::Dynamic
