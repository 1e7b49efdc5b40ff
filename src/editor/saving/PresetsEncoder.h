#pragma once

#include "editor/saving/PresetEncodeAction.h"
#include "link/info/LayoutInfo.h"
#include "link/info/PresetInfo.h"
#include "link/info/WidgetInfo.h"
#include "network/ILegacyLayoutEncoder.h"

#include <string>
#include <vector>

namespace PVA::Core::Models {
class ControlModel;
} // namespace PVA::Core::Models

namespace PVA::Network {
class GatewayParamItemWrapperValueDistributor;
class OpenOnPcValueCheck;
} // namespace PVA::Network

namespace PVA::Core::Controllers {

// Builds the container the desktop stores a control preset in: one preset widget with its
// metadata, its gateways and, for an update, the gateways to delete. Keeps no state.
class PresetsEncoder {
public:
    using GatewayList = Network::ILegacyLayoutEncoder::GatewayList;
    static constexpr const char* PassportUid = "PRESETPT";
    static constexpr const char* PassportHash = "YYWWSSKOJOWELHBKFEI2872914936";
    static constexpr const char* LayoutUid = "PRESETLT";
    static constexpr const char* WidgetDescription = "Preset";

    // Without the value distributor, gateways without a value are sent as they are; without the
    // open-on-PC check, every value is.
    explicit PresetsEncoder(const Network::GatewayParamItemWrapperValueDistributor* values = nullptr,
                            const Network::OpenOnPcValueCheck* openOnPc = nullptr)
        : values_(values), openOnPc_(openOnPc)
    {
    }

    // The container; its one widget is the preset's record. `model` may be null (a catalogue
    // entry); Update and Delete need `widget`, the preset's stored record. Throws
    // LayoutEncodeException for them without one, and for a missing info.
    NetworkCore::LayoutInfo Encode(const Models::ControlModel* model, const std::vector<std::string>& oldControlIds,
                                   const std::vector<std::string>& newControlIds, const NetworkCore::PresetInfo* info,
                                   const NetworkCore::WidgetInfo* widget, GatewayList gateways, PresetEncodeAction action) const;

    // Copies of the gateways for the widget and the new control uids: a gateway's control uid is
    // looked up in the old ids, then in the new ones; one found in neither is left out.
    static GatewayList CreateGatewaysForNewControlUIDs(const GatewayList& gateways, const std::string& widgetUid,
                                                       const std::vector<std::string>& originalIds, const std::vector<std::string>& newIds);

private:
    const Network::GatewayParamItemWrapperValueDistributor* values_;
    const Network::OpenOnPcValueCheck* openOnPc_;
};

} // namespace PVA::Core::Controllers
