#pragma once

#include "link/info/LayoutInfo.h"
#include "link/info/WidgetInfo.h"

#include <memory>
#include <vector>

namespace PVA::Core::Models {
class IControlModelPreset;
} // namespace PVA::Core::Models

namespace PVA::Network {
class ControlMacrotypeDataDistributor;
class ControlMacrotypeManager;
class GatewayParamItemWrapperClearer;
class NetworkEntityModel;
} // namespace PVA::Network

namespace PVA::Core::Controllers {

// Turns the desktop's preset widgets into presets, registering each preset widget's gateways
// in the gateway store. A preset that cannot be read is left out. Main thread.
class PresetsDecoder {
public:
    // The clearer is handed each decoded gateway; it may be null.
    PresetsDecoder(const Network::ControlMacrotypeManager& catalogue, const Network::ControlMacrotypeDataDistributor& macrotypes,
                   const Network::GatewayParamItemWrapperClearer* clearer = nullptr)
        : catalogue_(catalogue), macrotypes_(macrotypes), clearer_(clearer)
    {
    }

    // Empty, with an error line, when no widget is being edited.
    std::vector<std::shared_ptr<Models::IControlModelPreset>> Decode(const std::vector<NetworkCore::WidgetInfo>& data,
                                                                     const NetworkCore::LayoutInfo& layout) const;

private:
    // The preset's control record, or none when the widget holds none.
    std::optional<Network::NetworkEntityModel> ReadPreset(const NetworkCore::WidgetInfo& widget) const;

    const Network::ControlMacrotypeManager& catalogue_;
    const Network::ControlMacrotypeDataDistributor& macrotypes_;
    const Network::GatewayParamItemWrapperClearer* clearer_;
};

} // namespace PVA::Core::Controllers
